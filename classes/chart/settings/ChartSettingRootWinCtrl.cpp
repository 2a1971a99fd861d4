/*
 * Runs a settings window in which an outline of overlays and technical slots chooses the page
 * shown at the right. Pages edit working copies that are shared process-wide; the chart's own
 * settings are written when Done or Apply calls getData. Selecting a row first reads the shown
 * page back through synchronizeData, which can refuse, and then updateView and initFrame build or
 * refill the next page. Rows are counted in two ways: as shown, where collapsed groups hide their
 * children, and flat, as if all were expanded; page lookup uses the flat count. A text rule
 * restores the last usable entry when editing ends.
 */
#include "chart/settings/ChartSettingRootWinCtrl.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include "chart/settings/ChartSettingCustomCell.h"
#include "chart/settings/ChartSettingDelegate.h"
#include "chart/settings/ChartSettingOutlineModel.h"
#include "chart/settings/ChartSettingPageView.h"
#include "chartmodel/settings/ChartSettings.h"
#include "core/LocalizedText.h"
#include "mainwindow/api/ChartRequests.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/SettingsButtons.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

using ChartSettingPages::Page;

namespace {

// ---- process-wide state ------------------------------------------------------------

qint32 s_currentRow = ChartSettingRootWinCtrl::kSMARow;
// Code of the page last shown, 0 for none. synchronizeData finds the view and the record to read
// back through it, so it must change after the former page has been read.
qint32 s_pageCode = 0;
// Tells makeWorkingCopies to keep the record a template has just put in place. It is true only
// while actApplyTemplate runs, or until the first page built in that time consumes it.
bool s_isTemplateApplied = false;
// The last usable text of the field being edited, put back when editing ends on an empty or
// refused text. One string serves all the fields, since one is edited at a time.
QString s_lastValidText;

// The working copies, one record property each ("smaSettingsTmp" is this
// object's smaSettings, "stoSettings2Tmp" its stoSettings2).
ChartSettings &settingsTmp()
{
    // A static object, so the copies outlive any one window. What an earlier window left in them
    // is stale until makeWorkingCopies overwrites it, which happens when a page of that kind is
    // first built.
    static const std::shared_ptr<ChartSettings> copies = std::make_shared<ChartSettings>();
    return *copies;
}

// ---- the outline's tables ----------------------------------------------------------

constexpr int kOverlayRoot = 1;
// Positions in m_treeModel: 0 is the title, 1 the overlay heading, and slot s stands at s + 1.
// buildTree must append the roots in this order, because getData and the click handlers index by
// it.
constexpr int kFirstSlotRoot = 2;
constexpr int kOverlayRows = ChartSettingPages::kOverlayKindCount;
constexpr int kRadioRows = 1 + ChartSettingPages::kTechnicalKindCount; // "none" and the kinds
// Flat row of the first slot's heading, directly after the last overlay. It counts the overlay
// rows whether or not their group is expanded.
constexpr qint32 kFirstSlotRow = ChartSettingRootWinCtrl::kSMARow + kOverlayRows;
constexpr qint32 kSlotRows = 1 + kRadioRows; // the heading and its radio rows

// The outline's titles: the overlay's, and a slot's radio row's ("none",
// then the technical kind's), as the indicator table names them.
QString overlayTitle(int index)
{
    return localizedString(QLatin1String(chartIndicator(ChartSettingPages::overlayKind(index)).titleKey));
}
// Index 0 is the "none" row, so technical kind k has radio index k + 1. The same shift by one
// returns in index2TechChartType and techChartType2Index.
QString radioTitle(int index)
{
    return localizedString(index == 0
                               ? QStringLiteral("CSCD_TechNone")
                               : QLatin1String(chartIndicator(ChartSettingPages::technicalKind(index - 1)).titleKey));
}

constexpr int kOutlineWidth = 240;
constexpr int kPageWidth = 500;
constexpr int kPageHeight = 470;

QColor labelColour()
{
    return ColorDataBases::colorString().value_or(DialogThemeColors::colorString());
}

QColor refusalColour()
{
    return isBlueTheme() ? QColor(255, 120, 110) : QColor(200, 0, 0);
}

} // namespace

// ---- construction ------------------------------------------------------------------------

ChartSettingRootWinCtrl::ChartSettingRootWinCtrl(std::shared_ptr<ChartSettings> settings, QWidget *parent)
    : ChartSettingRootWinCtrl(std::move(settings), kSMARow, parent)
{
}

// The row is stored before windowDidLoad runs, because that method selects and shows whatever row
// s_currentRow names.
ChartSettingRootWinCtrl::ChartSettingRootWinCtrl(std::shared_ptr<ChartSettings> settings, qint32 selectedChart,
                                                 QWidget *parent)
    : SingleDialog(WindowClass::OtherWindow, parent),
      m_chartSettingData(std::move(settings))
{
    setObjectName(QStringLiteral("ChartSettingRootWinCtrl"));
    s_currentRow = selectedChart;
    windowDidLoad();
}

ChartSettingRootWinCtrl::~ChartSettingRootWinCtrl()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

int ChartSettingRootWinCtrl::showModalDialog(const std::shared_ptr<ChartSettings> &settings, QWidget *parent)
{
    CVN_ASSERT(platform::isMainThread(), return 0);
    m_chartSettingData = settings;
    return runModal(parent);
}

