// The pane stack: the price pane in the upper split view, the technical
// panes of the slots with a type in the lower split view (slot order, top
// first), their heights kept as fractions of their split views, re-applied
// when the window is resized and recorded when the user drags a divider.
#include "chart/container/ChartPaneStack.h"

#include <QPointer>
#include <cmath>
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainer_p.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ChartOrderData.h"
#include "chartmodel/drawn/ChartPositionData.h"
#include "core/Notifications.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/widgets/CVNSplitView.h"

namespace {

// Halves go away from zero (2.5 gives 3, -2.5 gives -3). A NaN becomes 0, because the results are
// converted to int for the split views and converting a NaN is undefined.
double roundHalfAway(double x)
{
    return std::isnan(x) ? 0 : std::round(x);
}
// A split view with no usable height would divide by zero. The share is then 0, so no infinity or
// NaN gets into the fractions written to the settings.
double quotient(double a, double b)
{
    const double q = a / b;
    return std::isfinite(q) ? q : 0;
}

// Saved fractions fitted to the panes shown: missing or unusable entries
// take the share of an equal layout and the whole is scaled to 1; entries
// beyond the panes are never read.
QList<double> completedFractions(const std::optional<QList<double>> &saved, int count, const QList<double> &defaults)
{
    QList<double> out;
    for (int i = 0; i < count; ++i) {
        // -1 stands for an entry that isn't there, so the next test treats it like a negative or
        // non-finite one.
        double value = saved && i < saved->size() ? saved->at(i) : -1;
        if (!std::isfinite(value) || value < 0)
            value = i < defaults.size() ? defaults.at(i) : 1.0 / count;
        out.append(value);
    }
    // Scaling only happens when entries had to be added: a saved list with an entry for each pane
    // is used as it stands, whatever its sum. Example: {0.6} for three panes without defaults
    // becomes 0.6, 0.333, 0.333 with the sum 1.267, and is scaled to about 0.474, 0.263, 0.263.
    double sum = 0;
    for (double v : out)
        sum += v;
    if (sum > 0 && std::abs(sum - 1) > 1e-9 && (!saved || saved->size() < count))
        for (double &v : out)
            v /= sum;
    return out;
}

} // namespace

// Nothing is created here. The split views and the price pane are made by build, which must run
// before the methods that lay out or list panes, since those use them without a test.
ChartPaneStack::ChartPaneStack(ChartViewContainer &container, std::shared_ptr<ChartLoadState> load, bool printing)
    : m_container(container),
      m_load(std::move(load)),
      m_printing(printing)
{
}

// The observers are registered under this object's address, so they have to leave the notification
// center before the address becomes invalid.
ChartPaneStack::~ChartPaneStack()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Both split views report to the same handler, which tells them apart by its argument. The lower
// one starts as a hidden child of the container; it joins the upper one when technical panes are
// stacked. Throughout the class, its parent being m_splitter, or m_splitter having two entries,
// means that the lower stack is part of the layout.
void ChartPaneStack::build(int W, int H)
{
    m_splitter = new CVNSplitView(&m_container);
    m_splitter->setGeometry(0, 0, W, std::max(0, H - 30));
    connect(m_splitter, &CVNSplitView::subviewsResized, this, &ChartPaneStack::splitViewDidResizeSubviews);

    m_chart = new ChartView(QRectF(0, 0, 400, 0), ChartViewData::PricePane, m_load->synchronizedCandleArr, m_splitter);
    m_splitter->addWidget(m_chart);
    m_chart->setDelegate(&m_container);
    // The loads work on the pane's data object rather than on the widget, so the price pane's data
    // is handed to the load state as soon as the pane exists.
    m_load->price = m_chart->data();
    m_chart->updateCommentShapes();
    m_chart->updatePositionData();
    m_chart->updateOrderData();

    m_splitter2 = new CVNSplitView(&m_container);
    m_splitter2->setGeometry(0, 0, W, int(H * 0.5));
    m_splitter2->hide();
    connect(m_splitter2, &CVNSplitView::subviewsResized, this, &ChartPaneStack::splitViewDidResizeSubviews);
}

