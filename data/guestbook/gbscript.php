<?php
include "config.php";
include "passwd.php";

// Values fixed when the page was saved.
$gbFieldMax = 128;
$gbTextMax = @@TEXTMAX@@;
$gbWidth = @@WIDTH@@;
$gbToolWidth = 630;
$gbUrlWidth = 240;
$gbCommentWidth = 360;
$gbTitle = @@TITLE@@;
$gbPage = @@PAGE@@;

// Password boxes ignore punctuation keys.
$gbKeyFilter = 'var k=event.keyCode||event.which; return !((k>=33&&k<=47)||(k>=58&&k<=64)||(k>=91&&k<=96));';

chdir(dirname(__FILE__));
header('Content-Type: text/html; charset=windows-1251');
if (!isset($a53)) $a53 = '';
$a3 = max(1, (int)$a3);
$a4 = max(1, (int)$a4);

// ---- request values and texts

function gb_param($name) {
    $v = isset($_POST[$name]) ? $_POST[$name] : (isset($_GET[$name]) ? $_GET[$name] : '');
    return is_string($v) ? $v : '';
}

// Passwords and administrator forms are taken from posted forms only.
function gb_post($name) {
    return (isset($_POST[$name]) && is_string($_POST[$name])) ? $_POST[$name] : '';
}

function gb_h($s) {
    return htmlspecialchars($s, ENT_QUOTES, 'cp1251');
}

// A kept text back to what was typed, for the administrator's boxes.
function gb_plain($s) {
    return htmlspecialchars_decode(str_replace('<br>', "\r\n", $s), ENT_QUOTES);
}

// A text as the data file keeps it: markup escaped, no field separator, and
// line breaks as <br> (multi-line texts) or blanks.
function gb_store($s, $multiline) {
    $s = gb_h(str_replace('|', 'I', $s));
    return str_replace(array("\r\n", "\r", "\n"), $multiline ? '<br>' : ' ', $s);
}

// Keeps the first $max bytes without leaving half an entity or half a <br>.
function gb_cut($s, $max) {
    if (strlen($s) <= $max) return $s;
    return preg_replace('/(&[#a-zA-Z0-9]*|<b?r?)$/', '', substr($s, 0, $max));
}

function gb_replace($s) {
    $s = str_replace(array('@', '|', '$', '][', '}{'), array('a', 'I', 'S', 'X', 'X'), $s);
    return str_replace(array('[', ']', '{', '}', '#'), array('/', '/', '/', '/', '№'), $s);
}

function gb_clean($s, $max) {
    return gb_cut(gb_store(gb_replace(trim(stripslashes($s))), false), $max);
}

function gb_clean_text($s, $max) {
    return gb_cut(gb_store(gb_replace(trim(stripslashes($s))), true), $max);
}

function gb_clean_email($s, $max) {
    $s = str_replace(array('|', '$', '*', '!', '[', ']', '{', '}', '#', '/'), '', trim(stripslashes($s)));
    return gb_cut(gb_store($s, false), $max);
}

function gb_url($s) {
    return preg_match('#^https?://#i', $s) ? $s : 'http://' . $s;
}

function gb_lower($s) {
    return strtr(strtolower($s), 'АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ', 'абвгдеёжзийклмнопрстуфхцчшщъыьэюя');
}

// Replaces every occurrence of $word, in any letter case, by ***.
function gb_mask($s, $word) {
    $lw = gb_lower($word);
    $len = strlen($lw);
    if ($len == 0) return $s;
    $ls = gb_lower($s);
    $pos = 0;
    while (($pos = strpos($ls, $lw, $pos)) !== false) {
        $s = substr_replace($s, '***', $pos, $len);
        $ls = substr_replace($ls, '***', $pos, $len);
        $pos += 3;
    }
    return $s;
}

function gb_filter($fields) {
    include 'badwords.php';
    if (!isset($a56) || !is_array($a56)) return $fields;
    foreach ($a56 as $word)
        foreach ($fields as $i => $v) $fields[$i] = gb_mask($v, (string)$word);
    return $fields;
}