// Builds the whole window in an order that matters: the outline widgets, the page area and the
// buttons come before the tree, and the first selection comes last, since the selection handler
// uses all of them.
void ChartSettingRootWinCtrl::windowDidLoad()
{
    if (!m_chartSettingData)
        m_chartSettingData = ChartSettings::initDefautValueWithBlackBG();
    s_pageCode = 0; // no page of this window yet: the first selection reads nothing back
    setWindowTitle(localizedString(QStringLiteral("CSCD_Title")));
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    setBackgroundColour(this, ColorDataBases::colorTheme().value_or(DialogThemeColors::colorTheme()));

    buildOutline();

    m_rightView = new QWidget(this);
    m_rightView->setObjectName(QStringLiteral("rightView"));
    m_rightView->setMinimumSize(kPageWidth, kPageHeight);
    auto *pageLayout = new QVBoxLayout(m_rightView);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_rangeMessage = new QLabel(this);
    m_rangeMessage->setObjectName(QStringLiteral("lbRangeMessage"));
    m_rangeMessage->setWordWrap(true);
    setTextColour(m_rangeMessage, refusalColour());
    m_rangeMessage->hide();

    const SettingsButtons buttons(this, {"CSCD_DoneBtn", "CSCD_CancelBtn", "CSCD_ApplyBtn"});
    m_btnDone = buttons.done();
    m_btnCancel = buttons.cancel();
    m_btnApply = buttons.apply();
    m_btnApplyExistTemplate = new QPushButton(localizedString(QStringLiteral("CSCD_ApplyTemplateBtn")), this);
    m_btnApplyExistTemplate->setObjectName(QStringLiteral("btnApplyExistTemplate"));
    // Keeps the Enter key in a text field from pressing the template button, which a push button
    // in a dialog would otherwise be open to.
    m_btnApplyExistTemplate->setAutoDefault(false);
    m_btnApplyExistTemplate->setEnabled(chartRequests().canUseTemplates());
    m_cbIsHiddenAllTechnicalChart =
        new QCheckBox(localizedString(QStringLiteral("CSCD_IsHiddenAllTechnicalChartBtn")), this);
    m_cbIsHiddenAllTechnicalChart->setObjectName(QStringLiteral("cbIsHiddenAllTechnicalChart"));
    setTextColour(m_cbIsHiddenAllTechnicalChart, labelColour());
    setIndicatorColours(m_cbIsHiddenAllTechnicalChart);
    m_cbIsHiddenAllTechnicalChart->setChecked(m_chartSettingData->isHiddenAllTechnicalChart);

    auto *right = new QVBoxLayout;
    right->addWidget(m_rightView, 1);
    right->addWidget(m_rangeMessage);
    buttons.layOut(this, m_outlineView, right, {m_cbIsHiddenAllTechnicalChart}, {m_btnApplyExistTemplate});
    buttons.onClicked(
        this, [this] { pushBtnDone(); }, [this] { pushBtnApply(); }, [this] { pushBtnCancel(); });
    connect(m_btnApplyExistTemplate, &QPushButton::clicked, this,
            &ChartSettingRootWinCtrl::btnApplyExistTemplateClicked);
    connect(m_outlineView, &QAbstractItemView::clicked, this, &ChartSettingRootWinCtrl::clickItem);
    connect(m_outlineView, &QTreeView::expanded, this, &ChartSettingRootWinCtrl::outlineViewItemDidExpand);
    connect(m_outlineView, &QTreeView::collapsed, this, &ChartSettingRootWinCtrl::outlineViewItemDidCollapse);

    // The tree is filled before the view gets the model. The selection signal can be connected
    // only after setModel, which gives the view a new selection model.
    buildTree();
    m_outlineView->setModel(m_model);
    connect(m_outlineView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ChartSettingRootWinCtrl::outlineViewSelectionDidChange);
    m_outlineView->expandAll();

    ApplicationFont::applyAppFont(this);
    changeToolTip();
    // Held in a local because selecting the node runs outlineViewSelectionDidChange, which writes
    // s_currentRow itself. The explicit updateView then shows the right page even where the
    // selection did not change.
    const qint32 row = s_currentRow;
    selectNode(nodeAtFlatRow(row).get());
    updateView(row);
    if (ChartSettingPageView *sma = pageView(ChartSettingPageKind::SMA))
        makeFirstResponder(sma->focusControl(0));
}

// The outline of the pages at the left: black on white, the theme's
// highlight, its rows drawn and edited by the custom cell.
void ChartSettingRootWinCtrl::buildOutline()
{
    m_outlineView = new NSOutlineViewSignalSpaceEvent(this);
    m_outlineView->setObjectName(QStringLiteral("outlineView"));
    m_outlineView->setHeaderHidden(true);
    m_outlineView->setUniformRowHeights(true);
    m_outlineView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_outlineView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_outlineView->setFixedWidth(kOutlineWidth);
    m_outlineView->setIndentation(14);
    disableScrollElasticity(m_outlineView);
    setPageListColours(m_outlineView, std::nullopt);
    m_cell = new ChartSettingCustomCell(this, this);
    m_cell->setEditable(true);
    m_outlineView->setItemDelegate(m_cell);
    m_outlineView->setSpaceDownDelegate(this);
    m_model = new ChartSettingOutlineModel(this, this);
}

