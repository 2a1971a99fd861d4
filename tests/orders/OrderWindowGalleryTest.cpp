// The order window on its normal page, attached and detached, its
// confirmation dialog and the dealt price of its order, drawn in both
// themes and both languages to the tests' output folder.
#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../ui/RenderCheck.h"
#include "OrderSimSession.h"
#include "OrderWindowTestSupport.h"
#include "core/LocalizedText.h"
#include "orders/window/OrderWinCtrl.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/kit/DynamicWindow.h"
#include "support/Contrast.h"
#include "support/TextFit.h"
#include "support/Wait.h"

using namespace ordertest;

namespace {

class OrderWindowGallerySimTest : public OrderSimTest<OrderWindowGallerySimTest>
{
protected:
    void TearDown() override
    {
        closeAllOrderWindows();
        OrderSimTest::TearDown();
    }
};

// In both themes and both languages; every text of the window fits.
TEST_F(OrderWindowGallerySimTest, TheWindowAndItsConfirmationInBothThemesAndLanguages)
{
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        ThemeScope scope(theme);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        SCOPED_TRACE(name.toStdString());
        QWidget mainWindow;
        mainWindow.resize(900, 700);
        mainWindow.show();
        session.services.mainWindowShown = &mainWindow;
        OrderSimSession::setOperation([](OrderOperationSettings &o) {
            o.confirmScreen = true;
            o.orderDlg = true;
        });
        auto param = marketParam(QStringLiteral("USD/JPY"), 1, QStringLiteral("3"));
        QPointer<OrderWinCtrl> w = OrderWinCtrl::showOpenOrder(param, &mainWindow);
        ASSERT_TRUE(w);
        ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible(); }));
        rendercheck::saveAndCheck(w, QStringLiteral("OrderWinCtrl-normal-attached-") + name);
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
        // The header's texts (pair, prices, spread, captions) read on their backgrounds.
        QWidget *header = w->findChild<QWidget *>(QStringLiteral("statisticViewContainer"));
        ASSERT_NE(header, nullptr);
        const QImage headerImage = header->grab().toImage();
        int sampled = 0;
        for (QLabel *label : header->findChildren<QLabel *>()) {
            if (label->text().trimmed().isEmpty() || !label->isVisibleTo(header))
                continue;
            ++sampled;
            const QRect at(label->mapTo(header, QPoint(0, 0)), label->size());
            const testsupport::TextColours seen = testsupport::textColoursIn(headerImage, at);
            EXPECT_GE(seen.contrast(), testsupport::kReadableContrast)
                << label->text().toStdString() << ": " << seen.text.name().toStdString() << " on "
                << seen.background.name().toStdString();
        }
        EXPECT_GE(sampled, 8);
        w->swicherButtonClick();
        ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible(); }));
        rendercheck::saveAndCheck(w, QStringLiteral("OrderWinCtrl-normal-detached-") + name);

        // The confirmation, drawn from its own modal loop, then answered Back.
        bool drawn = false;
        ConfirmAnswer back(ConfirmAnswer::Back, [&](DynamicWindow *dialog) {
            rendercheck::saveAndCheck(dialog, QStringLiteral("OrderConfirmDlg-normal-") + name);
            drawn = true;
        });
        w->controls().btnOrder->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return back.seen() == 1 && !w->isBusyToOrder(); }));
        EXPECT_TRUE(drawn);

        // Sent without the confirmation: the dealt price in its box.
        w->controls().confirmScreen->setChecked(false);
        // The box runs modally: it is drawn from the loop it runs, then let go.
        boxes.clear();
        boxes.setHolding(true);
        bool dealtDrawn = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (!dealtDrawn && top->isVisible() && qobject_cast<AlertDlgCtrl *>(top)) {
                    rendercheck::saveAndCheck(top, QStringLiteral("OrderWinCtrl-dealt-") + name);
                    dealtDrawn = true;
                    boxes.setHolding(false);
                }
        });
        poll.start(10);
        w->controls().btnOrder->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty() && !w->isBusyToOrder(); }));
        poll.stop();
        EXPECT_TRUE(dealtDrawn);
        EXPECT_EQ(boxes.boxes()[0].title, localizedString(QStringLiteral("ORD_result_order_success_title")));
        EXPECT_TRUE(boxes.boxes()[0].informationIcon) << "a deal is a success";
        w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        session.services.mainWindowShown = nullptr;
    }
}

} // namespace
