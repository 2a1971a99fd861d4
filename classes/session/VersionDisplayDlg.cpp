#include "session/VersionDisplayDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "BuildConfig.h"
#include "core/LocalizedText.h"
#include "ui/ApplicationFont.h"

VersionDisplayDlg::VersionDisplayDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(BuildConfig::productTitle));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QString::fromUtf8(BuildConfig::productTitle), this);
    QFont titleFont = ApplicationFont::shared().appFontWithSize(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    m_version = new QLabel(QStringLiteral("Version %1").arg(QString::fromUtf8(BuildConfig::shortVersionString)), this);
    m_version->setFont(ApplicationFont::shared().appFontWithSize(12));
    m_version->setAlignment(Qt::AlignCenter);
    auto *ok = new QPushButton(localizedString(QStringLiteral("TITLE_OK")), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(title);
    layout->addWidget(m_version);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    setFixedSize(sizeHint().expandedTo(QSize(280, 140)));
}
