// The change-order window on each change panel (normal, OCO, IFD, IFO,
// time-specified with its settlement legs), drawn in both themes and both
// languages to the tests' output folder: every text fits, and every caption
// a user can act on reads on its background.
#include <QAbstractButton>
#include <QLabel>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../ui/RenderCheck.h"
#include "ChangeOrderTestSupport.h"
#include "core/ServerTime.h"
#include "support/Contrast.h"
#include "ui/widgets/CustomContainerView.h"
#include "support/TextFit.h"

using namespace ordertest;

namespace {

// Checks how the order windows draw, with real pending orders behind them. The first test places
// one order for each of the five change panels, then opens the change window on every one in four
// pairs of theme and language, twenty windows in all, and examines clipped text and the contrast
// of captions in a saved picture. The second opens new-order windows directly on two pages with
// several legs and checks clipping only. Every window is shown, settled, checked, closed and
// awaited until it is deleted before the next one opens.
class ChangeOrderGallerySimTest : public ChangeOrderSimTest<ChangeOrderGallerySimTest>
{
protected:
    // The pending orders of each panel, placed once.
    QList<std::pair<QString, QString>> placeOneOfEach()
    {
        // Read once, so that the prices of all orders keep their distances from each other even if
        // the rate moves meanwhile. With a bid of 150, b - 1 is 149 and b + 1 is 151.
        const double b = bid();
        // What every first leg has in common. The expiry date is counted from the server's day,
        // not the local clock, so it lies three days ahead for the service that judges it.
        const Fields opening{{"symbolCode", kUsdJpyCode},
                             {"orderQty", "2"},
                             {"openClose", "1"},
                             {"straddle", "1"},
                             {"side", "1"},
                             {"orderExpireType", "6"},
                             {"orderExpireDate", serverToday().addDays(3).toString(QStringLiteral("yyyy.MM.dd"))},
                             {"orderExpireTime", "9.5"}};
        // Builds a first leg from a copy of the common fields, leaving those unchanged for the
        // next order. The rate goes in as triggerPrice for type 3 and as price for other types.
        const auto first = [&](const char *subId, const char *type, const QString &rate) {
            Fields f = opening;
            f.insert("orderSubId", QString::fromLatin1(subId));
            f.insert("orderType", QString::fromLatin1(type));
            f.insert(QString::fromLatin1(type) == u"3" ? "triggerPrice" : "price", rate);
            return leg(f);
        };
        // A following leg carries only the fields given to it. Symbol, quantity and the common
        // expiry are stated in the first leg alone.
        const auto follow = [](const Fields &f) { return leg(f); };
        QList<std::pair<QString, QString>> out;
        out.append({"normal", place(first("1", "2", price(b - 1)))});
        // Both legs have the same side and openClose and lie on either side of the bid: for 150, a
        // price of 149 and a trigger of 151.
        out.append({"oco",
                    place(first("11", "2", price(b - 1)),
                          follow({{"orderSubId", "12"},
                                  {"orderType", "3"},
                                  {"side", "1"},
                                  {"openClose", "1"},
                                  {"triggerPrice", price(b + 1)}}))});
        // The second leg turns side and openClose to 2 and has an expiry type of its own. Its
        // price is half a unit above the first: for a bid of 150, 149.5 against 149.
        out.append({"ifd",
                    place(first("4", "2", price(b - 1)),
                          follow({{"orderSubId", "10"},
                                  {"orderType", "2"},
                                  {"side", "2"},
                                  {"openClose", "2"},
                                  {"orderExpireType", "3"},
                                  {"price", price(b - 0.5)}}))});
        // The two settlement legs name no price but a distance, one as pipSpread and the other as
        // adjPrice.
        out.append({"ifo",
                    place(first("13", "2", price(b - 1)),
                          follow({{"orderSubId", "14"},
                                  {"orderType", "2"},
                                  {"side", "2"},
                                  {"openClose", "2"},
                                  {"orderExpireType", "3"},
                                  {"pipSpread", "50"}}),
                          follow({{"orderSubId", "15"},
                                  {"orderType", "9"},
                                  {"side", "2"},
                                  {"openClose", "2"},
                                  {"adjPrice", "0.300"}}))});
        // Uses the same three sub-ids as the IFO order. What sets it apart is the first leg's
        // type, 11 instead of 2, and a third leg of type 3 with a pipSpread in place of an
        // adjPrice.
        out.append({"time",
                    place(first("13", "11", price(b - 1)),
                          follow({{"orderSubId", "14"},
                                  {"orderType", "2"},
                                  {"side", "2"},
                                  {"openClose", "2"},
                                  {"orderExpireType", "3"},
                                  {"pipSpread", "40"}}),
                          follow({{"orderSubId", "15"},
                                  {"orderType", "3"},
                                  {"side", "2"},
                                  {"openClose", "2"},
                                  {"pipSpread", "30"}}))});
        return out;
    }
};

TEST_F(ChangeOrderGallerySimTest, EveryChangePanelInBothThemesAndLanguages)
{
    const QList<std::pair<QString, QString>> orders = placeOneOfEach();
    ASSERT_EQ(orders.size(), 5);
    // The language belongs to the shared settings, so it would stay for later tests. The guard
    // puts it back to 0 on every way out, a failed ASSERT included.
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    // Each pair is the theme, then the language. The orders placed above serve all four passes, as
    // the windows are closed without sending a change.
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        ThemeScope scope(theme);
        // Set before the window opens, so that it is built with the texts of this language.
        SettingInfo::getSettingInfo()->setLanguageType(language);
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        for (const auto &[panel, id] : orders) {
            SCOPED_TRACE((name + u' ' + panel).toStdString());
            // The window deletes itself some time after closing. QPointer turns null at that
            // moment, which the wait at the end of the pass uses.
            QPointer<ChangeOrderWinCtrl> w = open(id);
            ASSERT_TRUE(w);
            ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible(); }));
            // Sizes are final only once the layouts have settled. Measured earlier, a text could
            // seem cut that fits a moment later, or the other way round.
            ASSERT_TRUE(testsupport::settleLayouts(w));
            const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
            EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
            // The name holds panel, theme and language, for example
            // ChangeOrderWinCtrl-oco-blue-ja, so none of the twenty pictures overwrites another.
            const QImage picture =
                rendercheck::saveAndCheck(w, QStringLiteral("ChangeOrderWinCtrl-%1-").arg(panel) + name);
            // The captions of what may be changed, and of the footer.
            int sampled = 0;
            QWidget *container = w->controls().containerView;
            QList<QWidget *> captions;
            // findChildren goes through all levels, so it also returns captions on pages that are
            // not showing. The loop below sorts those out.
            for (QLabel *label : container->findChildren<QLabel *>())
                captions.append(label);
            for (QAbstractButton *button : container->findChildren<QAbstractButton *>())
                captions.append(button);
            for (QWidget *caption : std::as_const(captions)) {
                // Hidden captions are not in the picture, so their place shows something else.
                // Disabled ones are left out because the contrast rule is for what a user can act
                // on.
                if (!caption->isVisibleTo(w) || !caption->isEnabled())
                    continue;
                // Colours are read from the saved picture at the caption's place. A caption for
                // which none can be told is passed over and not counted.
                if (const auto seen = testsupport::captionColours(picture, w, caption)) {
                    ++sampled;
                    EXPECT_GE(seen->contrast(), testsupport::kReadableContrast) << seen->describe();
                }
            }
            // Without a minimum, a window whose captions were all passed over would succeed with
            // nothing compared.
            EXPECT_GE(sampled, 5);
            w->close();
            // Waiting for the deletion keeps the closed window from overlapping with the next one,
            // which may have another theme or language.
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
    }
}

TEST_F(ChangeOrderGallerySimTest, ANewOrderWindowOpenedOnAPageWithSeveralLegsCutsNoText)
{
    // Stacked before the window showed, the OCO and time-specified pages
    // were too short for what their controls need once drawn.
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    SettingInfo::getSettingInfo()->setLanguageType(1);
    // Each pair is the order type and the order condition that lead to one of the pages with
    // several legs.
    for (const auto &[type, condition] : {std::pair{1, 2}, std::pair{5, 11}}) {
        SCOPED_TRACE(type);
        auto param = marketParam(QStringLiteral("USD/JPY"), 1, QStringLiteral("3"));
        // Both are set before the window is created, so it opens on the page itself instead of
        // being switched there after showing, which is the case this test is about.
        param->orderType = type;
        param->orderCondition = condition;
        QPointer<OrderWinCtrl> w = OrderWinCtrl::showOpenOrder(param, &mainWindow);
        ASSERT_TRUE(w);
        ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible(); }));
        ASSERT_TRUE(testsupport::settleLayouts(w));
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
        w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

} // namespace