// The price pane's update method is passed as a member pointer, so one lambda serves all five
// notifications. The pane is looked up when the notification arrives, hence build has to come
// first.
void ChartPaneStack::observeMarkers()
{
    auto &center = platform::NotificationCenter::defaultCenter();
    const auto observe = [this, &center](const QString &name, void (ChartView::*update)()) {
        QPointer<ChartPaneStack> self(this);
        center.addObserver(this, name, [self, update](const platform::Notification &) {
            if (platform::isMainThread()) {
                if (self)
                    (self->m_chart->*update)();
                return;
            }
            // Panes are widgets and may only be touched on the GUI thread, so a notification
            // posted from another thread is passed on to it. The pointer is tested again when the
            // function runs there, because the stack may have been destroyed in the meantime.
            platform::runOnMain(self.data(), [self, update] {
                if (self)
                    (self->m_chart->*update)();
            });
        });
    };
    observe(kCommentUpdatedNotification, &ChartView::updateCommentShapes);
    observe(kAlertUpdatedNotification, &ChartView::updateAlertShapes);
    observe(kAlertFiredNotification, &ChartView::updateAlertShapes);
    observe(BROADCAST_NOTIFICATION_POSITION_UPDATED, &ChartView::updatePositionData);
    observe(BROADCAST_NOTIFICATION_ORDER_UPDATED, &ChartView::updateOrderData);
}

// ---- The panes -----------------------------------------------------------------------

ChartView *ChartPaneStack::techChart(int slot) const
{
    // Slots count from 1 to 8, the array from 0. An empty slot and a slot number out of range both
    // give null.
    return slot >= 1 && slot <= 8 ? m_techCharts[slot - 1] : nullptr;
}

int ChartPaneStack::techType(int slot) const
{
    // 0 means that the slot shows nothing; a slot number out of range reads the same way.
    return slot >= 1 && slot <= 8 ? m_techTypes[slot - 1] : 0;
}

void ChartPaneStack::setTechTypeOfSlot(int slot, int type)
{
    // Only the type is noted. The slot's pane, the pane count and the layout don't change until
    // createIfNotExistChart and drawChart have done their part.
    if (slot >= 1 && slot <= 8)
        m_techTypes[slot - 1] = type;
}

// The test of pane keeps a null argument from matching an empty slot. Null, the price pane and
// foreign panes give 0, which no slot has.
int ChartPaneStack::slotOf(const ChartView *pane) const
{
    for (int slot = 1; slot <= 8; ++slot)
        if (pane && m_techCharts[slot - 1] == pane)
            return slot;
    return 0;
}

// Takes the pane out of the list only; the slot table m_techCharts still points to it, so
// techChart and allTechPanes go on returning it.
void ChartPaneStack::removeFromTechChartArrayObject(ChartView *pane)
{
    QList<ChartView *> list = m_techChartArr;
    list.removeAll(pane);
    m_techChartArr = list;
}

// Goes by slot and includes panes that are hidden or have type 0, unlike stackedTechCharts, which
// goes by what is in the lower split view.
QList<ChartView *> ChartPaneStack::allTechPanes() const
{
    QList<ChartView *> panes;
    for (ChartView *pane : m_techCharts)
        if (pane)
            panes.append(pane);
    return panes;
}

// The order is that of the split view, top first. Panes are still listed after hideLower, since it
// takes out the lower split view with its panes left inside.
QList<ChartView *> ChartPaneStack::stackedTechCharts() const
{
    QList<ChartView *> panes;
    for (int i = 0; i < m_splitter2->count(); ++i)
        if (auto *pane = qobject_cast<ChartView *>(m_splitter2->widget(i)))
            panes.append(pane);
    return panes;
}

QList<ChartView *> ChartPaneStack::shownPanes() const
{
    QList<ChartView *> panes = stackedTechCharts();
    panes.prepend(m_chart);
    return panes;
}

// A slot that has a pane is left untouched, even if the type differs. The new pane is a hidden
// child of the container until a layout method puts it into the lower split view, and that happens
// only if the slot's entry in m_techTypes, which isn't set here, is not 0.
void ChartPaneStack::createIfNotExistChart(int slot, int type, bool isInfoHidden)
{
    if (slot < 1 || slot > 8 || m_techCharts[slot - 1])
        return;
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    auto *pane =
        new ChartView(QRectF(0, 0, 400, 0), ChartViewData::TechnicalPane, m_load->synchronizedCandleArr, &m_container);
    pane->hide();
    pane->setDelegate(&m_container);
    // Without settings, or with a margin of 0 or less in them, the right margin is 63.
    pane->setMarginRight(settings ? (settings->marginRight > 0 ? settings->marginRight : 63) : 63);
    pane->setCode(m_container.code());
    pane->setCrosslineEnable(settings && settings->crosslineEnable);
    pane->setIsInfoHidden(isInfoHidden);
    pane->setTechType(type);
    m_techCharts[slot - 1] = pane;
    QList<ChartView *> list = m_techChartArr;
    list.append(pane);
    m_techChartArr = list;
}

