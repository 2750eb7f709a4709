/*
 * Holds every fixed user-facing text of the upload program as UTF-16 constants, in Russian, ready
 * for QString::fromUtf16. The failure sentences are what describeFailure maps each Failure to.
 * Texts with %1, %2 and so on are templates whose arguments the caller fills in order. Multi-line
 * dialog texts break lines with \r\n.
 */
#pragma once

#include "upload/transferstatus.h"

#include <QString>

// Fixed texts of the upload program.
namespace uploadtexts {

inline constexpr char16_t WindowTitle[] = u"Velorin_FTP: передача сайта в интернет";

// Failures, in plain words.
inline constexpr char16_t LoginRefused[] = u"Сервер не принял имя пользователя или пароль.";
inline constexpr char16_t HostNotFound[] = u"Сервер с таким именем не найден. Проверьте адрес сервера.";
inline constexpr char16_t ConnectionRefused[] = u"Сервер отказал в соединении. Проверьте адрес, порт и протокол.";
inline constexpr char16_t Timeout[] = u"Сервер не ответил вовремя. Проверьте соединение с интернетом.";
inline constexpr char16_t Tls[] = u"Не удалось установить защищенное соединение (TLS) с сервером.";
// The untrusted and unknown-key texts say the password was not sent; the changed texts warn that
// the server may be someone else's. All four say the transfer stopped.
inline constexpr char16_t CertificateUntrusted[] =
    u"Сертификат сервера не подтвержден. Передача остановлена, пароль не отправлен.";
inline constexpr char16_t CertificateChanged[] =
    u"Сертификат сервера изменился с прошлого раза. Это может быть чужой сервер: передача остановлена.";
inline constexpr char16_t HostKeyUnknown[] = u"Ключ сервера не принят. Передача остановлена, пароль не отправлен.";
inline constexpr char16_t HostKeyChanged[] =
    u"Ключ сервера изменился с прошлого раза. Это может быть чужой сервер: передача остановлена.";
inline constexpr char16_t DiskFull[] = u"На сервере не хватает места.";
inline constexpr char16_t PermissionDenied[] = u"Сервер не разрешает запись в эту папку или в этот файл.";
inline constexpr char16_t NotFound[] = u"На сервере нет такой папки или файла.";
inline constexpr char16_t LocalFileVanished[] = u"Файл сайта пропал с диска во время передачи.";
inline constexpr char16_t Network[] = u"Соединение с сервером прервалось.";
// Cancelled says the site on the server stayed as before; Declined says the files on the server
// were not touched.
inline constexpr char16_t Cancelled[] = u"Передача отменена. Сайт на сервере остался прежним.";
inline constexpr char16_t Locked[] = u"Сайт на сервере сейчас передает другая программа. Попробуйте позже.";
inline constexpr char16_t Declined[] = u"Передача отменена: файлы на сервере не тронуты.";
// Names the site folder WF and asks the user to save the page in the editor.
inline constexpr char16_t SiteMissing[] = u"Не найдена папка сайта WF. Сохраните страницу в редакторе.";
inline constexpr char16_t Other[] = u"Передача не удалась.";
// Velorin_FTP without arguments could not start its window program: %1 its path.
inline constexpr char16_t WindowProgramMissing[] = u"Не удалось открыть окно программы передачи: %1";

// The command line prints this before its own hint about --insecure-plain-ftp; it says that
// password and files travel unencrypted.
inline constexpr char16_t PlainFtpWarning[] =
    u"При передаче по FTP пароль и файлы идут по сети открытым текстом: их может прочитать "
    u"любой на пути до сервера. Выберите SFTP или FTPS, если хостинг их поддерживает.";

// The log.
inline constexpr char16_t Connecting[] = u"Соединение с сервером...";
// %1 is a leading sentence, %2 the attempt number and %3 the delay in seconds; the total of three
// attempts is fixed in the text.
inline constexpr char16_t Retrying[] = u"%1 Попытка %2 из 3 через %3 с.";
inline constexpr char16_t StaleLock[] = u"Снята блокировка, оставленная прерванной передачей.";
inline constexpr char16_t LeftoverCleaned[] = u"Убран остаток прерванной передачи: %1";
// Starts in lower case as a fragment, not a full sentence; %1 is the file.
inline constexpr char16_t SizeDiffers[] = u"размер файла %1 на сервере не совпадает";
// %1 is the file, %2 the reason.
inline constexpr char16_t NotRemoved[] = u"Не удалось удалить %1: %2";
inline constexpr char16_t Uploaded[] = u"Передан: %1";
inline constexpr char16_t Skipped[] = u"Не изменился: %1";
inline constexpr char16_t Removed[] = u"Удален с сервера: %1";

// The window.
inline constexpr char16_t ProtocolLabel[] = u"Протокол:";
inline constexpr char16_t ProtocolFolder[] = u"Папка на этом компьютере";
inline constexpr char16_t HostLabel[] = u"Сервер:";
inline constexpr char16_t PortLabel[] = u"Порт:";
inline constexpr char16_t PortUsual[] = u"обычный";
// States the same port-990 rule as the command-line usage.
inline constexpr char16_t PortHint[] = u"FTPS на порту 990 работает с неявным TLS.";
inline constexpr char16_t ImplicitTls[] = u"Неявный TLS (шифрование с первого байта)";
inline constexpr char16_t UserLabel[] = u"Пользователь:";
inline constexpr char16_t PasswordLabel[] = u"Пароль:";
inline constexpr char16_t RememberPassword[] = u"Запомнить пароль (в хранилище паролей системы)";
inline constexpr char16_t KeyLabel[] = u"Ключ SFTP (файл, необязательно):";
inline constexpr char16_t RemoteLabel[] = u"Папка на сервере:";
inline constexpr char16_t AddressLabel[] = u"Адрес сайта (необязательно):";
inline constexpr char16_t Choose[] = u"Выбрать...";
inline constexpr char16_t Publish[] = u"Передать";
inline constexpr char16_t Cancel[] = u"Отмена";
inline constexpr char16_t OpenSite[] = u"Открыть мой сайт";
inline constexpr char16_t Close[] = u"Закрыть";
// %1 and %2 are files done and total; %3 and %4 are kilobytes done and total.
inline constexpr char16_t ProgressText[] = u"Файлы: %1 из %2, %3 КБ из %4 КБ";
// The placeholders follow the order uploaded, unchanged, removed, the same order as the command
// line's summary.
inline constexpr char16_t Done[] = u"Готово: передано %1, без изменений %2, удалено %3.";
inline constexpr char16_t Failed[] = u"Передача не закончена. Сайт на сервере остался целым.";
inline constexpr char16_t Continue[] = u"Продолжить?";
// Placeholders in order: problem, subject, issuer, expiry and SHA-256 fingerprint, the same
// CertificateInfo fields the command line prints.
inline constexpr char16_t TrustCertificate[] =
    u"Сертификат сервера не подтвержден известным центром сертификации (%1).\r\n\r\n"
    u"Владелец: %2\r\nВыдан: %3\r\nДействует до: %4\r\nОтпечаток SHA-256:\r\n%5\r\n\r\n"
    u"Сверьте отпечаток с тем, что сообщил хостинг. Доверять этому сертификату для этого сайта?";
// %1 is the key type, %2 the fingerprint.
inline constexpr char16_t TrustHostKey[] = u"Первое соединение с этим сервером. Ключ сервера (%1):\r\n%2\r\n\r\n"
                                           u"Сверьте отпечаток с тем, что сообщил хостинг. Доверять этому ключу?";
// %1 is the list of files to be replaced.
inline constexpr char16_t AllowOverwrite[] =
    u"На сервере уже есть файлы, которые эта программа не передавала. Будут заменены:\r\n%1\r\n\r\n"
    u"Заменить их?";
inline constexpr char16_t ForgetKeys[] = u"Забыть ключ сервера";
// %1 names the server; the text advises forgetting only after the hosting reports a new key.
inline constexpr char16_t ForgetKeysQuestion[] =
    u"Забыть ключ и сертификат сервера %1, которым вы доверяли? При следующей передаче программа снова "
    u"покажет отпечаток и спросит, доверять ли ему. Делайте это, только если хостинг сообщил о новом ключе.";
inline constexpr char16_t KeysForgotten[] = u"Ключ сервера %1 забыт.";
inline constexpr char16_t NoKeysKept[] = u"Для сервера %1 ключ не сохранен.";
// %1 is the reason the store is unavailable.
inline constexpr char16_t NoSecretStore[] = u"Пароль не сохранен: хранилище паролей системы недоступно (%1).";

// The check of the live site.
inline constexpr char16_t Checking[] = u"Проверка сайта в интернете: %1";
inline constexpr char16_t CheckNoAnswer[] = u"Сайт не отвечает по своему адресу (%1).";
// %1 is the HTTP status code of the main page.
inline constexpr char16_t CheckMainStatus[] =
    u"Главная страница не открывается: сервер ответил кодом %1. Проверьте адрес сайта и папку на сервере.";
inline constexpr char16_t CheckMainOk[] = u"Главная страница открывается.";
inline constexpr char16_t CheckCharsetOk[] = u"Кодировка страниц верная, русские буквы видны.";
inline constexpr char16_t CheckCharsetWrong[] =
    u"Сервер объявляет кодировку %1, а страницы записаны в windows-1251: русские буквы будут видны как мусор.";
inline constexpr char16_t CheckGuestbookOk[] = u"Гостевая книга работает.";
// Seeing the source text of gb.php means the server does not run PHP.
inline constexpr char16_t CheckGuestbookSource[] =
    u"Гостевая книга не работает: сервер показывает текст программы gb.php вместо того, чтобы выполнить его. "
    u"Хостинг должен поддерживать PHP.";
inline constexpr char16_t CheckGuestbookStatus[] = u"Гостевая книга не открывается: сервер ответил кодом %1.";
// The offered .htaccess holds the directive AddDefaultCharset windows-1251, an Apache setting that
// sets the charset the server declares.
inline constexpr char16_t OfferHtaccess[] =
    u"Сервер объявляет не ту кодировку. Передать на сервер файл .htaccess со строкой "
    u"\"AddDefaultCharset windows-1251\", чтобы русские буквы были видны правильно?";

}  // namespace uploadtexts

// The plain Russian sentence for a failure, followed by the library's detail.
QString describeFailure(const TransferStatus &status);
