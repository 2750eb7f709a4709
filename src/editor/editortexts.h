#pragma once

// Fixed texts of the page editor: the page file's separator lines, its messages
// and the questions of a save.
namespace editortexts {

// The separator lines and the menu record's tag are those of menu/menutexts.h.

// Tag of the guestbook record (the element arrays use their names as tags).
inline constexpr char16_t GuestbookRecord[] = u"Gbook";
// The line after which a picture record holds its free-size lines.
inline constexpr char16_t NewPictureMarker[] = u"newJPic";
// Template picture lines start with this word and a backslash; the rest names
// a file of the PIC folder.
inline constexpr char16_t TemplatePicture[] = u"Shablon";

inline constexpr char16_t DamagedPage[] = u"  Эта страница повреждена !\r\n"
                                          u"Некоторые элементы потеряны или искажены";

// Refusals of the save.
inline constexpr char16_t NoPageName[] = u"     Введите краткое имя этой интернет-страницы.\r\n"
                                         u"     Оно будет отображаться в меню навигации ";
inline constexpr char16_t NoMenuButton[] = u"Вы не создали кнопку в меню навигации";
inline constexpr char16_t DuplicatePageName[] = u" Такое имя страницы уже есть.\r\n"
                                                u"Не должно быть одинаковых имен";

// The draft question: what is missing, then the question itself.
inline constexpr char16_t NoPicture[] = u"Не выбрана картинка.";
inline constexpr char16_t NoBannerPicture[] = u"Нет картинки баннера.";
inline constexpr char16_t NoPictureTextPicture[] =
    u"Нет картинки c текстом.";  // a Latin "c", as the program always wrote it
inline constexpr char16_t DraftQuestion[] = u"\r\n\r\n Сохранить страницу как черновик не передавая в интернет ?";

// A picture that could not be read keeps its line in the page file, and the
// page is saved as a draft: %1 the picture file; the editor adds the second text.
inline constexpr char16_t UnreadablePicture[] = u"Не удалось прочитать картинку %1.";
inline constexpr char16_t SavedAsDraft[] = u"Страница сохранена как черновик, без HTML.";

// A file the save could not write: %1 the file.
inline constexpr char16_t CannotWrite[] = u"Не удалось записать файл %1.\r\nПрежнее содержимое файла сохранено.";

// A page file that could not be removed: %1 the file.

}  // namespace editortexts