// Builds the roots and their items from the chart settings. An item's group index is its root's
// position in m_treeModel and its index is its place under that root; the click handlers receive
// this pair and look the item up again with it.
void ChartSettingRootWinCtrl::buildTree()
{
    m_treeModel.clear();
    auto root = [this](const QString &key, quint64 viewType) {
        auto node = ChartSettingTreeNode::initGroupWithName(localizedString(key));
        // Matches the expandAll call in windowDidLoad. The row arithmetic reads this flag and not
        // the view, so the two must agree from the start.
        node->setIsExpanded(true);
        node->setViewType(viewType);
        m_treeModel.append(node);
        return node;
    };
    root(QStringLiteral("CSCD_TreeRoot"), ChartSettingTreeNode::TitleRow);
    const auto overlays = root(QStringLiteral("CSCD_GenDisplay"), ChartSettingTreeNode::GroupHeader);
    for (int i = 0; i < kOverlayRows; ++i) {
        auto item = ChartSettingTreeNode::initWithName(overlayTitle(i));
        // stdType is a set of bits, one code per overlay, so several overlays can be checked at
        // once. A slot holds a single type instead, hence radio rows there.
        item->setBoolValue((m_chartSettingData->stdType & index2StdChartType(i)) != 0);
        item->setIndex(quint64(i));
        item->setGroupIndex(kOverlayRoot);
        item->setViewType(ChartSettingTreeNode::CheckItem);
        overlays->insertObject(item, i);
    }
    for (int slot = 1; slot <= ChartSettingPages::kSlotCount; ++slot) {
        const auto group = root(QStringLiteral("CSCD_Tech%1").arg(slot), ChartSettingTreeNode::GroupHeader);
        // A type that is no known technical kind gives index 0, so the slot's "none" row is the
        // one marked.
        const qint32 chosen = techChartType2Index(m_chartSettingData->techTypeForSlot(slot));
        for (int i = 0; i < kRadioRows; ++i) {
            auto item = ChartSettingTreeNode::initWithName(radioTitle(i));
            item->setIndex(quint64(i));
            item->setGroupIndex(quint64(slot + 1));
            item->setBoolValue(i == chosen);
            item->setViewType(ChartSettingTreeNode::RadioItem);
            group->insertObject(item, i);
        }
    }
    m_model->reloadData();
}

// ---- tables ---------------------------------------------------------------------------------

qint32 ChartSettingRootWinCtrl::index2StdChartType(qint32 index)
{
    return index >= 0 && index < kOverlayRows ? chartIndicator(ChartSettingPages::overlayKind(index)).code : 0;
}

// The loop starts at 1 because 0 is already the answer when nothing matches: it stands for the
// first overlay as well as for an unknown type.
qint32 ChartSettingRootWinCtrl::stdChartType2Index(qint32 type)
{
    for (int i = 1; i < kOverlayRows; ++i)
        if (type == index2StdChartType(i))
            return i;
    return 0;
}

qint32 ChartSettingRootWinCtrl::index2TechChartType(qint32 index)
{
    return index >= 1 && index < kRadioRows ? chartIndicator(ChartSettingPages::technicalKind(index - 1)).code : 0;
}

qint32 ChartSettingRootWinCtrl::techChartType2Index(qint32 type)
{
    // Technical kinds follow the overlays in the kind numbering, so subtracting the overlay count
    // gives the position among the technical kinds, and adding 1 steps over "none".
    const ChartIndicatorRow *row = chartTechnicalOfType(type);
    return row ? 1 + int(row->kind) - ChartSettingPages::kOverlayKindCount : 0;
}

// Maps a flat row to its page; the title, the headings, the "none" rows and rows outside the tree
// have none. With 5 technical kinds a slot takes 7 rows, so offset 9 from kFirstSlotRow gives 9 %
// 7 = 2, the first kind, and 9 / 7 + 1 = 2, the second slot.
std::optional<Page> ChartSettingRootWinCtrl::pageOfRow(qint32 flatRow)
{
    if (flatRow >= kSMARow && flatRow < kSMARow + kOverlayRows)
        return Page{ChartSettingPages::overlayKind(flatRow - kSMARow), 0};
    if (flatRow < kFirstSlotRow || flatRow >= kFirstSlotRow + kSlotRows * ChartSettingPages::kSlotCount)
        return std::nullopt;
    const int inSlot = (flatRow - kFirstSlotRow) % kSlotRows;
    if (inSlot < 2) // the heading and "none"
        return std::nullopt;
    return Page{ChartSettingPages::technicalKind(inSlot - 2), (flatRow - kFirstSlotRow) / kSlotRows + 1};
}

// ---- process-wide state -------------------------------------------------------------------

qint32 ChartSettingRootWinCtrl::currentRow()
{
    return s_currentRow;
}
qint32 ChartSettingRootWinCtrl::pageCode()
{
    return s_pageCode;
}
bool ChartSettingRootWinCtrl::isTemplateApplied()
{
    return s_isTemplateApplied;
}
QString ChartSettingRootWinCtrl::lastValidText()
{
    return s_lastValidText;
}

