/*
 * UTF-16 texts of the command-line site tool: its usage, error messages, per-page report lines and
 * build summary. Callers turn each one into a QString with QString::fromUtf16. The %1 to %4
 * markers are filled in order by QString::arg.
 */
#pragma once

// Texts of velorin-site, the headless site builder.
namespace clitexts {

// Printed to standard output for --help. After any argument error it is printed to standard error,
// following the error line.
inline constexpr char16_t Usage[] = u"Использование: velorin-site [--root ПАПКА] КОМАНДА\n"
                                    u"\n"
                                    u"Собирает сайт Velorin без окон: каждая страница открывается и сохраняется\n"
                                    u"так же, как в редакторе по кнопке \"Сохранить\".\n"
                                    u"\n"
                                    u"Команды:\n"
                                    u"  build         сохранить все страницы в порядке файла меню TLS/Mnu: файл\n"
                                    u"                страницы, копии картинок, файл меню и кнопки меню, страницу\n"
                                    u"                HTML, скрипты гостевой книги; затем вставить меню во все\n"
                                    u"                страницы. Страница с элементом без картинки сохраняется как\n"
                                    u"                черновик (без HTML). Поврежденный файл страницы не\n"
                                    u"                перезаписывается. Код выхода 0, если все страницы сохранены,\n"
                                    u"                иначе 1.\n"
                                    u"  pages         показать страницы сайта из файла меню: номер и краткое имя\n"
                                    u"  render N ФАЙЛ.png [--boxes ФАЙЛ.json]\n"
                                    u"                нарисовать страницу N так, как ее показывает редактор, в\n"
                                    u"                картинку PNG (например, для эскиза страницы); с --boxes\n"
                                    u"                записать места всех частей элементов в пикселях\n"
                                    u"                опубликованной страницы (JSON: element, index, piece, x, y,\n"
                                    u"                w, h, textPx, scroll)\n"
                                    u"\n"
                                    u"Параметры:\n"
                                    u"  --root ПАПКА  папка сайта (по умолчанию папка программы); недостающие\n"
                                    u"                служебные файлы (TLS, PIC, Buttons, SCR) копируются в нее\n"
                                    u"                из папки программы, существующие файлы не заменяются\n"
                                    u"  --help        показать эту справку\n";

// Prefix that every error line on standard error starts with.
inline constexpr char16_t Program[] = u"velorin-site: ";
// Used when --root is last on the line or is given as an empty "--root=".
inline constexpr char16_t MissingRootFolder[] = u"после --root нужно указать папку";
// The offending argument is appended, not put in with arg.
inline constexpr char16_t UnknownArgument[] = u"неизвестный параметр: ";
// Used when neither help nor a command was given.
inline constexpr char16_t NoCommand[] = u"не указана команда (build, pages или render)";
inline constexpr char16_t MissingBoxesFile[] = u"после --boxes нужно указать файл";
// Used when render lacks two operands or its page number is outside 1 to 32767.
inline constexpr char16_t RenderOperands[] = u"render: нужны номер страницы (1-32767) и файл картинки";
// The file path is appended after this text.
inline constexpr char16_t CannotWrite[] = u"не удалось записать файл ";
inline constexpr char16_t NoSiteFolder[] = u"нет папки сайта ";
inline constexpr char16_t SiteInUse[] = u"сайт открыт в другой программе Velorin: ";

// One line per page: "%1 %2" number and name, then what happened.
inline constexpr char16_t Published[] = u"опубликована: %1";
// %1 is the page's draft reasons joined by single spaces.
inline constexpr char16_t Draft[] = u"сохранена как черновик, без HTML: %1";
// %1 is the build's message, with line breaks turned into spaces.
inline constexpr char16_t Refused[] = u"не сохранена: %1";
// Shared by build, where %1 is the build's message, and by render, where %1 is the menu damage or
// the damaged page line's number.
inline constexpr char16_t Damaged[] = u"файл страницы поврежден (%1), страница не сохранена";
// In render, %1 is the page file's path in native separators.
inline constexpr char16_t NoPageFile[] = u"нет файла страницы %1";

// The summary: pages, published, drafts, not saved.
inline constexpr char16_t Summary[] = u"Страниц: %1; опубликовано: %2, черновиков: %3, не сохранено: %4.";
// %1 is the build failure, flattened to one line and written to standard error after the summary.
inline constexpr char16_t Stopped[] = u"Сборка остановлена: %1";

}  // namespace clitexts
