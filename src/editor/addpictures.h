#pragma once

// The six pictures of the add-element dialog in TLS, one per element kind, in
// the order of the dialog's pictures Image1 to Image6: text window, picture
// with text, banner, picture, text line, guestbook.
namespace addpictures {

inline constexpr int Count = 6;

// "FormAdd1.bmp" to "FormAdd6.bmp".
inline constexpr const char *FileNames[Count] = {
    "FormAdd1.bmp", "FormAdd2.bmp", "FormAdd3.bmp", "FormAdd4.bmp", "FormAdd5.bmp", "FormAdd6.bmp",
};

// Picture size in pixels: the picture place of a dialog frame.
inline constexpr int Width = 125;
inline constexpr int Height = 65;

}  // namespace addpictures
