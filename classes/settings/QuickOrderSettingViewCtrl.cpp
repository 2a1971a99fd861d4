/*
 * Builds a settings page of check boxes, one popup and a two-way radio choice, and moves their
 * states to and from the quick-order part of the shared order settings. loadView creates the
 * controls and wires the clicks; awakeFromNib then fills the popup and has initValue copy the
 * stored values in. Click handlers keep the boxes consistent with one another, and two of them
 * also write their setting straight away. updateSettings copies the controls back in one pass.
 * Both copies address the sub-item and area boxes by position in two lists, so the order in which
 * loadView appends them must match.
 */
#include "settings/QuickOrderSettingViewCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/settings/OrderSettings.h"
#include "settings/SettingsPageKit.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settingskit;

namespace {

// The box gets its parent widget here rather than from the layout, so `into` may still be a loose
// layout that is attached to a box later, as the sub-item column of the horizontal box is. With an
// indent, the box sits in a row of its own between a fixed space and a stretch, which keeps it to
// the left.
QCheckBox *check(const char *key, const char *name, QWidget *parent, QBoxLayout *into, int indent = 0)
{
    auto *c = new QCheckBox(text(key), parent);
    c->setObjectName(QString::fromLatin1(name));
    styleButton(c);
    if (indent > 0) {
        auto *row = new QHBoxLayout;
        row->addSpacing(indent);
        row->addWidget(c);
        row->addStretch(1);
        into->addLayout(row);
    } else {
        into->addWidget(c);
    }
    return c;
}

constexpr int kSubIndent = 20;

} // namespace

QuickOrderSettingViewCtrl::QuickOrderSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                                     QWidget *parent)
    : BaseOrderSettingViewCtrl(QStringLiteral("QuickOrderSettingViewCtrl"), orderSettings, parent)
{
}

