#pragma once
// A signed-in session at the local trading service for the settlement
// tests: the service client of demo01 with the pairs, the initial prices and
// the open orders and positions in a data cache of its own, the push stream
// feeding the process-wide window registry through a push dispatcher, and
// the settlement windows' answer of the settlement family installed (with
// its warning box counted). The windows reach the client through the
// session services and the main window through a fake shell family, which
// counts the allowable-spread alerts.
//
// Also: a watcher that answers the result boxes as they come up and keeps
// what they showed, the answer of the settlement confirmation, and the
// requests the service received.
#include <QApplication>
#include <QLabel>
#include <QJsonArray>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/OrderDialogsSetting.h"
#include "core/SettingInfo.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Bundle.h"
#include "calculation/CalculationFixture.h"
#include "push/cache/DataProvider.h"
#include "push/cache/OrdersAndPositionsSearch.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/stream/PushService.h"
#include "settlement/views/CloseOrderConfirmCtrl.h"
#include "settlement/views/CloseOrderListCtrl.h"
#include "settlement/answer/SettlementWindows.h"
#include "support/OrderSettingsEdit.h"
#include "support/TradingSimSession.h"
#include "support/SimProcess.h"
#include "support/BoxWatcher.h"
#include "support/LostReplyTurns.h"
#include "support/Wait.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/widgets/TextStepperView.h"

namespace settlementtest {

using testsupport::BoxWatcher;
using testsupport::SeenBox;

// Answers the settlement confirmation when it comes up: OK, Back, or keeps
// it up (for a picture); counts it.
class ConfirmAnswer
{
public:
    enum Answer { Order, Back, Keep };
    explicit ConfirmAnswer(Answer answer)
        : m_answer(answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    int seen() const { return m_seen; }
    QPointer<CloseOrderConfirmCtrl> last() const { return m_last; }
    // Where the last confirmation stood when it showed.
    QRect lastFrame() const { return m_lastFrame; }

private:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *c = qobject_cast<CloseOrderConfirmCtrl *>(w);
            if (!c || !c->isVisible() || c == m_handled)
                continue;
            ++m_seen;
            m_last = c;
            m_lastFrame = c->frameGeometry();
            if (m_answer == Keep)
                return;
            m_handled = c;
            if (m_answer == Order)
                c->clickConfirm();
            else
                c->clickCancel();
        }
    }
    Answer m_answer;
    QTimer m_timer;
    int m_seen = 0;
    QPointer<CloseOrderConfirmCtrl> m_last;
    QRect m_lastFrame;
    QPointer<CloseOrderConfirmCtrl> m_handled;
};

// Draws in the theme (0 blue, 1 white) and the menu's text size (0 small
// to 4 largest) until it goes.
class ThemeScope
{
public:
    explicit ThemeScope(int themeType, int fontSizeIndex = 1)
    {
        UiSettingsHooks hooks;
        hooks.themeType = [themeType] { return themeType; };
        hooks.menuFontSizeIndex = [fontSizeIndex] { return fontSizeIndex; };
        setUiSettingsHooks(hooks);
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue")
                                                                       : QStringLiteral("white"));
        DesignSettingData::reset();
        CalendarThemeManager::reset();
        ImageSellBuyManager::applyColorForImageSellBuy();
    }
    ~ThemeScope()
    {
        setUiSettingsHooks(UiSettingsHooks());
        ColorDataBases::reset();
        DesignSettingData::reset();
        CalendarThemeManager::reset();
        ImageSellBuyManager::applyColorForImageSellBuy();
    }
};

// No label cuts its picture (a badge); a picture scaled to its label fits.
inline void expectPicturesFit(const QWidget *root)
{
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        const QPixmap picture = label->pixmap();
        if (!label->isVisibleTo(root) || picture.isNull() || label->hasScaledContents())
            continue;
        const QSizeF size = picture.deviceIndependentSize();
        const QSize room = label->contentsRect().size();
        EXPECT_TRUE(size.width() <= room.width() && size.height() <= room.height())
            << label->parentWidget()->objectName().toStdString() << "/" << label->objectName().toStdString()
            << ": a picture of " << size.width() << " x " << size.height() << " in " << room.width() << " x "
            << room.height();
    }
}

