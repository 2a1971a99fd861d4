// The three quick-order layouts drawn to the tests' output folder, attached
// and detached, in both themes and both languages (the large one at two
// scales), with every text fitting its room and readable on its background.
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../ui/RenderCheck.h"
#include "QuickOrderSimSession.h"
#include "core/SettingInfo.h"
#include "quickorder/QuickOrderHorizontalWinCtrl.h"
#include "quickorder/QuickOrderLargeWinCtrl.h"
#include "quickorder/QuickOrderWinCtrl.h"
#include "support/Contrast.h"
#include "support/TextFit.h"
#include "support/Wait.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomColorButton.h"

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
    // The window's picture saved; every text fits its room, every caption
    // and the title of every enabled button reads on what is behind it.
    static void expectReadable(QuickOrderWindow *w, const QString &name)
    {
        const QImage picture = rendercheck::saveAndCheck(w, name);
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << name.toStdString() << ": "
                                       << testsupport::describeClippedTexts(clipped).toStdString();
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w) || !c->isEnabled())
                continue;
            if (const auto seen = testsupport::captionColours(picture, w, c)) {
                EXPECT_GE(seen->contrast(), testsupport::kReadableContrast)
                    << name.toStdString() << ": " << seen->describe();
            }
        }
        // The settle buttons' titles on their bezels: a gradient band of the
        // base colour, darkest in its middle behind the title's middle.
        for (auto *b : w->findChildren<CustomColorButton *>()) {
            if (!b->isVisibleTo(w) || !b->isEnabled() || !b->cell().colorEnable)
                continue;
            const QColor base = *b->cell().colorEnable;
            const QColor middle = CustomColorButtonCell::darker(base, 30.0 / 255.0);
            const std::string what =
                name.toStdString() + ": " + b->objectName().toStdString() + " " + b->titleColor().name().toStdString();
            EXPECT_GE(testsupport::contrastRatio(b->titleColor(), middle), testsupport::kReadableContrast)
                << what << " on " << middle.name().toStdString();
            EXPECT_GE(testsupport::contrastRatio(b->titleColor(), base), 3.0)
                << what << " on " << base.name().toStdString();
        }
    }

    void TearDown() override
    {
        for (const auto &w : QuickOrderWinCtrl::getListOfOrderListWindowController())
            if (w)
                w->close();
        EXPECT_TRUE(testsupport::waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
        QuickOrderSimTest::TearDown();
    }
};

TEST_F(QuickOrderGallerySimTest, EveryLayoutInBothThemesAndLanguages)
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
    quick->cbLargeItem = true;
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
        QPointer<QuickOrderWindow> large =
            QuickOrderLargeWinCtrl::showQuickOrder(&mainWindow, QStringLiteral("USD/JPY"), true, 5);
        ASSERT_TRUE(standard && horizontal && large);
        for (QuickOrderWindow *w : {standard.data(), horizontal.data(), large.data()}) {
            ASSERT_TRUE(testsupport::waitFor(
                [&] { return w->isVisible() && !w->ratePanes().paneTexts(true).at(1).isEmpty(); }));
            const QString layout = w->policy().className;
            expectReadable(w, layout + QStringLiteral("-attached-") + name);
            if (w == large) {
                // Twice as large: every text grows with it and still fits.
                w->resize(w->size() * 2);
                ASSERT_TRUE(testsupport::waitFor([&] { return std::abs(w->windowScale() - 2.0) < 0.01; }));
                expectReadable(w, layout + QStringLiteral("-scale2-") + name);
            }
            w->swicherButtonClick();
            ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible() && w->isSDI(); }));
            rendercheck::saveAndCheck(w, layout + QStringLiteral("-detached-") + name);
        }
        standard->close();
        horizontal->close();
        large->close();
        ASSERT_TRUE(testsupport::waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
    }
}

} // namespace
