// The bulk settlement windows against the local trading service: the
// requests the service records for a package settlement (market, with its
// executions ending the wait), settling several positions (keeping or
// cancelling their other orders; the lot cut to what a refresh left) and
// settling all; the service's refusal, the lost reply (never sent again,
// the positions read again), the confirmations' Back, the settle-all window
// coming back after the next start, each window opening and closing with
// nothing sent, and a day that ends with no position left.
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "SettlementSimSession.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderParamSetting.h"
#include "core/settings/UserSetting.h"
#include "platform/Format.h"
#include "platform/SessionWork.h"
#include "settlement/bulk/AllCloseOrderDlgCtrl.h"
#include "settlement/bulk/CloseOrderFromPostionGatherConfirmDlg.h"
#include "settlement/bulk/CloseOrderFromPostionGatherDlg.h"
#include "settlement/bulk/PackageCloseOrderConfirmCtrl.h"
#include "settlement/bulk/PackageCloseOrderDlg.h"
#include "settlement/bulk/PackageCloseOrderPositionListCtr.h"
#include "settlement/common/SettlementRequest.h"
#include "settlement/common/SettlementUi.h"
#include "settlement/common/SettlementWindowFrame.h"
#include "settlement/single/CloseOrderDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ExecutionWait.h"
#include "ui/widgets/TextStepperView.h"

using namespace settlementtest;

namespace {

const QString kExit = QStringLiteral("positionExitOrderService/executePositionExitOrder");
const QString kAll = QStringLiteral("allSettlementService/executeAllSettlement");
const QString kUsdJpy = QStringLiteral("1");
const QString kEurJpy = QStringLiteral("2");
const QString kEurUsd = QStringLiteral("9");

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Answers the first modal window of the class that comes up with its
// button (found by name); counts them.
template <class Window>
class ModalAnswer
{
public:
    explicit ModalAnswer(const char *button)
        : m_button(QLatin1String(button))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *window = qobject_cast<Window *>(w);
                if (!window || !window->isVisible() || window == m_answered)
                    continue;
                ++m_seen;
                m_answered = window;
                if (auto *b = window->template findChild<QPushButton *>(m_button))
                    b->click();
            }
        });
        m_timer.start(10);
    }
    int seen() const { return m_seen; }

private:
    QString m_button;
    QTimer m_timer;
    int m_seen = 0;
    QPointer<Window> m_answered;
};

class BulkSettlementSimTest : public SettlementSimTest<BulkSettlementSimTest>
{
protected:
    // Deal acceptance and the confirmations off, market orders until cancelled.
    void configure() override
    {
        SettlementSimSession::setOperation([](OrderOperationSettings &o) {
            o.dealAcceptance = o.confirmScreen = o.confirmAllClose = o.allowableSpread = false;
            o.singleClose = 1;
        });
        SettlementSimSession::setInitial([](OrderInitialSettings &i) {
            i.closeMethod = 0;
            i.closeExeType = 1;
            i.expiration = 3;
        });
    }