// What the position table of a settlement window shows in its column of
// lots to settle: the control's value there, or the cell's text.
inline QString lotShownInTable(const CloseOrderListCtrl *list)
{
    const QTableWidget *t = list ? list->idTblView() : nullptr;
    const int column = int(CloseOrderListCtrl::columnIdentifiers().indexOf(QStringLiteral("exitPossibleQty")));
    if (!t || column < 0)
        return QStringLiteral("(no table)");
    if (const auto *stepper = qobject_cast<const TextStepperView *>(t->cellWidget(0, column)))
        return stepper->value();
    return t->item(0, column) ? t->item(0, column)->text() : QString();
}

// The empty part of each table of the drawn window, below its rows, is in
// the theme's table background.
inline void expectTableBackgrounds(const QImage &picture, const QWidget *root)
{
    const OptionalColor wanted = ColorDataBases::colorTableBackground();
    if (!wanted)
        return;
    for (const QTableWidget *t : root->findChildren<QTableWidget *>()) {
        const QWidget *viewport = t->viewport();
        const int rows = t->rowCount();
        const int bottom = rows > 0 ? t->rowViewportPosition(rows - 1) + t->rowHeight(rows - 1) : 0;
        if (!t->isVisibleTo(root) || bottom >= viewport->height() - 1)
            continue; // the rows fill it
        const QPoint at = viewport->mapTo(root, QPoint(2, (bottom + viewport->height()) / 2));
        if (!picture.rect().contains(at))
            continue;
        EXPECT_EQ(picture.pixelColor(at).rgb() & 0xFFFFFF, wanted->rgb() & 0xFFFFFF)
            << t->objectName().toStdString() << ": " << picture.pixelColor(at).name().toStdString() << " at " << at.x()
            << ", " << at.y() << " below its rows, not " << wanted->name().toStdString();
    }
}

// What the windows use of the rest of the program, faked.
class TestServices : public SessionServices, public ShellRequests
{
public:
    WebService *service() override { return client; }
    Calculation *calculation() override { return dispatch ? dispatchCalculation : nullptr; }
    QWidget *window() override { return mainWindow; }
    void showAllowableSpreadAlert(QWidget *) override { ++spreadAlerts; }
    void reloadOrdersAndPositions() override
    {
        rereadGate.pass();
        ++reloads;
        SessionServices::reloadOrdersAndPositions();
    }
    testsupport::RereadGate rereadGate;
    // nullptr takes them back.
    static void install(TestServices *services)
    {
        setSessionServices(services);
        setShellRequests(services);
    }

    WebService *client = nullptr;
    PushManager *dispatch = nullptr;
    Calculation *dispatchCalculation = nullptr; // the dispatch's
    QWidget *mainWindow = nullptr;
    std::atomic<int> spreadAlerts{0};
    std::atomic<int> reloads{0};
};

// The settlement windows' answer with its warning box counted.
class TestSettlementWindows : public SettlementWindows
{
public:
    int warnings = 0;

protected:
    void showWarningSmallBox(const QString &, const QString &, QWidget *) override { ++warnings; }
};

class SettlementSimSession : public testsupport::AreaSimSession<TestServices>
{
public:
    // The orders, positions and position summary the service has now, into
    // the data cache.
    bool reload()
    {
        WebService *c = client.get();
        Calculation *calc = services.calculation();
        const bool loaded = runOnWorker([&] { return OrdersAndPositionsSearch::reload(*c, cache, calc); });
        const auto summary = runOnWorker([&] {
            NSCustomResult e;
            return c->getPositionSummary(e, QString());
        });
        if (summary)
            cache.setSoftPositionSummaryForCalculating(*summary);
        if (calc)
            calc->reCalculatingPositionSummaryFirstLoad();
        return loaded && summary;
    }

