// Requests whose reply is lost, in the whole client against the local
// trading service: the service performs them, the client never reads the
// answer. Nothing is sent again; the window says that the outcome is not
// known, and the lists show what the service holds while it says so.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MainWindowSimFixture.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "orders/change/ChangeOrderWinCtrl.h"
#include "orders/change/NormalChangeOrderViewCtrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/window/OrderWinCtrl.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "positions/common/ListTableView.h"
#include "positions/orderlist/OrderListViewCtr.h"
#include "quickorder/QuickOrderWinCtrl.h"
#include "quickorder/QuickOrderWindow.h"
#include "support/BoxWatcher.h"
#include "support/Wait.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/widgets/CustomClickButton.h"

namespace apptest {
namespace {

using testsupport::waitFor;

const QString kCorrect = QStringLiteral("orderCorrectService/correctOrder");
const QString kNormal = QStringLiteral("normalOrderService/executeNormalOrder");

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// The box of one message kept up while a condition is checked (it may run
// modally, so the check runs from the event loop): closed once the
// condition holds or after the time; every other box is answered with its
// OK (the service client's report of the failure among them).
class WhileBoxIsUp
{
public:
    WhileBoxIsUp(QString message, std::function<bool()> condition, int timeoutMs = 5000)
        : m_message(std::move(message)),
          m_condition(std::move(condition)),
          m_timeoutMs(timeoutMs)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    // The box came; the condition held while it was up; it has gone.
    bool came() const { return m_came; }
    bool held() const { return m_held; }
    bool gone() const { return m_came && !m_box; }
    QStringList others() const { return m_others; }

private:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *a = qobject_cast<AlertDlgCtrl *>(w)) {
                if (a->lcAlertMesage() == m_message || a->lcAlertTitle() == m_message) {
                    if (!m_came) {
                        m_came = true;
                        m_box = a;
                        m_since.start();
                    }
                    if (a != m_box)
                        continue;
                    if (m_condition())
                        m_held = true;
                    if (m_held || m_since.elapsed() > m_timeoutMs)
                        a->actOk();
                    continue;
                }
                m_others.append(a->lcAlertMesage());
                a->actOk();
            } else if (auto *warning = qobject_cast<WarningSmallBox *>(w)) {
                m_others.append(textOrEmpty(warning->warning()));
                warning->actBtnOkClick();
            } else if (auto *medium = qobject_cast<WarningMediumBox *>(w)) {
                m_others.append(textOrEmpty(medium->warningAbove()));
                medium->actBtnOkClick();
            } else if (auto *larger = qobject_cast<WarningLargerBox *>(w)) {
                m_others.append(textOrEmpty(larger->warning()));
                larger->actBtnOkLargerBox();
            }
        }
    }

    QString m_message;
    std::function<bool()> m_condition;
    int m_timeoutMs;
    bool m_came = false;
    bool m_held = false;
    QPointer<AlertDlgCtrl> m_box;
    QElapsedTimer m_since;
    QStringList m_others;
    QTimer m_timer;
};

class LostReplySimTest : public MainWindowSimFixture
{
protected:
    bool loseNext(const QString &path)
    {
        SimProcess::FaultSpec spec;
        return sim->armFault(path, QStringLiteral("lost"), spec);
    }
    // The text the order list shows in the column for the order's first leg.
    static QString shown(OrderListViewCtr *list, const QString &id, const QString &column)
    {
        ListTableView *table = list->listTable();
        const QAbstractItemModel *model = table->proxy();
        const int idColumn = table->columns()->logicalIndexOf(QStringLiteral("orderId"));
        const int wanted = table->columns()->logicalIndexOf(column);
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, idColumn).data().toString() == id)
                return model->index(row, wanted).data().toString();
        return QString();
    }
};