// The record itself and not a copy of it: what synchronizeData reads into it is what getData later
// archives into the chart.
platform::ObjectPtr ChartSettingRootWinCtrl::workingCopy(const Page &page)
{
    return ChartSettingPages::record(settingsTmp(), page);
}

// Puts the statics back to their starting values and gives all pages default records, so that one
// test does not see the state another left behind.
void ChartSettingRootWinCtrl::resetSharedStateForTesting()
{
    s_currentRow = kSMARow;
    s_pageCode = 0;
    s_isTemplateApplied = false;
    s_lastValidText.clear();
    for (int k = 0; k < ChartSettingPages::kKindCount; ++k)
        for (const Page &page : ChartSettingPages::pagesOf(ChartSettingPageKind(k)))
            ChartSettingPages::setRecord(settingsTmp(), page, ChartSettingPages::defaultRecord(page.kind));
}

// ---- the outline: rows ------------------------------------------------------------------

qint32 ChartSettingRootWinCtrl::shownRowOf(const ChartSettingTreeNode *node) const
{
    // Counts rows as the outline shows them. A child of a collapsed root has no shown row and
    // gives -1, the same answer as a null or unknown node.
    if (!node)
        return -1;
    qint32 row = 0;
    for (const auto &root : m_treeModel) {
        if (root.get() == node)
            return row;
        ++row;
        if (!root->isExpanded())
            continue;
        for (int i = 0; i < root->countOfChildren(); ++i, ++row)
            if (root->objectInChildrenAtIndex(i).get() == node)
                return row;
    }
    return -1;
}

// Gives a shown row and not a flat one; it goes through realRowWithoutExpanding before any page
// lookup. Without a selection it is -1.
qint32 ChartSettingRootWinCtrl::selectedRow() const
{
    const QModelIndexList selected = m_outlineView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : shownRowOf(m_model->node(selected.first()).get());
}

// Turns a shown row into a flat one by adding the children of each collapsed root above it. With
// the overlay heading collapsed over 6 children, shown row 2 is the first slot's heading: left
// goes from 3 to 2 at the title and to 1 at the overlays, flat becomes 2 + 6 = 8, and the loop
// stops.
qint32 ChartSettingRootWinCtrl::realRowWithoutExpanding(qint32 row) const
{
    if (row < 0)
        return -1;
    qint32 flat = row;
    // Rows still to be accounted for, the target included. Below 2, the next root is the target
    // itself and no later children count.
    qint32 left = row + 1;
    for (const auto &root : m_treeModel) {
        if (left < 2)
            break;
        --left; // the root's own row
        const qint32 children = root->countOfChildren();
        if (root->isExpanded()) {
            // The target lies among this root's visible children, so no further collapsed root can
            // stand above it.
            if (children >= left)
                break;
            left -= children;
        } else {
            flat += children;
        }
    }
    return flat;
}

// The inverse of the flat count: children are counted even under a collapsed root. A negative row
// ends at the first root with null, and a row past the end gives null after the loop.
std::shared_ptr<ChartSettingTreeNode> ChartSettingRootWinCtrl::nodeAtFlatRow(qint32 flatRow) const
{
    qint32 row = 0;
    for (const auto &root : m_treeModel) {
        if (row == flatRow)
            return root;
        ++row;
        const int children = root->countOfChildren();
        if (flatRow < row + children)
            return flatRow >= row ? root->childAt(flatRow - row) : nullptr;
        row += children;
    }
    return nullptr;
}

ChartSettingCustomCellCtrl *ChartSettingRootWinCtrl::cellViewController(
    const std::shared_ptr<ChartSettingTreeNode> &node)
{
    if (!node)
        return nullptr;
    // A reference into the map, so the assignment below stores the new controller there. A node
    // keeps one controller across repaints, found again by its hash.
    auto &controller = m_cellViewControllers[node->hash()];
    if (!controller) {
        controller = std::make_shared<ChartSettingCustomCellCtrl>(node);
        controller->setDelegate(this);
    }
    return controller.get();
}

ChartSettingPageView *ChartSettingRootWinCtrl::shownPage() const
{
    // isHidden tests the page's own flag, so a page counts as shown even while the window itself
    // is not yet on screen.
    for (ChartSettingPageView *page : m_pages)
        if (page && page->parentWidget() == m_rightView && !page->isHidden())
            return page;
    return nullptr;
}

// ---- the outline: data source and delegate -----------------------------------------

int ChartSettingRootWinCtrl::numberOfChildrenOfItem(const ChartSettingTreeNode *item) const
{
    return item ? item->countOfChildren() : int(m_treeModel.size());
}

// A null item stands for the invisible root, whose children are the headings. Its index is checked
// here because the list itself would not accept one out of range.
std::shared_ptr<ChartSettingTreeNode> ChartSettingRootWinCtrl::childOfItem(int index,
                                                                           const ChartSettingTreeNode *item) const
{
    if (item)
        return item->childAt(index);
    return index >= 0 && index < m_treeModel.size() ? m_treeModel.at(index) : nullptr;
}

