/*
 * Stacks the position table over the order table in a vertical splitter, passes refreshes and
 * settings on to both, and prints them as one image. Much of the code decides where the divider
 * stands: it follows a computed layout while m_layoutDivider is true, and otherwise keeps a ratio
 * that was dragged or saved. A saved ratio waits until the split view has exactly the height it
 * was saved at, and until then neither recording nor saving may overwrite it. Set-up must hand the
 * tables their settings before they load.
 */
#include "positions/combined/PositionAndOrderListCtr.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QSplitter>
#include <cmath>
#include "core/LocalizedText.h"
#include "core/Notifications.h"
#include "mainwindow/api/MDIDelegate.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "positions/orderlist/OrderListCtrl.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "ui/kit/ListPrinter.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ThemeUtils.h"

namespace {

// The split view of a new screen: 170 points, the position table taking
// 0.47 of it (the layout's own divider, which a save records as none).
constexpr double kDefaultSplitHeight = 170;
constexpr double kDefaultRatio = 0.47;

// Cuts toward zero and does not round: 0.478 becomes 47.8, then 47, then 0.47. A ratio slightly
// above the default, as whole pixels produce, therefore still compares equal to it.
double cutToTwoDecimals(double value)
{
    return std::trunc(value * 100) / 100;
}

// The screen's title: its frame's, its print's first caption line and the
// name of its print job.
QString screenTitle()
{
    return localizedString(QStringLiteral("PLS_ScreenTitle_PositionListScreen"));
}

} // namespace

PositionAndOrderListCtr::PositionAndOrderListCtr(QWidget *parent)
    : NSBaseViewController(kScreenType, parent)
{
    // Made without a parent; addWidget hands both tables to the splitter, which belongs to this
    // controller and deletes them with itself.
    m_positionList = new PositionListCtrl;
    m_orderList = new OrderListCtrl;
    m_splitView = new QSplitter(Qt::Vertical, this);
    m_splitView->setObjectName(QStringLiteral("splitView"));
    m_splitView->setChildrenCollapsible(true);
    m_splitView->addWidget(m_positionList);
    m_splitView->addWidget(m_orderList);
    // Hidden until the set-up has handed the tables their settings.
    m_splitView->hide();
    // The splitter emits this when its handle is moved, not for setSizes, so moveDivider does not
    // end the layout's hold on the divider but a drag does.
    connect(m_splitView, &QSplitter::splitterMoved, this, [this] {
        m_layoutDivider = false;
        splitViewDidResizeSubviews();
    });
    // A bar wrapped onto another row takes room from the position table.
    connect(m_positionList, &PositionListCtrl::barHeightChanged, this, [this] { followLayoutDivider(); });

    m_gearMenuItem1 = gearMenu()->addAction(localizedString(QStringLiteral("PLS_Print_Menu")));
    m_gearMenuItem1->setFont(UiSettings::appFontWithSize(12));
    connect(m_gearMenuItem1, &QAction::triggered, this, [this] { clickGearMenuItem1(); });
    gearMenu()->setToolTipsVisible(true);
    resize(670, 221);
}

PositionAndOrderListCtr::~PositionAndOrderListCtr() = default;

// ---------------------------------------------------------------- set-up

void PositionAndOrderListCtr::awakeFromNib()
{
    // Comes first because it gives the tables their settings, which they need before ensureLoaded.
    // The order table is also made the position table's delegate before either loads.
    loadSetting();
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(screenTitle());
    m_positionList->setDelegate(m_orderList);
    m_positionList->ensureLoaded();
    m_orderList->ensureLoaded();
    m_splitView->show();
    mainViewResize();
    followLayoutDivider();
    observe(kChangeFontNotification, [this] { followLayoutDivider(); });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeTooltip(); });
    changeTooltip();
}

void PositionAndOrderListCtr::loadSetting()
{
    // A setting of another type gives null here and is treated like no setting: the tables get
    // nothing and the divider state stays as it was.
    m_orderlistPositionlistSetting = std::dynamic_pointer_cast<OrderListCtrlSetting>(localSetting());
    if (!m_orderlistPositionlistSetting)
        return;
    // A saved place of the divider waits for its height.
    m_layoutDivider = !(m_orderlistPositionlistSetting->heightRatio > 0);
    m_orderSetting = m_orderlistPositionlistSetting->orderlistTableSetting;
    m_positionSetting = m_orderlistPositionlistSetting->positionlistTableSetting;
    m_orderList->setOrderSettingInfo1(m_orderSetting);
    m_positionList->setOrderSettingInfo(m_positionSetting);
}