// Only builds and connects; no stored value is read here. The order of the m_subItems appends is a
// contract: subItem(layout, number) reads index layout * 3 + number - 1, so number 2 of layout 1
// is index 4, the second medium box. A box added or moved here needs the same change in initValue
// and updateSettings.
void QuickOrderSettingViewCtrl::loadView()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_containerView = new QWidget(this);
    m_containerView->setObjectName(QStringLiteral("containerView"));
    outer->addWidget(m_containerView);
    auto *column = new QVBoxLayout(m_containerView);
    column->setContentsMargins(0, 0, 0, 0);

    m_commonBox = groupBox("QORD_STG_BOX_Common_Title", m_containerView, "commonBox");
    auto *common = new QVBoxLayout(m_commonBox);
    m_cbCommonItem = check("QORDER_Menu_LBL_Display_Confirm", "cbCommonItem", m_commonBox, common);
    auto *grid = new QGridLayout;
    m_lblDefaultQuickOrderScreen = label("QORDER_Menu_LBL_Default_Screen", m_commonBox, "lblDefaultQuickOrderScreen");
    m_cbDefaultQuickOrderScreen = popup(m_commonBox, "cbDefaultQuickOrderScreen");
    m_lbAllCloseOrderMethod = label("QOrder_Setting_All_Close_Method_Label", m_commonBox, "lbAllCloseOrderMethod");
    m_allCloseOderMethod = new RadioMatrix(1, 2, m_commonBox);
    m_allCloseOderMethod->setObjectName(QStringLiteral("allCloseOderMethod"));
    // The third argument is the cell's tag, and the tags are the very values kept in
    // allCloseOrderMethod: 0 for market, 1 for streaming.
    m_allCloseOderMethod->setCell(0, 0, 0, text("QOrder_Setting_All_Close_Method_Market"));
    m_allCloseOderMethod->setCell(0, 1, 1, text("QOrder_Setting_All_Close_Method_Streaming"));
    m_allCloseOderMethod->setTextColor(labelColour());
    for (int c = 0; c < 2; ++c)
        styleButton(m_allCloseOderMethod->cellAtRow(0, c));
    grid->addWidget(m_lblDefaultQuickOrderScreen, 0, 0);
    grid->addWidget(m_cbDefaultQuickOrderScreen, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_lbAllCloseOrderMethod, 1, 0);
    grid->addWidget(m_allCloseOderMethod, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    common->addLayout(grid);
    m_cbDisplayDotenButton = check("QOrder_Setting_Display_Doten_Button", "cbDisplayDotenButton", m_commonBox, common);
    m_cbDisplayDotenConfirmScreen =
        check("QORDER_Menu_CB_Confirm_doten", "cbDisplayDotenConfirmScreen", m_commonBox, common);
    column->addWidget(m_commonBox);

    // The large and standard boxes side by side.
    auto *pair = new QHBoxLayout;
    m_largeBox = groupBox("QORD_STG_BOX_Large_Title", m_containerView, "largeBox");
    auto *large = new QVBoxLayout(m_largeBox);
    m_cbLargeItem = check("QORDER_STG_Large_Item", "cbLargeItem", m_largeBox, large);
    m_subItems.append(check("QORDER_STG_Large_Sub_Item_1", "cbLargeSubItem1", m_largeBox, large, kSubIndent));
    m_subItems.append(check("QORDER_STG_Large_Sub_Item_2", "cbLargeSubItem2", m_largeBox, large, kSubIndent));
    m_subItems.append(check("QORDER_STG_Large_Sub_Item_3", "cbLargeSubItem3", m_largeBox, large, kSubIndent));
    // The two boxes share a row, so the stretch takes up spare height below the last sub-item
    // instead of spreading the check boxes apart.
    large->addStretch(1);
    m_mediumBox = groupBox("QORD_STG_BOX_Medium_Title", m_containerView, "mediumBox");
    auto *medium = new QVBoxLayout(m_mediumBox);
    m_cbMediumItem = check("QORDER_STG_Medium_Item", "cbMediumItem", m_mediumBox, medium);
    m_subItems.append(check("QORDER_STG_Medium_Sub_Item_1", "cbMediumSubItem1", m_mediumBox, medium, kSubIndent));
    m_subItems.append(check("QORDER_STG_Medium_Sub_Item_2", "cbMediumSubItem2", m_mediumBox, medium, kSubIndent));
    m_subItems.append(check("QORDER_STG_Medium_Sub_Item_3", "cbMediumSubItem3", m_mediumBox, medium, kSubIndent));
    medium->addStretch(1);
    pair->addWidget(m_largeBox, 1);
    pair->addWidget(m_mediumBox, 1);
    column->addLayout(pair);

    m_horizontalBox = groupBox("QORD_STG_BOX_Horizontal_Title", m_containerView, "horizontalBox");
    auto *horizontal = new QGridLayout(m_horizontalBox);
    const char *const areaKeys[] = {"QORDER_Menu_CB_Item_1", "QORDER_Menu_CB_Item_2", "QORDER_Menu_CB_Item_3",
                                    "QORDER_Menu_CB_Item_4", "QORDER_Menu_CB_Item_5", "QORDER_Menu_CB_Item_6"};
    for (int i = 0; i < 6; ++i) {
        auto *c = new QCheckBox(text(areaKeys[i]), m_horizontalBox);
        c->setObjectName(QStringLiteral("cbHorizontalItem%1").arg(i + 1));
        styleButton(c);
        // Fills the grid downwards, three to a column: i = 4 lands in row 1, column 1, and the
        // sixth area (i = 5) in row 2, column 1. The sub-items go into row 3 of that column,
        // directly beneath the sixth area they belong to.
        horizontal->addWidget(c, i % 3, i / 3);
        m_itemArr.append(c);
    }
    auto *subColumn = new QVBoxLayout;
    m_subItems.append(check("QORDER_STG_Horizontal_Item6_Sub_Item1", "cbHorizontalItem6_SubItem1", m_horizontalBox,
                            subColumn, kSubIndent));
    m_subItems.append(check("QORDER_STG_Horizontal_Item6_Sub_Item2", "cbHorizontalItem6_SubItem2", m_horizontalBox,
                            subColumn, kSubIndent));
    m_subItems.append(check("QORDER_STG_Horizontal_Item6_Sub_Item3", "cbHorizontalItem6_SubItem3", m_horizontalBox,
                            subColumn, kSubIndent));
    horizontal->addLayout(subColumn, 3, 1);
    horizontal->setColumnStretch(2, 1);
    column->addWidget(m_horizontalBox);
    column->addStretch(1);

    // Runs after all nine sub-items are appended, since subItem indexes the list without a check.
    // The connections use clicked, which setChecked does not emit, so neither initValue nor a
    // handler correcting a box sets off a handler again.
    for (int layout = 0; layout < 3; ++layout) {
        QCheckBox *two = subItem(layout, 2);
        QCheckBox *three = subItem(layout, 3);
        connect(two, &QCheckBox::clicked, this, [this, two, three] { actSubItem2(two, three); });
        connect(three, &QCheckBox::clicked, this, [this, two, three] { actSubItem3(two, three); });
    }
    for (QCheckBox *area : std::as_const(m_itemArr))
        connect(area, &QCheckBox::clicked, this, [this, area] { itemHorizontalCheck(area); });
    connect(m_cbDisplayDotenButton, &QCheckBox::clicked, this, [this] { onChangeShowingDotenButton(); });
    connect(m_allCloseOderMethod, &RadioMatrix::activated, this, [this] { onChangeAllCloseOrderMethod(); });
}

