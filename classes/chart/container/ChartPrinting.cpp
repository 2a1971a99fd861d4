#include "chart/container/ChartPrinting.h"

#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <utility>
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "core/LocalizedText.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/CsvExportPanel.h"
#include "ui/kit/ListPrinter.h"

namespace ChartPrinting {

namespace {

// How long the print copy's first load is awaited (negative: until a test
// reaches the limit).
constexpr int kFirstLoadLimitMs = 30000;
int g_firstLoadLimitMs = kFirstLoadLimitMs;
// The limits of the copies waiting now (GUI thread).
QList<QPointer<QTimer>> g_waitingLimits;

void setShowUpFill(ChartSettings &settings, bool show)
{
    if (auto primary = settings.primarySettings())
        primary->showUpFill = show;
    for (int slot = 1; slot <= 4; ++slot)
        if (auto heiken = settings.heikenSettingsForSlot(slot))
            heiken->showUpFill = show;
}

void printCopy(ChartViewContainer *copy, int unitStart, const QString &jobName, const std::function<void(bool)> &done)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(30, 30, 30, 35), QPageLayout::Point);
    const bool printed = printWithPanel(printer, [copy, unitStart](QPrinter &target) {
        if (isGrayscaleMode(target)) {
            if (auto general = copy->settings()->generalSettings())
                general->bgColor = QColor::fromRgbF(1, 1, 1, 1);
        } else {
            setShowUpFill(*copy->settings(), true);
            copy->setChangeColorWhenPrint(false);
        }
        copy->range().setUnitStart(unitStart);
        copy->redraw();
        const bool landscape = target.pageLayout().orientation() == QPageLayout::Landscape;
        copy->resize(landscape ? 800 : 500, landscape ? 500 : 700);
        // The value bar with today's values as they are now: a resize to the
        // size the copy has lays nothing out, and the values came after the
        // copy was first laid out.
        copy->layoutValueBar();
        const QRectF page = target.pageLayout().paintRectPixels(target.resolution());
        QPainter painter;
        if (!painter.begin(&target))
            return;
        const double factor = std::min(page.width() / copy->width(), page.height() / copy->height());
        painter.scale(factor, factor);
        copy->renderForPrint(painter);
        painter.end();
    });
    copy->deleteLater();
    if (done)
        done(printed);
}

} // namespace

bool isGrayscaleMode(const QPrinter &printer)
{
    return printer.colorMode() == QPrinter::GrayScale;
}

void openPrintDlg(ChartViewContainer &shown, const QString &jobName, std::function<void(bool)> done)
{
    auto settings = shown.settings() ? shown.settings()->copyWithZone() : ChartSettings::initDefautValueWithBlackBG();
    auto *copy = new ChartViewContainer(QRectF(0, 0, 800, 500), settings, true);
    copy->setAttribute(Qt::WA_DontShowOnScreen);
    copy->show();
    copy->copyTrendLineData(shown.getTrendLineDdata());
    setShowUpFill(*settings, false);
    copy->range().setUnitCount(shown.range().unitCount());
    copy->setCrosslineEnabled(false, false);
    // Today's values on the copy's value bar, as on the screen's.
    copy->loading().updateOHLCData();
    copy->drawChartToPrint();
    copy->stack().syncInfoIsHidden(shown.stack());
    const int unitStart = shown.range().unitStart();
    if (copy->firstLoaded()) {
        printCopy(copy, unitStart, jobName, done);
        return;
    }
    // The first load of the copy is awaited without blocking: the print panel
    // opens when it ends, and a load that has not ended after the limit drops
    // the copy and tells the user (the print panel does not open).
    auto *limit = new QTimer(copy);
    limit->setSingleShot(true);
    QObject::connect(
        &copy->loading(), &ChartContainerLoading::firstLoadFinished, copy,
        [copy, limit, unitStart, jobName, done] {
            limit->stop();
            g_waitingLimits.removeAll(limit);
            QTimer::singleShot(0, copy,
                               [copy, unitStart, jobName, done] { printCopy(copy, unitStart, jobName, done); });
        },
        Qt::SingleShotConnection);
    QObject::connect(limit, &QTimer::timeout, copy, [copy, limit, done] {
        g_waitingLimits.removeAll(limit);
        QObject::disconnect(&copy->loading(), &ChartContainerLoading::firstLoadFinished, nullptr, nullptr);
        copy->stopThread();
        copy->deleteLater();
        AlertDlgCtrl alert(localizedString(QStringLiteral("CMW_PRINT_MENU")),
                           localizedString(QStringLiteral("CMW_PRINT_LOAD_FAILED")));
        alert.showAlertWindow(nullptr);
        if (done)
            done(false);
    });
    g_waitingLimits.removeAll(nullptr);
    g_waitingLimits.append(limit);
    if (g_firstLoadLimitMs >= 0)
        limit->start(g_firstLoadLimitMs);
}

void setFirstLoadLimitForTesting(int milliseconds)
{
    g_firstLoadLimitMs = milliseconds != 0 ? milliseconds : kFirstLoadLimitMs;
}

void reachFirstLoadLimitsForTesting()
{
    for (const QPointer<QTimer> &limit : std::exchange(g_waitingLimits, {}))
        if (limit)
            limit->start(0);
}

std::optional<QString> openCSVDlg(ChartViewContainer &shown, QWidget *parent)
{
    // The lists' export panel: in the user's documents folder, an empty name.
    const std::optional<csvexport::SaveTarget> target = csvexport::runSavePanel(parent, QString());
    if (!target)
        return std::nullopt;
    const QString path = target->path;
    if (const std::optional<QString> error = shown.exportCSV(path, target->encoding)) {
        AlertDlgCtrl alert(localizedString(QStringLiteral("CMW_CSV_MENU")), *error);
        alert.showAlertWindow(parent);
        return std::nullopt;
    }
    return path;
}

} // namespace ChartPrinting