void PositionAndOrderListCtr::viewWillClose()
{
    // The tables' observers go with the screen.
    m_positionList->closeScreen();
    m_orderList->closeScreen();
}

// ---------------------------------------------------------------- hooks

void PositionAndOrderListCtr::refreshUI()
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!isLoaded())
        return;
    m_positionList->refreshUI();
    m_orderList->refreshUI();
}

void PositionAndOrderListCtr::refreshUIWithData(const std::optional<push::ChartRefreshData> &lists)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Without lists the tables refresh themselves. With lists the position table gets the orders
    // as well as the positions, and the order table only the orders.
    if (!lists) {
        refreshUI();
        return;
    }
    if (!isLoaded())
        return;
    m_positionList->refreshWith(lists->positionList, lists->orderList);
    m_orderList->refreshWithOrders(lists->orderList);
}

void PositionAndOrderListCtr::updateListInScreen(const push::PositionList &positions)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (isLoaded())
        m_positionList->updateListInScreen(positions);
}

void PositionAndOrderListCtr::updateScreenLayout()
{
    m_positionList->updateScreenLayout();
}

void PositionAndOrderListCtr::showDealtMessage(const push::OrderDetails &details)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_positionList->showDealtMessage(details);
}

// ---------------------------------------------------------------- the divider

double PositionAndOrderListCtr::splitHeight() const
{
    return m_splitView->height();
}

// Whether the present divider place may be recorded. A split view below the minimum height is
// refused, and so is one whose setting still holds a saved height not yet applied. A pair of -1 in
// the setting means that no height is waiting.
bool PositionAndOrderListCtr::acceptCreateHeightSetting(const std::shared_ptr<OrderListCtrlSetting> &setting) const
{
    if (splitHeight() < kMinimumSplitViewHeight)
        return false;
    return !setting || m_acceptCreateAndSaveHeightSetting
        || (setting->heightSplitView == -1 && setting->heightRatio == -1);
}

// Whether the waiting ratio may be applied now. The height must match the saved one exactly, so
// sizes passed through during set-up do not use it up. The comparison is exact because
// splitHeight() is a whole number of pixels.
bool PositionAndOrderListCtr::acceptLoadHeightSetting(const std::shared_ptr<OrderListCtrlSetting> &setting) const
{
    return setting && setting->heightRatio > 0 && splitHeight() >= kMinimumSplitViewHeight
        && splitHeight() == setting->heightSplitView;
}

// The same test as for recording but without the minimum height, since a save writes values
// recorded earlier and does not measure the view.
bool PositionAndOrderListCtr::acceptSaveHeightSetting(const std::shared_ptr<OrderListCtrlSetting> &setting) const
{
    return !setting || m_acceptCreateAndSaveHeightSetting
        || (setting->heightSplitView == -1 && setting->heightRatio == -1);
}

// True when the place need not be stored: the layout holds the divider, the values equal those of
// a new screen (height 170, ratio cut to 0.47), or both are zero.
bool PositionAndOrderListCtr::isSavedFromDefaultSetting() const
{
    return m_layoutDivider
        || (m_heightSplitView == kDefaultSplitHeight && cutToTwoDecimals(m_heightRatio) == kDefaultRatio)
        || (m_heightSplitView == 0 && cutToTwoDecimals(m_heightRatio) == 0);
}

// Records the divider as the top table's share of the full height, handle included. moveDivider
// uses the same base, so a ratio read here can be set again there.
void PositionAndOrderListCtr::splitViewDidResizeSubviews()
{
    if (!acceptCreateHeightSetting(m_orderlistPositionlistSetting))
        return;
    const double height = splitHeight();
    const QList<int> sizes = m_splitView->sizes();
    const double ratio = height > 0 && !sizes.isEmpty() ? sizes.first() / height : 0;
    // A position table collapsed to nothing would give 0, which loading takes for no saved place,
    // so kSmallestRatio is recorded for it.
    m_heightRatio = ratio > 0 ? ratio : kSmallestRatio;
    m_heightSplitView = height;
}

// Places the divider at a fixed ratio and ends the layout's hold; later resizes and font changes
// no longer move it through followLayoutDivider.
void PositionAndOrderListCtr::setDividerRatio(double ratio)
{
    m_layoutDivider = false;
    moveDivider(ratio);
}