// The popup needs its entries before initValue picks one: an index set on an empty combo box does
// not stick, and the stored choice would not be shown.
void QuickOrderSettingViewCtrl::awakeFromNib()
{
    fillPopup(m_cbDefaultQuickOrderScreen,
              texts({"QORDER_Menu_RD_Default_Screen_0", "QORDER_Menu_RD_Default_Screen_1",
                     "QORDER_Menu_RD_Default_Screen_2"}));
    initValue();
}

// Needs the controls from loadView. Setting the check boxes from here raises no question or alert,
// because their handlers listen to clicks alone.
void QuickOrderSettingViewCtrl::initValue()
{
    const auto q = orderSettings()->quickOrderSetting();
    m_cbCommonItem->setChecked(q->cbCommonItem);
    // A stored screen outside the three entries is pulled to the nearest one: 5 shows as entry 2,
    // -1 as entry 0.
    m_cbDefaultQuickOrderScreen->setCurrentIndex(std::clamp(q->cbDefaultOrderScreen, 0, 2));
    // Any stored method other than 1 is shown as market.
    m_allCloseOderMethod->selectCellWithTag(q->allCloseOrderMethod == 1 ? 1 : 0);
    m_cbDisplayDotenButton->setChecked(q->cbShowDotenButton);
    m_cbDisplayDotenConfirmScreen->setChecked(q->cbShowDotenConfirmScreen);
    m_cbLargeItem->setChecked(q->cbLargeItem);
    m_cbMediumItem->setChecked(q->cbMediumItem);
    // Same order as the appends in loadView: large, medium, then horizontal.
    const bool subs[9] = {q->cbLargeSubItem1,
                          q->cbLargeSubItem2,
                          q->cbLargeSubItem3,
                          q->cbMediumSubItem1,
                          q->cbMediumSubItem2,
                          q->cbMediumSubItem3,
                          q->cbHorizontalItem6_SubItem1,
                          q->cbHorizontalItem6_SubItem2,
                          q->cbHorizontalItem6_SubItem3};
    for (int i = 0; i < 9; ++i)
        m_subItems[i]->setChecked(subs[i]);
    const bool areas[6] = {q->cbHorizontalItem1, q->cbHorizontalItem2, q->cbHorizontalItem3,
                           q->cbHorizontalItem4, q->cbHorizontalItem5, q->cbHorizontalItem6};
    for (int i = 0; i < 6; ++i)
        m_itemArr[i]->setChecked(areas[i]);
}

// The box just ticked wins and the other is cleared. Unticking changes nothing else, so both may
// be off.
void QuickOrderSettingViewCtrl::actSubItem2(QCheckBox *subItem2, QCheckBox *subItem3)
{
    if (subItem2->isChecked())
        subItem3->setChecked(false);
}

void QuickOrderSettingViewCtrl::actSubItem3(QCheckBox *subItem2, QCheckBox *subItem3)
{
    if (subItem3->isChecked())
        subItem2->setChecked(false);
}

bool QuickOrderSettingViewCtrl::anyHorizontalArea() const
{
    return std::any_of(m_itemArr.cbegin(), m_itemArr.cend(), [](const QCheckBox *c) { return c->isChecked(); });
}

void QuickOrderSettingViewCtrl::showNoAreaAlert()
{
    showNotice(this, text("QORDER_Menu_WD_Title"), text("QORDER_Menu_Non_Display"));
}

// The box has already toggled when this runs, so only an untick can get past the test, and ticking
// it again restores the earlier state. For example, with area 3 the only one ticked and the
// close-and-reverse box off, unticking area 3 brings the alert and area 3 comes back.
void QuickOrderSettingViewCtrl::itemHorizontalCheck(QCheckBox *clicked)
{
    if (anyHorizontalArea() || m_cbDisplayDotenButton->isChecked())
        return;
    showNoAreaAlert();
    clicked->setChecked(true);
}