function gb_date() {
    $months = array('января', 'февраля', 'марта', 'апреля', 'мая', 'июня', 'июля',
                    'августа', 'сентября', 'октября', 'ноября', 'декабря');
    return date('j') . '-е ' . $months[date('n') - 1] . ' ' . date('Y') . 'г. ' . date('H:i');
}

// The writer's address (the host name resolved back) and host name.
function gb_address() {
    $ip = isset($_SERVER['REMOTE_ADDR']) ? $_SERVER['REMOTE_ADDR'] : '';
    if (!empty($_SERVER['HTTP_X_FORWARDED_FOR'])) {
        $forwarded = explode(',', $_SERVER['HTTP_X_FORWARDED_FOR']);
        $first = trim($forwarded[0]);
        if (filter_var($first, FILTER_VALIDATE_IP)) $ip = $first;
    }
    if (!filter_var($ip, FILTER_VALIDATE_IP)) return array('', '');
    $host = gethostbyaddr($ip);
    if ($host === false) $host = $ip;
    return array(gethostbyname($host), $host);
}

// ---- files: one lock file serialises every read-modify-write

function gb_stop($text) {
    echo $text;
    exit;
}

function gb_lock() {
    $lock = fopen('gb.lock', 'c');
    if ($lock === false || !flock($lock, LOCK_EX)) gb_stop('Error open file');
    return $lock;
}

function gb_unlock($lock) {
    flock($lock, LOCK_UN);
    fclose($lock);
}

// Writes a whole file through a temporary file; called under the lock.
function gb_save($file, $text) {
    $tmp = $file . '.tmp';
    if (file_put_contents($tmp, $text) === false || !rename($tmp, $file)) {
        if (is_file($tmp)) unlink($tmp);
        gb_stop('Error open file');
    }
}

function gb_records() {
    global $a2;
    if (!is_file($a2)) return array();
    $lines = file($a2, FILE_IGNORE_NEW_LINES);
    $records = array();
    if ($lines !== false)
        foreach ($lines as $line) if ($line !== '') $records[] = $line;
    return $records;
}

function gb_save_records($records) {
    global $a2;
    gb_save($a2, count($records) ? implode("\n", $records) . "\n" : '');
}

function gb_fields($line) {
    return array_pad(array_slice(explode('|', $line), 0, 12), 12, '');
}

function gb_record_line($fields) {
    return implode('|', $fields) . '|';
}

// ---- administrator: password, session, form token

function gb_password_ok($password) {
    global $a10, $a53;
    if ($a53 === '') return false;
    $password = substr($password, 0, 8);
    if (strncmp($a53, '$2', 2) === 0) return password_verify($password, $a53);
    return hash_equals($a53, crypt($password, $a10));
}

function gb_save_password($password) {
    global $a53;
    $hash = password_hash(substr($password, 0, 8), PASSWORD_BCRYPT);
    $lock = gb_lock();
    gb_save('passwd.php', "<?php\n\$a53 = '" . $hash . "';\n?>");
    // The next request must read the new file, not a compiled copy of the old one.
    if (function_exists('opcache_invalidate')) @opcache_invalidate(dirname(__FILE__) . '/passwd.php', true);
    gb_unlock($lock);
    $a53 = $hash;
}

function gb_session() {
    ini_set('session.use_strict_mode', '1');
    ini_set('session.use_only_cookies', '1');
    ini_set('session.cookie_httponly', '1');
    session_name('gbadmin');
    session_start();
}

function gb_admin() {
    return !empty($_SESSION['gb_admin']);
}

function gb_token() {
    return isset($_SESSION['gb_token']) ? $_SESSION['gb_token'] : '';
}

function gb_token_ok() {
    return gb_admin() && gb_token() !== '' && hash_equals(gb_token(), gb_post('a68'));
}

function gb_token_field() {
    return '<input type=hidden name=a68 value="' . gb_h(gb_token()) . '">';
}