// Starts from 0.47 of the height, or more if one position row needs it. With height 200, handle 6
// and a row needing 80, top is 94 and leaves 100. If an order row needs 120 and the order bar 30,
// top grows to 194 - 30 = 164, and the result is 0.82.
double PositionAndOrderListCtr::layoutDividerRatio() const
{
    const double height = splitHeight();
    if (height <= 0)
        return kDefaultRatio;
    const double room = std::max(0.0, height - m_splitView->handleWidth());
    double top = std::max(kDefaultRatio * height, double(m_positionList->heightForOneRow()));
    // An order table without room for a row shows its bar alone, no part of
    // its list.
    if (room - top < m_orderList->heightForOneRow())
        top = std::max(top, room - std::max(0, m_orderList->minimumSizeHint().height()));
    // Limited to the room without the handle, so on a very low view the position table takes
    // everything.
    return std::min(room, top) / height;
}

void PositionAndOrderListCtr::followLayoutDivider()
{
    if (m_layoutDivider)
        moveDivider(layoutDividerRatio());
}

// Turns a ratio into pixel sizes: at height 200 with a handle of 6, 0.47 gives 94 and 100. The
// splitter may adjust these to the tables' minimum sizes, so the place is read back afterwards and
// the ratio asked for is not simply stored.
void PositionAndOrderListCtr::moveDivider(double ratio)
{
    const int total = m_splitView->height() - m_splitView->handleWidth();
    const int top = int(std::lround(ratio * m_splitView->height()));
    m_splitView->setSizes({top, std::max(0, total - top)});
    splitViewDidResizeSubviews();
}

// Applies the saved ratio once. It is copied before the setting is cleared to -1, and the flag is
// raised before the divider moves, because the move records its result and would be refused while
// a height is still waiting.
void PositionAndOrderListCtr::loadHeightFromSetting()
{
    if (!acceptLoadHeightSetting(m_orderlistPositionlistSetting))
        return;
    const double ratio = m_orderlistPositionlistSetting->heightRatio;
    m_orderlistPositionlistSetting->heightSplitView = -1;
    m_orderlistPositionlistSetting->heightRatio = -1;
    m_acceptCreateAndSaveHeightSetting = true;
    setDividerRatio(ratio);
}

// Height at which the position table shows one row and the order table only its bar. The result is
// 0, not a partial sum, while the position table has no row height to give.
int PositionAndOrderListCtr::heightForOneRow() const
{
    const int top = m_positionList->heightForOneRow();
    if (top <= 0)
        return 0;
    return int(kSplitViewMargin) + top + m_splitView->handleWidth()
        + std::max(0, m_orderList->minimumSizeHint().height());
}

int PositionAndOrderListCtr::heightForOneRowEach() const
{
    const int top = m_positionList->heightForOneRow();
    const int bottom = m_orderList->heightForOneRow();
    if (top <= 0 || bottom <= 0)
        return 0;
    return int(kSplitViewMargin) + top + m_splitView->handleWidth() + bottom;
}

void PositionAndOrderListCtr::mainViewResize()
{
    // The geometry must be set first, since the saved height is compared with the split view's new
    // one. If the saved ratio is applied, followLayoutDivider then does nothing.
    m_splitView->setGeometry(0, 0, width(), std::max(0, int(height() - kSplitViewMargin)));
    loadHeightFromSetting();
    followLayoutDivider();
}

void PositionAndOrderListCtr::resizeEvent(QResizeEvent *event)
{
    NSBaseViewController::resizeEvent(event);
    mainViewResize();
    // Covers a divider the layout does not hold: the splitter has shared out the new height
    // itself, and the resulting ratio must be recorded.
    splitViewDidResizeSubviews();
}

// Keeps the ratio from before the view changes, because the resizes that follow overwrite
// m_heightRatio. didUpdateViewWhenClickButton restores it for the same two states.
void PositionAndOrderListCtr::willUpdateViewWhenClickButton(int state)
{
    if (state == 104 || state == 101)
        m_heightRatioBeforeUpdateView = m_heightRatio;
}

void PositionAndOrderListCtr::didUpdateViewWhenClickButton(int state)
{
    if (state != 104 && state != 101)
        return;
    if (m_layoutDivider) {
        followLayoutDivider();
        return;
    }
    if (m_heightRatioBeforeUpdateView > 0) {
        setDividerRatio(m_heightRatioBeforeUpdateView);
        return;
    }
    // With no ratio remembered, the saved one may still be waiting for its height. Writing the
    // present height into the setting makes the exact comparison succeed, so it is applied now if
    // it is positive and the view is tall enough.
    if (m_orderlistPositionlistSetting)
        m_orderlistPositionlistSetting->heightSplitView = splitHeight();
    loadHeightFromSetting();
}