void ChartPaneStack::addPaneToLoad()
{
    // The loads recompute the panes of the lower split view. A pane that
    // joins takes the chart's window of bars at once (a load under way sets
    // it again only where it moves), and the bars when they came already,
    // so that the next recomputation (a print copy's page, a scroll) finds
    // them.
    platform::Locker l(*m_load->synchronizedCandleArr);
    // The old list tells which panes are joining. The new one is rebuilt in stack order, so panes
    // that left the stack drop out of the loads, and panes that stayed are kept without being
    // recalculated.
    const QList<std::shared_ptr<ChartViewData>> before = m_load->technical;
    m_load->technical.clear();
    for (ChartView *shown : stackedTechCharts()) {
        const std::shared_ptr<ChartViewData> &v = shown->data();
        if (!before.contains(v)) {
            v->bars().setUnitStart(m_load->unitStart);
            v->bars().setUnitCount(m_load->unitCount);
        }
        // validDataCount above 0 means the bars have come. Otherwise the joining pane has only its
        // window set here and gets no recalculation yet.
        if (!before.contains(v) && m_load->validDataCount > 0) {
            v->bars().setCandleArr(m_load->candleArr);
            v->bars().setValidDataCount(m_load->validDataCount);
            v->recalc();
        }
        m_load->technical.append(v);
    }
}

// Technical panes are matched by their position in the stack, not by slot, and the shorter stack
// sets the limit. They are skipped while the lower stack is out of the layout.
void ChartPaneStack::syncInfoIsHidden(const ChartPaneStack &other)
{
    if (m_splitter->count() >= 1)
        m_chart->setIsInfoHidden(other.chart()->isInfoHidden());
    if (m_splitter->count() == 2) {
        const QList<ChartView *> mine = stackedTechCharts();
        const QList<ChartView *> theirs = other.stackedTechCharts();
        for (qsizetype i = 0; i < mine.size() && i < theirs.size(); ++i)
            mine[i]->setIsInfoHidden(theirs[i]->isInfoHidden());
    }
}

void ChartPaneStack::setAntialiasingAllowed(bool allowed)
{
    m_chart->setAntialiasingAllowed(allowed);
    for (ChartView *pane : allTechPanes())
        pane->setAntialiasingAllowed(allowed);
}

// ---- The layout ----------------------------------------------------------------------

void ChartPaneStack::layoutFromNewSettings()
{
    // A height of -1 makes splitViewDidResizeSubviews ignore that split view, so resizes before
    // the new layout can't overwrite the new settings' fractions. Clearing the flag lets drawChart
    // apply the saved layout once more.
    m_isLoadedFromSetting = false;
    m_splitter2height = m_splitterheight = -1;
}

bool ChartPaneStack::savedLayoutWaits() const
{
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    return !m_isLoadedFromSetting && settings && settings->percentArray();
}

// Only the lower height is rounded and the upper one takes the rest, so both fill the space
// exactly. With nothing saved, a height of 601 and a divider of 1, A is 600, the lower part 120
// and the upper 480.
void ChartPaneStack::applyPercentArrayToUpper()
{
    const double t1 = m_splitter->dividerThickness();
    const QList<double> fractions = completedFractions(m_percentArray, 2, {0.8, 0.2});
    const double A = m_splitter->height() - t1;
    const double lower = roundHalfAway(fractions.at(1) * A);
    const double upper = A - lower;
    m_splitter->setSizes({int(upper), int(lower)});
    m_backupHeightArray = {upper, lower};
}