bool ChartSettingRootWinCtrl::isItemExpandable(const ChartSettingTreeNode &item) const
{
    return item.isGroup() && item.countOfChildren() > 0;
}

bool ChartSettingRootWinCtrl::shouldSelectItem(const ChartSettingTreeNode &item) const
{
    // Roots and items are compared by address: the title, the first root, is the one row that
    // cannot be selected.
    return m_treeModel.isEmpty() || &item != m_treeModel.first().get();
}

double ChartSettingRootWinCtrl::heightOfRowByItem(const ChartSettingTreeNode &) const
{
    return kRowHeight;
}

void ChartSettingRootWinCtrl::willDisplayCell(ChartSettingCustomCell &cell,
                                              const std::shared_ptr<ChartSettingTreeNode> &item)
{
    cell.setController(cellViewController(item));
    // The last test is needed because both row numbers are -1 when the item has no shown row and
    // nothing is selected, which would otherwise draw the cell as selected.
    cell.setRowSelected(item && shownRowOf(item.get()) == selectedRow() && selectedRow() >= 0);
}

// Copies the view's state into the node. shownRowOf and realRowWithoutExpanding rely on this flag,
// and without it each row below a collapsed group would lead to the wrong page.
void ChartSettingRootWinCtrl::outlineViewItemDidExpand(const QModelIndex &index)
{
    if (const auto node = m_model->node(index))
        node->setIsExpanded(true);
}

void ChartSettingRootWinCtrl::outlineViewItemDidCollapse(const QModelIndex &index)
{
    if (const auto node = m_model->node(index))
        node->setIsExpanded(false);
}

// Returns false when the page being left holds a refused value. The selection signal is delivered
// during setCurrentIndex, so the handler has set m_leaveRefused by the time it is read. When the
// node is already selected no signal comes, nothing is read back, and the result is true.
bool ChartSettingRootWinCtrl::selectNode(const ChartSettingTreeNode *node)
{
    m_leaveRefused = false;
    const QModelIndex index = m_model->indexOf(node);
    if (index.isValid())
        m_outlineView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_outlineView->viewport()->update();
    return !m_leaveRefused;
}

void ChartSettingRootWinCtrl::outlineViewSelectionDidChange()
{
    // Restoring the former row from inside this handler raises the signal again; the flag keeps
    // that second call from reading the page back once more.
    if (m_restoringSelection)
        return;
    if (m_outlineView->selectionModel()->selectedIndexes().isEmpty() && m_shownSelection.isValid()) {
        // A row that cannot be selected (the title row) was asked for: the
        // row shown stays selected and nothing is read back.
        m_restoringSelection = true;
        m_outlineView->selectionModel()->setCurrentIndex(m_shownSelection, QItemSelectionModel::ClearAndSelect);
        m_restoringSelection = false;
        return;
    }
    // s_pageCode still names the page being left, so its controls are read here before updateView
    // moves on to the next one.
    if (!synchronizeData()) {
        // The page shown holds a refused value: it stays, and so does its row.
        m_leaveRefused = true;
        m_restoringSelection = true;
        if (m_shownSelection.isValid())
            m_outlineView->selectionModel()->setCurrentIndex(m_shownSelection, QItemSelectionModel::ClearAndSelect);
        else
            m_outlineView->selectionModel()->clearSelection();
        m_restoringSelection = false;
        m_outlineView->viewport()->update();
        return;
    }
    const QModelIndexList selected = m_outlineView->selectionModel()->selectedIndexes();
    // A persistent index, kept as the row to return to when a later change of selection is
    // refused.
    m_shownSelection = selected.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(selected.first());
    const qint32 flat = realRowWithoutExpanding(selectedRow());
    s_currentRow = flat;
    updateView(flat);
    m_outlineView->viewport()->update();
}

// Slots begin at root 2, so group 2 is slot 1. The clicked item's siblings are cleared to leave at
// most one choice in the slot, after which its row is selected and its page shown.
void ChartSettingRootWinCtrl::radioBtnClickedAt(qint32 index, qint32 group)
{
    if (group < kFirstSlotRoot || group >= m_treeModel.size())
        return;
    const auto &root = m_treeModel.at(group);
    for (int i = 0; i < root->countOfChildren(); ++i)
        if (i != index)
            root->childAt(i)->setBoolValue(false);
    const auto item = root->childAt(index);
    if (!item)
        return;
    // Must be taken before selectNode, after which the item would count as selected in either
    // case. It tells whether the selection handler has run and has already read the page back.
    const bool wasSelected = selectedRow() == shownRowOf(item.get());
    if (!selectNode(item.get()))
        return;
    // Shown again without a change of selection: what the page holds is read
    // back first, so showing it anew loses nothing typed on it.
    if (wasSelected && !synchronizeData())
        return;
    s_currentRow = realRowWithoutExpanding(shownRowOf(item.get()));
    updateView(s_currentRow);
}

// Overlays are independent of one another, so unlike the radio rows no sibling is cleared. Their
// flat rows follow one another from kSMARow, so the index alone gives the row.
void ChartSettingRootWinCtrl::checkBoxClickedAt(qint32 index, qint32 group)
{
    if (group != kOverlayRoot || group >= m_treeModel.size())
        return;
    const auto item = m_treeModel.at(group)->childAt(index);
    if (!item)
        return;
    const bool wasSelected = selectedRow() == shownRowOf(item.get());
    if (!selectNode(item.get()))
        return;
    if (wasSelected && !synchronizeData())
        return;
    s_currentRow = index + kSMARow;
    updateView(s_currentRow);
}

