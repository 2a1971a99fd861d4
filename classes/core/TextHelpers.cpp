/*
 * Converts between texts, numbers and dates, and answers questions about the system and the build.
 * The version functions form a chain: systemVersionText builds a sentence whose second word is the
 * version, and systemVersionDigits and isOSVersionAtLeast cut that word out again, so the word
 * order must stay as it is. Date functions take a formatter from enUSDateFormatter on each call.
 */
#include "core/TextHelpers.h"

#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <cmath>
#include <limits>
#include "BuildConfig.h"
#include "core/NumberText.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "platform/Format.h"

OptionalText fixedDecimalText(const OptionalText &numberText, int decimals)
{
    if (!numberText || numberText->isEmpty())
        return numberText;
    // A negative count is raised to 0 decimals.
    return platform::format(QStringLiteral("%.*f"), qMax(0, decimals), leadingDouble(*numberText));
}

std::optional<double> numberFromText(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    // The whole text has to be a number, unlike with the leading-number readers: 12abc gives
    // nothing.
    const double value = QLocale::system().toDouble(*text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> parseNumberText(const OptionalText &text)
{
    return numberFromText(text);
}

QString longText(qint64 value)
{
    return platform::format(QStringLiteral("%ld"), value);
}

QString dottedDateText(const QDateTime &date)
{
    return enUSDateFormatter(QStringLiteral("yyyy.MM.dd")).stringFromDate(date);
}

std::optional<QDateTime> dateFromTextEnUS(const OptionalText &text, const QString &format)
{
    if (!text)
        return std::nullopt;
    return enUSDateFormatter(format).dateFromString(*text);
}

QString nextCopyName(const QString &name)
{
    static const QRegularExpression numbered(QStringLiteral(" \\(([0-9]+)\\)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = numbered.match(name);
    QString base = name;
    qint64 number = 2;
    if (match.hasMatch()) {
        // The match starts at the space, so the base of "Chart (2)" is "Chart" and the new name
        // does not gain a second space.
        base = name.left(match.capturedStart());
        const qint64 n = leadingInt64(match.captured(1));
        // The largest 64-bit number is kept as it is, since adding one would overflow.
        number = n < std::numeric_limits<qint64>::max() ? n + 1 : n;
    }
    return platform::format(QStringLiteral("%@ (%lld)"), base, number);
}

bool isZeroRect(const QRectF &rect)
{
    // Position counts too: a rectangle of no size at (5, 5) answers false, where QRectF::isNull()
    // looks at the size alone.
    return rect.x() == 0 && rect.y() == 0 && rect.width() == 0 && rect.height() == 0;
}

QLocale enUSLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString closeSequenceText(int code)
{
    switch (code) {
    case 1:
        return localizedString(QStringLiteral("FIFO_TEXT"));
    case 2:
        return localizedString(QStringLiteral("LIFO_TEXT"));
    case 3:
        return localizedString(QStringLiteral("CLOSE_SEQ_INCOME_LESS_TEXT"));
    case 4:
        return localizedString(QStringLiteral("CLOSE_SEQ_INCOME_MORE_TEXT"));
    default:
        return QString();
    }
}

QString closeOptionText(int code)
{
    switch (code) {
    case 1:
        return localizedString(QStringLiteral("CLOSE_OPTION_NO_RESPONSE_TEXT"));
    case 2:
        return localizedString(QStringLiteral("CLOSE_OPTION_RESPONSE_TEXT"));
    default:
        return QString();
    }
}

bool isNonEmptyText(const OptionalText &text)
{
    return text && !text->isEmpty();
}

QString serverDateTimeDisplayText(const OptionalText &serverDateTime)
{
    if (!serverDateTime || serverDateTime->isEmpty())
        return QString();
    const auto date = enUSDateFormatter(QStringLiteral("yyyy.MM.dd.HH.mm.ss")).dateFromString(*serverDateTime);
    if (!date)
        return QString();
    return enUSDateFormatter(QStringLiteral("yy/MM/dd HH:mm:ss")).stringFromDate(*date);
}

double roundToDigits(double x, int digits)
{
    if (x == 0.0)
        return 0.0;
    // 1.25 to one digit becomes 12.5, rounds to 13 and gives 1.3.
    const double scale = std::pow(10.0, digits);
    const double result = std::round(x * scale) / scale;
    // Rounding -0.04 to one digit yields -0.0, which compares equal to 0.0 and is replaced by it,
    // so no minus sign shows up in a text.
    return result == 0.0 ? 0.0 : result;
}

namespace {

// Three numbers of a dotted version ("10.9" gets a third part 0); none when
// the text has another number of parts.
std::optional<qint64> versionValue(const QString &dotted)
{
    QStringList parts = dotted.split(u'.');
    if (parts.size() == 2)
        parts.append(QStringLiteral("0"));
    if (parts.size() != 3)
        return std::nullopt;
    // Packs the parts into one number for comparison: "10.9" gives 100900 and "10.15.7" gives
    // 101507.
    return leadingInt64(parts.at(0)) * 10000 + leadingInt64(parts.at(1)) * 100
           + leadingInt64(parts.at(2));
}

} // namespace

QString systemName()
{
    QString name = QSysInfo::productType();
    if (name.isEmpty() || name == u"unknown")
        name = QSysInfo::kernelType();
    // Spaces go because the name has to be one word; the emptiness test below then guards the
    // access to the first character.
    name.remove(u' ');
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString systemVersionText()
{
    // Keeps the leading dotted number and drops the rest: a kernel version 6.1.0-13-amd64 gives
    // 6.1.0. A product version that starts with no digit gives an empty text, and the kernel's is
    // used.
    static const QRegularExpression leadingNumbers(QStringLiteral("^[0-9]+(\\.[0-9]+)*"));
    QString version = leadingNumbers.match(QSysInfo::productVersion()).captured(0);
    if (version.isEmpty())
        version = leadingNumbers.match(QSysInfo::kernelVersion()).captured(0);
    return QStringLiteral("Version %1 (Build %2)").arg(version, QSysInfo::kernelVersion());
}

QString systemVersionDigits(const QString &systemVersionText)
{
    // section() counts from 0, so this is the second word; value() returns an empty text for a
    // part that is not there, where at() would be out of range.
    const QStringList parts = systemVersionText.section(u' ', 1, 1).split(u'.');
    return QStringLiteral("%1.%2.%3")
        .arg(leadingInt(parts.value(0)))
        .arg(leadingInt(parts.value(1)))
        .arg(leadingInt(parts.value(2)));
}

bool isOSVersionAtLeast(const QString &required)
{
    return isOSVersionAtLeast(required, systemVersionText());
}

bool isOSVersionAtLeast(const QString &required, const QString &systemVersionText)
{
    const QStringList words = systemVersionText.split(u' ');
    if (words.size() < 2)
        return false;
    const auto system = versionValue(words.at(1));
    const auto wanted = versionValue(required);
    if (!system || !wanted)
        return false;
    return *system >= *wanted;
}

bool isMainBrokerBuild()
{
    return BuildConfig::isMainBrokerBuild;
}

bool isSecondBrokerBuild()
{
    return BuildConfig::isSecondBrokerBuild;
}

bool isThirdBrokerBuild()
{
    return BuildConfig::isThirdBrokerBuild;
}

QString twoDigitText(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("00");
    if (text.size() == 1)
        return u'0' + text;
    return text;
}
