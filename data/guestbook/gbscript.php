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

// Limits against guessing and flooding, counted per address (and logins also
// overall) in gblimits.php under the same lock as the data.
$gbAgentMax = 255;         // browser identification kept with a record
$gbLoginTries = 5;         // failed logins per address ...
$gbLoginTriesAll = 30;     // ... and from all addresses together ...
$gbLoginWindow = 900;      // ... within 15 minutes
$gbPostsPerAddress = 5;    // new records per address ...
$gbPostWindow = 60;        // ... within a minute

// Password boxes ignore punctuation keys.
$gbKeyFilter = 'var k=event.keyCode||event.which; return !((k>=33&&k<=47)||(k>=58&&k<=64)||(k>=91&&k<=96));';

// The first line of every file the script writes: served on its own, the file
// prints nothing. Data files of older guestbooks have no such line.
$gbGuard = '<?php exit; ?>';

chdir(dirname(__FILE__));
header('Content-Type: text/html; charset=windows-1251');
if (!isset($a53)) $a53 = '';
// How many characters of a password its hash covers: 64 for hashes made by this
// script or by the program, 8 for those of older guestbooks.
$gbPasswordChars = isset($gbPasswordChars) ? (int)$gbPasswordChars : 8;
$a3 = max(1, (int)$a3);
$a4 = max(1, (int)$a4);

// ---- request values and texts

function gb_param($name) {
    $v = isset($_POST[$name]) ? $_POST[$name] : (isset($_GET[$name]) ? $_GET[$name] : '');
    return is_string($v) ? $v : '';
}

// Passwords, records and administrator forms are taken from posted forms only.
function gb_post($name) {
    return (isset($_POST[$name]) && is_string($_POST[$name])) ? $_POST[$name] : '';
}

// A posted text without control characters (line breaks and tabs stay).
function gb_field($name) {
    return gb_plain_text(gb_post($name));
}