void ChartSettingRootWinCtrl::spaceDownOnOutlineView(NSOutlineViewSignalSpaceEvent *)
{
    const QModelIndexList selected = m_outlineView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    if (ChartSettingCustomCellCtrl *controller = cellViewController(m_model->node(selected.first())))
        controller->spaceButtonDown();
    m_outlineView->viewport()->update();
}

// Acts on the clicked row only if the selection really is there. After a refused change the
// selection has gone back to the former row, so the click does not toggle the item it landed on.
void ChartSettingRootWinCtrl::clickItem(const QModelIndex &clicked)
{
    const QModelIndexList selected = m_outlineView->selectionModel()->selectedIndexes();
    if (!selected.isEmpty() && selected.first() == clicked)
        spaceDownOnOutlineView(m_outlineView);
}

// ---- pages -------------------------------------------------------------------------------

void ChartSettingRootWinCtrl::updateView(qint32 flatRow)
{
    // Remembered because the button is shown at once below; a heading leaves the page as it was
    // and has to leave the button as it was too.
    const bool templateButtonWasHidden = m_btnApplyExistTemplate->isHidden();
    m_btnApplyExistTemplate->show();
    // Offset 1 within a slot's block is its "none" row, offset 0 being the heading. Such a row
    // clears the page area but leaves s_pageCode alone, so the last page, now hidden, is still the
    // one synchronizeData reads.
    const bool noneRow = flatRow >= kFirstSlotRow && (flatRow - kFirstSlotRow) % kSlotRows == 1
        && flatRow < kFirstSlotRow + kSlotRows * ChartSettingPages::kSlotCount;
    if (flatRow == 0 || noneRow) {
        m_btnApplyExistTemplate->hide();
        removeAllSubsView();
        return;
    }
    const std::optional<Page> page = pageOfRow(flatRow);
    if (!page) {
        // A heading: the page shown stays.
        m_btnApplyExistTemplate->setHidden(templateButtonWasHidden);
        return;
    }
    // From here on synchronizeData reads back this page, so a caller that wants the former page's
    // entries must have read them already.
    s_pageCode = ChartSettingPages::pageCodeOf(page->kind, page->slot);
    initFrame(page->kind, page->slot);
}

void ChartSettingRootWinCtrl::removeAllSubsView()
{
    // Pages are taken out of the layout and hidden but not deleted, so they keep their controls
    // for the next showing.
    for (ChartSettingPageView *page : m_pages) {
        if (page && page->parentWidget() == m_rightView) {
            m_rightView->layout()->removeWidget(page);
            page->hide();
        }
    }
}

void ChartSettingRootWinCtrl::initFrame(ChartSettingPageKind kind, int slot)
{
    // A reference into m_pages, so the page made below is kept there. There is one view per kind:
    // the slots of a technical kind share it and differ only in the record they fill it from.
    ChartSettingPageView *&view = m_pages[size_t(kind)];
    const bool overlay = ChartSettingPages::isOverlay(kind);
    if (!view) {
        // Copies are made once per window and kind, on the first build. Doing it at a later
        // showing would overwrite what has been typed since with the chart's values.
        makeWorkingCopies(kind);
        view = ChartSettingPages::makePage(kind, m_rightView);
        CVN_ASSERT(view, return ); // a kind without its page (makeTechnicalPage, makeOverlayPage)
        view->hide();
        ApplicationFont::applyAppFont(view);
        // Registered before the first fill, so the text signals that filling raises keep the known
        // text of the fields current.
        registerFields(view);
        if (QWidget *last = view->lastControl())
            QWidget::setTabOrder(last, m_btnApplyExistTemplate);
        // An overlay has a single record, so its view is filled once and afterwards holds its own
        // state. A technical view is filled at each showing further down, as the slot may have
        // changed.
        if (overlay)
            if (const auto copy = workingCopy({kind, 0}))
                view->fillFrom(*copy);
    }
    m_rangeMessage->hide();
    removeAllSubsView();
    m_rightView->layout()->addWidget(view);
    view->show();
    if (overlay) {
        makeFirstResponder(view->focusControl(0));
        return;
    }
    // The slot: first the focus, then every control from the slot's copy.
    if (QWidget *focus = view->focusControl(slot))
        makeFirstResponder(focus);
    // Filled after the focus has moved: ending an edit can put text back into a field of this
    // shared view, and the fill then replaces it with the slot's own value.
    if (const auto copy = workingCopy({kind, slot}))
        view->fillFrom(*copy);
}

void ChartSettingRootWinCtrl::makeWorkingCopies(ChartSettingPageKind kind)
{
    if (s_isTemplateApplied) {
        // The copy a template has just replaced is the one to show.
        s_isTemplateApplied = false;
        return;
    }
    // Copies all the slots of the kind, not just the one shown, because getData later writes all
    // of them back. A record that cannot be copied is replaced by the kind's default.
    for (const Page &page : ChartSettingPages::pagesOf(kind)) {
        platform::ObjectPtr copy = ChartSettingPages::archiveCopy(ChartSettingPages::record(*m_chartSettingData, page));
        ChartSettingPages::setRecord(settingsTmp(), page, copy ? copy : ChartSettingPages::defaultRecord(kind));
    }
}