// Turns m_percentArray2 into pane heights; a missing entry counts as an equal share. The heights
// are kept as the backup too. growForLast is set for a saved layout, where the lower split view
// may still change its own height, and not for a plain resize, where the height is given.
void ChartPaneStack::layoutLowerFromFractions(bool growForLast)
{
    const QList<ChartView *> panes = stackedTechCharts();
    const int n = int(panes.size());
    if (n == 0)
        return;
    const double t2 = m_splitter2->dividerThickness();
    const QList<double> fractions = completedFractions(m_percentArray2, n, {});
    const double A = m_splitter2->height() - (n - 1) * t2;
    double used = 0;
    QList<int> heights;
    m_backupHeightArray2.clear();
    for (int i = 0; i < n; ++i) {
        double h = roundHalfAway(fractions.at(i) * A);
        // A pane before the last is cut to the space left when the fractions add up to more than
        // the height; panes between it and the last then get 0.
        if (i + 1 < n) {
            if (used + h > A) {
                h = A - used;
                used = A;
            } else {
                used += h;
            }
        } else if (h != A - used && growForLast && m_splitter->count() == 2) {
            // The lower split view gains the difference at its top.
            const double grow = h - (A - used);
            // Rounding can make the last pane miss the space left. Two panes of 0.5 in 101 points
            // both round to 51, but only 50 are left, so grow is 1: the price pane gives up one
            // point and the lower split view gains it. A negative grow moves points the other way.
            QList<int> upper = m_splitter->sizes();
            upper[0] = int(upper[0] - grow);
            upper[1] = int(upper[1] + grow);
            m_splitter->setSizes(upper);
        }
        heights.append(int(h));
        m_backupHeightArray2.append(h);
    }
    m_splitter2->setSizes(heights);
}

// The stack of a saved layout: the panes of the slots with a type in the
// lower split view, then the fractions applied (the lower split view laid
// out first, so that the upper one sizes it with its panes in it).
void ChartPaneStack::stackFromSavedFractions()
{
    // The settings are used without a test: callers must have checked that they exist and hold a
    // percentArray.
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    m_percentArray = settings->percentArray();
    m_percentArray2 = settings->percentArray2();
    const int n = m_numberOfTechChart;
    if (n > 0 || m_printing) {
        m_numberOfTechChartOld = n;
        // All panes are taken out first, so that adding them again below gives slot order whatever
        // order they had.
        for (ChartView *pane : m_techChartArr) {
            pane->hide();
            pane->setParent(&m_container);
        }
        if (m_splitter2->parent() != m_splitter)
            m_splitter->addWidget(m_splitter2);
        m_splitter2->show();
        if (m_splitter->count() > 1) {
            // -2 equals no real height, so unlike -1 it makes the next resize re-apply the
            // fractions instead of being ignored or taken for a divider drag.
            m_splitterheight = -2;
            m_backupHeightArray.clear();
        }
        for (int slot = 1; slot <= 8; ++slot) {
            ChartView *pane = m_techCharts[slot - 1];
            if (pane && m_techTypes[slot - 1] != 0) {
                m_splitter2->addWidget(pane);
                pane->show();
            }
        }
        // The lower split view needs its real place and height before the fractions are applied,
        // as the code below reads that height.
        settleSplitters();
        applyPercentArrayToUpper();
    }
    addPaneToLoad();
    m_splitter2height = -2;
    m_backupHeightArray2.clear();
    // If the height doesn't even cover the dividers, m_splitter2height stays -2 and the first
    // resize that gives enough room does this layout.
    if (m_splitter2->height() >= (n - 1) * m_splitter2->dividerThickness()) {
        // Noted before the layout so that the handler called below sees an unchanged height and
        // records the fractions from the sizes really reached.
        m_splitter2height = m_splitter2->height();
        layoutLowerFromFractions(true);
        // As the split view tells of the subviews it has just sized.
        splitViewDidResizeSubviews(m_splitter2);
    }
}

// A split view lays out what was added or shown in it at its next layout
// request; a nested one that was empty has no height to give until then.
// Laid out now, their sizes are the ones just set.
void ChartPaneStack::settleSplitters()
{
    m_splitter2->refresh();
    m_splitter->refresh();
}

// Picks one of four ways: the price pane alone, a saved layout not yet applied, a restack when the
// number of panes changed, or the same number shown again. The last two end by recording the
// resulting fractions.
void ChartPaneStack::drawChart()
{
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    if (!settings)
        return;
    if (settings->isHiddenAllTechnicalChart) {
        drawPrimaryChart();
        return;
    }
    const int n = m_numberOfTechChart;
    if (savedLayoutWaits()) {
        // The panes that join the stack get the bars there are
        // (addPaneToLoad): the bars are loaded again only when they are not
        // the chart's series (nor a load under way that fetches it).
        m_isLoadedFromSetting = true;
        stackFromSavedFractions();
        m_container.loading().startThreadUnlessLoaded();
        return;
    }

    // A print copy restacks even when the count is unchanged.
    if (n != m_numberOfTechChartOld || m_printing) {
        restackLower(n);
    } else if (!reshowLower(n)) {
        // No pane is shown, so there are no fractions to record; only the load list is brought up
        // to date.
        addPaneToLoad();
        return;
    }
    addPaneToLoad();
    recordFractions();
}

