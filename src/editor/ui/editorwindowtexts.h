/*
 * Holds the fixed UTF-16 texts of the editor window and its add-element dialog as constexpr
 * char16_t arrays, which callers turn into QString with QString::fromUtf16.
 */
#pragma once

// Fixed texts of the editor window and its add-element dialog.
namespace editorwindowtexts {

// This text goes to setWindowTitle; the skinned caption bar shows the program caption instead.
inline constexpr char16_t WindowTitle[] = u"  Velorin";

// The toolbar: captions and tooltips.
inline constexpr char16_t Back[] = u" Назад ";
inline constexpr char16_t BackTip[] = u"возвращает к выбору страниц";
inline constexpr char16_t Hints[] = u"Подсказки";
inline constexpr char16_t Add[] = u"Добавить";
inline constexpr char16_t AddTip[] = u"добавляет новые элементы на страницу";
inline constexpr char16_t Remove[] = u"Удалить";
// This is the tooltip of the Remove button, which deletes the current selection on the canvas.
inline constexpr char16_t RemoveTip[] = u"удаляет элемент на котором соит красная метка";
inline constexpr char16_t Tools[] = u"Инструменты";
inline constexpr char16_t Save[] = u"Сохранить";
inline constexpr char16_t SaveTip[] = u"показывает результат и сохраняет страницу";

// Each \r\n\r\n pair leaves an empty line in the message box between the question and its warning.
inline constexpr char16_t EndQuestion[] = u"Вы действительно хотите прекратить работу программы ?\r\n\r\n"
                                          u"   Все несохраненные страницы будут потеряны !";
// backReleased asks this text with Yes, No and Cancel.
inline constexpr char16_t SaveChangesQuestion[] = u"Сохранить внесенные изменения ?";

// The add-element dialog.
inline constexpr char16_t AddDialogTitle[] = u"   Добавить элемент";
// These are the captions of the add-element dialog's choices; Cancel is last.
inline constexpr char16_t AddTextWindow[] = u"Текстовое окно";
inline constexpr char16_t AddGuestbook[] = u"Гостевая книга";
inline constexpr char16_t AddTextLine[] = u"Текстовую строку";
inline constexpr char16_t AddPicture[] = u"Картинку";
inline constexpr char16_t AddPictureText[] = u"Картинку с текстом";
inline constexpr char16_t AddBanner[] = u"Рекламный баннер";
inline constexpr char16_t AddCancel[] = u"Отмена";

}  // namespace editorwindowtexts