    // A market order of the pair, side and lots, and the orders and
    // positions read again.
    void open(const QString &code, const QString &side, int lots)
    {
        const bool placed = runOnWorker([&] {
            const InputOrderDto dto = InputOrderDto::initWithData(
                QStringLiteral("1"), code, QString::number(lots), QStringLiteral("1"), QString(), QString(), side,
                QStringLiteral("1"), QStringLiteral("3"), QString(), QString(), QString(), QString(), QString(),
                QString(), QStringLiteral("1"), QString(), QString(), QString());
            NSCustomResult e;
            return session.client->executeNormalOrder(dto, e, QStringLiteral("test")).has_value();
        });
        ASSERT_TRUE(placed);
        ASSERT_TRUE(session.reload());
    }
    QList<std::shared_ptr<const PositionSearchDtos>> positionsOf(const QString &code, const QString &side) const
    {
        QList<std::shared_ptr<const PositionSearchDtos>> out;
        for (const auto &p : session.cache.getSoftArrPositionListForCalculating())
            if (p && p->symbolCode == code && p->side == side)
                out.append(p);
        return out;
    }
    QPointer<PackageCloseOrderDlg> openPackage(int closeType,
                                               const QList<std::shared_ptr<const PositionSearchDtos>> &ps)
    {
        settlementRequests().showPackageCloseOrderDlg(kUsdJpy, QStringLiteral("1"), ps,
                                                      session.cache.getRateBySymbolCode(kUsdJpy, false), closeType,
                                                      &mainWindow, true);
        QPointer<PackageCloseOrderDlg> w =
            qobject_cast<PackageCloseOrderDlg *>(settlementRequests().packCloseOrderDlg());
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    QPointer<CloseOrderFromPostionGatherDlg> openSeveral(const QList<std::shared_ptr<const PositionSearchDtos>> &ps,
                                                         int parentFrm = 1)
    {
        settlementRequests().showCloseOrderFromPosition(ps, &mainWindow, parentFrm);
        QPointer<CloseOrderFromPostionGatherDlg> w =
            qobject_cast<CloseOrderFromPostionGatherDlg *>(settlementRequests().closeOrderFromPosDlg());
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    QPointer<AllCloseOrderDlgCtrl> openAll()
    {
        settlementRequests().showAllCloseOrderDlg(&mainWindow);
        QPointer<AllCloseOrderDlgCtrl> w =
            qobject_cast<AllCloseOrderDlgCtrl *>(settlementRequests().allCloseOrerDlgCtrl());
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // The items of the last settlement request: position id -> first leg.
    QMap<QString, QJsonObject> lastItems() const
    {
        QMap<QString, QJsonObject> out;
        const QList<QJsonObject> sent = session.requestsTo(kExit);
        if (sent.isEmpty())
            return out;
        for (const QJsonValue &v : sent.last().value(QStringLiteral("exitOrderDtos")).toArray())
            out.insert(v.toObject().value(QStringLiteral("positionId")).toString(),
                       v.toObject().value(QStringLiteral("inputOrderDtoOfFirst")).toObject());
        return out;
    }
    // A limit settlement order of the lots on the USD/JPY buy position,
    // placed elsewhere, and the orders and positions read again.
    bool bindLots(const std::shared_ptr<const PositionSearchDtos> &position, const QString &lots)
    {
        const bool placed = runOnWorker([&] {
            InputCloseOrderDto first = InputCloseOrderDto::initWithDefaultValue();
            first.orderSubId = QStringLiteral("1");
            first.orderQty = lots;
            first.orderType = QStringLiteral("2");
            first.price = QStringLiteral("999.000");
            first.orderExpireType = QStringLiteral("3");
            first.symbolCode = kUsdJpy;
            first.posSide = QStringLiteral("1");
            QList<ExitOrderDtos> items{ExitOrderDtos::initWithData(textOrEmpty(position->positionId), first,
                                                                   InputCloseOrderDto::initWithDefaultValue())};
            int count = 0;
            NSCustomResult e;
            session.client->executePositionExitOrder(items, count, e, QStringLiteral("0"), QStringLiteral("test"));
            return e.isOK();
        });
        return placed && session.reload();
    }
    // A bulk window, opened on positions of its own, and how it orders.
    struct BulkWindow
    {
        const char *name;
        QString path; // its request's service path
        std::function<QPointer<SettlementWindowFrame>()> open;
        std::function<void(SettlementWindowFrame *)> order;
        std::function<QWidget *()> kept; // the family's instance
    };
    QList<BulkWindow> bulkWindows()
    {
        return {
            {"package", kExit,
             [this] {
                 open(kUsdJpy, QStringLiteral("1"), 1);
                 return QPointer<SettlementWindowFrame>(openPackage(1, positionsOf(kUsdJpy, QStringLiteral("1"))));
             },
             [](SettlementWindowFrame *w) { static_cast<PackageCloseOrderDlg *>(w)->controls().btnOrder->click(); },
             [] { return settlementRequests().packCloseOrderDlg(); }},
            {"several", kExit,
             [this] {
                 open(kEurJpy, QStringLiteral("1"), 1);
                 open(kEurJpy, QStringLiteral("2"), 1);
                 return QPointer<SettlementWindowFrame>(openSeveral(
                     {session.position(kEurJpy, QStringLiteral("1")), session.position(kEurJpy, QStringLiteral("2"))}));
             },
             [](SettlementWindowFrame *w) { static_cast<CloseOrderFromPostionGatherDlg *>(w)->btnOrder()->click(); },
             [] { return settlementRequests().closeOrderFromPosDlg(); }},
            {"all", kAll,
             [this] {
                 open(kEurJpy, QStringLiteral("1"), 1);
                 QPointer<AllCloseOrderDlgCtrl> w = openAll();
                 EXPECT_TRUE(testsupport::waitFor([&] { return w && !w->arrayDataLoad().isEmpty(); }));
                 return QPointer<SettlementWindowFrame>(w.data());
             },
             [](SettlementWindowFrame *w) { static_cast<AllCloseOrderDlgCtrl *>(w)->btnOrder()->click(); },
             [] { return settlementRequests().allCloseOrerDlgCtrl(); }},
        };
    }
    // Opens the window's kind again, as its opener does.
    void openAgain(const BulkWindow &bulk)
    {
        if (bulk.path == kAll)
            settlementRequests().showAllCloseOrderDlg(&mainWindow);
        else if (QByteArray(bulk.name) == "package")
            settlementRequests().showPackageCloseOrderDlg(
                kUsdJpy, QStringLiteral("1"), positionsOf(kUsdJpy, QStringLiteral("1")),
                session.cache.getRateBySymbolCode(kUsdJpy, false), 1, &mainWindow, true);
        else
            settlementRequests().showCloseOrderFromPosition({session.position(kEurJpy, QStringLiteral("1"))},
                                                            &mainWindow, 1);
    }
    QString lastCancelOtherOrder() const
    {
        const QList<QJsonObject> sent = session.requestsTo(kExit);
        return sent.isEmpty() ? QString() : sent.last().value(QStringLiteral("cancelOtherOrder")).toString();
    }
};

// ---------------------------------------------------------------- the package settlement

TEST_F(BulkSettlementSimTest, APackageOfTwoPositionsIsOneRequestAndItsExecutionsEndTheWait)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = true; });
    open(kUsdJpy, QStringLiteral("1"), 1);
    const auto package = positionsOf(kUsdJpy, QStringLiteral("1"));
    ASSERT_EQ(package.size(), 2);
    QPointer<PackageCloseOrderDlg> w = openPackage(1, package);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->positionList()->dataList().size(), 2);
    EXPECT_EQ(w->positionList()->totalLot(), 3);
    EXPECT_EQ(w->excutionConditionValue(), 1);
    // The same pair and side again: the window that is open.
    openPackage(1, package);
    EXPECT_EQ(session.windows.warnings, 0);

    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    const QString shape = platform::format(text("RESULT_ORDER_MAKET_SUCCESSFUL_MORE"), 2, QStringLiteral("\x01"));
    const QString message = boxes.boxes().first().message;
    EXPECT_TRUE(message.startsWith(shape.section(u'\x01', 0, 0)) && message.endsWith(shape.section(u'\x01', 1)))
        << message.toStdString();
    EXPECT_TRUE(boxes.boxes().first().informationIcon);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));

    ASSERT_EQ(session.countOf(kExit), 1);
    EXPECT_EQ(lastCancelOtherOrder(), u"1");
    const QMap<QString, QJsonObject> items = lastItems();
    ASSERT_EQ(items.size(), 2);
    for (const auto &p : package) {
        const QJsonObject leg = items.value(textOrEmpty(p->positionId));
        EXPECT_EQ(leg.value(QStringLiteral("orderSubId")).toString(), u"1");
        EXPECT_EQ(leg.value(QStringLiteral("orderType")).toString(), u"1");
        EXPECT_EQ(leg.value(QStringLiteral("orderQty")).toString(), textOrEmpty(p->exitPossibleQty));
    }
    ASSERT_TRUE(testsupport::waitFor([&] { return positionsOf(kUsdJpy, QStringLiteral("1")).isEmpty(); }));
}

