#include "session/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "platform/MainThread.h"

namespace QtLanguage {

namespace {

// Texts of Qt's print dialog that came (or were reworded) after the system's
// catalogues were last translated, by Qt's context and source text: our
// string tables hold them.
struct OwnText
{
    const char *context;
    const char *source;
    const char *key;
};
constexpr OwnText kOwnTexts[] = {
    {"QPrintSettingsOutput", "Pages", "PRINT_Qt_Pages"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "PRINT_Qt_Pages_Tooltip"},
    {"QPrintSettingsOutput", "Double Sided Printing", "PRINT_Qt_Double_Sided"},
    {"QPrintSettingsOutput", "Off", "PRINT_Qt_Double_Sided_Off"},
    {"QPrintSettingsOutput", "Long side binding", "PRINT_Qt_Long_Side"},
    {"QPrintSettingsOutput", "Short side binding", "PRINT_Qt_Short_Side"},
    {"QPrintPropertiesWidget", "Advanced", "PRINT_Qt_Advanced"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", "PRINT_Qt_Conflicts"},
    {"QPrintDialog", "Invalid Pages Definition", "PRINT_Qt_Invalid_Pages"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges "
     "and make sure ranges do not intersect with each other.",
     "PRINT_Qt_Invalid_Pages_Text"},
};

// A language's catalogue. Qt 6 asks for the file kinds of its file dialog
// ("Folder", "%1 File", "Drive") under the file icon provider's name, where
// the catalogues of some languages still hold them under the file dialog's:
// a text the catalogue lacks there is looked up there. A text of the print
// dialog it lacks comes from our string tables.
class QtCatalogue final : public QTranslator
{
public:
    explicit QtCatalogue(int languageType)
        : m_languageType(languageType)
    {
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        if (found.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            found = QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
        if (found.isEmpty())
            for (const OwnText &own : kOwnTexts)
                if (qstrcmp(context, own.context) == 0 && qstrcmp(sourceText, own.source) == 0)
                    return localizedStringForLanguage(QString::fromLatin1(own.key), m_languageType);
        return found;
    }

private:
    int m_languageType;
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
    auto translator = std::make_unique<QtCatalogue>(languageType);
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
