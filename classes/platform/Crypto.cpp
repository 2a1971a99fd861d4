/*
 * Encrypts and decrypts with AES through OpenSSL, and turns bytes into Base64 or MD5 text and
 * Base64 back into bytes. Both cipher directions share run(), which differs only by a flag and
 * reports failure as nullopt. The callers set the outer rules: decryption checks the input's
 * length first, and encryption turns a failure into an empty array. No state is kept between
 * calls.
 */
#include "platform/Crypto.h"

#include <QCryptographicHash>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <array>
#include <cstring>
#include <limits>
#include <memory>

namespace platform::Crypto {

namespace {

constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

// The key copied into a zeroed 32-byte buffer, wiped when it goes.
class KeyBuffer
{
public:
    explicit KeyBuffer(const QByteArray &key)
    {
        m_bytes.fill(0);
        // Copies at most 32 bytes: a 5-byte key is followed by 27 zeros, and of a 40-byte key the
        // last 8 are ignored.
        std::memcpy(m_bytes.data(), key.constData(), size_t(qMin<qsizetype>(key.size(), kKeySize)));
    }
    ~KeyBuffer() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
    const unsigned char *data() const { return m_bytes.data(); }

private:
    std::array<unsigned char, kKeySize> m_bytes;
};

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

std::optional<QByteArray> run(const QByteArray &input, const QByteArray &key, bool encrypt)
{
    // EVP_*Update takes an int length.
    if (input.size() > std::numeric_limits<int>::max() - 2 * kBlockSize)
        return std::nullopt;
    const KeyBuffer keyBuffer(key);
    const unsigned char iv[kBlockSize] = {};
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, keyBuffer.data(), iv, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    // Padding adds 1 to 16 bytes, so one extra block is always room enough: 20 bytes become 32,
    // and 32 become 48. The buffer is cut to the true length at the end.
    QByteArray out(input.size() + kBlockSize, Qt::Uninitialized);
    int written = 0;
    auto *outData = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outData, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                         int(input.size()))
        != 1)
        return std::nullopt;
    int finalWritten = 0;
    // When decrypting, wrong padding shows up only here, after the update has already written
    // plain bytes; they are wiped before the buffer is freed.
    if (EVP_CipherFinal_ex(ctx.get(), outData + written, &finalWritten) != 1) {
        OPENSSL_cleanse(out.data(), size_t(out.size()));
        return std::nullopt;
    }
    out.resize(written + finalWritten);
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int alphabetIndex(char16_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

// Even empty input encrypts to one full block of padding, so an empty result can only mean
// failure.
QByteArray aes256CbcEncrypt(const QByteArray &plain, const QByteArray &key)
{
    return run(plain, key, true).value_or(QByteArray());
}

std::optional<QByteArray> aes256CbcDecrypt(const QByteArray &cipher, const QByteArray &key)
{
    if (cipher.isEmpty() || cipher.size() % kBlockSize != 0)
        return std::nullopt;
    return run(cipher, key, false);
}

QString base64EncodeWithLineBreaks(const QByteArray &data)
{
    static_assert(sizeof(kAlphabet) == 65);
    const QByteArray plain = data.toBase64();
    constexpr qsizetype kLine = 64;
    QString out;
    // Room for a line break per full line: 100 characters need 64 + 2 + 36 = 102, and 100 + 1 * 2
    // is reserved.
    out.reserve(plain.size() + plain.size() / kLine * 2);
    for (qsizetype i = 0; i < plain.size(); i += kLine) {
        if (i > 0)
            out.append(QLatin1String("\r\n"));
        out.append(QLatin1String(plain.constData() + i, qMin(kLine, plain.size() - i)));
    }
    return out;
}

// Collects 6 bits per character and takes a byte off the top once 8 are there. For "TWFu", T (19)
// and W (22) make 12 bits, which give 77, "M", with 4 bits left for the next byte. Older bits
// remain in the variable, but the mask and the count keep them out of the result.
QByteArray base64DecodeIgnoringInvalid(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() * 3 / 4);
    quint32 bits = 0;
    int count = 0;
    for (QChar c : text) {
        const int v = alphabetIndex(c.unicode());
        if (v < 0)
            continue;
        bits = (bits << 6) | quint32(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.append(char((bits >> count) & 0xFF));
        }
    }
    // Fewer than 8 bits left over belong to no byte.
    return out;
}

QString md5Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QString libraryVersionText()
{
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

} // namespace platform::Crypto