TEST_F(BulkSettlementSimTest, ThePackagesRefusalBringsItBackAndALostReplyIsNeverSentAgain)
{
    const auto package = positionsOf(kUsdJpy, QStringLiteral("1"));
    QPointer<PackageCloseOrderDlg> w = openPackage(1, package);
    ASSERT_TRUE(w);
    session.fault(kExit, "result", "WCDA_ORDER_0021", QStringLiteral("Too many lots"));
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.messages(), QStringList{QStringLiteral("Too many lots")});
    ASSERT_TRUE(testsupport::waitFor([&] { return w && w->isVisible() && !w->isBusy(); }));
    EXPECT_EQ(w->positionList()->dataList().size(), 1);

    // The reply is lost: the positions are read again, the box says the
    // outcome is unknown (the service client's own box is the delegate's),
    // and its OK closes the window.
    session.fault(kExit, "lost");
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    EXPECT_TRUE(testsupport::waitFor([&] { return session.services.reloads.load() == 1; }));
    processMainEvents(50);
    EXPECT_EQ(session.countOf(kExit), 2);
    EXPECT_EQ(boxes.messages(), (QStringList{QStringLiteral("Too many lots"), text("CLO_NO_REPLY_LISTS_READ_AGAIN")}));
    ASSERT_TRUE(testsupport::waitFor([&] { return positionsOf(kUsdJpy, QStringLiteral("1")).isEmpty(); }));
}

