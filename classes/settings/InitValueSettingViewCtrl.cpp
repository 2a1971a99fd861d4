/*
 * Builds eight labelled pop-ups in a grid, fills them with tagged items, shows the stored start
 * values and writes the selected tags back. loadView creates the widgets and must run first;
 * awakeFromNib then fills them and records the three cross-order values the guard starts from.
 * After that a choice stays in the pop-up, and a cross-order choice also passes through
 * guardCrossOrder, which may undo it. updateSettings is the step that writes to orderInitial. The
 * row order of kRows ties labels, pop-ups and tooltips together by index.
 */
#include "settings/InitValueSettingViewCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/settings/OrderSettings.h"
#include "settings/SettingsPageKit.h"

using namespace settingskit;

namespace {

// One grid row: the text key and object name of the label, the object name of the pop-up and its
// tooltip key. The member that holds the pop-up is not named here; it is matched by position.
struct PopupRow
{
    const char *labelKey;
    const char *labelName;
    const char *popupName;
    const char *tooltipKey;
};

// The order is shared by hand with the pop-up arrays in loadView and setToolTip. A row moved here
// alone would put a pop-up into the wrong member, and a row added here alone would make loadView
// run past the end of its array.
const PopupRow kRows[] = {
    {"ORD_STG_initial_order_method_label", "lbOrderMethod", "cbOrderMethod", "ORD_STG_initial_order_method_tooltip"},
    {"ORD_STG_initial_closing_method_label", "lbClosingMethod", "cbClosingMethod",
     "ORD_STG_initial_closing_method_tooltip"},
    {"ORD_STG_initial_cross_order_label", "lbCrossOrder", "cbCrossOrder", "ORD_STG_initial_cross_order_tooltip"},
    {"ORD_STG_initial_cross_order_if_label", "lbCrossOrderIF", "cbCrossOrderIF",
     "ORD_STG_initial_cross_order_if_tooltip"},
    {"ORD_STG_initial_cross_order_pip_label", "lbCrossOrderPip", "cbCrossOrderPip",
     "ORD_STG_initial_cross_order_pip_tooltip"},
    {"ORD_STG_initial_expiration_label", "lbExpiration", "cbExpiration", "ORD_STG_initial_expiration_tooltip"},
    {"ORD_STG_initial_open_execondition_label", "lbOpenExeCondition", "cbOpenExeCondition",
     "ORD_STG_initial_open_execondition_tooltip"},
    {"ORD_STG_initial_close_execondition_label", "lbCloseExeCondition", "cbCloseExeCondition",
     "ORD_STG_initial_close_execondition_tooltip"},
};

// Paired by position with exeConditionItems, so both need the same length and order. The codes do
// not follow the item positions: the fourth item stores 9, the fifth 100 and the sixth 10.
const QList<int> kExeConditionTags = {1, 2, 3, 9, 100, 10, 11, 12};

QStringList exeConditionItems()
{
    return texts({"ORD_STG_initial_exeCondition1", "ORD_STG_initial_exeCondition2", "ORD_STG_initial_exeCondition3",
                  "ORD_STG_initial_exeCondition4", "ORD_STG_initial_exeCondition5", "ORD_STG_initial_exeCondition6",
                  "ORD_STG_initial_exeCondition7", "ORD_STG_initial_exeCondition8"});
}

// Goes with the tags 1 and 2 given in initCombobox: the first text, yes, is stored as 1 and the
// second, no, as 2. The askFrom values passed to guardCrossOrder rely on this.
QStringList crossOrderItems()
{
    return texts({"ORD_STG_initial_crossorder_yes", "ORD_STG_initial_crossorder_no"});
}

} // namespace

InitValueSettingViewCtrl::InitValueSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : BaseOrderSettingViewCtrl(QStringLiteral("InitValueSettingViewCtrl"), orderSettings, parent)
{
}