// Reads the shown page into its working copy, all or nothing: one value out of range leaves the
// copy untouched and returns false, and callers must then stay on the page. With no page to read
// it returns true.
bool ChartSettingRootWinCtrl::synchronizeData()
{
    const std::optional<Page> page = ChartSettingPages::pageOfCode(s_pageCode);
    ChartSettingPageView *view = page ? pageView(page->kind) : nullptr;
    if (!view)
        return true;
    // Comes before the range check because ending the edit can replace an empty field by its last
    // usable text, and that is the text to be checked and read.
    if (QWidget *control = view->endEditingControl())
        makeFirstResponder(control);
    QString message;
    if (QLineEdit *refused = view->fieldOutOfRange(&message)) {
        refuse(refused, message);
        return false;
    }
    m_rangeMessage->hide();
    if (const auto copy = workingCopy(*page))
        view->readInto(*copy);
    return true;
}

void ChartSettingRootWinCtrl::refuse(QLineEdit *field, const QString &message)
{
    m_rangeMessage->setText(message);
    m_rangeMessage->show();
    makeFirstResponder(field);
    field->selectAll();
}

// Writes the window's state into the chart settings. A refused value returns false before any of
// them is changed, so the chart is not left half updated.
bool ChartSettingRootWinCtrl::getData()
{
    if (!synchronizeData())
        return false;
    ChartSettings &chart = *m_chartSettingData;
    // Built anew from the check boxes: with the first and third overlays checked, the result is
    // the bitwise or of their two codes, and the bits of all others are gone.
    chart.stdType = 0;
    const auto &overlays = m_treeModel.at(kOverlayRoot);
    for (int i = 0; i < overlays->countOfChildren(); ++i)
        if (overlays->childAt(i)->boolValue())
            chart.stdType |= index2StdChartType(i);
    for (int slot = 1; slot <= ChartSettingPages::kSlotCount; ++slot) {
        const auto &group = m_treeModel.at(kFirstSlotRoot + slot - 1);
        // The first marked row wins. "None" gives type 0, while a group without any marked row
        // leaves the slot's type as it was.
        for (int i = 0; i < group->countOfChildren(); ++i) {
            if (group->childAt(i)->boolValue()) {
                chart.setTechTypeForSlot(slot, index2TechChartType(i));
                break;
            }
        }
    }
    // Every kind built in this window, all its slots, as fresh copies.
    for (int k = 0; k < ChartSettingPages::kKindCount; ++k) {
        const auto kind = ChartSettingPageKind(k);
        // A kind not built in this window has no current working copies; those in the shared
        // object may stem from an earlier window and must not reach the chart.
        if (!m_pages[size_t(k)])
            continue;
        for (const Page &page : ChartSettingPages::pagesOf(kind)) {
            // The chart gets its own copy, so typing after Apply changes the working record and
            // not the chart. The range correction is likewise made on the copy alone.
            const platform::ObjectPtr copy = ChartSettingPages::archiveCopy(workingCopy(page));
            if (!copy)
                continue;
            ChartSettingPages::bringIntoRange(kind, *copy);
            ChartSettingPages::setRecord(chart, page, copy);
        }
    }
    chart.isHiddenAllTechnicalChart = m_cbIsHiddenAllTechnicalChart->isChecked();
    return true;
}

// ---- buttons -----------------------------------------------------------------------------

void ChartSettingRootWinCtrl::pushBtnDone()
{
    if (!getData())
        return;
    if (m_delegate)
        m_delegate->applySetting(m_chartSettingData);
    accept();
}

// Hands over the same settings object as Done but leaves the window open. The working copies stay
// in use, so a later Apply builds on them.
void ChartSettingRootWinCtrl::pushBtnApply()
{
    if (!getData())
        return;
    if (m_delegate)
        m_delegate->applySetting(m_chartSettingData);
}

// Nothing has to be undone: edits since the last Apply are in the controls and working copies, not
// in the chart settings.
void ChartSettingRootWinCtrl::pushBtnCancel()
{
    reject();
}

// Stops the tooltip notices at closing, since the window object may live on after it; the
// destructor does the same for a window that never went through here.
void ChartSettingRootWinCtrl::dialogWillClose()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void ChartSettingRootWinCtrl::changeToolTip()
{
    m_btnApplyExistTemplate->setToolTip(
        TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("CMWS_btnApplyTemplateTooltip")) : QString());
}

// ---- templates ---------------------------------------------------------------------------

void ChartSettingRootWinCtrl::btnApplyExistTemplateClicked()
{
    s_lastValidText = QString();
    makeFirstResponder(m_outlineView);
    if (!chartRequests().canUseTemplates())
        return;
    // The callbacks may run after this window is gone; the guarded pointer turns them into no-ops
    // then. Settings of another class become null in the cast and are ignored by actApplyTemplate.
    QPointer<ChartSettingRootWinCtrl> self(this);
    chartRequests().showTemplateApply(
        this,
        [self](const platform::ObjectPtr &settings) {
            if (self)
                self->actApplyTemplate(std::dynamic_pointer_cast<ChartSettings>(settings));
        },
        [self] {
            if (self)
                self->actRefreshScreen();
        });
}