TEST_F(BulkSettlementSimTest, ThePackagesConfirmationListsTheLotsAndItsBackSendsNothing)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.confirmScreen = true; });
    open(kUsdJpy, QStringLiteral("1"), 3);
    QPointer<PackageCloseOrderDlg> w = openPackage(2, positionsOf(kUsdJpy, QStringLiteral("1")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->excutionConditionValue(), 2);
    // One lot less of the first position.
    w->positionList()->dataList().at(0).viewCtrl->setValueNum(1);
    w->positionList()->broadCastTarget();
    int listed = -1;
    QString shownLot;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<PackageCloseOrderConfirmCtrl *>(top); c && c->isVisible()) {
                listed = int(c->packageCloseOrderListCtrl()->dataList().size());
                shownLot =
                    PackageCloseOrderPositionListCtr::closeLotText(c->packageCloseOrderListCtrl()->dataList().at(0));
                c->clickCancel();
            }
    });
    watch.start(10);
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return listed >= 0 && !w->isBusy(); }));
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(shownLot, u"1");
    processMainEvents(30);
    EXPECT_EQ(session.countOf(kExit), 0);
    EXPECT_TRUE(w->isVisible());
}

// ---------------------------------------------------------------- settling several

TEST_F(BulkSettlementSimTest, SeveralPositionsOfAnyPairGoOutKeepingOrCancellingTheirOtherOrders)
{
    const auto usdJpy = session.position(kUsdJpy, QStringLiteral("1"));
    const auto eurUsd = session.position(kEurUsd, QStringLiteral("2"));
    ASSERT_TRUE(usdJpy && eurUsd);
    session.acceptWithoutPerforming(kExit, 2);
    QPointer<CloseOrderFromPostionGatherDlg> w = openSeveral({eurUsd, usdJpy});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->dataList().size(), 2);
    // In the order they were chosen.
    EXPECT_EQ(w->dataList().at(0).positionId, eurUsd->positionId);
    EXPECT_TRUE(w->cbRemainOrder()->isChecked());
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    ASSERT_EQ(session.countOf(kExit), 1);
    EXPECT_EQ(lastCancelOtherOrder(), u"0");
    QMap<QString, QJsonObject> items = lastItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.value(textOrEmpty(usdJpy->positionId)).value(QStringLiteral("orderQty")).toString(), u"2");
    EXPECT_EQ(items.value(textOrEmpty(eurUsd->positionId)).value(QStringLiteral("orderQty")).toString(), u"1");
    EXPECT_EQ(items.value(textOrEmpty(eurUsd->positionId)).value(QStringLiteral("orderType")).toString(), u"1");
    EXPECT_TRUE(boxes.boxes().isEmpty()); // deal acceptance off: closed quietly

    // Unticked, the positions' other orders are cancelled with them.
    w = openSeveral({usdJpy});
    ASSERT_TRUE(w);
    w->cbRemainOrder()->setChecked(false);
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    EXPECT_EQ(lastCancelOtherOrder(), u"1");
}

TEST_F(BulkSettlementSimTest, ALotAboveWhatARefreshLeftIsCutToItBeforeSending)
{
    const auto usdJpy = session.position(kUsdJpy, QStringLiteral("1"));
    ASSERT_TRUE(usdJpy);
    QPointer<CloseOrderFromPostionGatherDlg> w = openSeveral({usdJpy});
    ASSERT_TRUE(w);
    TextStepperView *lot = w->dataList().at(0).closeLot;
    ASSERT_TRUE(lot);
    EXPECT_EQ(lot->valueNum(), 2);
    // A limit settlement order of one lot binds half the position meanwhile.
    ASSERT_TRUE(bindLots(usdJpy, QStringLiteral("1")));
    w->refreshGUI(std::nullopt);
    EXPECT_EQ(w->dataList().at(0).remainLot, u"1");
    EXPECT_EQ(lot->valueNum(), 1);
    // The stepper stops at what may be settled now.
    lot->stepper()->clickUp();
    EXPECT_LE(lot->valueNum(), 1);
    session.acceptWithoutPerforming(kExit);
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    EXPECT_EQ(lastItems().value(textOrEmpty(usdJpy->positionId)).value(QStringLiteral("orderQty")).toString(), u"1");
}

