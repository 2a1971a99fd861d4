// The settlement window on each of its pages, its confirmation and the
// change-settlement window, drawn in both themes and both languages (and at
// the largest text size) to the tests' output folder; every text and badge
// of each window fits.
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

#include "../ui/RenderCheck.h"
#include "SettlementSimSession.h"
#include "settlement/change/ChangeCloseOrderDlgCtrl.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseOrderConfirmCtrl.h"
#include "settlement/single/CloseOrderDlgCtrl.h"
#include "settlement/single/CloseOrderNormalViewCtrl.h"
#include "settlement/single/CloseOrderOCOViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "support/TextFit.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settlementtest;

namespace {

// Fixture whose check() is run on each window the test opens: it saves a picture, then measures
// texts, pictures and table cells. Apart from the guard on the pair names, the measuring uses
// EXPECT, so one pass over the gallery can report several misfits instead of stopping at the
// first.
class SettlementGallerySimTest : public SettlementSimTest<SettlementGallerySimTest>
{
protected:
    // Draws the window, and checks its texts, badges and table backgrounds.
    void check(QWidget *w, const QString &name)
    {
        // The picture is saved before anything is measured, so a window whose texts turn out
        // clipped still leaves its image to look at.
        expectTableBackgrounds(rendercheck::saveAndCheck(w, name), w);
        expectTextsFit(w);
    }
    void expectTextsFit(QWidget *w)
    {
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
        expectPicturesFit(w);
        expectCellsFit(w);
    }
    // The position table's cells, and in its pair column every pair name
    // the service offers, fit their columns without being elided.
    void expectCellsFit(QWidget *w)
    {
        QStringList pairNames;
        for (const auto &p : session.cache.getSoftArrMarketConditionServerForCalculating())
            if (p)
                pairNames.append(textOrEmpty(p->symbolText));
        // With no names the pair column would be checked against its current text only, so an
        // empty list counts as a failure. ASSERT in this helper leaves just expectCellsFit; the
        // test itself goes on with the next step.
        ASSERT_FALSE(pairNames.isEmpty());
        for (QTableWidget *t : w->findChildren<QTableWidget *>()) {
            // Qt's item views keep the focus frame margin plus one pixel free on each side of a
            // cell's text. With a style margin of 2 that is 2 * (2 + 1) = 6 pixels, which the
            // column must offer on top of the text's own width.
            const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
            for (int c = 0; c < t->columnCount(); ++c) {
                // Row 0 stands for the whole column. item() returns null where no item was set,
                // and such columns are skipped, as are those with empty text.
                QTableWidgetItem *cell = t->item(0, c);
                if (!cell || cell->text().isEmpty())
                    continue;
                // QTableWidgetItem::font() gives a default font when the item has none of its own,
                // so the role is tested first and the column's font is measured in that case.
                const QFontMetrics fm(cell->data(Qt::FontRole).isValid() ? cell->font() : columnDataFont(t, c));
                QStringList texts{cell->text()};
                // The pair column is recognised by its content, not by its index: when the cell
                // shows one of the pair names, every name is measured in its place, so a longer
                // pair than the one now held must fit too.
                if (pairNames.contains(cell->text()))
                    texts = pairNames;
                for (const QString &text : texts)
                    EXPECT_LE(fm.horizontalAdvance(text) + margin, t->columnWidth(c))
                        << "column " << c << ": " << text.toStdString();
            }
        }
    }
};

TEST_F(SettlementGallerySimTest, EveryPageTheConfirmationAndTheChangeWindowInBothThemesAndLanguages)
{
    // Runs on every way out of the test, including an ASSERT that returns early, so the language
    // set in the shared settings does not carry over to later tests.
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    SettlementSimSession::setOperation([](OrderOperationSettings &o) {
        o.bidAskStopLoss = true;
        o.allowableSpread = true;
        o.confirmScreen = true;
        o.dealAcceptance = false;
    });
    // Theme, language and the menu's text size (the largest in one theme).
    for (const auto &[theme, language, fontSize] : {std::tuple{0, 0, 1}, std::tuple{1, 0, 1}, std::tuple{0, 1, 1},
                                                    std::tuple{1, 1, 1}, std::tuple{0, 0, 4}, std::tuple{0, 1, 4}}) {
        ThemeScope scope(theme, fontSize);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        // Has to follow setLanguageType, since the badges are made for the language set at that
        // moment.
        ImageSellBuyManager::applyColorForImageSellBuy(); // the badges' texts in the language
        // Ends every picture's name, which keeps the passes from overwriting one another: {1, 0,
        // 1} gives "white-ja" and {0, 1, 4} gives "blue-en-largest".
        const QString name = QStringLiteral("%1-%2%3").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en",
                                                           fontSize == 4 ? "-largest" : "");
        SCOPED_TRACE(name.toStdString());
        const auto position = session.position(QStringLiteral("1"), QStringLiteral("1"));
        ASSERT_TRUE(position);
        // Close types: market, limit in trigger mode, time-specified limit, OCO, streaming.
        const QList<std::pair<int, const char *>> pages = {
            {1, "normal-market"}, {2, "normal-limit"}, {10, "normal-trigger"},
            {7, "time-limit"},    {9, "oco"},          {5, "streaming"}};
        for (const auto &[closeType, pageName] : pages) {
            SCOPED_TRACE(pageName);
            settlementRequests().openCloseOrderWithType(closeType, position, &mainWindow);
            // QPointer turns null once the window is destroyed, which is what the wait after
            // close() looks for.
            QPointer<CloseOrderDlgCtrl> w = CloseOrderDlgCtrl::current();
            ASSERT_TRUE(w && w->isVisible());
            // The cast gives null on pages that are not the normal view. On the plain limit page,
            // tag 6 selects the expiry by date and time, the same choice that the limit
            // confirmation below fills in.
            if (auto *normal = dynamic_cast<CloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
                normal && closeType == 2) {
                RadioMatrix *radio = normal->expireCtrl()->radioExpiration();
                radio->clickCell(radio->cellWithTag(6));
            }
            // Column and label widths are final only after the layouts have run; measuring earlier
            // would compare texts with provisional sizes.
            ASSERT_TRUE(testsupport::settleLayouts(w));
            check(w, QStringLiteral("CloseOrderDlgCtrl-%1-%2").arg(QLatin1String(pageName), name));
            if (closeType == 9) {
                // The OCO confirmation, kept up to be drawn.
                ConfirmAnswer keep(ConfirmAnswer::Keep);
                QTimer::singleShot(0, [&] {});
                bool drawn = false;
                // Declared after the flag and the answer that its handler captures by reference,
                // so it is destroyed first and cannot fire into variables that are gone.
                QTimer draw;
                QObject::connect(&draw, &QTimer::timeout, [&] {
                    // The timer repeats until the confirmation exists and is visible. The flag is
                    // set before check(), so a further tick during the drawing or the cancelling
                    // does not draw it again.
                    if (QPointer<CloseOrderConfirmCtrl> c = keep.last(); c && c->isVisible() && !drawn) {
                        drawn = true;
                        check(c, QStringLiteral("CloseOrderConfirm-oco-") + name);
                        c->clickCancel();
                    }
                });
                draw.start(20);
                // The timer can only fire while events are processed, so the confirmation is drawn
                // and cancelled from inside this click. That is why the timer starts before it and
                // the flag is read straight after it.
                w->btnOrder()->click();
                EXPECT_TRUE(drawn);
            }
            w->close();
            // Waits for the destruction, not just the hiding, so the next page opens with the
            // previous window gone.
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
        // A confirmation of a limit with an expiry date and time.
        {
            settlementRequests().openCloseOrderWithType(2, position, &mainWindow);
            QPointer<CloseOrderDlgCtrl> w = CloseOrderDlgCtrl::current();
            auto *normal = dynamic_cast<CloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
            ASSERT_TRUE(normal);
            RadioMatrix *radio = normal->expireCtrl()->radioExpiration();
            radio->clickCell(radio->cellWithTag(6));
            // Counted from the server's date, so the expiry stays two days ahead whenever the test
            // runs; the time entered is 9:30.
            normal->expireCtrl()->timePickerGTD()->setDateValue(settlementui::serverDate().addDays(2));
            normal->expireCtrl()->tfTimeHour()->setText(QStringLiteral("9"));
            normal->expireCtrl()->tfTimeMinute()->setText(QStringLiteral("30"));
            ConfirmAnswer keep(ConfirmAnswer::Keep);
            bool drawn = false;
            QTimer draw;
            QObject::connect(&draw, &QTimer::timeout, [&] {
                if (QPointer<CloseOrderConfirmCtrl> c = keep.last(); c && c->isVisible() && !drawn) {
                    drawn = true;
                    check(c, QStringLiteral("CloseOrderConfirm-limit-") + name);
                    c->clickCancel();
                }
            });
            draw.start(20);
            w->btnOrder()->click();
            EXPECT_TRUE(drawn);
            w->close();
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
        // The change window of a pending OCO order made of rows.
        {
            // Two rows with the same order ID and the sub-IDs 11 and 12 form the pair: the first
            // carries a price of 160.000, the second a trigger price of 100.000.
            auto first = std::make_shared<OrderSearchDtos>();
            first->orderId = QStringLiteral("990002");
            first->orderSubId = QStringLiteral("11");
            first->orderType = QStringLiteral("2");
            first->orderPrice = QStringLiteral("160.000");
            first->orderQty = QStringLiteral("2");
            first->orderExpireType = QStringLiteral("3");
            first->buySellType = QStringLiteral("2");
            // Copies the object, not the pointer, so the changes below leave the first row as it
            // is while quantity, side and expiry type stay equal in both.
            auto second = std::make_shared<OrderSearchDtos>(*first);
            second->orderSubId = QStringLiteral("12");
            second->orderType = QStringLiteral("3");
            // Clears the 160.000 taken over by the copy; this row is described by its trigger
            // price alone.
            second->orderPrice = QString();
            second->triggerPrice = QStringLiteral("100.000");
            CloseOrderParam param;
            param.posItem = position;
            param.dataList = {first, second};
            settlementRequests().showCloseOrderWindownWithParam(param, &mainWindow, false);
            QPointer<ChangeCloseOrderDlgCtrl> w = ChangeCloseOrderDlgCtrl::getChangeCloseOrder();
            ASSERT_TRUE(w && w->isVisible());
            ASSERT_TRUE(testsupport::settleLayouts(w));
            check(w, QStringLiteral("ChangeCloseOrderDlgCtrl-oco-") + name);
            w->close();
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
    }
}

} // namespace