function gb_password_field($name) {
    global $a16, $a19, $a22, $gbKeyFilter;
    return "<input type=password name=$name maxlength=8 onkeypress=\"$gbKeyFilter\""
         . " style=\"background-color:$a19; border:$a16 1px solid; color:$a22\">";
}

// ---- pages

function gb_head() {
    global $a11, $a12, $a13, $a25;
    $background = ($a25 === '') ? '0' : $a25;
    echo "<html>\r\n<head>\r\n<meta charset=windows-1251>\r\n<title>$a11</title>\r\n</head>\r\n";
    echo "<body alink=\"$a13\" link=\"$a13\" text=\"$a13\" vlink=\"$a13\" bgcolor=\"$a12\" background=\"$background\">\r\n";
    echo "<style>a:visited{text-decoration:none} a:hover{text-decoration:underline} a:link{text-decoration:none}</style>\r\n";
}

function gb_foot() {
    echo "</body>\r\n</html>\r\n";
}

function gb_page_link($text) {
    global $gbPage;
    return '<a href="' . gb_h($gbPage) . "\">$text</a>";
}

function gb_start() {
    $s = (int)gb_param('a26');
    return $s < 0 ? 0 : $s;
}

function gb_nav_link($to, $n, $extra, $picture, $alt) {
    global $a1;
    return "<a href=\"$a1?a26=$to&amp;a28=$n$extra\"><img src=\"$picture\" alt=\"$alt\" border=0></a> ";
}

function gb_nav($s, $n, $extra) {
    global $a3;
    echo '<center>';
    if ($s >= $a3) {
        echo gb_nav_link(0, $n, $extra, 'first.gif', 'Первая');
        echo gb_nav_link($s - $a3, $n, $extra, 'prev.gif', 'Предыдущие ' . $a3);
    }
    if ($s + $a3 < $n) {
        echo gb_nav_link($s + $a3, $n, $extra, 'next.gif', 'Следующие ' . $a3);
        echo gb_nav_link(intdiv($n - 1, $a3) * $a3, $n, $extra, 'last.gif', 'Последняя');
    }
    echo "</center>\r\n";
}

function gb_record($f) {
    global $a5, $a6, $a7, $a16, $a17, $a18, $a19, $a20, $a21, $a22, $a23, $a24;
    echo "<table bgcolor=\"$a16\" width=630 cellpadding=1 cellspacing=0 align=center><tr><td>\r\n";
    echo "<table width=630 height=130 cellpadding=3 cellspacing=0>\r\n";
    echo "<tr bgcolor=\"$a17\"><td align=left><a href=\"mailto:$f[4]\"><font color=\"$a18\" face=verdana size=2><b>$f[3]</b></font></a></td>";
    echo "<td align=right><font color=\"$a18\" face=verdana size=2>[<a href=\"$f[5]\" target=\"_top\"><font color=\"$a18\">$f[6]</font></a>]</font></td></tr>\r\n";
    echo "<tr bgcolor=\"$a19\"><td colspan=2><font color=\"$a20\" face=verdana size=1>$f[7] [$f[2]]</font></td></tr>\r\n";
    $comment = '';
    if ($f[11] !== '')
        $comment = "<font face=verdana size=1><b><a href=\"mailto:$a7\"><font color=\"$a24\">$a6</font></a>: $f[11]</b></font>";
    echo "<tr bgcolor=\"$a21\"><td colspan=2 align=justify><font color=\"$a22\" face=arial size=2>$f[8]<br><br>$comment</font></td></tr>\r\n";
    $number = $f[9];
    if (preg_match('/^[0-9]+$/', $number)) {
        $status = "<img src=\"http://status.icq.com/online.gif?icq=$number&amp;img=5\" border=0>";
        if ($a5 !== '') $number = "<a href=\"$a5?qm=form&amp;name=Anonymous&amp;touin=$number\">$number</a>";
    } else {
        $status = '<img src="icq_na.gif" border=0>';
    }
    echo "<tr bgcolor=\"$a21\"><td align=left>$status <font color=\"$a23\" face=verdana size=1>$number</font></td>";
    echo "<td align=right><font color=\"$a23\" face=verdana size=1>$f[1]</font></td></tr>\r\n";
    echo "</table>\r\n</td></tr></table><br>\r\n";
}