// A new number of technical panes (or a print): the lower stack gets each
// pane's last height (a new pane a fifth of the chart), or equal shares
// where the price pane would keep less than a fifth.
void ChartPaneStack::restackLower(int n)
{
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    const double t1 = m_splitter->dividerThickness();
    const double t2 = m_splitter2->dividerThickness();
    // Equal shares serve as a list of the right length while panes are moved about; the shares of
    // the real sizes replace them at the end. With no pane left, the settings lose their list as
    // well.
    if (n < 1)
        m_percentArray2.reset();
    else
        m_percentArray2 = QList<double>(n, 1.0 / n);
    settings->setPercentArray2(m_percentArray2);
    double kept = 0;
    int keptCount = 0;
    QList<ChartView *> wasInLower;
    for (int slot = 1; slot <= 8; ++slot) {
        ChartView *pane = m_techCharts[slot - 1];
        if (!pane || pane->parent() != m_splitter2)
            continue;
        // Every pane in the lower split view is noted, but only those that still have a type count
        // as kept.
        wasInLower.append(pane);
        const int index = m_splitter2->indexOf(pane);
        const double h = index >= 0 ? m_splitter2->sizes().value(index) : 0;
        if (m_techTypes[slot - 1] != 0) {
            kept += h;
            ++keptCount;
        }
    }
    // Read before any pane is taken out, because removing one shifts the indexes and sizes of the
    // others.
    QList<double> lastHeights;
    for (ChartView *pane : wasInLower) {
        const int index = m_splitter2->indexOf(pane);
        lastHeights.append(index >= 0 ? m_splitter2->sizes().value(index) : 0);
    }
    for (ChartView *pane : wasInLower) {
        pane->hide();
        pane->setParent(&m_container);
    }
    if (n >= 1 && m_splitter2->parent() != m_splitter) {
        m_splitter->addWidget(m_splitter2);
        m_splitter2->show();
    }
    const double S = m_splitter->height();
    bool equal = false;
    double H2 = 0;
    if (n < 1) {
        m_splitter2->hide();
        m_splitter2->setParent(&m_container);
        m_splitter->adjustSubviews();
    } else {
        // q is the share of the height the kept panes need, f what remains for the price pane once
        // each new pane takes 0.2. With S 600, dividers of 1, one kept pane of 119 and one new: q
        // is 0.2, f is 0.6, the price pane gets 360 and H2 is 239. Five new panes would leave f at
        // 0, so the price pane is held at 120, H2 is 479 and each pane gets (479 - 4) / 5 = 95.
        const double q = m_numberOfTechChartOld != 0 ? (kept + keptCount * t2) / S : 0;
        const double f = 1 - ((n - keptCount) * 0.2 + q);
        equal = f < 0.2;
        double upper = roundHalfAway(S * std::max(f, 0.2));
        H2 = S - upper - t1;
        // Shifts a few points between the two parts so that the panes' space divides evenly by n,
        // going to the nearer multiple. For four panes, 101 points leave 1 and shrink to 100; 102
        // leave 2 and grow to 104.
        const int r = int(H2 - (n - 1) * t2) % n;
        if (r != 0) {
            if (double(r) / n < 0.5) {
                upper += r;
                H2 -= r;
            } else {
                upper -= n - r;
                H2 += n - r;
            }
        }
        m_splitter->setSizes({int(upper), int(H2)});
    }
    QList<int> heights;
    // The height of a new pane: a fifth of the chart less a divider, 119 for a height of 600 and a
    // divider of 1.
    const double h = roundHalfAway(0.2 * S - t1);
    for (int slot = 1; slot <= 8; ++slot) {
        ChartView *pane = m_techCharts[slot - 1];
        if (!pane || m_techTypes[slot - 1] == 0)
            continue;
        m_splitter2->addWidget(pane);
        pane->show();
        const qsizetype before = wasInLower.indexOf(pane);
        const double old = before >= 0 ? lastHeights.value(before) : 0;
        if (equal)
            heights.append(int((H2 - (n - 1) * t2) / n));
        else
            heights.append(int(before < 0 ? h : old));
    }
    if (n >= 1) {
        // Settled at once, because the shares below are taken from the sizes the split view
        // reports.
        m_splitter2->setSizes(heights);
        settleSplitters();
    }
    // Dividing by the sum of the panes, not by the split view's height, leaves the dividers out,
    // so the shares add up to 1.
    double sum = 0;
    for (int v : m_splitter2->sizes())
        sum += v;
    if (n >= 1) {
        QList<double> shares;
        for (int v : m_splitter2->sizes())
            shares.append(quotient(v, sum));
        m_percentArray2 = shares;
        settings->setPercentArray2(m_percentArray2);
    }
    // From now on drawChart takes the same count as unchanged and goes to reshowLower.
    m_numberOfTechChartOld = n;
}