void InitValueSettingViewCtrl::loadView()
{
    QGroupBox *box = makeGroupBox(titleKey());
    auto *grid = new QGridLayout(box);
    // Holds the addresses of the members, so that the loop can store each new pop-up in its own
    // field while it walks kRows.
    QComboBox **popups[] = {&m_cbOrderMethod,   &m_cbClosingMethod, &m_cbCrossOrder,       &m_cbCrossOrderIF,
                            &m_cbCrossOrderPip, &m_cbExpiration,    &m_cbOpenExeCondition, &m_cbCloseExeCondition};
    int row = 0;
    for (const PopupRow &r : kRows) {
        QLabel *l = label(r.labelKey, box, r.labelName);
        // Kept in row order, because initLabel looks up the key of label i in kRows[i].
        m_labels.append(l);
        QComboBox *p = popup(box, r.popupName);
        *popups[row] = p;
        grid->addWidget(l, row, 0);
        grid->addWidget(p, row, 1, Qt::AlignLeft);
        ++row;
    }
    // The empty third column and the row after the last one take the spare space, which keeps the
    // controls together at the top left. After eight rows, row is 8 here.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    // Every pop-up takes the focus when chosen; the cross-order ones ask first.
    for (QComboBox *p :
         {m_cbOrderMethod, m_cbClosingMethod, m_cbExpiration, m_cbOpenExeCondition, m_cbCloseExeCondition})
        connect(p, &QComboBox::activated, p, [p] { p->setFocus(Qt::OtherFocusReason); });
    // activated is sent when the user picks an item, not when code changes it, so putting a
    // refused choice back does not start the guard again.
    connect(m_cbCrossOrder, &QComboBox::activated, this, [this] { pushComboCrossOrder(); });
    connect(m_cbCrossOrderIF, &QComboBox::activated, this, [this] { pushComboCrossOrderIF(); });
    connect(m_cbCrossOrderPip, &QComboBox::activated, this, [this] { pushComboCrossOrderPip(); });
}

void InitValueSettingViewCtrl::awakeFromNib()
{
    initLabel();
    initCombobox();
    setToolTip();
    const auto initial = orderSettings()->orderInitial();
    // The guard compares with these values, so even the first change is judged against what was
    // stored: with crossOrder stored as 2, choosing 1 straight away asks.
    m_previousCrossOrder = initial->crossOrder;
    m_previousCrossOrderIf = initial->ifDoneOCOCrossOrder;
    m_previousCrossOrderPip = initial->pipcrossOrder;
}

void InitValueSettingViewCtrl::initLabel()
{
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(text(kRows[i].labelKey));
}

// The items go in before the selection, since a tag can be found only once its item is there.
void InitValueSettingViewCtrl::initCombobox()
{
    fillPopup(m_cbOrderMethod,
              texts({"ORD_STG_initial_order_method_Normal", "ORD_STG_initial_order_method_OCO",
                     "ORD_STG_initial_order_method_IFDONE", "ORD_STG_initial_order_method_IFOCO",
                     "ORD_STG_initial_order_method_Streaming"}),
              {0, 1, 2, 3, 4});
    // These tags number this pop-up's own list. Streaming is 2 here but 4 among the order methods,
    // so the two sets of codes are not interchangeable.
    fillPopup(m_cbClosingMethod,
              texts({"ORD_STG_initial_order_method_Normal", "ORD_STG_initial_order_method_OCO",
                     "ORD_STG_initial_order_method_Streaming"}),
              {0, 1, 2});
    for (QComboBox *p : {m_cbCrossOrder, m_cbCrossOrderIF, m_cbCrossOrderPip})
        fillPopup(p, crossOrderItems(), {1, 2});
    // The stored codes differ from the positions: the items carry 3, 1, 8 and 6 in that order.
    fillPopup(m_cbExpiration,
              texts({"ORD_STG_initial_expiration1", "ORD_STG_initial_expiration2", "ORD_STG_initial_expiration3",
                     "ORD_STG_initial_expiration4"}),
              {3, 1, 8, 6});
    fillPopup(m_cbOpenExeCondition, exeConditionItems(), kExeConditionTags);
    fillPopup(m_cbCloseExeCondition, exeConditionItems(), kExeConditionTags);

    const auto initial = orderSettings()->orderInitial();
    selectItemWithTag(m_cbOrderMethod, initial->openMethod);
    selectItemWithTag(m_cbClosingMethod, initial->closeMethod);
    selectItemWithTag(m_cbCrossOrder, initial->crossOrder);
    selectItemWithTag(m_cbCrossOrderIF, initial->ifDoneOCOCrossOrder);
    selectItemWithTag(m_cbCrossOrderPip, initial->pipcrossOrder);
    selectItemWithTag(m_cbExpiration, initial->expiration);
    selectItemWithTag(m_cbOpenExeCondition, initial->openExeType);
    selectItemWithTag(m_cbCloseExeCondition, initial->closeExeType);
}

