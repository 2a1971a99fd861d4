#pragma once
// AES-256-CBC with PKCS#7 padding, Base64 text and MD5, as the settings file
// and the push authentication need them.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::Crypto {

// The key bytes are copied into a zeroed 32-byte buffer (shorter keys are
// zero-padded, longer ones cut). The initialisation vector is 16 zero bytes.
QByteArray aes256CbcEncrypt(const QByteArray &plain, const QByteArray &key);
// nullopt when the input is not a whole number of blocks or the padding is wrong.
std::optional<QByteArray> aes256CbcDecrypt(const QByteArray &cipher, const QByteArray &key);

// Standard alphabet with "=" padding; CR LF after every 64 characters of
// output, none at the end.
QString base64EncodeWithLineBreaks(const QByteArray &data);
// Skips every character outside the alphabet (line breaks and padding included).
QByteArray base64DecodeIgnoringInvalid(const QString &text);

// Lowercase hexadecimal MD5 digest.
QString md5Hex(const QByteArray &data);

// The version text of the OpenSSL library the program runs with ("OpenSSL
// 3.0.11 19 Sep 2023").
QString libraryVersionText();

} // namespace platform::Crypto