TEST_F(BulkSettlementSimTest, SeveralFromTheSummaryListEveryPositionOfThePairAndTheirChecks)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.confirmScreen = true; });
    open(kEurJpy, QStringLiteral("1"), 1);
    open(kEurJpy, QStringLiteral("2"), 2);
    QPointer<CloseOrderFromPostionGatherDlg> w = openSeveral({session.position(kEurJpy, QStringLiteral("1"))}, 0);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->dataList().size(), 2); // both sides of the pair
    // A lot of 0 is refused with its box; nothing is sent.
    w->dataList().at(0).closeLot->setValueNum(0);
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.boxes().first().message, text("CLO_ERR_LOT_NUMBER_IS_0"));
    w->dataList().at(0).closeLot->setValueNum(1);
    // The confirmation's Back sends nothing; its order button sends.
    {
        ModalAnswer<CloseOrderFromPostionGatherConfirmDlg> back("btnCancel");
        w->btnOrder()->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return back.seen() == 1; }));
        processMainEvents(30);
    }
    EXPECT_EQ(session.countOf(kExit), 0);
    ASSERT_TRUE(w && w->isVisible());
    ModalAnswer<CloseOrderFromPostionGatherConfirmDlg> order("btnOrder");
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    EXPECT_EQ(session.countOf(kExit), 1);
    EXPECT_EQ(lastItems().size(), 2);
}

// ---------------------------------------------------------------- settling all

TEST_F(BulkSettlementSimTest, SettleAllNamesNoPairNorSideAndOnlyItsOkSends)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) {
        o.confirmAllClose = true;
        o.dealAcceptance = true;
    });
    QPointer<AllCloseOrderDlgCtrl> w = openAll();
    ASSERT_TRUE(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return w->arrayDataLoad().size() == 2; }));
    EXPECT_TRUE(w->cbDisplayConfirm()->isChecked());
    EXPECT_TRUE(w->cbLeaveOrder()->isHidden());
    {
        ModalAnswer<ConfirmDlgCtrl> cancel("btnCancel");
        w->btnOrder()->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return cancel.seen() == 1; }));
        processMainEvents(30);
    }
    EXPECT_EQ(session.countOf(kAll), 0);
    ModalAnswer<ConfirmDlgCtrl> ok("btnOK");
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    ASSERT_EQ(session.countOf(kAll), 1);
    const QJsonObject sent = session.requestsTo(kAll).first();
    EXPECT_EQ(sent.value(QStringLiteral("symbolCode")).toString(), QString());
    EXPECT_EQ(sent.value(QStringLiteral("buySellType")).toString(), QString());
    EXPECT_EQ(boxes.messages(), QStringList{text("ACO_DLG_LBL_OK_Message")});
    ASSERT_TRUE(testsupport::waitFor([&] { return session.cache.getSoftArrPositionListForCalculating().isEmpty(); }));
}

// A locked position stays open until it is unlocked: the window lists its
// lots with the others', the service settles the others, and with only the
// locked one left the window shows the service's answer that there is
// nothing to settle.
TEST_F(BulkSettlementSimTest, SettleAllLeavesALockedPositionOpenAndShowsWhatTheServiceSaid)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = true; });
    const auto usdJpy = session.position(kUsdJpy, QStringLiteral("1"));
    ASSERT_TRUE(usdJpy);
    ASSERT_TRUE(session.lock(*usdJpy));
    const auto held = [this] {
        QStringList ids;
        for (const auto &p : session.cache.getSoftArrPositionListForCalculating())
            if (p)
                ids.append(textOrEmpty(p->positionId));
        return ids;
    };

    QPointer<AllCloseOrderDlgCtrl> w = openAll();
    ASSERT_TRUE(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return w->arrayDataLoad().size() == 2; }));
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    EXPECT_EQ(boxes.messages(), QStringList{text("ACO_DLG_LBL_OK_Message")});
    ASSERT_TRUE(session.reload());
    EXPECT_EQ(held(), QStringList{textOrEmpty(usdJpy->positionId)});

    boxes.clear();
    w = openAll();
    ASSERT_TRUE(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return w->arrayDataLoad().size() == 1; }));
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.messages(), QStringList{QStringLiteral("決済対象の建玉がありません。")});
    ASSERT_TRUE(testsupport::waitFor([&] { return w && w->isVisible() && !w->isBusy(); }));
    ASSERT_TRUE(session.reload());
    EXPECT_EQ(held(), QStringList{textOrEmpty(usdJpy->positionId)});
}