void QuickOrderSettingViewCtrl::onChangeShowingDotenButton()
{
    const auto q = orderSettings()->quickOrderSetting();
    if (m_cbDisplayDotenButton->isChecked()) {
        // Already on in the working copy, so there is nothing to confirm.
        if (q->cbShowDotenButton)
            return;
        const bool yes = confirm(this, text("QOrder_Display_QuickOrder_Doten_Title"),
                                 text("QOrder_Display_QuickOrder_Doten_Content"), text("QOrder_confirm_yes"),
                                 text("QOrder_confirm_no"), 101);
        q->cbShowDotenButton = yes;
        if (!yes) {
            // The box could be destroyed before the timer fires; the guarded pointer is then null
            // and nothing is touched.
            QPointer<QCheckBox> box(m_cbDisplayDotenButton);
            QTimer::singleShot(0, box, [box] {
                if (box)
                    box->setChecked(false);
            });
        }
        return;
    }
    // Switching off needs no confirmation, but is accepted only while some area stays ticked.
    // Otherwise the box is ticked again and the working copy is not written.
    if (anyHorizontalArea()) {
        q->cbShowDotenButton = false;
        return;
    }
    showNoAreaAlert();
    m_cbDisplayDotenButton->setChecked(true);
}

// Market is stored without a question. Streaming is confirmed only when the stored method is 0, so
// choosing it again once it is stored does not ask twice.
void QuickOrderSettingViewCtrl::onChangeAllCloseOrderMethod()
{
    const auto q = orderSettings()->quickOrderSetting();
    const int chosen = m_allCloseOderMethod->selectedTag();
    if (chosen == 0) {
        q->allCloseOrderMethod = 0;
        return;
    }
    if (chosen != 1 || q->allCloseOrderMethod != 0)
        return;
    const bool yes = confirm(this, text("QOrder_Setting_Change_Close_Order_Method_To_Streaming_Tittle"),
                             text("QOrder_Setting_Change_Close_Order_Method_To_Streaming_Content"),
                             text("QOrder_confirm_yes"), text("QOrder_confirm_no"), 100);
    // A refusal stores 0, the value it already had, and the radio selection follows later through
    // the timer.
    q->allCloseOrderMethod = yes ? 1 : 0;
    if (!yes) {
        QPointer<RadioMatrix> matrix(m_allCloseOderMethod);
        QTimer::singleShot(0, matrix, [matrix] {
            if (matrix)
                matrix->selectCellWithTag(0);
        });
    }
}

// Before the view is loaded the control pointers are null, so the call returns and the stored
// values stay as they are.
void QuickOrderSettingViewCtrl::updateSettings()
{
    if (!isViewLoaded())
        return;
    const auto q = orderSettings()->quickOrderSetting();
    q->cbCommonItem = m_cbCommonItem->isChecked();
    q->cbDefaultOrderScreen = m_cbDefaultQuickOrderScreen->currentIndex();
    q->cbLargeItem = m_cbLargeItem->isChecked();
    // Indices 0 to 2 are the large boxes, 3 to 5 the medium and 6 to 8 the horizontal ones,
    // mirroring the array in initValue.
    q->cbLargeSubItem1 = m_subItems[0]->isChecked();
    q->cbLargeSubItem2 = m_subItems[1]->isChecked();
    q->cbLargeSubItem3 = m_subItems[2]->isChecked();
    q->cbMediumItem = m_cbMediumItem->isChecked();
    q->cbMediumSubItem1 = m_subItems[3]->isChecked();
    q->cbMediumSubItem2 = m_subItems[4]->isChecked();
    q->cbMediumSubItem3 = m_subItems[5]->isChecked();
    q->cbHorizontalItem1 = m_itemArr[0]->isChecked();
    q->cbHorizontalItem2 = m_itemArr[1]->isChecked();
    q->cbHorizontalItem3 = m_itemArr[2]->isChecked();
    q->cbHorizontalItem4 = m_itemArr[3]->isChecked();
    q->cbHorizontalItem5 = m_itemArr[4]->isChecked();
    q->cbHorizontalItem6 = m_itemArr[5]->isChecked();
    q->cbHorizontalItem6_SubItem1 = m_subItems[6]->isChecked();
    q->cbHorizontalItem6_SubItem2 = m_subItems[7]->isChecked();
    q->cbHorizontalItem6_SubItem3 = m_subItems[8]->isChecked();
    // A tag other than 0 or 1 leaves the stored method unchanged.
    const int method = m_allCloseOderMethod->selectedTag();
    if (method == 0)
        q->allCloseOrderMethod = 0;
    else if (method == 1)
        q->allCloseOrderMethod = 1;
    q->cbShowDotenButton = m_cbDisplayDotenButton->isChecked();
    q->cbShowDotenConfirmScreen = m_cbDisplayDotenConfirmScreen->isChecked();
}

// Also called when the page is added to its parent view. Until loadView has made the container
// there is nothing to size.
void QuickOrderSettingViewCtrl::superViewDidResize()
{
    // The boxes keep their natural heights; the window scrolls the page when
    // it is shorter than they need.
    if (m_containerView)
        m_containerView->setMinimumHeight(m_containerView->sizeHint().height());
}