// The same number of panes: the shown panes in slot order with the heights
// the lower stack had; false when no pane is shown.
bool ChartPaneStack::reshowLower(int n)
{
    const double t1 = m_splitter->dividerThickness();
    if (n == 0)
        return false;
    QList<ChartView *> shown;
    for (int slot = 1; slot <= 8; ++slot)
        if (m_techCharts[slot - 1] && m_techTypes[slot - 1] != 0)
            shown.append(m_techCharts[slot - 1]);
    if (shown.isEmpty())
        return false;
    // The lower stack was taken out by hideLower. It comes back with the share drawPrimaryChart
    // noted: for a height of 500, a rate of 0.3 and a divider of 1, the lower part gets 150 and
    // the price pane 349.
    if (m_splitter->count() == 1) {
        const int height = int(m_splitter->height() * m_splitter2Rate);
        m_splitter2Rate = 0;
        m_splitter->addWidget(m_splitter2);
        m_splitter2->show();
        m_splitter->setSizes({m_splitter->height() - height - int(t1), height});
    }
    // Read after the lower split view is back and before its panes are taken out, while the sizes
    // still describe the old stack.
    const QList<int> slotsNow = m_splitter2->sizes();
    for (ChartView *pane : m_techCharts) {
        if (pane && pane->parent() == m_splitter2) {
            pane->hide();
            pane->setParent(&m_container);
        }
    }
    QList<int> heights;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        m_splitter2->addWidget(shown[i]);
        shown[i]->show();
        // Heights go by position, not by pane: a pane that replaces another takes over the height
        // at that place. Places beyond the old stack repeat the last height, or get 100 if there
        // was none.
        heights.append(i < slotsNow.size() ? slotsNow[i] : (slotsNow.isEmpty() ? 100 : slotsNow.last()));
    }
    m_splitter2->setSizes(heights);
    return true;
}

// Notes heights as well as fractions. The handler compares later heights with these to tell a
// divider drag from a window resize, so this has to follow each layout made by drawChart. The
// settings must exist.
void ChartPaneStack::recordFractions()
{
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    const double t1 = m_splitter->dividerThickness();
    if (m_splitter->count() < 2) {
        m_percentArray.reset();
        settings->setPercentArray(std::nullopt);
    } else {
        QList<double> fractions;
        m_splitterheight = m_splitter->height();
        m_backupHeightArray.clear();
        const QList<int> sizes = m_splitter->sizes();
        // First recording after the price pane was shown alone: the lower part keeps its height
        // and the price pane gets all the rest. The value 2 keeps this from running again until
        // drawPrimaryChart sets 1.
        if (m_allHideType == 1) {
            m_allHideType = 2;
            const double A = m_splitterheight - t1;
            const double lower = sizes.value(1);
            m_splitter->setSizes({int(A - lower), int(lower)});
            m_backupHeightArray = {A - lower, lower};
            fractions = {quotient(A - lower, A), quotient(lower, A)};
        } else {
            for (int h : sizes) {
                m_backupHeightArray.append(h);
                fractions.append(quotient(h, m_splitterheight - t1));
            }
        }
        m_percentArray = fractions;
        settings->setPercentArray(fractions);
    }
    m_splitter2height = m_splitter2->height();
    m_backupHeightArray2.clear();
    for (int h : m_splitter2->sizes())
        m_backupHeightArray2.append(h);
}

// The lower part's share must be read before hideLower changes the layout; reshowLower needs it to
// bring the stack back at the same proportion.
void ChartPaneStack::drawPrimaryChart()
{
    m_allHideType = 1;
    m_splitter2Rate = quotient(m_splitter2->height(), m_splitter->height());
    hideLower();
}