function gb_list() {
    global $a1, $a3, $a14, $a15;
    gb_head();
    echo "<div align=left><a href=\"$a1?a66=a5\"><img src=\"adm.gif\" border=0> <font face=verdana size=1><b>Администрировать</b></font></a></div>\r\n";
    echo '<center>' . gb_page_link('<img src="b1.gif" border=0>') . "</center><br>\r\n";
    $records = gb_records();
    $n = count($records);
    $s = gb_start();
    echo "<table bgcolor=\"$a14\" width=650 cellpadding=1 cellspacing=0 align=center><tr><td>\r\n";
    echo "<table bgcolor=\"$a15\" width=650 cellpadding=2 cellspacing=0><tr><td>\r\n";
    for ($i = $s; $i < min($s + $a3, $n); $i++) gb_record(gb_fields($records[$i]));
    echo "</td></tr></table>\r\n</td></tr></table>\r\n";
    gb_nav($s, $n, '');
    gb_foot();
}

function gb_error($text) {
    echo "<center><font color=red size=5>$text</font><br><br><a href=\"javascript:history.back()\">Вернуться назад</a></center>\r\n";
}

function gb_koi($s) {
    $koi = @iconv('CP1251', 'KOI8-R//TRANSLIT', $s);
    return $koi === false ? $s : $koi;
}

function gb_header_text($s) {
    return str_replace(array("\r", "\n"), '', $s);
}

function gb_header_word($s) {
    $s = gb_header_text($s);
    return $s === '' ? '' : '=?KOI8-R?B?' . base64_encode(gb_koi($s)) . '?=';
}

function gb_mail($f, $date, $address, $host, $number, $agent) {
    global $a6, $a7, $a11, $gbTitle;
    $p = array();
    foreach ($f as $v) $p[] = gb_plain($v);
    $to = gb_header_word($a6) . ' <' . gb_header_text($a7) . '>';
    $subject = gb_header_word('Новое сообщение от: ' . $p[0]);
    $headers = 'From: ' . gb_header_word($gbTitle . ': ' . $a11) . "<>\r\n"
             . 'Reply-To: ' . gb_header_text($p[1]) . "\r\n"
             . "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=koi8-r\r\nContent-Transfer-Encoding: 8bit";
    $body = "[$date] $p[4], $p[1], $p[2], ICQ: $number\n\n$p[0]: $p[5]\n\nip: $address\nhost: $host\nsystem: " . gb_plain($agent);
    @mail($to, $subject, gb_koi(str_replace("\r\n", "\n", $body)), $headers);
}

