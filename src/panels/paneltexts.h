#pragma once

// Fixed texts of the tool window's panels.
namespace paneltexts {

// The page description panel W_PanMeta.
inline constexpr char16_t MetaTitle[] = u"Краткое содержание";
inline constexpr char16_t MetaCaption[] = u"Вашей страницы";
inline constexpr char16_t MetaKeywords[] = u"Ключевые слова";
inline constexpr char16_t MetaPageColour[] = u"Цвет фона страницы";
inline constexpr char16_t TooManyKeywords[] = u"Не рекомендуется использовать много ключевых слов !";

// The page-name prompt on the tool window while a new page has no name.
inline constexpr char16_t EnterPageName[] = u"Введите название страницы";

// The tool window's title while the button panel adjusts a new button.
inline constexpr char16_t TitleButtonTools[] = u"Регулировки кнопки";

// The font panel's heading.
inline constexpr char16_t FontHeading[] = u"Размер, тип и цвет шрифта";

// The font panel.
inline constexpr char16_t FontSizeCaption[] = u"Размер";
inline constexpr char16_t FontListTip[] = u"Веберите тип шрифта";
inline constexpr char16_t FontBold[] = u" жирный";
inline constexpr char16_t FontBoldTip[] = u"Устанавливает жирный шрифт";
inline constexpr char16_t FontItalic[] = u" наклонный";
inline constexpr char16_t FontItalicTip[] = u"Устанавливает наклонный шрифт";
inline constexpr char16_t FontSizeTip[] = u"Изменяет размеры шрифта";

// The link address box of the text line and banner panels: its start text and
// the refusal while it still holds only that.
inline constexpr char16_t UrlStart[] = u"http://www.";
inline constexpr char16_t EnterFullUrl[] = u"  Введите полный интернет-адрес\r\n страницы на которую ссылаетесь";

// Captions and tooltips of the element panels.
inline constexpr char16_t Change[] = u"Изменить";
inline constexpr char16_t ChangeIndented[] = u"    Изменить";
inline constexpr char16_t Heading[] = u"заголовок";
inline constexpr char16_t Text[] = u"текст";
inline constexpr char16_t Font[] = u"шрифт";
inline constexpr char16_t BackColour[] = u"цвет фона";
inline constexpr char16_t Sizes[] = u"размеры ";
inline constexpr char16_t TxtHeightTip[] = u"Высота текстового окна";
inline constexpr char16_t TxtWidthTip[] = u"Ширина текстового окна";
inline constexpr char16_t TextDown[] = u"текст вниз";
inline constexpr char16_t TextDownTip[] = u"Перемещает текст вниз картинки";
inline constexpr char16_t OfPicture[] = u"картинки";
inline constexpr char16_t OfText[] = u"текста";
inline constexpr char16_t FotPictTip[] = u"Устанавливает размер картинки";
inline constexpr char16_t FotTextTip[] = u"Устанавливает размер текста к картинке";
inline constexpr char16_t LineBackColour[] = u" цвет  фона";
inline constexpr char16_t MakeLineLink[] = u"  cделать строку            ссылкой    на адрес :";
inline constexpr char16_t MakeRunning[] = u"сделать бегущей ";
inline constexpr char16_t LineWidth[] = u"ширина строки";
inline constexpr char16_t Picture[] = u"Картинка";
inline constexpr char16_t KeepProportion[] = u"соблюдать пропорцию";
inline constexpr char16_t Overall[] = u"общий";
inline constexpr char16_t Size[] = u"размер";
inline constexpr char16_t Width[] = u"ширина";
inline constexpr char16_t Height[] = u"высота";
inline constexpr char16_t Pixels[] = u"px";

// The banner panel.
inline constexpr char16_t BannerSizes[] = u"размеры";
inline constexpr char16_t Shift[] = u"сдвиг";
inline constexpr char16_t BannerBack[] = u" фон";
inline constexpr char16_t MakeBannerLink[] = u"cделать  ссылкой";

// The menu panels and switches.
inline constexpr char16_t ButtonListTip[] = u"Нажмите для выбора вида кнопки ";
inline constexpr char16_t ButtonSizes[] = u"Размеры ";
inline constexpr char16_t ButtonHeightTip[] = u"Высота кнопки";
inline constexpr char16_t ButtonWidthTip[] = u"Ширина кнопки";
inline constexpr char16_t ButtonShift[] = u"Сдвиг кнопки";
inline constexpr char16_t ButtonShiftXTip[] = u"Сдвиг кнопки вправо - влево";
inline constexpr char16_t ButtonShiftYTip[] = u"Сдвиг кнопки вниз-вверх";
inline constexpr char16_t ChooseButton[] = u"Выберите вид кнопки";
inline constexpr char16_t LinkShift[] = u"Сдвиг ссылки";
inline constexpr char16_t LinkShiftXTip[] = u"Сдвиг ссылки вправо - влево";
inline constexpr char16_t LinkShiftYTip[] = u"Сдвиг  ссылки вниз-вверх";
inline constexpr char16_t LinkSize[] = u"размер";
inline constexpr char16_t LinkWidthTip[] = u"Ширина  ссылки";
inline constexpr char16_t ChangeMenuColour[] = u"Изменить цвет меню";
inline constexpr char16_t ChooseBackColour[] = u"Выберите цвет фона";

// The tool window's context titles (F1Lb).
inline constexpr char16_t TitleGuestbook[] = u"Гостевая книга";
inline constexpr char16_t TitleTextLine[] = u"Строка текста ";
inline constexpr char16_t TitlePicture[] = u"Картинка";
inline constexpr char16_t TitlePictureText[] = u"Картинка с текстом";
inline constexpr char16_t TitleTextWindow[] = u"Текстовое окно ";
inline constexpr char16_t TitleBanner[] = u"Рекламный баннер";
inline constexpr char16_t TitleButtons[] = u"Изменение вида кнопки";
inline constexpr char16_t TitleMenu[] = u"Меню навигации";

}  // namespace paneltexts
