#include "core/Configuration.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include "core/Log.h"
#include "platform/Bundle.h"
#include "platform/SystemConsole.h"
#include "platform/Format.h"

namespace {

std::optional<QStringList> splitCodes(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    return text->split(u',');
}

} // namespace

Configuration &Configuration::getConfiguration()
{
    static Configuration *instance = [] {
        auto *configuration = new Configuration; // lives as long as the process
        const QString path = platform::Bundle::resourcePath(QStringLiteral("config"), QStringLiteral("xml"));
        if (path.isEmpty()) {
            platform::writeToSystemConsole(QStringLiteral("Cannot find config.xml file"));
            return configuration;
        }
        writeLog(QStringLiteral("Load: "), path, true);
        configuration->loadFile(path);
        return configuration;
    }();
    return *instance;
}

Configuration::Configuration() = default;

bool Configuration::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::writeToSystemConsole(platform::format(QStringLiteral("Cannot create stream for configuration file at %@"), path));
        return false;
    }
    return parse(file.readAll());
}

bool Configuration::parse(const QByteArray &xml, QString *error)
{
    platform::Locker l(m_lock);
    bool isRateListPageDefault = false;
    bool isStringTag = false;
    bool isStream = false;

    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            isRateListPageDefault = isStringTag = isStream = false;
            break;
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.qualifiedName();
            const QStringView attribute = reader.attributes().value(QStringLiteral("name"));
            if (name == u"record") {
                if (attribute == u"Stream")
                    isStream = true;
            } else if (name == u"field") {
                if (attribute == u"RateListPage.default")
                    isRateListPageDefault = true;
            } else if (name == u"string") {
                isStringTag = true;
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QStringView name = reader.qualifiedName();
            if (name == u"record")
                isStream = false;
            else if (name == u"field")
                isRateListPageDefault = false;
            else if (name == u"string")
                isStringTag = false;
            break;
        }
        case QXmlStreamReader::Characters: {
            if (!isStringTag)
                break;
            const QString piece = reader.text().toString();
            if (isRateListPageDefault) {
                m_rateListPageDefaultString = piece;
            } else if (isStream) {
                QStringList texts;
                for (const QString &code : piece.split(u',')) {
                    // An entry too short to hold a currency code has no display text.
                    if (code.size() < 3)
                        continue;
                    texts.append(platform::format(QStringLiteral("%@/%@"), code.left(3), code.mid(3)));
                }
                m_invisibleSpreadList = texts;
            } else {
                m_ratePanelPageDefaultString = piece;
            }
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError()) {
        const QString detail = QStringLiteral("%1 (line %2, column %3)")
                                   .arg(reader.errorString())
                                   .arg(reader.lineNumber())
                                   .arg(reader.columnNumber());
        platform::writeToSystemConsole(platform::format(QStringLiteral("There is an error while parsing. The detail about error:%@"),
                                        detail));
        if (error)
            *error = detail;
        return false;
    }
    return true;
}

std::optional<QStringList> Configuration::getRateListCurrencyPairDefault() const
{
    platform::Locker l(m_lock);
    return splitCodes(m_rateListPageDefaultString);
}

std::optional<QStringList> Configuration::getRatePanelCurrencyPairDefault() const
{
    platform::Locker l(m_lock);
    return splitCodes(m_ratePanelPageDefaultString);
}

std::optional<QStringList> Configuration::getInvisibleSpreadList() const
{
    platform::Locker l(m_lock);
    return m_invisibleSpreadList;
}

OptionalText Configuration::rateListPageDefaultString() const
{
    platform::Locker l(m_lock);
    return m_rateListPageDefaultString;
}

OptionalText Configuration::ratePanelPageDefaultString() const
{
    platform::Locker l(m_lock);
    return m_ratePanelPageDefaultString;
}

OptionalText Configuration::displayTextForCode(const QString &code)
{
    if (code.size() <= 2)
        return std::nullopt;
    return code.left(3) + u'/' + code.mid(3);
}
