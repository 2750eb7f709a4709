/*
 * Fixed texts of the shell, kept as UTF-16 literals so that each becomes a QString through
 * QString::fromUtf16, as the command-line parser does with the error texts.
 */
#pragma once

// Fixed user-facing texts of the application shell: window titles, caption
// labels, the end-of-program question, message box buttons and the command line.
namespace apptexts {

// The leading spaces belong to the title text and appear wherever the title is shown.
inline constexpr char16_t SplashTitle[] = u"  Velorin";
inline constexpr char16_t ChooserTitle[] = u"Velorin";
inline constexpr char16_t ToolWindowTitle[] = u"   Velorin Pro";
inline constexpr char16_t HintsTitle[] = u"     Подсказки";

// Carries the same leading spaces as the tool window title.
inline constexpr char16_t ProgramCaption[] = u"   Velorin Pro";
inline constexpr char16_t ToolWindowCaption[] = u"Инструменты";
inline constexpr char16_t HintsCaption[] = u"Подсказки";
inline constexpr char16_t AboutButton[] = u"о программе";

inline constexpr char16_t EndProgramQuestion[] = u"Вы действительно хотите прекратить работу программы ?";

inline constexpr char16_t MessageBoxTitle[] = u"Velorin";
inline constexpr char16_t Yes[] = u"Да";
inline constexpr char16_t No[] = u"Нет";
inline constexpr char16_t Cancel[] = u"Отмена";
inline constexpr char16_t Ok[] = u"OK";

// The help text lists --root and --help, the options CommandLine::parse accepts; it does not list
// the short -h, which is also understood.
inline constexpr char16_t Usage[] = u"Использование: velorin [--root ПАПКА]\n"
                                    u"\n"
                                    u"Velorin - конструктор интернет-страниц.\n"
                                    u"\n"
                                    u"  --root ПАПКА  папка сайта (по умолчанию папка программы); недостающие\n"
                                    u"                служебные файлы (TLS, PIC, Buttons, SCR) копируются в нее\n"
                                    u"                из папки программы, существующие файлы не заменяются\n"
                                    u"  --help        показать эту справку\n";
// CommandLine::parse reports this when --root is the last argument, is followed by an empty
// argument, or is written as --root= with nothing after the sign.
inline constexpr char16_t MissingRootFolder[] = u"velorin: после --root нужно указать папку";
// Ends in a space because parse appends the argument it did not understand.
inline constexpr char16_t UnknownArgument[] = u"velorin: неизвестный параметр: ";
// Ends in a colon and space like the text above, so that further text can follow it.
inline constexpr char16_t SiteFolderUnusable[] = u"velorin: не удается создать папку сайта: ";

}  // namespace apptexts
