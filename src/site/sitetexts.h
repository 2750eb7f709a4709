/*
 * Constant UTF-16 texts of the page chooser and template gallery, turned into QString with
 * QString::fromUtf16 where they are shown; the removal questions and the damage warning go to
 * message boxes.
 */
#pragma once

// Fixed user-facing texts of the page chooser and the template gallery.
namespace sitetexts {

inline constexpr char16_t ListCaption[] = u"Вы можете изменить (или удалить) Вашу уже существующую страницу :";
inline constexpr char16_t Change[] = u"Изменить";
inline constexpr char16_t Remove[] = u"Удалить";
// Shown in place of the list while no menu file exists; the word-wrapped label keeps its line
// break.
inline constexpr char16_t EmptySiteNote[] =
    u"В Вашем сайте пока нет ни одной страницы.\n"
    u"Первая страница сайта создается из шаблона: выберите вид страницы внизу и щелкните на шаблоне.";
inline constexpr char16_t GalleryCaption[] =
    u"Для создания новой интернет-страницы выберите ее тип и щелкните на подходящем шаблоне :";
inline constexpr char16_t ScrollTip[] = u"Следующие шаблоны";
inline constexpr char16_t ScrollLabel[] = u"Просмотр";
// Caption of a gallery place whose caption file is missing; shown plain, without bold or tint.
inline constexpr char16_t UniversalTemplate[] = u"Универсальный шаблон";
// Replaces any caption when the preview picture is missing.
inline constexpr char16_t TemplateInDevelopment[] = u"Шаблон в разработке";

// A page file that could not be removed: %1 the file.
inline constexpr char16_t CannotDelete[] = u"Не удалось удалить файл %1.";

// Asked first when page 1 is removed while other pages exist; WholeSiteQuestion follows, and both
// need Yes before the site is cleared.
inline constexpr char16_t FirstPageQuestion[] = u" Первая страница является основной !\r\n"
                                                u"Если ее удалить то будут удалены все страницы сайта !\r\n"
                                                u" Вы хотите полностью стереть все страницы сайта ?";
inline constexpr char16_t WholeSiteQuestion[] = u"Вы выбрали полное удаление ВСЕХ страниц вашего сайта!\r\n"
                                                u" Вы хотите полностью стереть все страницы сайта ?";
// Asked alone when page 1 is the only page, and by the editor session before it removes any other
// page.
inline constexpr char16_t RemovePageQuestion[] = u" Вы действительно хотите удалить эту страницу ?";

// Set by LoadList for an incomplete file or a bad record, and shown as a warning each time the
// chooser opens.
inline constexpr char16_t DamagedMenuFile[] = u"Файл меню сайта (TLS/Mnu) поврежден.\r\n"
                                              u"Показаны страницы, прочитанные до места повреждения.";

// Captions of the sixteen collection tabs: what the shipped collections hold.
inline constexpr const char16_t *CollectionNames[16] = {
    u"Универсальные", u"Личные",      u"Бизнес 1",     u"Магазин",     u"Бизнес 2", u"Кафе",
    u"Красота",       u"Обучение",    u"Спорт",        u"Путешествия", u"Фотограф", u"Творчество",
    u"Праздники",     u"Детский сад", u"Недвижимость", u"Автосервис"};

}  // namespace sitetexts