void InitValueSettingViewCtrl::setToolTip()
{
    QComboBox *popups[] = {m_cbOrderMethod,   m_cbClosingMethod, m_cbCrossOrder,       m_cbCrossOrderIF,
                           m_cbCrossOrderPip, m_cbExpiration,    m_cbOpenExeCondition, m_cbCloseExeCondition};
    // The index picks both the pop-up and its kRows entry, and the bound comes from the local
    // array, so kRows needs at least as many rows.
    for (int i = 0; i < int(std::size(popups)); ++i)
        setToolTipKey(popups[i], kRows[i].tooltipKey);
}

// Runs when the pop-up already shows the new item, so a refusal has to put the old one back. It
// asks only on leaving askFrom for another valid tag. For ordinary cross orders askFrom is 2:
// going from 2 to 1 asks, while going from 1 to 2 or choosing 2 again does not.
void InitValueSettingViewCtrl::guardCrossOrder(QComboBox *popup, int &previous, int askFrom, const char *titleKey,
                                               const char *messageKey)
{
    popup->setFocus(Qt::OtherFocusReason);
    const int chosen = selectedTag(popup);
    if (previous == askFrom && chosen != askFrom && chosen > 0) {
        if (!confirm(this, text(titleKey), text(messageKey), text("ORD_STG_initial_crossorder_confirm_yes"),
                     text("ORD_STG_initial_crossorder_confirm_no")))
            selectItemWithTag(popup, askFrom);
    }
    // Read again from the pop-up, not taken from chosen: after a refusal it shows askFrom once
    // more, so the next attempt asks again.
    previous = selectedTag(popup);
}

void InitValueSettingViewCtrl::pushComboCrossOrder()
{
    guardCrossOrder(m_cbCrossOrder, m_previousCrossOrder, 2, "ORD_STG_initial_crossorder_dialog_title",
                    "ORD_STG_initial_crossorder_dialog_message");
}

void InitValueSettingViewCtrl::pushComboCrossOrderIF()
{
    guardCrossOrder(m_cbCrossOrderIF, m_previousCrossOrderIf, 1, "ORD_STG_initial_crossorderif_dialog_title",
                    "ORD_STG_initial_crossorderif_dialog_message");
}

void InitValueSettingViewCtrl::pushComboCrossOrderPip()
{
    guardCrossOrder(m_cbCrossOrderPip, m_previousCrossOrderPip, 2, "ORD_STG_initial_crossorderpip_dialog_title",
                    "ORD_STG_initial_crossorderpip_dialog_message");
}

void InitValueSettingViewCtrl::updateSettings()
{
    // The pop-up pointers are null until loadView has run, and a page that was not loaded has no
    // choices to store.
    if (!isViewLoaded())
        return;
    const auto initial = orderSettings()->orderInitial();
    // A pop-up whose stored value matched none of its tags writes back the
    // tag of the item it shows.
    initial->openMethod = selectedTag(m_cbOrderMethod);
    initial->closeMethod = selectedTag(m_cbClosingMethod);
    initial->crossOrder = selectedTag(m_cbCrossOrder);
    initial->ifDoneOCOCrossOrder = selectedTag(m_cbCrossOrderIF);
    initial->pipcrossOrder = selectedTag(m_cbCrossOrderPip);
    initial->expiration = selectedTag(m_cbExpiration);
    initial->openExeType = selectedTag(m_cbOpenExeCondition);
    initial->closeExeType = selectedTag(m_cbCloseExeCondition);
}
