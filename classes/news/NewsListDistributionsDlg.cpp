/*
 * Lets the user pick news sources through one box for all of them and four vendor boxes, and hands
 * the confirmed list to a callback. Boxes and remembered states share a slot index, which differs
 * from the order on screen. The caller prepares each opening with valuesToCheckboxsState() or
 * bindLastState() before showing the dialog; clicks pass through distributionChange(), which
 * refuses an empty choice. OK copies the boxes into the remembered state, and Cancel leaves that
 * state as it was.
 */
#include "news/NewsListDistributionsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/LocalizedText.h"
#include "news/NewsVendors.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/DialogThemeColors.h"

namespace {
// When set, it is called in place of the alert window.
std::function<void()> g_refusalAlert;

// Slot order of the boxes: ratewire, Halvern, Marlow Wire, the Japanese vendor.
QString nameOfSlot(int slot)
{
    switch (slot) {
    case 0:
        return newsvendors::ratewire();
    case 1:
        return newsvendors::halvern();
    case 2:
        return newsvendors::marlowWire();
    default:
        return newsvendors::vestra();
    }
}
} // namespace

void NewsListDistributionsDlg::setRefusalAlertForTesting(std::function<void()> alert)
{
    g_refusalAlert = std::move(alert);
}

NewsListDistributionsDlg::NewsListDistributionsDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewsListDistributionsDlg"));
    setWindowTitle(localizedString(QStringLiteral("NW_GridData_Delivery")));
    m_textfieldHeader = new QLabel(localizedString(QStringLiteral("NW_GridData_Delivery")), this);
    m_buttonAll = new QCheckBox(localizedString(QStringLiteral("News_Distribution_Source_All")), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_textfieldHeader);
    layout->addWidget(m_buttonAll);
    // Shown in the order of the all-vendors list.
    for (int slot : {1, 0, 2, 3}) {
        // The slot picks the place in m_boxes; the loop order decides the place on screen. The
        // first vendor box shown is thus slot 1.
        m_boxes.at(size_t(slot)) = new QCheckBox(nameOfSlot(slot), this);
        layout->addWidget(m_boxes.at(size_t(slot)));
    }
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(localizedString(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    QPushButton *cancel =
        buttons->addButton(localizedString(QStringLiteral("NW_Button_Cancel")), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &NewsListDistributionsDlg::okButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &NewsListDistributionsDlg::cancelButtonClicked);
    // The clicked signal comes from the user's action and not from setChecked(), so preparing the
    // boxes or ticking one back does not run distributionChange() again.
    for (QCheckBox *box : m_boxes)
        connect(box, &QCheckBox::clicked, this, [this, box] { distributionChange(box); });
    connect(m_buttonAll, &QCheckBox::clicked, this, [this] { distributionChange(m_buttonAll); });
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogThemeColors::colorTheme());
    pal.setColor(QPalette::WindowText, DialogThemeColors::colorString());
    setPalette(pal);
    setAutoFillBackground(true);
}

void NewsListDistributionsDlg::setActiveSelectChildDistribution(bool active)
{
    for (QCheckBox *box : m_boxes)
        box->setEnabled(active);
}

void NewsListDistributionsDlg::valuesToCheckboxsState(const QStringList &names)
{
    if (names.size() == 4 || names.contains(newsvendors::allSources())) {
        setActiveSelectChildDistribution(false);
        m_buttonAll->setChecked(true);
        m_buttonAllEnable = true;
        m_states = {true, true, true, true};
        return;
    }
    setActiveSelectChildDistribution(true);
    m_buttonAllEnable = false;
    m_buttonAll->setChecked(false);
    m_states = {false, false, false, false};
    bool any = false;
    for (int slot = 0; slot < 4; ++slot) {
        const bool on = names.contains(nameOfSlot(slot));
        m_boxes.at(size_t(slot))->setChecked(on);
        m_states.at(size_t(slot)) = on;
        any = any || on;
    }
    // A list without a known vendor, for example an empty one, counts as all sources. The second
    // call ends at the early return above, so it goes one level deep.
    if (!any)
        valuesToCheckboxsState({newsvendors::allSources()});
}

// Needs a state to restore: before valuesToCheckboxsState() or an OK, all flags are false and no
// box would be ticked.
void NewsListDistributionsDlg::bindLastState()
{
    m_buttonAll->setChecked(m_buttonAllEnable);
    setActiveSelectChildDistribution(!m_buttonAllEnable);
    for (int slot = 0; slot < 4; ++slot)
        m_boxes.at(size_t(slot))->setChecked(m_states.at(size_t(slot)));
}

void NewsListDistributionsDlg::distributionChange(QCheckBox *sender)
{
    // The sender's new state is already counted here. If slot 1 was the last ticked box and is
    // clicked, any comes out false and the box is ticked again below.
    bool any = m_buttonAll->isChecked();
    for (QCheckBox *box : m_boxes)
        any = any || box->isChecked();
    if (any) {
        if (sender == m_buttonAll)
            setActiveSelectChildDistribution(!m_buttonAll->isChecked());
        return;
    }
    // The choice can never become empty.
    sender->setChecked(true);
    if (g_refusalAlert) {
        g_refusalAlert();
        return;
    }
    AlertDlgCtrl box(localizedString(QStringLiteral("Alert_Title_Distribution")),
                     localizedString(QStringLiteral("Alert_Message_Distribution")));
    box.showAlertWindow(this);
}

// The all box outweighs the vendor boxes, whatever their ticks. Otherwise the names come in screen
// order: slots 0 and 1 ticked give slot 1's name first.
QStringList NewsListDistributionsDlg::distributionsFromUIs() const
{
    if (m_buttonAll->isChecked())
        return newsvendors::getAllDistribution();
    QStringList out;
    for (int slot : {1, 0, 2, 3})
        if (m_boxes.at(size_t(slot))->isChecked())
            out.append(nameOfSlot(slot));
    return out;
}

void NewsListDistributionsDlg::okButtonClicked()
{
    const QStringList choice = distributionsFromUIs();
    m_buttonAllEnable = m_buttonAll->isChecked();
    for (int slot = 0; slot < 4; ++slot)
        m_states.at(size_t(slot)) = m_boxes.at(size_t(slot))->isChecked();
    // The callback runs while the dialog is still open, with the remembered state already updated.
    if (m_delegate)
        m_delegate(choice);
    accept();
}

void NewsListDistributionsDlg::cancelButtonClicked()
{
    reject();
}
