/*
 * Edits an ordered list of lot presets held in m_lotArray, with the list widget as its display.
 * Each button handler changes the array, rebuilds the rows with reload and then calls selectRow.
 * That order matters: reload drops the selection silently, and selectRow brings it back and sets
 * off tableViewSelectionDidChange, which updates the row buttons. Row numbers serve directly as
 * array indexes, so the two must hold the same entries whenever a handler runs. updateSettings
 * hands the finished array over.
 */
#include "settings/LotNumberSettingViewCtrl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings/OrderSettings.h"
#include "settings/LotNumberDialogCtrl.h"
#include "settings/SettingsPageKit.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

using namespace settingskit;

LotNumberSettingViewCtrl::LotNumberSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : BaseOrderSettingViewCtrl(QStringLiteral("LotNumberSettingViewCtrl"), orderSettings, parent)
{
    // Without a lot setting the page starts with an empty list, which the handlers below allow
    // for.
    if (const auto lots = orderSettings->lotNumberSetting())
        m_lotArray = lots->lotNumberArray;
}

// Defined here, where LotNumberDialogCtrl is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete the dialog.
LotNumberSettingViewCtrl::~LotNumberSettingViewCtrl() = default;

void LotNumberSettingViewCtrl::loadView()
{
    QGroupBox *box = makeGroupBox(titleKey());
    auto *row = new QHBoxLayout(box);
    m_lotNumberList = new QListWidget(box);
    m_lotNumberList->setObjectName(QStringLiteral("lotNumberList"));
    m_lotNumberList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lotNumberList->setUniformItemSizes(true);
    m_lotNumberList->setFixedWidth(180);
    setPageListColours(m_lotNumberList, labelColour());
    disableScrollElasticity(m_lotNumberList);
    row->addWidget(m_lotNumberList);
    auto *buttons = new QVBoxLayout;
    auto makeButton = [box, buttons](const char *key, const char *name) {
        auto *b = new QPushButton(text(key), box);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps a focused button from becoming the default button of a surrounding dialog, where
        // Enter would press it.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_addButton = makeButton("ORD_STG_lot_add", "addButton");
    m_changeButton = makeButton("ORD_STG_lot_change", "changeButton");
    m_deleteButton = makeButton("ORD_STG_lot_delete", "deleteButton");
    m_upButton = makeButton("ORD_STG_lot_up", "upButton");
    m_downButton = makeButton("ORD_STG_lot_down", "downButton");
    buttons->addStretch(1);
    row->addLayout(buttons);
    row->addStretch(1);
    connect(m_addButton, &QPushButton::clicked, this, [this] { addButtonClick(); });
    connect(m_changeButton, &QPushButton::clicked, this, [this] { changeButtonClick(); });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { deleteButtonClick(); });
    connect(m_upButton, &QPushButton::clicked, this, [this] { upButtonClick(); });
    connect(m_downButton, &QPushButton::clicked, this, [this] { downButtonClick(); });
    connect(m_lotNumberList, &QListWidget::itemSelectionChanged, this, [this] { tableViewSelectionDidChange(); });
}

void LotNumberSettingViewCtrl::awakeFromNib()
{
    if (showsTooltips()) {
        m_addButton->setToolTip(text("ORD_STG_lot_dialog_tooltip_add"));
        m_changeButton->setToolTip(text("ORD_STG_lot_dialog_tooltip_change"));
        m_deleteButton->setToolTip(text("ORD_STG_lot_dialog_tooltip_delete"));
        m_upButton->setToolTip(text("ORD_STG_lot_dialog_tooltip_up"));
        m_downButton->setToolTip(text("ORD_STG_lot_dialog_tooltip_down"));
    }
    reload();
    selectRow(0);
    // Set directly as well as through the selection signal: with an empty list selectRow(0)
    // returns early, no signal comes, and the four buttons would stay enabled.
    const bool selected = selectedRow() >= 0;
    for (QPushButton *b : {m_changeButton, m_deleteButton, m_upButton, m_downButton})
        b->setEnabled(selected);
    if (selected && m_lotArray.size() == 1)
        m_deleteButton->setEnabled(false);
    m_addButton->setEnabled(m_lotArray.size() < kMaxPresets);
}

// Gives -1 when nothing is selected, which the handlers test before they index the array.
int LotNumberSettingViewCtrl::selectedRow() const
{
    const QList<QListWidgetItem *> items = m_lotNumberList->selectedItems();
    return items.isEmpty() ? -1 : m_lotNumberList->row(items.first());
}

