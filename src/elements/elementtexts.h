/*
 * Holds every fixed user-visible text of the elements as shared Qt strings. These are hints,
 * default headings, error messages with a "%1" file-name slot, file-open filters, picture-dialog
 * captions and start values. Views and models read them directly, and Banner's caption and link
 * address start from two of them.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Fixed texts of the page elements, as the user sees them.
namespace elementtexts {

// Text window
inline const QString TextWindowHeading = QStringLiteral("Заголовок текстового окна");
// Shown in an empty text window body. The \r\n pairs break it into separate lines.
inline const QString TextWindowBodyHint =
    QStringLiteral("   Вы можете ввести сюда текст с клавиатуры  "
                   " (щелкните один раз мышкой в этом окне и   набирайте текст)\r\n\r\n"
                   "  или   загрузить готовый текст из любого текстового файла (двойной щелчок мышкой )");
// Filter in the "description|patterns" form, with patterns separated by semicolons.
inline const QString BodyFileFilter = QStringLiteral("Файлы типа TXT или RTF |*.TXT;*.RTF");
// Ends in a blank, so the file name can be appended directly after it.
inline const QString BodyFileUnreadable = QStringLiteral("Не удалось прочитать файл ");

// Heading of a text window and caption of a banner: the question when it was emptied.
inline const QString RemoveHeadingQuestion = QStringLiteral("      Убрать заголовок ?");

// Text line
inline const QString TextLineHintDesign = QStringLiteral("   Строка текста  -    ");
// Ends in " - ", ready for further text to follow.
inline const QString TextLineHint = QStringLiteral("   Строка текста - ");

// Picture elements
inline const QString PictureHint = QStringLiteral(" Сделайте двойной щелчок мышкой здесь для загрузки картинки");
// Double-click hint shown over the picture of the picture-with-text element before a picture is
// loaded.
inline const QString PictureTextHint = QStringLiteral(" Сделайте  двойной щелчок мышкой здесь для загрузки картинки");
// The banner's own variant of the double-click hint.
inline const QString BannerHint = QStringLiteral(" Сделайте двойной щелчок мышкой здесь для загрузки картинки баннера");
// Default heading of the picture-with-text element.
inline const QString PictureTextHeading = QStringLiteral("Заголовок картинки");
// Hint shown in the body of the picture-with-text element.
inline const QString PictureTextBodyHint = QStringLiteral("После загрузки картинки, можно ввести текст в это окно ");
// Starting value of Banner::B_Text.
inline const QString BannerCaption = QStringLiteral("Текст   ");
// Banner::loadFailureMessage() appends the picture path directly, so the trailing blank separates
// the two.
inline const QString BannerLoadFailed = QStringLiteral("Ошибка при загрузке ");
// A chosen file that does not load as a picture: why, with the file's name.
inline const QString NotAPicture =
    QStringLiteral("Файл «%1» не является картинкой.\r\nВыберите картинку в формате BMP, GIF, JPEG или PNG.");
// Same %1 slot as NotAPicture. The literal is split over two lines and joined at compile time.
inline const QString PictureTooLarge = QStringLiteral("Картинка «%1» слишком велика, программа не может ее открыть.\r\n"
                                                      "Уменьшите ее в графическом редакторе или выберите другую.");
// Same %1 slot, for a file that exists but does not decode.
inline const QString PictureDamaged =
    QStringLiteral("Картинка «%1» повреждена и не открывается.\r\nВыберите другую картинку.");

// The picture-open dialog of the three picture-bearing elements.
inline const QString PictureDialogTitle = QStringLiteral("  Выбрать и открыть картинку");
// Label beside the file name field of the picture dialog.
inline const QString PictureDialogFileLabel = QStringLiteral("Файл");
// Filters alternate between a description and its pattern, all separated by "|".
inline const QString PictureFilter =
    QStringLiteral("Все поддерживаемые форматы|*.*|BMP |*.*|GIF|*.gif|JPEG|*.jpg");  // picture, banner
// The picture-with-text element's filter, which also lists PNG.
inline const QString PictureTextFilter =
    QStringLiteral("Все поддерживаемые форматы|*.*|BMP |*.bmp|GIF|*.gif|JPEG|*.jpg|PNG|*.png");
// Captions of the dialog's parts, by the part's number.
inline const QList<QPair<int, QString>> PictureDialogCaptions = {
    {1, QStringLiteral("Отмена")},
    {197, QStringLiteral("  Информация о файле изображения")},
    {198, QStringLiteral("Формат файла")},
    {199, QStringLiteral("Название")},
    {200, QStringLiteral("Ширина в пикселах")},
    {201, QStringLiteral("Высота в пикселах")},
    {202, QStringLiteral("Цвет, бит:")},
    {203, QStringLiteral("Размер файла")},  // shown in байт, КБ or МБ
    {204, QStringLiteral(" до компрессии, бит")},
    {205, QStringLiteral("Компрессия")},
    {206, QStringLiteral("Страниц")},
    {207, QStringLiteral("Автор")},
    {208, QStringLiteral("Права")},
    {209, QStringLiteral("Дата\\время")},
    {210, QStringLiteral("Дескриптор")},
    {211, QStringLiteral("Хост")},
    {212, QStringLiteral("Получен")},
    {213, QStringLiteral("Модель")},
    {214, QStringLiteral("Документ")},
    {215, QStringLiteral("Страница")},
    {216, QStringLiteral("Программа")},
    {340, QStringLiteral("Загрузить")},
    {341, QStringLiteral("Информация")},
    {347, QStringLiteral("Просмотр")},
    {348, QStringLiteral("Формат")},
    {349, QStringLiteral("Искать в: ")},
    {350, QStringLiteral("Название")},
    {3028, QStringLiteral("Путь")},
    {3029, QStringLiteral("Последние")},
    {3030, QStringLiteral("Мои документы")},
    {3031, QStringLiteral("Рабочий стол")},
    {3034, QStringLiteral("Параметр")},
    {3035, QStringLiteral("Значение")},
};

// Banner::B_URL starts from this. linkAddress() escapes it when it is written into HREF.
inline const QString DefaultUrl = QStringLiteral("http://www.");
// The backslash is escaped in the literal, so the value holds a single backslash.
inline const QString StartFolder = QStringLiteral("C:\\");

}  // namespace elementtexts
