#include "session/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include "core/Log.h"
#include "platform/MainThread.h"

namespace QtLanguage {

namespace {

// A language's catalogue. Qt 6 asks for the file kinds of its file dialog
// ("Folder", "%1 File", "Drive") under the file icon provider's name, where
// the catalogues of some languages still hold them under the file dialog's:
// a text the catalogue lacks there is looked up there.
class QtCatalogue final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        if (found.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            found = QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
        return found;
    }
};

std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString catalogueName(int languageType)
{
    return languageType == 1 ? QStringLiteral("qt_en") : QStringLiteral("qt_ja");
}

QLocale localeOf(int languageType)
{
    return languageType == 1 ? QLocale(QLocale::English, QLocale::UnitedStates)
                             : QLocale(QLocale::Japanese, QLocale::Japan);
}

QString translationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool followLanguage(int languageType)
{
    if (!platform::isMainThread()) {
        platform::runOnMain([languageType] { followLanguage(languageType); });
        return false;
    }
    QLocale::setDefault(localeOf(languageType));
    auto translator = std::make_unique<QtCatalogue>();
    const bool found = translator->load(catalogueName(languageType), translationsFolder());
    if (!found)
        writeLog(QStringLiteral("Qt translations: "),
                 QStringLiteral("%1 not found in %2").arg(catalogueName(languageType), translationsFolder()), false);
    // The old catalogue goes, the new one comes; each change tells the
    // windows that are open.
    if (installed())
        QCoreApplication::removeTranslator(installed().get());
    installed().reset();
    if (found && QCoreApplication::installTranslator(translator.get()))
        installed() = std::move(translator);
    return found;
}

} // namespace QtLanguage