function gb_plain_text($s) {
    return preg_replace('/[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]/', '', $s);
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

// Whether a kept web address leads anywhere (an empty one is kept as "http://").
function gb_has_url($s) {
    return !preg_match('#^(https?://)?$#i', $s);
}

// Letters, digits, dots and dashes before the at sign; after it a domain whose
// names may be Cyrillic, ending in a top-level domain of 2 to 63 letters or in
// its xn-- form.
function gb_email_ok($s) {
    return preg_match('/^[a-z0-9._-]+@[a-z0-9._\xA8\xB8\xC0-\xFF-]+\.([a-z\xA8\xB8\xC0-\xFF]{2,63}|xn--[a-z0-9-]{1,59})$/iD', $s) === 1;
}

function gb_lower($s) {
    return strtr(strtolower($s), 'АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ', 'абвгдеёжзийклмнопрстуфхцчшщъыьэюя');
}

// Replaces every occurrence of the lower-case $word, in any letter case, by ***,
// in one pass over the text ($lower is the text in lower case).
function gb_mask($s, $lower, $word) {
    $len = strlen($word);
    if ($len == 0 || strpos($lower, $word) === false) return array($s, $lower);
    $out = '';
    $outLower = '';
    $from = 0;
    while (($at = strpos($lower, $word, $from)) !== false) {
        $out .= substr($s, $from, $at - $from) . '***';
        $outLower .= substr($lower, $from, $at - $from) . '***';
        $from = $at + $len;
    }
    return array($out . substr($s, $from), $outLower . substr($lower, $from));
}

function gb_filter($fields) {
    include 'badwords.php';
    if (!isset($a56) || !is_array($a56)) return $fields;
    $words = array();
    foreach ($a56 as $word) $words[] = gb_lower((string)$word);
    foreach ($fields as $i => $v) {
        $lower = gb_lower($v);
        foreach ($words as $word) list($v, $lower) = gb_mask($v, $lower, $word);
        $fields[$i] = $v;
    }
    return $fields;
}

function gb_date() {
    $months = array('января', 'февраля', 'марта', 'апреля', 'мая', 'июня', 'июля',
                    'августа', 'сентября', 'октября', 'ноября', 'декабря');
    return date('j') . '-е ' . $months[date('n') - 1] . ' ' . date('Y') . 'г. ' . date('H:i');
}

// The address the request came from, as the limits count it: the forwarded-for
// header is the sender's own word, so it does not count.
function gb_client() {
    return isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
}

// The writer's address (the host name resolved back) and host name.
function gb_address() {
    $ip = gb_client();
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

// Writes a whole file through a temporary file; called under the lock. The
// temporary file has a .php name, and its text prints nothing when served.
function gb_save($file, $text) {
    $tmp = $file . '.tmp.php';
    if (file_put_contents($tmp, $text) === false || !rename($tmp, $file)) {
        if (is_file($tmp)) unlink($tmp);
        gb_stop('Error open file');
    }
}

// A file written with the guard line first.
function gb_save_guarded($file, $text) {
    global $gbGuard;
    gb_save($file, $gbGuard . "\n" . $text);
}

// The lines of a file the script wrote, without the guard line.
function gb_read_lines($file) {
    if (!is_file($file)) return array();
    $lines = file($file, FILE_IGNORE_NEW_LINES);
    $kept = array();
    if ($lines !== false)
        foreach ($lines as $line) if ($line !== '' && strncmp($line, '<?', 2) !== 0) $kept[] = $line;
    return $kept;
}

function gb_records() {
    global $a2;
    return gb_read_lines($a2);
}

function gb_save_records($records) {
    global $a2;
    gb_save_guarded($a2, count($records) ? implode("\n", $records) . "\n" : '');
}

function gb_fields($line) {
    return array_pad(array_slice(explode('|', $line), 0, 12), 12, '');
}

function gb_record_line($fields) {
    return implode('|', $fields) . '|';
}

// The number of a new record: one more than the counter, or than the largest
// number in the data file when the counter is behind it.
function gb_next_number($records) {
    $lines = gb_read_lines('counter.php');
    $number = count($lines) ? (int)trim($lines[count($lines) - 1]) : 0;
    foreach ($records as $line) $number = max($number, (int)gb_fields($line)[0]);
    return $number + 1;
}

// ---- limits: times of recent events per address, kept under the lock

function gb_limits() {
    $lines = gb_read_lines('gblimits.php');
    $limits = count($lines) ? json_decode($lines[0], true) : null;
    if (!is_array($limits)) $limits = array();
    foreach (array('login', 'post') as $kind)
        if (!isset($limits[$kind]) || !is_array($limits[$kind])) $limits[$kind] = array();
    return $limits;
}

function gb_save_limits($limits) {
    gb_save_guarded('gblimits.php', json_encode($limits) . "\n");
}

// The events of one kind newer than $window seconds, as [address, time] pairs.
function gb_recent($events, $window) {
    $now = time();
    $kept = array();
    foreach ($events as $e)
        if (is_array($e) && count($e) == 2 && $e[1] > $now - $window && $e[1] <= $now) $kept[] = $e;
    return $kept;
}

function gb_count_from($events, $address) {
    $n = 0;
    foreach ($events as $e) if ($e[0] === $address) $n++;
    return $n;
}

// Notes a login attempt before the password is checked, so that parallel
// guesses count too; false when the address or everybody has used up the tries.
function gb_login_attempt() {
    global $gbLoginTries, $gbLoginTriesAll, $gbLoginWindow;
    $lock = gb_lock();
    $limits = gb_limits();
    $events = gb_recent($limits['login'], $gbLoginWindow);
    $allowed = gb_count_from($events, gb_client()) < $gbLoginTries && count($events) < $gbLoginTriesAll;
    if ($allowed) $events[] = array(gb_client(), time());
    $limits['login'] = $events;
    gb_save_limits($limits);
    gb_unlock($lock);
    return $allowed;
}

// A right password forgets the address's attempts.
function gb_login_succeeded() {
    $lock = gb_lock();
    $limits = gb_limits();
    $kept = array();
    foreach ($limits['login'] as $e) if (!is_array($e) || $e[0] !== gb_client()) $kept[] = $e;
    $limits['login'] = $kept;
    gb_save_limits($limits);
    gb_unlock($lock);
}

// ---- administrator: password, session, form token

function gb_password_ok($password) {
    global $a10, $a53, $gbPasswordChars;
    if ($a53 === '') return false;
    $password = substr($password, 0, $gbPasswordChars);
    if (strncmp($a53, '$2', 2) === 0) return password_verify($password, $a53);
    return hash_equals($a53, crypt($password, $a10));
}

function gb_save_password($password) {
    global $a53, $gbPasswordChars;
    $hash = password_hash(substr($password, 0, 64), PASSWORD_BCRYPT);
    $lock = gb_lock();
    gb_save('passwd.php', "<?php\n\$a53 = '" . $hash . "';\n\$gbPasswordChars = 64;\n?>");
    // The next request must read the new file, not a compiled copy of the old one.
    if (function_exists('opcache_invalidate')) @opcache_invalidate(dirname(__FILE__) . '/passwd.php', true);
    gb_unlock($lock);
    $a53 = $hash;
    $gbPasswordChars = 64;
}

function gb_https() {
    return !empty($_SERVER['HTTPS']) && strtolower($_SERVER['HTTPS']) !== 'off';
}

function gb_session_start() {
    if (session_status() === PHP_SESSION_ACTIVE) return;
    ini_set('session.use_strict_mode', '1');
    ini_set('session.use_only_cookies', '1');
    session_name('gbadmin');
    session_set_cookie_params(array('secure' => gb_https(), 'httponly' => true, 'samesite' => 'Strict'));
    session_start();
}

// Continues the administrator's session when the browser sends one; no new
// session is started for anybody else.
function gb_session_resume() {
    if (isset($_COOKIE['gbadmin']) && is_string($_COOKIE['gbadmin'])) gb_session_start();
}

// A session belongs to the password it logged in with: changing the password
// ends every other session.
function gb_password_key() {
    global $a53;
    return hash('sha256', $a53);
}

function gb_admin() {
    return isset($_SESSION['gb_admin']) && is_string($_SESSION['gb_admin'])
        && hash_equals(gb_password_key(), $_SESSION['gb_admin']);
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
    return "<input type=password name=$name maxlength=64 onkeypress=\"$gbKeyFilter\""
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

// A text linked to an address, or the text alone when there is no address.
function gb_link($address, $text, $attributes = '') {
    return $address === '' ? $text : "<a href=\"$address\"$attributes>$text</a>";
}

function gb_record($f) {
    global $a5, $a6, $a7, $a16, $a17, $a18, $a19, $a20, $a21, $a22, $a23, $a24;
    echo "<table bgcolor=\"$a16\" width=630 cellpadding=1 cellspacing=0 align=center><tr><td>\r\n";
    echo "<table width=630 height=130 cellpadding=3 cellspacing=0>\r\n";
    $name = "<font color=\"$a18\" face=\"verdana, sans-serif\" size=2><b>$f[3]</b></font>";
    echo "<tr bgcolor=\"$a17\"><td align=left>" . gb_link($f[4] === '' ? '' : "mailto:$f[4]", $name) . '</td>';
    $page = "<font color=\"$a18\">$f[6]</font>";
    echo "<td align=right><font color=\"$a18\" face=\"verdana, sans-serif\" size=2>[" . gb_link(gb_has_url($f[5]) ? $f[5] : '', $page, ' target="_top"') . "]</font></td></tr>\r\n";
    echo "<tr bgcolor=\"$a19\"><td colspan=2><font color=\"$a20\" face=\"verdana, sans-serif\" size=1>$f[7] [$f[2]]</font></td></tr>\r\n";
    $comment = '';
    if ($f[11] !== '')
        $comment = '<font face="verdana, sans-serif" size=1><b>' . gb_link($a7 === '' ? '' : "mailto:$a7", "<font color=\"$a24\">$a6</font>") . ": $f[11]</b></font>";
    echo "<tr bgcolor=\"$a21\"><td colspan=2 align=justify><font color=\"$a22\" face=\"arial, sans-serif\" size=2>$f[8]<br><br>$comment</font></td></tr>\r\n";
    $number = $f[9];
    if (preg_match('/^[0-9]+$/', $number)) {
        $status = "<img src=\"http://status.icq.com/online.gif?icq=$number&amp;img=5\" border=0>";
        if ($a5 !== '') $number = "<a href=\"$a5?qm=form&amp;name=Anonymous&amp;touin=$number\">$number</a>";
    } else {
        $status = '<img src="icq_na.gif" border=0>';
    }
    echo "<tr bgcolor=\"$a21\"><td align=left>$status <font color=\"$a23\" face=\"verdana, sans-serif\" size=1>$number</font></td>";
    echo "<td align=right><font color=\"$a23\" face=\"verdana, sans-serif\" size=1>$f[1]</font></td></tr>\r\n";
    echo "</table>\r\n</td></tr></table><br>\r\n";
}

function gb_list() {
    global $a1, $a3, $a14, $a15;
    gb_head();
    echo "<div align=left><a href=\"$a1?a66=a5\"><img src=\"adm.gif\" border=0> <font face=\"verdana, sans-serif\" size=1><b>Администрировать</b></font></a></div>\r\n";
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

// A header text in KOI8-R as encoded words of at most 75 characters each.
function gb_header_word($s) {
    $s = gb_header_text($s);
    if ($s === '') return '';
    $words = array();
    foreach (str_split(gb_koi($s), 45) as $piece) $words[] = '=?KOI8-R?B?' . base64_encode($piece) . '?=';
    return implode("\r\n ", $words);
}

// An address as a mail header takes it: a Cyrillic domain in its xn-- form
// (where PHP has idn_to_ascii), nothing when it cannot stand in a header.
function gb_header_address($s) {
    $s = gb_header_text($s);
    $at = strrpos($s, '@');
    if ($at === false) return '';
    $domain = substr($s, $at + 1);
    if (preg_match('/[\x80-\xFF]/', $domain) && function_exists('idn_to_ascii')) {
        $ascii = @idn_to_ascii(iconv('CP1251', 'UTF-8', $domain), 0, INTL_IDNA_VARIANT_UTS46);
        if (is_string($ascii)) $domain = $ascii;
    }
    $s = substr($s, 0, $at + 1) . $domain;
    return preg_match('/^[a-zA-Z0-9._+-]+@[a-zA-Z0-9.-]+$/D', $s) ? $s : '';
}

function gb_mail($f, $date, $address, $host, $number, $agent) {
    global $a6, $a7, $a11, $gbTitle;
    $p = array();
    foreach ($f as $v) $p[] = gb_plain($v);
    $admin = gb_header_address($a7);
    if ($admin === '') return;
    $to = gb_header_word($a6) . ' <' . $admin . '>';
    $subject = gb_header_word('Новое сообщение от: ' . $p[0]);
    $headers = 'From: ' . gb_header_word($gbTitle . ': ' . $a11) . ' <' . $admin . ">\r\n";
    $replyTo = gb_header_address($p[1]);
    if ($replyTo !== '') $headers .= 'Reply-To: ' . $replyTo . "\r\n";
    $headers .= "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=koi8-r\r\nContent-Transfer-Encoding: 8bit";
    $body = "[$date] $p[4], $p[1], $p[2], ICQ: $number\n\n$p[0]: $p[5]\n\nip: $address\nhost: $host\nsystem: " . gb_plain($agent);
    @mail($to, $subject, gb_koi(str_replace("\r\n", "\n", $body)), $headers);
}

// Notes a new record of the address; false when it has sent its share of the
// last minute. Called under the lock.
function gb_post_allowed() {
    global $gbPostsPerAddress, $gbPostWindow;
    $limits = gb_limits();
    $events = gb_recent($limits['post'], $gbPostWindow);
    if (gb_count_from($events, gb_client()) >= $gbPostsPerAddress) return false;
    $events[] = array(gb_client(), time());
    $limits['post'] = $events;
    gb_save_limits($limits);
    return true;
}

function gb_add() {
    global $a4, $a7, $a8, $a9, $gbFieldMax, $gbTextMax, $gbAgentMax;
    if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
        http_response_code(405);
        header('Allow: POST');
        gb_error('Ошибка! Запись добавляется только из формы гостевой книги.');
        return;
    }
    // Every field is cut to its limit before anything else looks at it.
    $email = substr(gb_field('a34'), 0, $gbFieldMax);
    if ($email !== '' && !gb_email_ok($email)) {
        gb_error('Ошибка! Вы неправильно заполнили адрес e-mail.');
        return;
    }
    $f = array(substr(gb_field('a33'), 0, $gbFieldMax), $email, substr(gb_field('a35'), 0, $gbFieldMax),
               substr(gb_field('a36'), 0, $gbFieldMax), substr(gb_field('a37'), 0, $gbFieldMax),
               substr(gb_field('a38'), 0, $gbTextMax));
    if (trim($f[0]) === '' || trim($f[4]) === '' || trim($f[5]) === '') {
        gb_error('Ошибка! Вы не заполнили обязательные поля.<br> Они отмечены * ');
        return;
    }
    if ($f[3] === '') $f[3] = 'HomePage';
    $f[2] = gb_url($f[2]);
    list($address, $host) = gb_address();
    if ($a9 == '1') $f = gb_filter($f);
    $number = substr(gb_field('a39'), 0, 64);
    // The administrator, logged in, may post markup: the password in the number field.
    gb_session_resume();
    if ($number !== '' && gb_admin() && gb_password_ok($number)) {
        foreach ($f as $i => $v) $f[$i] = gb_store($v, $i == 5);
        $number = '';
    } else {
        $f = array(gb_clean($f[0], $gbFieldMax), gb_clean_email($f[1], $gbFieldMax), gb_clean($f[2], $gbFieldMax),
                   gb_clean($f[3], $gbFieldMax), gb_clean($f[4], $gbFieldMax), gb_clean_text($f[5], $gbTextMax));
    }
    if (session_status() === PHP_SESSION_ACTIVE) session_write_close();
    $number = substr(preg_replace('/[^0-9]/', '', $number), 0, 9);
    if ($number === '') $number = 'n/a';
    $agent = gb_cut(gb_store(substr(gb_plain_text(isset($_SERVER['HTTP_USER_AGENT']) ? $_SERVER['HTTP_USER_AGENT'] : ''), 0, $gbAgentMax), false), $gbAgentMax);
    $date = gb_date();

    $lock = gb_lock();
    if (!gb_post_allowed()) {
        gb_unlock($lock);
        http_response_code(429);
        gb_error('Слишком много сообщений подряд. Подождите минуту и отправьте сообщение снова.');
        return;
    }
    $records = gb_records();
    $counter = gb_next_number($records);
    gb_save_guarded('counter.php', (string)$counter);
    $line = gb_record_line(array($counter, gb_store($address, false), $date, $f[0], $f[1], $f[2], $f[3], $f[4], $f[5], $number, $agent, ''));
    gb_save_records(array_merge(array($line), array_slice($records, 0, $a4)));
    gb_unlock($lock);

    if ($a8 == '1' && $a7 !== '') gb_mail($f, $date, $address, $host, $number, $agent);
    echo "Ваше сообщение:<br><table bgcolor=white width=\"100%\"><tr><td>$f[5]</td></tr></table> передано ! <br>\r\n";
    echo "Хотите просмотреть <a href=\"gb.php\">все сообщения</a> ? <br>\r\n" . gb_page_link('Вернуться') . " на гостевую страницу ? \r\n";
}

// A post larger than the server takes (post_max_size) arrives without any field.
function gb_too_large() {
    if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST' || !empty($_POST)) return false;
    $limit = trim((string)ini_get('post_max_size'));
    $bytes = (int)$limit;
    $unit = strtoupper(substr($limit, -1));
    if ($unit === 'G') $bytes *= 1073741824;
    elseif ($unit === 'M') $bytes *= 1048576;
    elseif ($unit === 'K') $bytes *= 1024;
    return $bytes > 0 && isset($_SERVER['CONTENT_LENGTH']) && (int)$_SERVER['CONTENT_LENGTH'] > $bytes;
}

function gb_login_page() {
    global $a1, $a16, $a53;
    gb_head();
    echo "<center><font face=\"verdana, sans-serif\" size=5>Администрирование</font><br><br>\r\n";
    if ($a53 === '') {
        echo "<font face=\"verdana, sans-serif\" size=2>Пароль администратора не задан. Задайте его в программе на панели гостевой книги, сохраните страницу и передайте сайт на сервер.</font>\r\n";
    } else {
        echo "<form action=\"$a1\" method=post><input type=hidden name=a66 value=a6>\r\n";
        echo 'пароль&nbsp;' . gb_password_field('a67') . "<br><br>\r\n";
        echo "<input type=button value=\"&nbsp;Назад\" onclick=\"history.back()\" style=\"background-color:#E8DF58; border-color:$a16\"> ";
        echo "<input type=submit name=a70 value=\"Войти\" style=\"background-color:#E8DF58; border-color:$a16\">\r\n</form>\r\n";
    }
    echo "</center>\r\n";
    gb_foot();
}

// A refused login; an existing session stays as it was.
function gb_wrong_password($text = 'НЕПРАВИЛЬНЫЙ ПАРОЛЬ !') {
    global $a1;
    gb_head();
    echo "<a href=\"$a1\">читать книгу</a> | <a href=\"$a1?a66=addf\">добавить запись</a><br><br>\r\n";
    echo "<center><font color=red size=4><b>$text</b></font><br><br><a href=\"$a1?a66=a5\">Войти заново</a></center>\r\n";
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
    global $a1, $a3, $a4, $a16, $a53, $gbWidth, $gbPasswordChars;
    if ($a53 === '') {
        gb_login_page();
        return;
    }
    $password = gb_post('a67');
    if ($password !== '') {
        if (!gb_login_attempt()) {
            gb_wrong_password('Слишком много неверных попыток входа. Попробуйте снова через 15 минут.');
            return;
        }
        if (!gb_password_ok($password)) {
            gb_wrong_password();
            return;
        }
        gb_login_succeeded();
        // Hashes of older guestbooks are replaced by one of the whole password.
        if (strncmp($a53, '$2', 2) !== 0 || $gbPasswordChars < 64) gb_save_password($password);
        gb_session_start();
        session_regenerate_id(true);
        $_SESSION['gb_admin'] = gb_password_key();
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
    echo "<center><font face=\"verdana, sans-serif\" size=2>Всего записей: $n (";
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
    $button = gb_post('a70');
    $commenting = $button === 'Добавить комментарий';
    if (!$commenting && $button !== 'Удалить эту запись') {
        gb_admin_list();  // no button of the record form: nothing changes
        return;
    }
    $number = gb_post('a30');
    $comment = gb_store(str_replace('#', '№', gb_field('a41')), true);
    $edited = gb_record_line(array($number, gb_store(gb_field('a31'), false), gb_store(gb_field('a32'), false),
        gb_store(gb_field('a33'), false), gb_store(gb_field('a34'), false), gb_store(gb_url(gb_field('a35')), false),
        gb_store(gb_field('a36'), false), gb_store(gb_field('a37'), false), gb_store(gb_field('a38'), true),
        gb_store(gb_field('a39'), false), gb_store(gb_field('a40'), false), $comment));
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
        echo "<center><font face=\"verdana, sans-serif\" size=4>Изменение пароля</font><br><br>\r\n";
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
    if ($error === '') {
        gb_save_password(gb_post('a73'));
        $_SESSION['gb_admin'] = gb_password_key();  // this session goes on, the others end
    }
    gb_head();
    if ($error !== '') {
        echo "<center><font face=\"verdana, sans-serif\" size=3>$error</font><br><br>";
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
    echo "<center><font face=\"verdana, sans-serif\" size=2>Чтобы добавить запись, заполните форму гостевой книги на её странице.</font><br><br>\r\n";
    echo gb_page_link('Перейти к форме гостевой книги') . " | <a href=\"$a1\">читать книгу</a></center>\r\n";
    gb_foot();
}

// ---- dispatch

$gbAction = gb_param('a66');
if (in_array($gbAction, array('a5', 'a6', 'a7', 'a8'), true)) {
    header('X-Frame-Options: DENY');  // administrator pages are never shown inside another page
    if ($gbAction !== 'a5') gb_session_resume();
}
if (gb_too_large()) {
    http_response_code(413);
    gb_error('Ошибка! Сообщение слишком большое, оно не сохранено. Сократите его и отправьте снова.');
    exit;
}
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
