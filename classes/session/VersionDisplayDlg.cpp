/*
 * Builds the about box and its text. contentText puts together the product title,
 * getVersionContent and two library entries, and the constructor puts the result in one label. The
 * text functions are static and need no window. updateTheme touches only the colours, so it can
 * run again without rebuilding the text.
 */
#include "session/VersionDisplayDlg.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSysInfo>
#include <QTime>
#include <QVBoxLayout>
#include "BuildConfig.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/TextHelpers.h"
#include "platform/Crypto.h"
#include "platform/Format.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"

namespace {

// When this file was compiled: the program's build.
const char *const kBuildDate = __DATE__;
const char *const kBuildTime = __TIME__;

QString libraryEntry(const QString &name, const QString &licenceKey)
{
    // Gives two lines: a bullet with the name, then the licence text indented by three spaces to
    // stand under the name.
    return platform::format(QStringLiteral("\u2022 %@\n   %@"), name, localizedString(licenceKey));
}

} // namespace

QString VersionDisplayDlg::buildDateTimeText(const QString &buildDate, const QString &buildTime)
{
    // The compiler writes English month names, so the locale is fixed here; the default one may be
    // Japanese, which would not read "Dec".
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    // The compiler pads a one-digit day with a space ("Dec  1 2020").
    const QDate date = enUS.toDate(buildDate.simplified(), QStringLiteral("MMM d yyyy"));
    const QTime time = QTime::fromString(buildTime.trimmed(), QStringLiteral("HH:mm:ss"));
    // Date and time fall back separately: an unreadable date is shown as given, with its spaces
    // tidied, beside a time that was read well.
    const QString dateText = date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : buildDate.simplified();
    const QString timeText = time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : buildTime.trimmed();
    return platform::format(QStringLiteral("%@ %@"), dateText, timeText);
}

QString VersionDisplayDlg::getVersionContent()
{
    // These digits go only to the private log; the text returned below names the system by
    // prettyProductName.
    const QString systemVersion = systemVersionDigits(systemVersionText());
    writePrivateLog(platform::format(QStringLiteral("%@, osVer: %@"), QStringLiteral("getVersionContent"), systemVersion));
    // The system as it names itself ("Debian GNU/Linux 12 (bookworm)").
    return platform::format(QStringLiteral("Version: %@ (%@)\n%@"), QString::fromUtf8(BuildConfig::shortVersionString),
                            buildDateTimeText(QString::fromLatin1(kBuildDate), QString::fromLatin1(kBuildTime)),
                            QSysInfo::prettyProductName());
}

QString VersionDisplayDlg::contentText()
{
    // The version text fills one placeholder but brings its own line break. qVersion gives the Qt
    // library loaded at run time, which can differ from the one compiled against.
    return platform::format(QStringLiteral("%@\n%@\n\n%@:\n%@\n%@"), QString::fromUtf8(BuildConfig::productTitle),
                            getVersionContent(), localizedString(QStringLiteral("VER_LIBRARIES")),
                            libraryEntry(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
                                         QStringLiteral("VER_QT_LICENSE")),
                            libraryEntry(platform::Crypto::libraryVersionText(), QStringLiteral("VER_OPENSSL_LICENSE")));
}

VersionDisplayDlg::VersionDisplayDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(localizedString(QStringLiteral("VER_DIALOG_TITLE")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    // The text is translated here, once; a later change of language does not reach an open box.
    m_contentLb = new QLabel(contentText(), this);
    m_contentLb->setFont(ApplicationFont::shared().appFontWithSize(12));
    m_contentLb->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_closeBtn = new QPushButton(localizedString(QStringLiteral("button_close")), this);
    m_closeBtn->setDefault(true);
    connect(m_closeBtn, &QPushButton::clicked, this, &VersionDisplayDlg::closeBtnClick);
    layout->addWidget(m_contentLb);
    layout->addSpacing(10);
    layout->addWidget(m_closeBtn, 0, Qt::AlignRight);
    updateTheme();
    m_closeBtn->setFocus();
    // Measured after all widgets are in the layout. Each side is at least the minimum: a hint of
    // 400 x 150 gives 400 x 160.
    setFixedSize(sizeHint().expandedTo(QSize(320, 160)));
}

void VersionDisplayDlg::updateTheme()
{
    QPalette palette = this->palette();
    // Starting from the current palette, a colour the theme does not give keeps its present value.
    if (const OptionalColor background = ColorDataBases::colorTheme())
        palette.setColor(QPalette::Window, *background);
    if (const OptionalColor label = ColorDataBases::colorString())
        palette.setColor(QPalette::WindowText, *label);
    setPalette(palette);
    setAutoFillBackground(true);
}
