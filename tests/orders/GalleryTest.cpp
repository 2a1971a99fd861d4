// Pictures of the order page with its rate header, tab strip and sub-views,
// in both themes, for a person to look at; the test checks they show something.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "../ui/RenderCheck.h"
#include "OrdersTestSupport.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/pages/NormalOrderTypeViewCtrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "orders/inputs/StatisticViewController.h"
#include "push/cache/CommonUtils.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/theme/WidgetColors.h"

using namespace orderstest;

namespace {

// Runs the picture test once for each theme number. The theme is loaded in SetUp, after the base's
// own set-up, because the test body reads the theme's colours as soon as it has a window.
class Gallery : public OrdersTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        loadTheme(GetParam());
    }
};

} // namespace

TEST_P(Gallery, NormalOrderPageWithItsSubViews)
{
    // The name serves only the picture's file name; the theme itself was loaded from the same
    // number in SetUp.
    const QString theme = GetParam() == 0 ? QStringLiteral("blue") : QStringLiteral("white");
    for (int condition : {2, 9}) {
        SCOPED_TRACE(condition);
        // A new window for each condition. The widgets below are made with it as parent, so it
        // deletes them at the end of the pass.
        FakeOrderWindow window;
        window.activatePriceVisible = condition == 2;
        setBackgroundColour(&window, ColorDataBases::colorTheme());
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(4);

        auto *header = new StatisticViewController(&window);
        header->setOrderBuySell(1);
        column->addWidget(header->view());
        header->buildSellOrBuyIcon();
        header->labelCurrencyPair()->setText(kUsdJpy);
        // Presented twice with a price change in between, so the picture shows a header that has
        // received a new price and not just its first one.
        header->presentModifiedValues(CommonUtils::findRateInformationFromSymbolText(kUsdJpy), false, false, false);
        setRate(kUsdJpy, QStringLiteral("110.485"), QStringLiteral("110.498"));
        header->presentModifiedValues(CommonUtils::findRateInformationFromSymbolText(kUsdJpy), false, false, false);

        auto *strip = new OrderTypeTabStrip(&window);
        strip->normalOrderTypeView()->setIsSelected(true);
        column->addWidget(strip);

        // The leg, with its end date, must be complete before the page loads it further down.
        window.first = openingLeg(kUsdJpy, QString::number(condition), QStringLiteral("1"), QStringLiteral("10"));
        window.first.orderExpireType = QStringLiteral("8");
        window.first.orderExpireDate = QStringLiteral("2026.03.20");
        auto *page = new NormalOrderTypeViewCtrl(&window);
        page->setDelegate(&window);
        column->addWidget(page->view());
        column->addStretch(1);
        page->setIsFirstLoad(true);
        page->checkValidActivatePriceView();
        page->loadInputMultiOrderDto();
        // The limit picture has the activation section filled with the current rate; the trail
        // picture has a width instead.
        if (condition == 2) {
            window.activation()->cbEnableActivateRate()->setChecked(true);
            window.activation()->clickChangeRate(window.activation()->btnRateDefault());
        } else {
            window.trail()->loadRateTrail(0.25);
        }
        // The height is taken only now, as the sections shown by the condition decide how tall the
        // window wants to be.
        window.resize(440, window.sizeHint().height());
        window.show();
        // Two conditions in two themes give four pictures, such as NormalOrderPage-limit-blue.
        rendercheck::saveAndCheck(&window, QStringLiteral("NormalOrderPage-%1-%2").arg(condition == 2 ? "limit" : "trail", theme));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, Gallery, ::testing::Values(0, 1));
