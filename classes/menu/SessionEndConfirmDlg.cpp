/*
 * Asks for confirmation before a session ends and records whether the settings are to be saved.
 * The constructor builds the controls from the given text keys, applies font, theme and stored
 * choice, and sizes the box last. Confirming reads the controls, writes the quit setting to the
 * order settings and the settings store, closes the dialog and hands the choice to the subclass;
 * cancelling closes it without writing. tellChangeUnderWay() has to follow construction, since
 * readQuitSetting() unticks the check box that it may tick.
 */
#include "menu/SessionEndConfirmDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuitSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

// Copies the key pointers, not the characters behind them, so the strings must outlive the dialog:
// tellChangeUnderWay() looks two of them up again later.
SessionEndConfirmDlg::SessionEndConfirmDlg(const TextKeys &keys, QWidget *parent)
    : QDialog(parent),
      m_keys(keys)
{
    setWindowTitle(text(keys.title));
    setModal(true);
    m_label = new QLabel(text(keys.message), this);
    m_label->setWordWrap(true);
    m_saveCell = new QRadioButton(text(keys.save), this);
    m_notSaveCell = new QRadioButton(text(keys.notSave), this);
    auto *cells = new QButtonGroup(this);
    cells->addButton(m_saveCell, 0);
    cells->addButton(m_notSaveCell, 1);
    m_chkNotDisplayScreen = new QCheckBox(text(keys.notDisplayScreen), this);
    m_confirmBtn = new QPushButton(text(keys.confirm), this);
    m_cancelBtn = new QPushButton(text(keys.cancel), this);
    m_confirmBtn->setDefault(true);
    connect(m_confirmBtn, &QPushButton::clicked, this, &SessionEndConfirmDlg::confirm);
    connect(m_cancelBtn, &QPushButton::clicked, this, &SessionEndConfirmDlg::cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(8);
    layout->addWidget(m_label);
    layout->addSpacing(4);
    layout->addWidget(m_saveCell);
    layout->addWidget(m_notSaveCell);
    layout->addSpacing(4);
    layout->addWidget(m_chkNotDisplayScreen);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_confirmBtn);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    ApplicationFont::applyAppFont(this);
    updateTheme();
    readQuitSetting();
    fitToContents();
}

// Fixes the box at its size hint, at least 380 wide, unless that is wider than the readable width.
// With an average character width of 8 that width is 40 + 8 * 48 = 424: a hint of 600 becomes 424
// with the height the wrapped text needs, a hint of 400 stays. A larger minimum hint replaces the
// 424, so the controls still fit.
void SessionEndConfirmDlg::fitToContents()
{
    QSize size = sizeHint().expandedTo(QSize(380, 0));
    // A long message wraps at a width still easy to read instead of
    // widening the box to the screen.
    const int readable = qMax(minimumSizeHint().width(), 40 + m_label->fontMetrics().averageCharWidth() * 48);
    if (size.width() > readable && hasHeightForWidth())
        size = QSize(readable, heightForWidth(readable));
    setFixedSize(size);
}

// The dialog's size is fixed, so without a new fit a longer text would be cut off.
void SessionEndConfirmDlg::setMessage(const QString &message)
{
    m_label->setText(message);
    fitToContents();
}

SessionEndConfirmDlg::~SessionEndConfirmDlg() = default;

std::shared_ptr<QuitSetting> SessionEndConfirmDlg::quitSetting()
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    return settings ? settings->quitSetting() : nullptr;
}

void SessionEndConfirmDlg::storeQuitSetting(const QuitSetting &setting)
{
    // The settings store keeps its copy (and the file) and the order
    // settings the one every reader asks.
    if (const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings())
        settings->setQuitSetting(std::make_shared<QuitSetting>(setting));
    if (SettingInfo *store = SettingInfo::existingSettingInfo())
        store->saveQuitSetting(setting);
}

// With no stored setting the choice falls on saving.
void SessionEndConfirmDlg::readQuitSetting()
{
    const std::shared_ptr<QuitSetting> quit = quitSetting();
    const bool save = !quit || quit->saveSetting;
    m_saveCell->setChecked(save);
    m_notSaveCell->setChecked(!save);
    m_chkNotDisplayScreen->setChecked(false);
}

void SessionEndConfirmDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_confirmBtn->setFocus();
}

void SessionEndConfirmDlg::updateTheme()
{
    QPalette palette = this->palette();
    if (const OptionalColor background = ColorDataBases::colorTheme())
        palette.setColor(QPalette::Window, *background);
    if (const OptionalColor label = ColorDataBases::colorString()) {
        palette.setColor(QPalette::WindowText, *label);
        for (QWidget *w : std::initializer_list<QWidget *>{m_label, m_saveCell, m_notSaveCell, m_chkNotDisplayScreen}) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, *label);
            p.setColor(QPalette::ButtonText, *label);
            w->setPalette(p);
        }
    }
    // The indicators as every other window draws them.
    for (QWidget *w : std::initializer_list<QWidget *>{m_saveCell, m_notSaveCell, m_chkNotDisplayScreen})
        setIndicatorColours(w);
    setPalette(palette);
    setAutoFillBackground(true);
}

// Starts from the setting in force so that its other fields survive; without one it starts from
// the defaults. The controls are read and the result stored before accept(), so confirmed() runs
// on a closed dialog with the choice already stored.
void SessionEndConfirmDlg::confirm()
{
    const bool save = m_saveCell->isChecked();
    const std::shared_ptr<QuitSetting> current = quitSetting();
    QuitSetting quit = current ? *current : *QuitSetting::initWithDefault();
    quit.saveSetting = save;
    quit.confirmQuit = !m_chkNotDisplayScreen->isChecked();
    storeQuitSetting(quit);
    accept();
    confirmed(save);
}

// Escape and the window's close button reach reject() without passing here, so work needed on each
// refusal does not belong in this method.
void SessionEndConfirmDlg::cancel()
{
    reject();
}

// Builds the text from the keys rather than from the label, so a second call does not put the note
// there twice.
void SessionEndConfirmDlg::tellChangeUnderWay()
{
    setMessage(text(m_keys.underWay) + QStringLiteral("\n\n") + text(m_keys.message));
    // Shown for the request where the user asked not to be asked: confirming
    // keeps that choice unless they untick it.
    if (const std::shared_ptr<QuitSetting> quit = quitSetting(); quit && !quit->confirmQuit)
        m_chkNotDisplayScreen->setChecked(true);
}
