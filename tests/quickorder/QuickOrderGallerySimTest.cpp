// The two quick-order layouts drawn to the tests' output folder, attached
// and detached, in both themes and both languages, with every text fitting
// its room.
#include <QLabel>
#include <algorithm>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../ui/RenderCheck.h"
#include "QuickOrderSimSession.h"
#include "core/SettingInfo.h"
#include "quickorder/QuickOrderHorizontalWinCtrl.h"
#include "quickorder/QuickOrderWinCtrl.h"
#include "support/Contrast.h"
#include "support/TextFit.h"
#include "ui/widgets/CustomColorButton.h"
#include "support/Wait.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"

using namespace qotest;

namespace {

// Draws in the theme (0 blue, 1 white) until it goes.
class ThemeScope
{
public:
    explicit ThemeScope(int themeType)
    {
        UiSettingsHooks hooks;
        hooks.themeType = [themeType] { return themeType; };
        setUiSettingsHooks(hooks);
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue")
                                                                       : QStringLiteral("white"));
        DesignSettingData::reset();
        CalendarThemeManager::reset();
    }
    ~ThemeScope()
    {
        setUiSettingsHooks(UiSettingsHooks());
        ColorDataBases::reset();
        DesignSettingData::reset();
        CalendarThemeManager::reset();
    }
};

class QuickOrderGallerySimTest : public QuickOrderSimTest<QuickOrderGallerySimTest>
{
protected:
    void TearDown() override
    {
        for (const auto &w : QuickOrderWinCtrl::getListOfOrderListWindowController())
            if (w)
                w->close();
        EXPECT_TRUE(testsupport::waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
        QuickOrderSimTest::TearDown();
    }
};

TEST_F(QuickOrderGallerySimTest, BothLayoutsInBothThemesAndLanguages)
{
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) {
        o.allowableSpread = true;
        o.bidAskStopLoss = true;
        o.linkSetting = 2;
    });
    auto settings = OrderSettings::getOrderSettings();
    auto quick = std::make_shared<QuickOrderSetting>(*settings->quickOrderSetting());
    quick->cbMediumItem = true;
    quick->cbShowDotenButton = true;
    settings->setQuickOrderSetting(quick);
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        ThemeScope scope(theme);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        SCOPED_TRACE(name.toStdString());
        QWidget mainWindow;
        mainWindow.resize(900, 700);
        mainWindow.show();
        session.services.mainWindowShown = &mainWindow;
        QPointer<QuickOrderWindow> standard =
            QuickOrderWinCtrl::showQuickOrder(&mainWindow, QStringLiteral("USD/JPY"), true, 3);
        QPointer<QuickOrderWindow> horizontal =
            QuickOrderHorizontalWinCtrl::showQuickOrder(&mainWindow, QStringLiteral("EUR/USD"), true, 2);
        ASSERT_TRUE(standard && horizontal);
        for (QuickOrderWindow *w : {standard.data(), horizontal.data()}) {
            ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible() && !w->paneTexts(true).at(1).isEmpty(); }));
            const QString layout =
                w == standard ? QStringLiteral("QuickOrderWinCtrl") : QStringLiteral("QuickOrderHorizontalWinCtrl");
            rendercheck::saveAndCheck(w, layout + QStringLiteral("-attached-") + name);
            // The settle buttons' titles: an enabled one reads on its face,
            // and reads better than a disabled one of the window.
            double dimmest = 21, brightestDisabled = 0;
            for (CustomColorButton *b : w->findChildren<CustomColorButton *>()) {
                if (!b->isVisible() || !b->cell().colorEnable || b->text().isEmpty())
                    continue;
                const double contrast = testsupport::contrastRatio(b->titleColor(), b->faceColor());
                if (b->isEnabled()) {
                    EXPECT_GE(contrast, testsupport::kReadableContrast) << b->text().toStdString();
                    dimmest = std::min(dimmest, contrast);
                } else {
                    brightestDisabled = std::max(brightestDisabled, contrast);
                }
            }
            EXPECT_LT(brightestDisabled, dimmest) << "a disabled title reads better than an enabled one";
            const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
            EXPECT_TRUE(clipped.isEmpty())
                << layout.toStdString() << ": " << testsupport::describeClippedTexts(clipped).toStdString();
            w->swicherButtonClick();
            ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible() && w->isSDI(); }));
            rendercheck::saveAndCheck(w, layout + QStringLiteral("-detached-") + name);
        }
        standard->close();
        horizontal->close();
        ASSERT_TRUE(testsupport::waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
    }
}

} // namespace