void PositionAndOrderListCtr::saveLocalSetting()
{
    if (!isLoaded())
        return;
    const std::shared_ptr<OrderListCtrlSetting> current = m_orderlistPositionlistSetting;
    const double keptHeight = current ? current->heightSplitView : -1;
    const double keptRatio = current ? current->heightRatio : -1;
    // Decided before the flag and the setting change below, as both feed into the test.
    const bool accepted = acceptSaveHeightSetting(current);
    if (!current)
        m_acceptCreateAndSaveHeightSetting = true;
    m_orderSetting = m_orderList->saveLocalSettingInfo();
    m_positionSetting = m_positionList->getLocalSetting();
    auto next = OrderListCtrlSetting::initPositionList(m_positionSetting, m_orderSetting);
    if (accepted) {
        const bool isDefault = isSavedFromDefaultSetting();
        // Both values become -1 for a default place, so the next loadSetting leaves the divider to
        // the layout.
        next->heightSplitView = isDefault ? -1 : m_heightSplitView;
        next->heightRatio = isDefault ? -1 : m_heightRatio;
    } else {
        // A saved place that never met its height is carried over unchanged, so closing the screen
        // at another size does not lose it.
        next->heightSplitView = keptHeight;
        next->heightRatio = keptRatio;
    }
    m_orderlistPositionlistSetting = next;
    setLocalSetting(next);
}

// ---------------------------------------------------------------- printing and tooltips

QImage PositionAndOrderListCtr::printImage() const
{
    const QImage position = m_positionList->getCaptureImage();
    const QImage order = m_orderList->getCaptureImage();
    const QStringList positionCaptions{
        screenTitle(),
        platform::format(QStringLiteral("%@    %@"), m_positionList->controls().currencyPairPopUpButton->currentText(),
                         m_positionList->controls().sellBuyPopUpButton->currentText())};
    const QStringList orderCaptions{localizedString(QStringLiteral("PLS_Print_OrderListCaption"))};
    const QFont font = UiSettings::appFontWithSize(menuFontPointSize() > 0 ? menuFontPointSize() : 12);
    const QFontMetricsF metrics(font);
    double captions = 0;
    captions = double(positionCaptions.size() + orderCaptions.size()) * (metrics.height() + 10);
    // Sizes in device-independent units: a capture 800 pixels wide with a pixel ratio of 2 takes
    // 400 here.
    const QSizeF ps = position.deviceIndependentSize();
    const QSizeF os = order.deviceIndependentSize();
    const int width = int(std::ceil(std::max(ps.width(), os.width()) + 2));
    // Allows twice the captions' height, more than the three lines and the gap between the tables
    // use; the rest stays white above the title.
    const int height = int(std::ceil(ps.height() + os.height() + 4 + 2 * captions));
    // Two empty captures give a width of exactly 2, the frame alone. The null image then tells
    // clickGearMenuItem1 to print nothing.
    if (width <= 2 || height <= 4)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    // Drawn from the bottom up: the order table, its caption, the position
    // table, its two captions (the title on top).
    const auto flip = [height](double y, double h) { return height - y - h; };
    painter.drawRect(QRectF(0.5, flip(0.5, os.height() + 1), os.width() + 1, os.height() + 1));
    // For example, with height 448 and an order table 200 high, flip(1, 200) is 247, so the table
    // ends at 447, one unit above the bottom edge.
    painter.drawImage(QRectF(1, flip(1, os.height()), os.width(), os.height()), order);
    double y = os.height() + 2;
    for (auto it = orderCaptions.crbegin(); it != orderCaptions.crend(); ++it) {
        y += 10;
        // drawText takes the baseline, so the descent is subtracted to keep the line's lower edge
        // at y.
        painter.drawText(QPointF(5, flip(y, 0) - metrics.descent()), *it);
        y += metrics.height();
    }
    y += 10;
    painter.drawRect(QRectF(0.5, flip(y + 0.5, ps.height() + 1), ps.width() + 1, ps.height() + 1));
    y += 1;
    painter.drawImage(QRectF(1, flip(y, ps.height()), ps.width(), ps.height()), position);
    y += ps.height() + 1;
    // Goes through the captions backwards because y climbs: the last is drawn nearest the table
    // and the title ends on top.
    for (auto it = positionCaptions.crbegin(); it != positionCaptions.crend(); ++it) {
        y += 10;
        painter.drawText(QPointF(5, flip(y, 0) - metrics.descent()), *it);
        y += metrics.height();
    }
    painter.end();
    return image;
}

void PositionAndOrderListCtr::clickGearMenuItem1()
{
    const QImage image = printImage();
    if (!image.isNull())
        printImageOnA4(image, screenTitle());
}

void PositionAndOrderListCtr::changeTooltip()
{
    const bool on = TooltipSetting::isShowTooltip();
    m_gearMenuItem1->setToolTip(on ? localizedString(QStringLiteral("PLS_Print_Menu_Tooltip")) : QString());
}