TEST_F(BulkSettlementSimTest, TheSettleAllWindowOpenAtTheEndComesBackAsItWas)
{
    session.windows.registerOrderDialogs();
    SettingInfo::getSettingInfo()->setUserSetting(UserSetting::initWithDefault());
    QPointer<AllCloseOrderDlgCtrl> w = openAll();
    ASSERT_TRUE(w);
    w->swicherButtonClick();
    ASSERT_TRUE(w->isSDI());
    w->windowFloatingButtonClick();
    const int level = w->windowLevel();
    w->cbDisplayConfirm()->setChecked(true);
    OrderDialogsSetting::saveSetting();
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));

    // The next start: re-created from the saved record, shown over the main window.
    OrderDialogsSetting::loadSetting();
    QPointer<AllCloseOrderDlgCtrl> back =
        qobject_cast<AllCloseOrderDlgCtrl *>(settlementRequests().allCloseOrerDlgCtrl());
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->isVisible());
    OrderDialogsSetting::showOrderDlgOnWindow(&mainWindow);
    ASSERT_TRUE(back->isVisible());
    EXPECT_TRUE(back->isSDI());
    EXPECT_EQ(back->windowLevel(), level);
    EXPECT_TRUE(back->cbDisplayConfirm()->isChecked());
    EXPECT_EQ(back->dialogType(), OrderDialogKind::AllCloseOrder);
    // The button does nothing while it shows.
    settlementRequests().showAllCloseOrderDlg(&mainWindow);
    EXPECT_EQ(settlementRequests().allCloseOrerDlgCtrl(), back.data());
}

// ---------------------------------------------------------------- every window, nothing sent

TEST_F(BulkSettlementSimTest, EachWindowOpensAndClosesWithNothingSent)
{
    const auto usdJpy = session.position(kUsdJpy, QStringLiteral("1"));
    for (int closeType : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(closeType);
        QPointer<PackageCloseOrderDlg> w = openPackage(closeType, {usdJpy});
        ASSERT_TRUE(w);
        w->controls().btnCancel->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
    QPointer<CloseOrderFromPostionGatherDlg> several = openSeveral({usdJpy});
    ASSERT_TRUE(several);
    several->btnCancel()->click();
    QPointer<AllCloseOrderDlgCtrl> all = openAll();
    ASSERT_TRUE(all);
    all->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !several && !all; }));
    EXPECT_EQ(session.countOf(kExit), 0);
    EXPECT_EQ(session.countOf(kAll), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// ---------------------------------------------------------------- a day of bulk settlements

TEST_F(BulkSettlementSimTest, APackageThenSeveralThenAllLeaveNoPositionAsTheExecutionsArrive)
{
    open(kUsdJpy, QStringLiteral("1"), 1);
    open(kEurJpy, QStringLiteral("1"), 1);
    open(kEurJpy, QStringLiteral("2"), 1);
    // Two positions of one pair in one package settlement.
    QPointer<PackageCloseOrderDlg> package = openPackage(1, positionsOf(kUsdJpy, QStringLiteral("1")));
    ASSERT_TRUE(package);
    package->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return positionsOf(kUsdJpy, QStringLiteral("1")).isEmpty(); }));
    // Several at once from the position list.
    QPointer<CloseOrderFromPostionGatherDlg> several =
        openSeveral({session.position(kEurJpy, QStringLiteral("1")), session.position(kEurUsd, QStringLiteral("2"))});
    ASSERT_TRUE(several);
    several->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] {
        return positionsOf(kEurJpy, QStringLiteral("1")).isEmpty()
            && positionsOf(kEurUsd, QStringLiteral("2")).isEmpty();
    }));
    // All that are left.
    QPointer<AllCloseOrderDlgCtrl> all = openAll();
    ASSERT_TRUE(all);
    ASSERT_TRUE(testsupport::waitFor([&] { return all->arrayDataLoad().size() == 1; }));
    all->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return session.cache.getSoftArrPositionListForCalculating().isEmpty(); }));
    EXPECT_EQ(session.countOf(kExit), 2);
    EXPECT_EQ(session.countOf(kAll), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// ---------------------------------------------------------------- every bulk window

// The request goes out off the GUI thread: while the service holds the
// reply the window is hidden and busy, the program goes on serving events,
// and opening the window again says that its settlement waits. The reply
// ends it once, as the service gave it.
TEST_F(BulkSettlementSimTest, EachBulkWindowWaitsForItsReplyOffTheGuiThread)
{
    for (const BulkWindow &bulk : bulkWindows()) {
        SCOPED_TRACE(bulk.name);
        boxes.clear();
        const int sent = session.countOf(bulk.path);
        const int warnings = session.windows.warnings;
        QPointer<SettlementWindowFrame> w = bulk.open();
        ASSERT_TRUE(w);
        session.setExecutions(QStringLiteral("holdReplies"));
        bulk.order(w);
        // Back from the click at once, the reply still held.
        ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isBusy());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(settlementrequest::activeCount(), 1);
        // Opened again meanwhile: told why nothing opens; no second window.
        openAgain(bulk);
        EXPECT_EQ(session.windows.warnings, warnings + 1);
        EXPECT_EQ(bulk.kept(), w.data());
        EXPECT_FALSE(w->isVisible());
        session.releaseHeld();
        // Accepted, deal acceptance off: the window closes quietly.
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        EXPECT_EQ(session.countOf(bulk.path), sent + 1);
        EXPECT_TRUE(boxes.boxes().isEmpty());
        session.setExecutions(QStringLiteral("live"));
    }
}