void ChartSettingRootWinCtrl::actApplyTemplate(const std::shared_ptr<ChartSettings> &settings)
{
    if (!settings)
        return;
    // Set before the rebuild so that updateView, on making the shown overlay page again, does not
    // overwrite the template's record with the chart's.
    s_isTemplateApplied = true;
    if (const std::optional<Page> page = ChartSettingPages::pageOfCode(s_pageCode))
        ChartSettingPages::setRecord(settingsTmp(), *page, ChartSettingPages::record(*settings, *page));
    // The overlay pages are built again when next shown, from the chart
    // (but for the page shown, which keeps the template's record).
    for (int k = 0; k < ChartSettingPages::kOverlayKindCount; ++k) {
        if (ChartSettingPageView *&page = m_pages[size_t(k)]) {
            if (m_editingField && page->isAncestorOf(m_editingField))
                m_editingField = nullptr;
            // The maps are keyed by field address, so the entries must go before the page is
            // deleted. ruleField then no longer accepts these fields, nor a later object at the
            // same address because of a leftover entry.
            for (QLineEdit *field : page->textFields()) {
                m_knownText.remove(field);
                m_previousText.remove(field);
            }
            m_rightView->layout()->removeWidget(page);
            delete page;
            page = nullptr;
        }
    }
    // A technical page was not deleted, so it is simply refilled from the record just set. No
    // copies are made in that case and the flag is not consumed, hence the reset after this call.
    updateView(s_currentRow);
    s_isTemplateApplied = false;
}

void ChartSettingRootWinCtrl::actRefreshScreen()
{
    updateView(s_currentRow);
}

// ---- the field rule ----------------------------------------------------------------------

void ChartSettingRootWinCtrl::registerFields(ChartSettingPageView *page)
{
    for (QLineEdit *field : page->textFields()) {
        m_knownText.insert(field, field->text());
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this, field](const QString &text) {
            m_previousText.insert(field, m_knownText.value(field));
            m_knownText.insert(field, text);
        });
        connect(field, &QLineEdit::textEdited, this, [this, field](const QString &text) {
            if (m_editingField != field) {
                // The text before this change, whichever of the two signals came first.
                const QString before =
                    m_knownText.value(field) == text ? m_previousText.value(field) : m_knownText.value(field);
                controlTextDidBeginEditing(field, before);
            }
            controlTextDidChange(field);
        });
    }
}

bool ChartSettingRootWinCtrl::isDecimalField(const QLineEdit *field) const
{
    for (const ChartSettingPageView *page : m_pages)
        if (page && page->isDecimalField(field))
            return true;
    return false;
}

// Narrows any object to a field under the text rule. The search field of another widget, or a
// field already unregistered, gives null and is left alone.
QLineEdit *ChartSettingRootWinCtrl::ruleField(QObject *object) const
{
    auto *field = qobject_cast<QLineEdit *>(object);
    return field && m_knownText.contains(field) ? field : nullptr;
}

void ChartSettingRootWinCtrl::controlTextDidBeginEditing(QLineEdit *field, const QString &textBefore)
{
    m_editingField = field;
    s_lastValidText = textBefore;
}

// Records each usable text as it is typed, passing over empty text and, in a whole-number field, a
// lone "0". Deleting "14" one character at a time therefore leaves "1" as the text to restore,
// while clearing it in one step leaves "14".
void ChartSettingRootWinCtrl::controlTextDidChange(QLineEdit *field)
{
    const QString text = field->text();
    if (text.isEmpty())
        return;
    if (!isDecimalField(field) && text == QLatin1String("0"))
        return;
    s_lastValidText = text;
}

// May run twice for one change of focus, from makeFirstResponder and then from the focus-out
// event; once a usable text is back, the second run changes nothing. setText does not raise
// textEdited, so restoring does not begin a new edit.
void ChartSettingRootWinCtrl::controlTextDidEndEditing(QLineEdit *field)
{
    if (m_editingField == field)
        m_editingField = nullptr;
    const QString text = field->text();
    if (text.isEmpty() || (text == QLatin1String("0") && !isDecimalField(field)))
        field->setText(s_lastValidText);
}

// Moves the focus and first ends the edit under way, so that the text is final when the caller
// goes on. With a null control the edit ends but the focus stays; asking for the field already in
// focus ends nothing.
void ChartSettingRootWinCtrl::makeFirstResponder(QWidget *control)
{
    // The field being edited ends its editing even where the window is not
    // active and so sees no change of focus.
    if (QLineEdit *field = ruleField(focusWidget()); field && field != control)
        controlTextDidEndEditing(field);
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

// Catches the ordinary loss of focus, by mouse or Tab, that does not go through
// makeFirstResponder. The event is passed on in any case, so the field still handles it itself.
bool ChartSettingRootWinCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Another window taking the focus (the colour picker) ends nothing.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            if (QLineEdit *field = ruleField(watched))
                controlTextDidEndEditing(field);
    }
    return SingleDialog::eventFilter(watched, event);
}
