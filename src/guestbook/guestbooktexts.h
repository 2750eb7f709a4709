#pragma once

// Fixed user-facing texts of the guestbook element and its panel.
namespace guestbooktexts {

// Default captions of the preview (GbLine1 ... GbLine6).
inline constexpr char16_t Title[] = u"Гостевая книга";
inline constexpr char16_t NameCaption[] = u"Имя, название фирмы";
inline constexpr char16_t UrlCaption[] = u"Адрес веб-страницы (URL)";
inline constexpr char16_t PageNameCaption[] = u"Название веб-страницы";
inline constexpr char16_t CityCaption[] = u"Страна, город (адрес)";
inline constexpr char16_t MessageCaption[] = u"Сообщение";

inline constexpr char16_t AdminName[] = u"Администратор";

// Fixed texts of the preview.
inline constexpr char16_t EmailCaption[] = u"E-Mail ";
inline constexpr char16_t IcqCaption[] = u"ICQ";
inline constexpr char16_t RequiredNote[] = u"* обязательные поля";
inline constexpr char16_t SendButton[] = u"Отправить";
inline constexpr char16_t ResetButton[] = u"Сброс";

// The guestbook panel.
inline constexpr char16_t WidthCaption[] = u"Ширина";
inline constexpr char16_t UnitCaption[] = u"px";
inline constexpr char16_t ListCaption[] = u"Изменить цвет  для :";
inline constexpr char16_t AdminNameCaption[] = u"Имя администратора:";
inline constexpr char16_t NotifyCaption[] = u"Отправлять сообщение на";
inline constexpr char16_t EmailPlaceholder[] = u"@mail.ru";
inline constexpr char16_t WrongEmail[] = u"Введите правильный адрес электронной почты";

// The thirteen colour parts of the panel's list, in list order.
inline constexpr const char16_t *ColourParts[13] = {
    u"основного фона",       u"основной рамки",      u"фона подкладки",   u"текста",
    u"рамки сообщения",      u"заголовка сообщения", u"текста заголовка", u"подзаголовка ",
    u"текста подзаголовка",  u"фона сообщения",      u"текста сообщения", u"текста ICQ  и IP",
    u"имени администратора",
};

// The administrator password of the server script, set in the panel.
inline constexpr char16_t PasswordCaption[] = u"Пароль администратора:";
inline constexpr char16_t PasswordRepeatCaption[] = u"Пароль ещё раз:";
inline constexpr char16_t PasswordEmpty[] = u"Пароль не введён.";
inline constexpr char16_t PasswordMismatch[] = u"Пароли не совпадают.";
inline constexpr char16_t PasswordSet[] = u"Пароль администратора сохранён в файле WF/passwd.php.\r\n"
                                          u"Передайте сайт на сервер, чтобы пароль начал действовать.";
inline constexpr char16_t PasswordWriteFailed[] = u"Не удалось записать файл ";
inline constexpr char16_t PasswordNotTypable[] = u"Пароль может состоять только из букв и цифр.";
inline constexpr char16_t SetPasswordButton[] = u"Установить пароль";

}  // namespace guestbooktexts