// A request whose reply was lost may have been carried out: it is never
// sent again, the box says that the outcome is unknown, and the orders and
// positions are read again; its OK closes the window.
TEST_F(BulkSettlementSimTest, ALostReplyIsNeverSentAgainAndTheOutcomeIsToldUnknown)
{
    for (const BulkWindow &bulk : bulkWindows()) {
        SCOPED_TRACE(bulk.name);
        boxes.clear();
        const int sent = session.countOf(bulk.path);
        const int reloads = session.services.reloads.load();
        QPointer<SettlementWindowFrame> w = bulk.open();
        ASSERT_TRUE(w);
        session.fault(bulk.path, QStringLiteral("lost"));
        bulk.order(w);
        ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
        EXPECT_EQ(boxes.boxes().first().message, text("CLO_NO_REPLY_LISTS_READ_AGAIN"));
        EXPECT_EQ(boxes.boxes().first().title, text("ORDER_RESULT_BOX_TITLE"));
        EXPECT_FALSE(boxes.boxes().first().informationIcon) << "not a success";
        // The lists are read again (while the box tells so).
        EXPECT_TRUE(testsupport::waitFor([&] { return session.services.reloads.load() == reloads + 1; }));
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        processMainEvents(50);
        EXPECT_EQ(session.countOf(bulk.path), sent + 1) << "sent once";
        EXPECT_EQ(boxes.boxes().size(), 1);
    }
    // The service carried them out: the lists show no position left.
    EXPECT_TRUE(session.cache.getSoftArrPositionListForCalculating().isEmpty());
}

// After a lost reply the service client's box (floating above every
// window) and the window's word on the outcome come one after the other,
// each alone, in front and taking clicks: two at once left the one in front
// dead to clicks and covering the other's text. The word comes at once,
// while the re-reading of the lists still waits for the service, which a
// frozen service makes wait a time-out a query; the lists follow its answer.
// The settlement window of one position first reads that position (its
// word says what the service holds of it); the bulk windows say that the
// outcome is unknown.
TEST_F(BulkSettlementSimTest, AfterALostReplyOneBoxAtATimeAndTheWordBeforeTheReReads)
{
    boxes.setHolding(true);
    testsupport::ServiceErrorBoxes errors(session.delegate, &mainWindow);
    QList<BulkWindow> windows = bulkWindows();
    windows.prepend({"one position", kExit,
                     [this] {
                         open(kUsdJpy, QStringLiteral("2"), 1);
                         settlementRequests().openCloseOrderWithType(1, session.position(kUsdJpy, QStringLiteral("2")),
                                                                     &mainWindow);
                         return QPointer<SettlementWindowFrame>(CloseOrderDlgCtrl::current());
                     },
                     [](SettlementWindowFrame *w) {
                         auto *single = static_cast<CloseOrderDlgCtrl *>(w);
                         single->chkDisplayConfirm()->setChecked(false);
                         single->btnOrder()->click();
                     },
                     [] { return CloseOrderDlgCtrl::current(); }});
    for (const BulkWindow &window : std::as_const(windows))
        for (const bool rereadsHeld : {false, true}) {
            SCOPED_TRACE(std::string(window.name) + (rereadsHeld ? ", the re-reads held" : ""));
            const int reloads = session.services.reloads.load();
            QPointer<SettlementWindowFrame> w = window.open();
            ASSERT_TRUE(w);
            testsupport::OneBoxAtATime turns(errors, session.services.rereadGate, rereadsHeld);
            turns.start();
            session.fault(window.path, QStringLiteral("lost"));
            window.order(w);
            ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }, 60000));
            const bool single = QByteArray(window.name) == "one position";
            EXPECT_EQ(turns.told(),
                      text("ORDER_RESULT_BOX_TITLE") + u'\n'
                          + text(single ? "CLO_NO_REPLY_POSITION_SETTLED" : "CLO_NO_REPLY_LISTS_READ_AGAIN"));
            // Its OK closes the window; the lists are read again once.
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
            ASSERT_TRUE(testsupport::waitFor([&] { return session.services.reloads.load() == reloads + 1; }));
        }
}