function gb_add() {
    global $a2, $a4, $a7, $a8, $a9, $gbFieldMax, $gbTextMax;
    $email = gb_param('a34');
    if ($email !== '' && !preg_match('/^[a-z0-9._-]+@[a-z0-9._-]+\.[a-z]{2,4}$/iD', $email)) {
        gb_error('Ошибка! Вы неправильно заполнили адрес e-mail.');
        return;
    }
    if (trim(gb_param('a33')) === '' || trim(gb_param('a37')) === '' || trim(gb_param('a38')) === '') {
        gb_error('Ошибка! Вы не заполнили обязательные поля.<br> Они отмечены * ');
        return;
    }
    $page = gb_param('a36');
    if ($page === '') $page = 'HomePage';
    $f = array(gb_param('a33'), $email, gb_url(gb_param('a35')), $page, gb_param('a37'), gb_param('a38'));
    list($address, $host) = gb_address();
    if ($a9 == '1') $f = gb_filter($f);
    $number = gb_param('a39');
    if ($number !== '' && gb_password_ok($number)) {
        // the administrator's own record: kept as typed
        foreach ($f as $i => $v) $f[$i] = gb_store($v, $i == 5);
        $number = '';
    } else {
        $f = array(gb_clean($f[0], $gbFieldMax), gb_clean_email($f[1], $gbFieldMax), gb_clean($f[2], $gbFieldMax),
                   gb_clean($f[3], $gbFieldMax), gb_clean($f[4], $gbFieldMax), gb_clean_text($f[5], $gbTextMax));
    }
    $number = substr(preg_replace('/[^0-9]/', '', $number), 0, 9);
    if ($number === '') $number = 'n/a';
    $agent = gb_store(isset($_SERVER['HTTP_USER_AGENT']) ? $_SERVER['HTTP_USER_AGENT'] : '', false);
    $date = gb_date();

    $lock = gb_lock();
    $counter = is_file('counter.php') ? (int)trim(file_get_contents('counter.php')) : 0;
    $counter++;
    gb_save('counter.php', (string)$counter);
    $records = gb_records();
    $line = gb_record_line(array($counter, gb_store($address, false), $date, $f[0], $f[1], $f[2], $f[3], $f[4], $f[5], $number, $agent, ''));
    gb_save_records(array_merge(array($line), array_slice($records, 0, $a4)));
    gb_unlock($lock);

    if ($a8 == '1' && $a7 !== '') gb_mail($f, $date, $address, $host, $number, $agent);
    echo "Ваше сообщение:<br><table bgcolor=white width=\"100%\"><tr><td>$f[5]</td></tr></table> передано ! <br>\r\n";
    echo "Хотите просмотреть <a href=\"gb.php\">все сообщения</a> ? <br>\r\n" . gb_page_link('Вернуться') . " на гостевую страницу ? \r\n";
}

function gb_login_page() {
    global $a1, $a16, $a53;
    gb_head();
    echo "<center><font face=verdana size=5>Администрирование</font><br><br>\r\n";
    if ($a53 === '') {
        echo "<font face=verdana size=2>Пароль администратора не задан. Задайте его в программе на панели гостевой книги, сохраните страницу и передайте сайт на сервер.</font>\r\n";
    } else {
        echo "<form action=\"$a1\" method=post><input type=hidden name=a66 value=a6>\r\n";
        echo 'пароль&nbsp;' . gb_password_field('a67') . "<br><br>\r\n";
        echo "<input type=button value=\"&nbsp;Назад\" onclick=\"history.back()\" style=\"background-color:#E8DF58; border-color:$a16\"> ";
        echo "<input type=submit name=a70 value=\"Войти\" style=\"background-color:#E8DF58; border-color:$a16\">\r\n</form>\r\n";
    }
    echo "</center>\r\n";
    gb_foot();
}

function gb_wrong_password() {
    global $a1;
    unset($_SESSION['gb_admin']);
    gb_head();
    echo "<a href=\"$a1\">читать книгу</a> | <a href=\"$a1?a66=addf\">добавить запись</a><br><br>\r\n";
    echo "<center><font color=red size=4><b>НЕПРАВИЛЬНЫЙ ПАРОЛЬ !</b></font><br><br><a href=\"$a1?a66=a5\">Войти заново</a></center>\r\n";
    gb_foot();
}

