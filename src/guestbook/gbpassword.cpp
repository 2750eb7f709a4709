/*
 * Makes, checks and stores bcrypt hashes of the guestbook password with the system crypt library.
 * hash() asks crypt_gensalt_rn for a "$2y$" setting of cost 10 and passes it to crypt_r. matches()
 * hashes again, using the stored hash as the setting. writePasswdFile hashes the script's bytes
 * and writes passwd.php.
 */
#include "guestbook/gbpassword.h"

#include "app/textfile.h"

#include <crypt.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace gbpassword {

namespace {
constexpr unsigned long BcryptCost = 10;  // what the script's password_hash uses
}

std::optional<QByteArray> hash(const QByteArray &password)
{
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$2y$", BcryptCost, nullptr, 0, setting, sizeof setting))
        return std::nullopt;
    // crypt_data is large, so each call keeps its own copy on the heap.
    auto data = std::make_unique<crypt_data>();
    const char *out = crypt_r(password.constData(), setting, data.get());
    // A result starting with '*' is crypt's failure token, not a hash.
    if (!out || out[0] == '*')
        return std::nullopt;
    return QByteArray(out);
}

bool matches(const QByteArray &password, const QByteArray &hashText)
{
    auto data = std::make_unique<crypt_data>();
    const char *out = crypt_r(password.constData(), hashText.constData(), data.get());
    if (!out || out[0] == '*')
        return false;
    const size_t n = std::strlen(out);
    // Constant-time comparison of the two hash texts.
    if (n != size_t(hashText.size()))
        return false;
    // Differences are OR-ed over every byte, so the loop never ends early.
    unsigned char diff = 0;
    for (size_t i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(out[i] ^ hashText[qsizetype(i)]);
    return diff == 0;
}

bool typable(const QString &password)
{
    return std::all_of(password.cbegin(), password.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QByteArray scriptBytes(const QString &password)
{
    // Each Windows-1251 character is one byte, so a password of 70 letters keeps only its first
    // 64.
    return textfile::toCp1251(password).left(MaxLength);
}

QByteArray passwdFile(const QByteArray &hashText)
{
    return "<?php\n$a53 = '" + hashText + "';\n$gbPasswordChars = " + QByteArray::number(MaxLength) + ";\n?>";
}

bool writePasswdFile(const SitePaths &paths, const QString &password, QString *error)
{
    const auto hashed = hash(scriptBytes(password));
    const QString target = paths.wfFile(QStringLiteral("passwd.php"));
    // Hashing comes before the folder is made, so a failed hash leaves WF untouched.
    if (!hashed) {
        if (error)
            *error = target;
        return false;
    }
    if (!textfile::makeFolder(paths.wf())) {
        if (error)
            *error = paths.wf();
        return false;
    }
    return textfile::writeAtomic(target, passwdFile(*hashed), error);
}

}  // namespace gbpassword