// A change of a resting order's rate, performed at the service with its
// answer lost (and the push of the change kept back): while the service
// client's report is up, and while the window's own box is, the order list
// shows the rate the service holds, read again.
TEST_F(LostReplySimTest, AChangeWhoseReplyIsLostShowsTheRateTheServiceHoldsUnderItsBox)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    operation->confirmScreen = false;
    operation->dealAcceptance = false;
    auto *list = dynamic_cast<OrderListViewCtr *>(screenOfType(window, OrderListViewCtr::kScreenType));
    ASSERT_NE(list, nullptr);
    struct Case
    {
        const char *box;
        QString boxText; // its title or its message
        QString rate;
    } cases[] = {
        {"the service client's report", text("ERR_PROCCESS_TITLE"), QStringLiteral("51.250")},
        {"the window's own", text("ORD_Change_No_Reply_Reading"), QStringLiteral("52.500")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        InputOrderDto leg = buyLeg(QStringLiteral("2"));
        leg.price = QStringLiteral("50.000");
        leg.orderExpireType = QStringLiteral("3");
        const OptionalText id = sendNewOrder(leg);
        ASSERT_TRUE(id && listed(*id));
        const auto listedRate = [&] { return shown(list, *id, QStringLiteral("orderPrice")); };
        ASSERT_TRUE(waitFor([&] { return listedRate().contains(u"50.000"); })) << listedRate().toStdString();
        ASSERT_TRUE(waitFor([&] {
            for (int row = 0; row < list->listTable()->rowCount(); ++row) {
                list->listTable()->selectRows({row});
                const auto selected = list->selectedRows();
                if (selected.size() == 1 && selected.first()->orderSearchDTos
                    && selected.first()->orderSearchDTos->orderId == id)
                    return list->btn_changeOrder()->isEnabled();
            }
            return false;
        }));
        list->btn_changeOrder()->click();
        QPointer<ChangeOrderWinCtrl> w;
        ASSERT_TRUE(waitFor([&] {
            const auto all = ChangeOrderWinCtrl::getListOfOrderListWindowController();
            w = all.isEmpty() ? nullptr : all.first();
            return w && w->isVisible();
        }));
        auto *panel = dynamic_cast<NormalChangeOrderViewCtrl *>(w->currentOrderTypeViewCtrl());
        ASSERT_NE(panel, nullptr);
        QLineEdit *rate = panel->orderRateViewCtrl()->rows().tfRate;
        rate->setText(c.rate);
        Q_EMIT rate->textEdited(rate->text());
        Q_EMIT rate->editingFinished();

        WhileBoxIsUp box(c.boxText, [&] { return listedRate().contains(c.rate); });
        const int sent = sim->countOf(kCorrect);
        ASSERT_TRUE(loseNext(kCorrect));
        ASSERT_TRUE(sim->setExecutions(QStringLiteral("holdExecutions")));
        QTimer::singleShot(0, w, [w] { w->controls().btnOrder->click(); });
        ASSERT_TRUE(waitFor([&] { return box.gone(); }, 60000)) << box.others().join(u'|').toStdString();
        EXPECT_TRUE(box.held()) << listedRate().toStdString();
        EXPECT_EQ(sim->countOf(kCorrect), sent + 1);
        ASSERT_TRUE(waitFor([&] { return w && w->isVisible() && !QApplication::activeModalWidget(); }));
        ASSERT_TRUE(sim->setExecutions(QStringLiteral("live")));
        w->close();
        ASSERT_TRUE(waitFor([&] { return !w || !w->isVisible(); }));
    }
}

// A buy performed at the service with its answer lost (and the push of the
// deal kept back), in each quick-order layout: never sent again; the
// window says that the outcome is not known, and while it says so its
// position summary shows the lots the service holds.
TEST_F(LostReplySimTest, AQuickOrderBuyWhoseReplyIsLostShowsTheLotsTheServiceHolds)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    OrderSettings::getOrderSettings()->orderOperation()->dealAcceptance = false;
    const char *layouts[] = {"standard", "horizontal", "large"};
    for (int layout = 1; layout <= 3; ++layout) {
        SCOPED_TRACE(layouts[layout - 1]);
        quickOrderRequests().showQuickOrder(layout, window, QStringLiteral("USD/JPY"), true, 1);
        QPointer<QuickOrderWindow> w;
        ASSERT_TRUE(waitFor([&] {
            const auto all = QuickOrderWinCtrl::getListOfOrderListWindowController();
            w = all.isEmpty() ? nullptr : all.first();
            return w && w->isVisible() && w->core().mBIDValue() > 0 && !w->controls().lblBuyRemainLot->text().isEmpty();
        }));
        QLabel *bought = w->controls().lblBuyRemainLot;
        const int before = bought->text().toInt();
        const int sent = sim->countOf(kNormal);
        WhileBoxIsUp box(text("QORDER_No_Reply"), [&] { return bought->text().toInt() == before + 1; });
        ASSERT_TRUE(loseNext(kNormal));
        ASSERT_TRUE(sim->setExecutions(QStringLiteral("holdExecutions")));
        w->mouseLeftClick(w->controls().rightFlashView);
        ASSERT_TRUE(waitFor([&] { return box.gone(); }, 60000)) << box.others().join(u'|').toStdString();
        EXPECT_TRUE(box.held()) << bought->text().toStdString();
        EXPECT_EQ(sim->countOf(kNormal), sent + 1);
        ASSERT_TRUE(waitFor([&] { return !w->core().isBusyToOrder(); }));
        ASSERT_TRUE(sim->setExecutions(QStringLiteral("live")));
        w->close();
        ASSERT_TRUE(waitFor([&] { return !w; }));
    }
}

} // namespace
} // namespace apptest