function gb_admin_record($f, $s, $n) {
    global $a1, $a14, $a15, $a17, $a21, $gbWidth, $gbToolWidth, $gbUrlWidth, $gbCommentWidth;
    $v = array();
    foreach ($f as $i => $x) $v[$i] = gb_h(gb_plain($x));
    $bars = "scrollbar-shadow-color:$a14; scrollbar-arrow-color:$a17; scrollbar-face-color:$a21; scrollbar-highlight-color:$a15";
    echo "<form action=\"$a1\" method=post>\r\n";
    echo "<input type=hidden name=a26 value=$s><input type=hidden name=a28 value=$n><input type=hidden name=a30 value=\"$v[0]\">";
    echo "<input type=hidden name=a32 value=\"$v[2]\"><input type=hidden name=a40 value=\"$v[10]\"><input type=hidden name=a66 value=a8>" . gb_token_field() . "\r\n";
    echo "<table width=680 align=center cellspacing=0 cellpadding=1>\r\n";
    echo "<tr><td><input type=text value=\"Запись #&nbsp;$v[0]\" readonly style=\"width:120px\"> <input type=text name=a33 value=\"$v[3]\" style=\"width:548px\"></td></tr>\r\n";
    echo "<tr><td><input type=text name=a36 value=\"$v[6]\" style=\"width:150px\"> <input type=text name=a35 value=\"$v[5]\" style=\"width:{$gbUrlWidth}px\">";
    echo " <input type=text name=a34 value=\"$v[4]\" style=\"width:105px\"> <input type=text name=a39 value=\"$v[9]\" style=\"width:70px\">";
    echo " <input type=text name=a31 value=\"$v[1]\" style=\"width:90px\"></td></tr>\r\n";
    echo "<tr><td><input type=text name=a37 value=\"$v[7]\" style=\"width:548px\"></td></tr>\r\n";
    echo "<tr><td><textarea name=a38 cols=54 rows=3 style=\"width:670px; $bars\">$v[8]</textarea></td></tr>\r\n";
    echo "</table>\r\n<table width=$gbToolWidth align=center cellspacing=0 cellpadding=1><tr>";
    echo "<td><input type=submit name=a70 value=\"Удалить эту запись\" style=\"background-color:pink\"></td>";
    echo "<td><textarea name=a41 cols=40 rows=2 style=\"width:{$gbCommentWidth}px; $bars\">$v[11]</textarea></td>";
    echo "<td><input type=submit name=a70 value=\"Добавить комментарий\" style=\"background-color:#D1E916\"></td></tr></table>\r\n";
    echo "<center><font size=1>$v[10]</font></center><hr width=$gbWidth>\r\n</form>\r\n";
}

function gb_admin_list() {
    global $a1, $a3, $a4, $a16, $a53, $gbWidth;
    if ($a53 === '') {
        gb_login_page();
        return;
    }
    $password = gb_post('a67');
    if ($password !== '') {
        if (!gb_password_ok($password)) {
            gb_wrong_password();
            return;
        }
        if (strncmp($a53, '$2', 2) !== 0) gb_save_password($password);
        session_regenerate_id(true);
        $_SESSION['gb_admin'] = 1;
        $_SESSION['gb_token'] = bin2hex(random_bytes(16));
    } elseif (!gb_admin()) {
        gb_wrong_password();
        return;
    }
    gb_head();
    echo "<table width=$gbWidth border=1 bordercolor=\"$a16\" cellspacing=0 cellpadding=3 align=center><tr><td align=center>";
    echo "<a href=\"$a1?a66=a7\">изменить пароль</a> | <a href=\"$a1\">читать записи</a></td></tr></table><br>\r\n";
    $records = gb_records();
    $n = count($records);
    $s = gb_start();
    echo "<center><font face=verdana size=2>Всего записей: $n (";
    echo ($n >= $a4 + 1) ? 'У вас больше 4096 записей (максимальный предел) старые сообщения будут автоматически удаляться'
                         : 'осталось: ' . ($a4 - $n + 1);
    echo ")</font></center><br>\r\n";
    for ($i = $s; $i < min($s + $a3, $n); $i++) gb_admin_record(gb_fields($records[$i]), $s, $n);
    gb_nav($s, $n, '&amp;a66=a6');
    gb_foot();
}

