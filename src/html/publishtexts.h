#pragma once

// Fixed texts of the publish step: the publish dialog and the upload program.
namespace publishtexts {

inline constexpr char16_t DialogTitle[] = u"   Velorin Pro";
inline constexpr char16_t Question[] =
    u" Так будет выглядеть страница в интернете.   Все нормально ?     Передать ее в интернет ? ";
inline constexpr char16_t SendNow[] = u"Передать сейчас";
inline constexpr char16_t SendLater[] = u"Передать позже";
inline constexpr char16_t ChangePage[] = u"Изменить страницу";
inline constexpr char16_t MorePages[] = u"Вы будете еще работать с другими страницами ?";

// %1: the expected path of the upload program.
inline constexpr char16_t UploadMissing[] = u"Не найдена программа передачи сайта в интернет:\r\n%1\r\n"
                                            u"Страница сохранена в папке WF, ее можно передать позже.";
inline constexpr char16_t UploadNotStarted[] = u"Не удалось запустить программу передачи сайта в интернет:\r\n%1";

// The page could not be shown in a browser: %1 the page file.
inline constexpr char16_t NoBrowser[] = u"Не удалось открыть страницу в браузере:\r\n%1";

}  // namespace publishtexts