// The panes stay inside the lower split view, so addPaneToLoad still finds them and the loads go
// on computing them while they are out of sight.
void ChartPaneStack::hideLower()
{
    if (m_splitter2->parent() == m_splitter) {
        m_splitter2->hide();
        m_splitter2->setParent(&m_container);
    }
    m_splitter->adjustSubviews();
    addPaneToLoad();
}

// Unlike drawChart it starts no load and leaves m_isLoadedFromSetting alone. Without saved
// fractions the layout stays as it is.
void ChartPaneStack::drawChartToPrint()
{
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    if (!settings)
        return;
    if (settings->isHiddenAllTechnicalChart)
        hideLower();
    else if (settings->percentArray())
        stackFromSavedFractions();
}

// A dragged divider gives one part what the other loses, while a window resize doesn't move
// neighbours in opposite directions. Against a backup of {480, 120}, sizes of {450, 150} count as
// a drag and {500, 125} do not.
bool ChartPaneStack::isManualResizeSplit() const
{
    if (m_backupHeightArray.size() < 2 || m_splitter->count() == 1)
        return false;
    const QList<int> sizes = m_splitter->sizes();
    for (qsizetype i = 0; i + 1 < sizes.size() && i + 1 < m_backupHeightArray.size(); ++i) {
        const bool upGrew = sizes[i] > m_backupHeightArray[i], downShrank = sizes[i + 1] < m_backupHeightArray[i + 1];
        const bool upShrank = sizes[i]<m_backupHeightArray[i], downGrew = sizes[i + 1]> m_backupHeightArray[i + 1];
        if ((upGrew && downShrank) || (upShrank && downGrew))
            return true;
    }
    return false;
}

// An unchanged height means a divider moved, so the fractions are recorded from the sizes; a
// changed height means the split view was resized, so the fractions are applied to the new height.
// Height -1 means that no layout has been made yet.
void ChartPaneStack::splitViewDidResizeSubviews(CVNSplitView *splitView)
{
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    if (!settings)
        return;
    const int n = int(stackedTechCharts().size());
    const double t1 = m_splitter->dividerThickness();
    const double t2 = m_splitter2->dividerThickness();
    if (splitView == m_splitter2) {
        if (m_splitter2height == -1)
            return;
        const double h = m_splitter2->height();
        const double A = h - (n - 1) * t2;
        if (h == m_splitter2height) {
            QList<double> fractions;
            for (int v : m_splitter2->sizes())
                fractions.append(quotient(v, A));
            m_percentArray2 = fractions;
            settings->setPercentArray2(fractions);
        } else if (h >= (n - 1) * t2) {
            // Set before the layout, so that a resize reported for the sizes set there finds the
            // height unchanged and doesn't start another layout.
            m_splitter2height = h;
            layoutLowerFromFractions(false);
        } else {
            // Too low even for the dividers: the backup heights go to 0 but the fractions are
            // kept, so the proportions return once there is room.
            for (double &v : m_backupHeightArray2)
                v = 0;
        }
    } else if (splitView == m_splitter && m_splitter->count() >= 2) {
        if (m_splitterheight == -1)
            return;
        const double h = m_splitter->height();
        const double A = h - t1;
        if (h == m_splitterheight) {
            // The same height with no opposite movement leaves the saved fractions as they are, so
            // rounding differences don't creep into them.
            if (isManualResizeSplit()) {
                const QList<int> sizes = m_splitter->sizes();
                m_percentArray = QList<double>{quotient(sizes.value(0), A), quotient(sizes.value(1), A)};
                settings->setPercentArray(m_percentArray);
            }
        } else if (h >= t1) {
            m_splitterheight = h;
            applyPercentArrayToUpper();
        } else {
            for (double &v : m_backupHeightArray)
                v = 0;
        }
    }
    // Also reached after a change of the upper split view. Panes squeezed to 0 are left out, and
    // the list is then shorter than n, so the settings keep their earlier shares instead of losing
    // a pane's.
    QList<double> shares;
    const double lower = m_splitter2->height() - (n - 1) * t2;
    for (int v : m_splitter2->sizes())
        if (v != 0)
            shares.append(quotient(v, lower));
    if (n > 0 && shares.size() == n)
        settings->setPercentArray2(shares);
}