function gb_admin_edit() {
    global $a1;
    if (!gb_token_ok()) {
        gb_login_page();
        return;
    }
    $number = gb_post('a30');
    $commenting = gb_post('a70') === 'Добавить комментарий';
    $comment = gb_store(str_replace('#', '№', gb_post('a41')), true);
    $edited = gb_record_line(array($number, gb_store(gb_post('a31'), false), gb_store(gb_post('a32'), false),
        gb_store(gb_post('a33'), false), gb_store(gb_post('a34'), false), gb_store(gb_url(gb_post('a35')), false),
        gb_store(gb_post('a36'), false), gb_store(gb_post('a37'), false), gb_store(gb_post('a38'), true),
        gb_store(gb_post('a39'), false), gb_store(gb_post('a40'), false), $comment));
    $lock = gb_lock();
    $kept = array();
    foreach (gb_records() as $line) {
        $f = gb_fields($line);
        if ($f[0] !== $number) $kept[] = $line;
        elseif ($commenting) $kept[] = $edited;
    }
    gb_save_records($kept);
    gb_unlock($lock);
    if ($commenting) {
        echo "Комментарий администратора: $comment передан !<br>\r\n";
        echo "<a href=\"$a1\">все записи</a> | <a href=\"javascript:history.back()\">Вернуться</a> | " . gb_page_link('гостевая страница') . "\r\n";
    } else {
        echo "Запись удалена ! <br>\r\n";
        echo "<a href=\"$a1\">все записи</a> | <a href=\"$a1?a66=a6\">администрирование</a> | " . gb_page_link('гостевая страница') . "\r\n";
    }
}

function gb_password_change() {
    global $a1, $a16, $a17, $gbWidth;
    if (!gb_admin()) {
        gb_login_page();
        return;
    }
    if (gb_post('a42') === '') {
        gb_head();
        echo "<center><font face=verdana size=4>Изменение пароля</font><br><br>\r\n";
        echo "<form action=\"$a1\" method=post><input type=hidden name=a42 value=ok><input type=hidden name=a66 value=a7>" . gb_token_field() . "\r\n";
        echo '<table><tr><td>старый пароль</td><td>' . gb_password_field('a72') . "</td></tr>\r\n";
        echo '<tr><td>новый пароль</td><td>' . gb_password_field('a73') . "</td></tr>\r\n";
        echo '<tr><td>ещё раз новый</td><td>' . gb_password_field('a74') . "</td></tr></table>\r\n";
        echo "<input type=submit value=\"Изменить\" style=\"background-color:$a17; border-color:$a16\">\r\n</form></center>\r\n";
        gb_foot();
        return;
    }
    if (!gb_token_ok()) {
        gb_login_page();
        return;
    }
    $error = '';
    if (!gb_password_ok(gb_post('a72'))) $error = 'Неверно введён старый пароль.';
    elseif (gb_post('a73') === '') $error = 'Новый пароль не введён.';
    elseif (gb_post('a73') !== gb_post('a74')) $error = 'Ошибка при повторном введении нового пароля.';
    if ($error === '') gb_save_password(gb_post('a73'));
    gb_head();
    if ($error !== '') {
        echo "<center><font face=verdana size=3>$error</font><br><br>";
        echo "<input type=button value=\"&nbsp;Назад\" onclick=\"history.back()\" style=\"background-color:$a17; border-color:$a16\"></center>\r\n";
    } else {
        echo "<table width=$gbWidth border=1 bordercolor=\"$a16\" cellspacing=0 cellpadding=3 align=center><tr><td align=center>";
        echo "<a href=\"$a1\">читать книгу</a> | <a href=\"$a1?a66=a5\">войти заново</a> | <a href=\"$a1?a66=addf\">добавить запись</a></td></tr></table>\r\n";
    }
    gb_foot();
}

// Records are added through the form on the guestbook's own page.
function gb_add_form() {
    global $a1;
    gb_head();
    echo "<center><font face=verdana size=2>Чтобы добавить запись, заполните форму гостевой книги на её странице.</font><br><br>\r\n";
    echo gb_page_link('Перейти к форме гостевой книги') . " | <a href=\"$a1\">читать книгу</a></center>\r\n";
    gb_foot();
}

// ---- dispatch

$gbAction = gb_param('a66');
if (in_array($gbAction, array('a5', 'a6', 'a7', 'a8'), true)) gb_session();
switch ($gbAction) {
    case 'a2': gb_add(); break;
    case 'a5': gb_login_page(); break;
    case 'a6': gb_admin_list(); break;
    case 'a7': gb_password_change(); break;
    case 'a8': gb_admin_edit(); break;
    case 'addf': gb_add_form(); break;
    default: gb_list();
}
?>
