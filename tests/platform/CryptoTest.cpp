/*
 * Pins the AES-256-CBC, Base64 and MD5 helpers to fixed outputs and checks that decryption and
 * decoding lead back to the input. Cipher bytes are passed on to the Base64 encoder, so text
 * lengths follow from the 16-byte cipher blocks. One 32-byte test key serves most cases, and any
 * change to key handling, padding or line breaking shows up as a different text.
 */
#include <gtest/gtest.h>
#include "platform/Crypto.h"

using namespace platform::Crypto;

namespace {

// Vectors made with: openssl enc -aes-256-cbc -K <key hex> -iv 00000000000000000000000000000000
const QByteArray kKey = QByteArrayLiteral("TestOnlySettingsKey0123456789abc");

} // namespace

TEST(Crypto, AesMatchesKnownVectors)
{
    struct Case
    {
        const char *name;
        QByteArray key;
        QByteArray plain;
        QByteArray cipherHex;
    };
    // The 15-byte name plus one padding byte fills one block, hence 32 hex digits. The last row
    // repeats the first row's cipher, because the key is already 32 bytes long and the added tail
    // is cut off.
    const Case cases[] = {
        {"full key", kKey, "si_username_key", "e99239c33479d5869ba4cd8f57b6d40f"},
        {"empty plain is one padding block", kKey, "", "f37fa9d3212ad2d03a9af1dd743aeb61"},
        {"short key zero-padded", "short", "hello world", "dee7b2bee65ab50be9ccb727507516bf"},
        {"long key cut at 32 bytes", kKey + "IGNORED-TAIL", "si_username_key", "e99239c33479d5869ba4cd8f57b6d40f"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray cipher = aes256CbcEncrypt(c.plain, c.key);
        EXPECT_EQ(cipher.toHex(), c.cipherHex);
        const auto back = aes256CbcDecrypt(cipher, c.key);
        // Decrypting the empty plain text gives a present but empty value, which callers can tell
        // from a failure.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.plain);
    }
}

TEST(Crypto, KeyTextsOfSettingNamesHaveFixedShapes)
{
    const QString user = base64EncodeWithLineBreaks(aes256CbcEncrypt("si_username_key", kKey));
    EXPECT_EQ(user, QStringLiteral("6ZI5wzR51YabpM2PV7bUDw=="));
    // One block of 16 bytes makes six Base64 groups of four characters, the last one padded: 24
    // characters.
    EXPECT_EQ(user.size(), 24);

    const QByteArray name40 = "si_flag_is_save_include_position_key_key";
    // 40 bytes are padded to 48, and 48 / 3 * 4 = 64 characters fill exactly one line, so no break
    // appears.
    ASSERT_EQ(name40.size(), 40);
    const QString position = base64EncodeWithLineBreaks(aes256CbcEncrypt(name40, kKey));
    EXPECT_EQ(position, QStringLiteral("KCd480qt0ATs43fLpxLGJjgT7+n9diPeTvkZz0y/dDrBpb0yTQQFpJgcj3GpSkPC"));
    EXPECT_EQ(position.size(), 64);
    EXPECT_FALSE(position.contains(u'\r') || position.contains(u'\n'));
}

TEST(Crypto, LongValuesBreakLinesWithCrLfAndDecodeBack)
{
    // 62 bytes are padded to 64 and give 88 characters: a line of 64, CR LF, and the remaining 24.
    // The decoder has to skip that break to get the cipher back.
    const QByteArray plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QString text = base64EncodeWithLineBreaks(aes256CbcEncrypt(plain, kKey));
    EXPECT_EQ(text, QStringLiteral("jinXib7q8IG8JUkqMTEuLyuWjb+vK10k7KdBTSf0SgghZZot+WngVQJ1+YOV/btV\r\n"
                                   "pl2x+Jw1i2mu4Lo0iLEVgg=="));
    const auto back = aes256CbcDecrypt(base64DecodeIgnoringInvalid(text), kKey);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, plain);

    // Exactly 48 input bytes give 64 characters: no trailing break.
    const QString exact = base64EncodeWithLineBreaks(QByteArray(48, 'x'));
    EXPECT_EQ(exact.size(), 64);
    // 96 bytes give 128 characters, two full lines with one break between them and none at the
    // end.
    EXPECT_EQ(base64EncodeWithLineBreaks(QByteArray(96, 'x')).count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(base64EncodeWithLineBreaks(QByteArray()), QString());
}

TEST(Crypto, DecryptRejectsBadLengthWrongKeyAndBadPadding)
{
    const QByteArray good = aes256CbcEncrypt("hello world", kKey);
    QByteArray tamperedLast = good;
    // XOR with a non-zero value is sure to change the byte, and in CBC that garbles the whole last
    // block on decryption. A garbled block can end in valid padding by chance, so fixed inputs
    // keep the outcome the same on each run.
    tamperedLast[tamperedLast.size() - 1] = char(tamperedLast.at(tamperedLast.size() - 1) ^ 0x5A);

    struct Case
    {
        const char *name;
        QByteArray cipher;
        QByteArray key;
    };
    const Case cases[] = {
        {"empty", QByteArray(), kKey},
        {"not whole blocks", good.left(15), kKey},
        {"one byte more", good + 'x', kKey},
        {"padding garbled", tamperedLast, kKey},
        {"wrong key", good, QByteArrayLiteral("another key")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(aes256CbcDecrypt(c.cipher, c.key).has_value());
    }
}

TEST(Crypto, LenientBase64SkipsEverythingOutsideTheAlphabet)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    };
    // Seven characters without padding hold 42 bits: five bytes come out and the two spare bits
    // are dropped. The single "Q" has six bits, too few for one byte.
    const Case cases[] = {
        {QStringLiteral("aGVsbG8="), "hello"},
        {QStringLiteral("aGVs\r\nbG8="), "hello"},
        {QStringLiteral(" a G V s b G 8 "), "hello"},
        {QStringLiteral("aGVsbG8"), "hello"},              // no padding
        {QStringLiteral("aGV=sbG8"), "hello"},             // padding inside is skipped too
        {QStringLiteral("a\u00e9GVs*bG8!~"), "hello"},     // non-alphabet characters
        {QStringLiteral("+/+/"), QByteArray::fromHex("fbffbf")},
        {QStringLiteral(""), QByteArray()},
        {QStringLiteral("===\r\n"), QByteArray()},
        {QStringLiteral("Q"), QByteArray()},                // six bits make no byte
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(base64DecodeIgnoringInvalid(c.text), c.bytes);
    }
}

TEST(Crypto, Md5IsLowercaseHex)
{
    EXPECT_EQ(md5Hex("The quick brown fox"), QStringLiteral("a2004f37730b9445670a738fa0fc9ee5"));
    // Empty input still has a digest of 32 digits, not an empty text.
    EXPECT_EQ(md5Hex(QByteArray()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}
