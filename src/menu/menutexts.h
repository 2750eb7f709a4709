#pragma once

// Fixed texts of the navigation menu: the lines of the menu file, the menu marker
// of the HTML pages, and the messages and captions the menu shows.
namespace menutexts {

// Separator lines shared by the menu file and the page files.
inline constexpr char16_t RecordSeparator[] = u"~$#%ЪЪ№ // №ЪЪ%#$~";
inline constexpr char16_t EndOfText[] = u"~$#%ЪЪ№ /endTEXT/ №ЪЪ%#$~";

// Record kinds of the menu file, and the page file's menu record.
inline constexpr char16_t FrameRecord[] = u"Frame1";
inline constexpr char16_t LinkRecord[] = u"LbLinks";
inline constexpr char16_t ButtonRecord[] = u"BtnLinks";
inline constexpr char16_t PageMenuRecord[] = u"Menu";

// The line of every HTML page after which the menu markup is spliced in.
inline constexpr char MenuMarker[] = "<!-- Korvanet_Velorin Menu -->";
inline constexpr char PageEnd[] = "</BODY></HTML>";

// Name of a button picture in the web folder: "Btn." and the page number.
inline constexpr char ButtonPicturePrefix[] = "Btn.";

inline constexpr char16_t RemoveButtonQuestion[] = u" Вы действительно хотите убрать графическую кнопку ?";

// Captions of the tool window's use-buttons switch.
inline constexpr char16_t UseButtons[] = u"Использовать кнопки";
inline constexpr char16_t RemoveButton[] = u"Удалить кнопку";

// A menu file that cannot be read to its end: %1 the file, %2 the line.
inline constexpr char16_t DamagedMenuFile[] = u"Файл меню сайта %1 поврежден (строка %2).\r\n"
                                              u"Пункты меню, прочитанные до этого места, сохранены.";
// A page file whose page the menu file does not list (the menu file was cut
// at the end of a record): %1 the menu file, %2 the page file.
inline constexpr char16_t UnlistedPageFile[] = u"Файл меню сайта %1 поврежден: в нем нет страницы файла %2.";
// A menu file read damaged is never written over, so that what it still holds
// beyond the damage is not lost: %1 the file.
inline constexpr char16_t KeepDamagedMenuFile[] =
    u"Файл меню сайта %1 был прочитан с повреждением и не перезаписан.\r\n"
    u"Страница не сохранена: восстановите файл меню.";
// A file the menu could not write: %1 the file.
inline constexpr char16_t CannotWrite[] = u"Не удалось записать файл %1.\r\nПрежнее содержимое файла сохранено.";
// A button picture that cannot be loaded: %1 the file.
inline constexpr char16_t CannotLoadButton[] = u"Ошибка при загрузке картинки кнопки %1";

}  // namespace menutexts
