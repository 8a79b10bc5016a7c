/*
 * Makes an MD5 crypt hash with the C library's crypt_r, from the given salt or a random one. The
 * salt is cut to two characters and prefixed with the "$1$" magic, and the string crypt_r returns
 * is passed back unchanged.
 */
#include "swf/md5_crypt.h"

#include "platform/errors.h"

#include <cerrno>
#include <crypt.h>
#include <cstring>
#include <memory>
#include <sys/random.h>

namespace {

const QString Magic = QStringLiteral("$1$");
constexpr int SaltLength = 2;
const char CryptAlphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

QString RandomSalt()
{
    unsigned char bytes[SaltLength];
    size_t got = 0;
    // getrandom may return fewer bytes than asked for or be interrupted, so it is called until
    // both bytes are in. EINTR retries; any other error raises.
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ProgramError(QStringLiteral("No random data for the password salt: %1").arg(strerror(errno)));
        }
        got += size_t(n);
    }
    QString salt;
    for (const unsigned char b : bytes)
        salt += QChar::fromLatin1(CryptAlphabet[b & 63]);  // 256 is a multiple of 64: uniform
    return salt;
}

}  // namespace

QString MD5Crypt(const QString& Password, const QString& Salt)
{
    QString salt = Salt.startsWith(Magic) ? Salt.mid(Magic.size()) : Salt;
    // Longer salts are cut, so "abcd" becomes "ab".
    salt = salt.size() >= SaltLength ? salt.left(SaltLength) : RandomSalt();

    const QByteArray setting = (Magic + salt).toUtf8();
    const QByteArray phrase = Password.toUtf8();
    auto data = std::make_unique<crypt_data>();
    // crypt_r needs its work area zeroed before its first use.
    std::memset(data.get(), 0, sizeof(crypt_data));
    const char* hash = crypt_r(phrase.constData(), setting.constData(), data.get());
    // crypt_r reports failure either with nullptr or with a string starting with '*'.
    if (hash == nullptr || hash[0] == '*')
        throw ProgramError(QStringLiteral("The password hash could not be made with the salt \"%1\"").arg(salt));
    return QString::fromLatin1(hash);
}
