#pragma once

#include "app/sitepaths.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The administrator password of the server script. The program keeps only its
// bcrypt hash, in WF/passwd.php, which the script reads; the password itself is
// stored nowhere.
namespace gbpassword {

// The script compares the first 64 bytes of the Windows-1251 password (8 for
// hashes of older guestbooks, whose passwd.php does not say otherwise).
constexpr int MaxLength = 64;

// Whether a password can be typed into the script's password fields, which
// ignore the key presses of punctuation: letters and digits only.
bool typable(const QString &password);

// bcrypt hash ("$2y$" form) of a password; nothing when the system cannot make one.
std::optional<QByteArray> hash(const QByteArray &password);
// Whether a password matches a hash made by hash().
bool matches(const QByteArray &password, const QByteArray &hash);

// The password as the script's forms send it: Windows-1251, first MaxLength bytes.
QByteArray scriptBytes(const QString &password);

// Text of passwd.php assigning a hash (empty: no password set) to $a53, and
// MaxLength to $gbPasswordChars, the length the hash covers.
QByteArray passwdFile(const QByteArray &hash);

// Writes WF/passwd.php with the hash of the password.
bool writePasswdFile(const SitePaths &paths, const QString &password, QString *error = nullptr);

}  // namespace gbpassword
