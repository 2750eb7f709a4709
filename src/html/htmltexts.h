#pragma once

// Fixed texts of the page HTML writer and of the save command: the lines of
// every page's skeleton, and the messages of a save that stops.
namespace htmltexts {

// ---- The page skeleton ------------------------------------------------------

inline constexpr char HeadOpen[] = "<HTML><HEAD><meta charset=windows-1251>";
inline constexpr char TitleOpen[] = "<TITLE>";
inline constexpr char TitleClose[] = "</TITLE><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">";
inline constexpr char KeywordsOpen[] = "<META NAME=\"Keywords\" CONTENT=\"";
inline constexpr char KeywordsClose[] = "\">";
inline constexpr char Generator[] =
    "<META NAME=\"Generator\" CONTENT=\"Velorin by KorvanaUA\"><META HTTP-EQUIV=\"Refresh\" CONTENT=\"600\">";
inline constexpr char Language[] = "<META HTTP-EQUIV=\"LANG\" CONTENT=\"Russian\">";
inline constexpr char HeadClose[] = "</HEAD>";

inline constexpr char BodyOpen[] = "<BODY bgcolor=";

// The script that writes the body from its character codes.
inline constexpr char ScriptOpen[] = " <SCRIPT LANGUAGE=  \"JavaScript\"><!-- ";
inline constexpr char DecoderHead[] = "function Decode(){var temp=\" \",i,c=0,out=\" \";var str=\"";
inline constexpr char DecoderTail[] =
    "\";l=str.length;while(c<=str.length-1){while(str.charAt(c)!='!')"
    "temp=temp+str.charAt(c++);c++;out=out+String.fromCharCode(temp);temp=\"\";}document.write(out);} "
    "//--></SCRIPT><SCRIPT LANGUAGE=\"JavaScript\"><!-- ";
inline constexpr char DecoderCall[] = "Decode();//--></SCRIPT>";

// ---- The save command -------------------------------------------------------

// The page description is not filled in: one of the first two, then the third.
inline constexpr char16_t NoTitle[] = u"Вы не заполнили окно краткого содержания страницы ";
inline constexpr char16_t NoKeyword[] = u"Вы не заполнили окна ключевых слов ";
inline constexpr char16_t FillDescription[] = u"\r\nНа панели инструментов заполните текстовые окна";

// The guestbook's support files cannot be copied: %1 the folder.
inline constexpr char16_t MissingScriptFolder[] =
    u"Не найдена папка %1 с файлами гостевой книги.\r\nГостевая книга на сервере работать не будет.";

// ---- The headless site builder ----------------------------------------------

// The site has no menu file, so it has no pages: %1 the menu file.
inline constexpr char16_t NoMenuFile[] = u"Нет файла меню сайта %1: на сайте нет страниц.";

}  // namespace htmltexts