    // The cache's open position of the pair (code) and side, or null.
    std::shared_ptr<const PositionSearchDtos> position(const QString &symbolCode, const QString &side) const
    {
        for (const auto &p : cache.getSoftArrPositionListForCalculating())
            if (p && p->symbolCode == symbolCode && p->side == side)
                return p;
        return nullptr;
    }
    // Locks the position at the service and reads the cache again.
    bool lock(const PositionSearchDtos &position)
    {
        const bool locked = runOnWorker([&] {
            NSCustomResult e;
            client->positionLockService({position}, QStringLiteral("1"), e, QStringLiteral("test"));
            return e.isOK();
        });
        return locked && reload();
    }
    std::shared_ptr<const PositionSearchDtos> positionWithId(const QString &positionId) const
    {
        for (const auto &p : cache.getSoftArrPositionListForCalculating())
            if (p && p->positionId == positionId)
                return p;
        return nullptr;
    }
    // The cache's open order rows of the position.
    QList<std::shared_ptr<const OrderSearchDtos>> ordersOf(const QString &positionId) const
    {
        QList<std::shared_ptr<const OrderSearchDtos>> out;
        for (const auto &o : cache.getSoftArrOrderListForCalculating())
            if (o && o->positionId == positionId)
                out.append(o);
        return out;
    }

    // ---- What the service saw ----
    // The next settlement requests are recorded and answered "OK" (with no
    // order ids), not performed: a table of inputs keeps its position.
    void acceptWithoutPerforming(const QString &servicePath, int count = 0) const
    {
        QJsonObject f{{QStringLiteral("path"), servicePath},
                      {QStringLiteral("mode"), QStringLiteral("result")},
                      {QStringLiteral("result"), QStringLiteral("OK")},
                      {QStringLiteral("count"), count}};
        ASSERT_EQ(sim().post(QStringLiteral("sim/fault"), f).status, 200);
    }

    QList<QJsonObject> requestsTo(const QString &servicePath) const { return sim().requestsTo(servicePath); }
    int countOf(const QString &servicePath) const { return sim().countOf(servicePath); }
    void setExecutions(const QString &mode) const { ASSERT_TRUE(sim().setExecutions(mode)); }
    void releaseHeld() const { sim().releaseHeldExecutions(); }
    int heldReplies() const { return sim().heldReplies(); }
    void fault(const QString &path, const QString &mode, const QString &result = QString(),
               const QString &message = QString()) const
    {
        ASSERT_TRUE(sim().armFault(path, mode, {result, message}));
    }

    // ---- Order settings ----
    static void setOperation(const std::function<void(OrderOperationSettings &)> &edit)
    {
        testsupport::editOrderOperation(edit);
    }
    static void setInitial(const std::function<void(OrderInitialSettings &)> &edit)
    {
        testsupport::editOrderInitial(edit);
    }

    TestSettlementWindows windows;

protected:
    bool installFamilies(QString *why) override
    {
        setSettlementRequests(&windows);
        return AreaSimSession::installFamilies(why);
    }
    bool afterDispatch(QString *why) override
    {
        AreaSimSession::afterDispatch(why);
        if (!reload()) {
            *why = QStringLiteral("no orders and positions");
            return false;
        }
        return true;
    }
    void takeBackFamilies() override
    {
        setSettlementRequests(nullptr);
        AreaSimSession::takeBackFamilies();
    }
};

template <class Derived>
class SettlementSimTest : public SimSuiteTest<Derived>
{
public:
    static QStringList simArguments() { return SettlementSimSession::simArguments(); }

protected:
    void SetUp() override
    {
        SimSuiteTest<Derived>::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*SimSuiteTest<Derived>::sim, &why)) << why.toStdString();
        mainWindow.resize(900, 700);
        mainWindow.show();
        session.services.mainWindow = &mainWindow;
        configure();
    }
    // The order settings a suite starts from (once the session runs).
    virtual void configure() {}
    void TearDown() override
    {
        closeSettlementWindows();
        session.services.mainWindow = nullptr;
        session.stop();
    }
    static void closeSettlementWindows()
    {
        static const QStringList settlementWindows{
            QStringLiteral("CloseOrderDlg"), QStringLiteral("PackageCloseOrderDlg"),
            QStringLiteral("CloseOrderFromPostionGatherDlg"), QStringLiteral("AllCloseOrderDlgCtrl")};
        for (QWidget *w : QApplication::topLevelWidgets())
            if (settlementWindows.contains(w->objectName()))
                w->close();
        processMainEvents(30);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget mainWindow;
    SettlementSimSession session;
    BoxWatcher boxes;
};

} // namespace settlementtest