// The service client reports the failure in a box of its own: the window's
// word on the outcome comes after that box, so that it is read last.
TEST_F(BulkSettlementSimTest, TheUnknownOutcomeIsToldOnceTheBoxAboveItHasGone)
{
    QPointer<AllCloseOrderDlgCtrl> w = openAll();
    ASSERT_TRUE(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->arrayDataLoad().isEmpty(); }));
    QDialog above(&mainWindow);
    above.setWindowModality(Qt::ApplicationModal);
    session.fault(kAll, QStringLiteral("lost"));
    w->btnOrder()->click();
    above.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return session.services.reloads.load() == 1; }));
    processMainEvents(300);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    above.close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.messages(), QStringList{text("CLO_NO_REPLY_LISTS_READ_AGAIN")});
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
}

// At the end of the session a request still waiting for a frozen service
// is cut short at once (a quit never waits for it) and tells nothing.
TEST_F(BulkSettlementSimTest, TakenBackTheRequestsThatWaitEndAtOnce)
{
    QPointer<AllCloseOrderDlgCtrl> w = openAll();
    ASSERT_TRUE(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->arrayDataLoad().isEmpty(); }));
    session.setExecutions(QStringLiteral("holdReplies"));
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
    platform::SessionWork::end();
    EXPECT_EQ(settlementrequest::activeCount(), 0);
    // The reply is still held: the request ended without it, and without a
    // time-out (which would have told so in a box).
    EXPECT_EQ(session.heldReplies(), 1);
    processMainEvents(50);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(session.services.reloads.load(), 0);
    session.releaseHeld();
    EXPECT_EQ(session.countOf(kAll), 1);
}

// A disabled Order reads disabled: settle-all with nothing to settle, and
// the package's streaming page (ordered by its price panel).
TEST_F(BulkSettlementSimTest, ADisabledOrderButtonReadsDisabled)
{
    // Its title in the theme's dimmed text, not in the one it has enabled.
    const auto readsDisabled = [](QPushButton *button) {
        const QPalette p = button->palette();
        return p.color(QPalette::Disabled, QPalette::ButtonText) != p.color(QPalette::Active, QPalette::ButtonText)
            && p.color(QPalette::Disabled, QPalette::ButtonText) == *ColorDataBases::textColorDisableButton();
    };
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        ThemeScope drawn(theme);
        QPointer<PackageCloseOrderDlg> package = openPackage(5, positionsOf(kUsdJpy, QStringLiteral("1")));
        ASSERT_TRUE(package);
        ASSERT_EQ(package->orderTypeValue(), PackageCloseOrderInput::Streaming);
        ASSERT_FALSE(package->controls().btnOrder->isEnabled());
        EXPECT_TRUE(readsDisabled(package->controls().btnOrder));
        package->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !package; }));
    }

    // Every position settled: no row, and nothing to click.
    const bool settled = runOnWorker([&] {
        NSCustomResult e;
        session.client->executeAllSettlement(QString(), QString(), e, QStringLiteral("test"));
        return e.isOK();
    });
    ASSERT_TRUE(settled);
    ASSERT_TRUE(session.reload());
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        ThemeScope drawn(theme);
        QPointer<AllCloseOrderDlgCtrl> all = openAll();
        ASSERT_TRUE(all);
        EXPECT_TRUE(all->arrayDataLoad().isEmpty());
        ASSERT_FALSE(all->btnOrder()->isEnabled());
        EXPECT_TRUE(readsDisabled(all->btnOrder()));
        all->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !all; }));
    }
}

// Settling several whose lots were all bound by settlement orders while the
// confirmation stood: nothing is sent, the box says so, and the rows show
// what is left.
TEST_F(BulkSettlementSimTest, SeveralWithEveryLotBoundMeanwhileSendsNothingAndSaysSo)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.confirmScreen = true; });
    const auto usdJpy = session.position(kUsdJpy, QStringLiteral("1"));
    ASSERT_TRUE(usdJpy);
    QPointer<CloseOrderFromPostionGatherDlg> w = openSeveral({usdJpy});
    ASSERT_TRUE(w);
    bool bound = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *confirm = qobject_cast<CloseOrderFromPostionGatherConfirmDlg *>(top);
            if (!confirm || !confirm->isVisible())
                continue;
            answer.stop();
            // Every lot bound elsewhere.
            bound = bindLots(usdJpy, textOrEmpty(usdJpy->exitPossibleQty));
            confirm->findChild<QPushButton *>(QStringLiteral("btnOrder"))->click();
            return;
        }
    });
    answer.start(10);
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    ASSERT_TRUE(bound);
    EXPECT_EQ(boxes.messages(), QStringList{text("CO_ERR_NOTHING_LEFT_TO_SETTLE")});
    EXPECT_EQ(session.countOf(kExit), 1); // the limit order placed elsewhere only
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_FALSE(w->isBusy());
    ASSERT_EQ(w->dataList().size(), 1);
    EXPECT_EQ(w->dataList().at(0).remainLot, u"0");
}

} // namespace