void LotNumberSettingViewCtrl::reload()
{
    // clear would otherwise report a selection change while the list is half rebuilt, and the
    // buttons would be set from that passing state.
    const QSignalBlocker block(m_lotNumberList);
    m_lotNumberList->clear();
    for (const QString &lot : std::as_const(m_lotArray)) {
        auto *item = new QListWidgetItem(lot, m_lotNumberList);
        item->setSizeHint(QSize(0, 22));
    }
}

void LotNumberSettingViewCtrl::selectRow(int row)
{
    // An out-of-range row is ignored, so callers may ask for row 0 of an empty list.
    if (row < 0 || row >= m_lotNumberList->count())
        return;
    m_lotNumberList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_lotNumberList->scrollToItem(m_lotNumberList->item(row));
}

void LotNumberSettingViewCtrl::tableViewSelectionDidChange()
{
    // The list keeps no empty selection: the four row buttons follow it.
    const bool selected = selectedRow() >= 0;
    for (QPushButton *b : {m_changeButton, m_deleteButton, m_upButton, m_downButton})
        b->setEnabled(selected);
    // The selection alone would enable Delete again on a single remaining preset, so this test has
    // to come after the loop.
    if (m_lotArray.size() == 1)
        m_deleteButton->setEnabled(false);
}

// The dialog stays in m_lotDialog after it closes, because the caller still reads strLot from it;
// the next run replaces and destroys it. It is made without a parent, so window() is passed for
// placing and stacking it.
bool LotNumberSettingViewCtrl::runDialog(bool add, const QString &value)
{
    m_lotDialog = std::make_unique<LotNumberDialogCtrl>();
    m_lotDialog->setIsAddDialog(add);
    m_lotDialog->setStrLot(value);
    centerWindowOnWindow(m_lotDialog.get(), window());
    showModalWindowAboveParent(m_lotDialog.get(), window());
    return m_lotDialog->isOKPush();
}

void LotNumberSettingViewCtrl::addButtonClick()
{
    m_addButton->setFocus(Qt::OtherFocusReason);
    // The limit is tested first, so with 16 presets no dialog opens at all.
    if (m_lotArray.size() >= kMaxPresets || !runDialog(true, QString()))
        return;
    m_lotArray.append(m_lotDialog->strLot());
    reload();
    // The new preset is the last row: with three presets before, it gets index 3 and the size is
    // now 4.
    selectRow(int(m_lotArray.size()) - 1);
    m_addButton->setEnabled(m_lotArray.size() < kMaxPresets);
    m_deleteButton->setEnabled(m_lotArray.size() > 1);
}

void LotNumberSettingViewCtrl::changeButtonClick()
{
    m_changeButton->setFocus(Qt::OtherFocusReason);
    const int row = selectedRow();
    // The row is taken before the dialog opens and used again after it, so the new value replaces
    // the same preset and keeps its place.
    if (row < 0 || !runDialog(false, m_lotArray.at(row)))
        return;
    m_lotArray[row] = m_lotDialog->strLot();
    reload();
    selectRow(row);
}

void LotNumberSettingViewCtrl::deleteButtonClick()
{
    m_deleteButton->setFocus(Qt::OtherFocusReason);
    const int row = selectedRow();
    if (row < 0 || m_lotArray.size() <= 1)
        return;
    m_lotArray.removeAt(row);
    reload();
    m_addButton->setEnabled(true);
    // Selects the neighbour above: deleting row 2 selects row 1, and deleting row 0 selects the
    // preset that moved up into row 0.
    selectRow(row > 0 ? row - 1 : 0);
    if (m_lotArray.size() == 1)
        m_deleteButton->setEnabled(false);
}

void LotNumberSettingViewCtrl::upButtonClick()
{
    m_upButton->setFocus(Qt::OtherFocusReason);
    const int row = selectedRow();
    // Covers both no selection (-1) and the first row (0), which has nothing above it to swap
    // with.
    if (row <= 0)
        return;
    m_lotArray.swapItemsAt(row, row - 1);
    reload();
    // The selection follows the moved preset, so repeated clicks carry the same one further up.
    selectRow(row - 1);
}

void LotNumberSettingViewCtrl::downButtonClick()
{
    m_downButton->setFocus(Qt::OtherFocusReason);
    const int row = selectedRow();
    // The last row has nothing below it: with four presets, row 3 stops here and row 2 may still
    // move.
    if (row < 0 || row >= m_lotArray.size() - 1)
        return;
    m_lotArray.swapItemsAt(row, row + 1);
    reload();
    selectRow(row + 1);
}

void LotNumberSettingViewCtrl::updateSettings()
{
    // A page that was not loaded has had no edits, so the working copy keeps its list as it is.
    if (!isViewLoaded())
        return;
    if (const auto lots = orderSettings()->lotNumberSetting())
        lots->updateLotNumberArrayWithArray(m_lotArray);
}
