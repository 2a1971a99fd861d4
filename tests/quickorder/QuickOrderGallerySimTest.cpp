// The three quick-order layouts drawn to the tests' output folder, attached
// and detached, in both themes and both languages (the large one at two
// scales) at the largest font size, with every text fitting its room and
// readable on its background.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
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
#include "support/Overlap.h"
#include "support/TextFit.h"
#include "support/Wait.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomColorButton.h"

using namespace qotest;

namespace {

// Draws in the theme (0 blue, 1 white), with the largest font size of the
// View menu chosen, until it goes.
class ThemeScope
{
public:
    explicit ThemeScope(int themeType)
    {
        UiSettingsHooks hooks;
        hooks.themeType = [themeType] { return themeType; };
        hooks.menuFontSizeIndex = [] { return 4; };
        hooks.lastMenuFontSizeIndex = [] { return 1; };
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
    // and the title of every settle button, enabled or not, and of every
    // disabled button reads on what is behind it.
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
        for (auto *b : w->findChildren<QPushButton *>()) {
            if (!b->isVisibleTo(w) || b->text().isEmpty())
                continue;
            const QRect frame(b->mapTo(w, QPoint(0, 0)), b->size());
            const std::string what =
                name.toStdString() + ": " + b->objectName().toStdString() + (b->isEnabled() ? " enabled" : " disabled");
            auto *coloured = qobject_cast<CustomColorButton *>(b);
            if (coloured && coloured->cell().colorEnable && coloured->cell().colorDisable) {
                expectColouredButtonReads(picture, frame, coloured, what);
                continue;
            }
            // A standard button's title on its face, or a flat one's on the
            // window behind it; dimmed while disabled.
            const bool standard = coloured || b->metaObject() == &QPushButton::staticMetaObject;
            if (!standard)
                continue;
            // A face's shades run down it: it is read along a line just
            // inside its top edge, above the title.
            const QColor face =
                testsupport::textColoursIn(
                    picture, b->isFlat() ? frame : QRect(frame.left() + 3, frame.top() + 3, frame.width() - 6, 1))
                    .background;
            const QColor ink =
                b->palette().color(b->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
            EXPECT_GE(testsupport::contrastRatio(ink, face), testsupport::kReadableContrast)
                << what << " " << ink.name().toStdString() << " on " << face.name().toStdString();
        }
    }

    // No two controls of the window (texts, buttons, fields, pop-ups) shown
    // one over the other.
    static void expectNoOverlaps(QuickOrderWindow *w, const QString &name)
    {
        QList<QWidget *> controls;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w) || c->size().isEmpty())
                continue;
            const auto *label = qobject_cast<QLabel *>(c);
            if ((label && !label->text().isEmpty()) || qobject_cast<QAbstractButton *>(c)
                || qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c))
                controls.append(c);
        }
        const auto area = [w](const QWidget *c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
        // A radio cell by its matrix and its title.
        const auto nameOf = [](const QWidget *c) {
            const auto *radio = qobject_cast<const QRadioButton *>(c);
            return (radio && c->objectName().isEmpty() ? c->parentWidget()->objectName() + u'/' + radio->text()
                                                       : c->objectName())
                .toStdString();
        };
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget *a = controls.at(i), *b = controls.at(j);
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                const QRect both = area(a).intersected(area(b));
                EXPECT_TRUE(both.isEmpty())
                    << name.toStdString() << ": " << nameOf(a) << " and " << nameOf(b) << " share " << both.width()
                    << "x" << both.height() << " at " << both.x() << "," << both.y();
            }
    }

    // A settle button's bezel: a gradient band of its base colour, darkest in
    // its middle behind the title's middle. The title reads there and keeps
    // within the band in every state; a disabled band stands out from the
    // window at most half as much as the enabled one does.
    static void expectColouredButtonReads(const QImage &picture, const QRect &frame, CustomColorButton *b,
                                          const std::string &what)
    {
        const bool enabled = b->isEnabled();
        const QRect band = CustomColorButtonCell::bezelRect(QRectF(frame), b->titleSize()).toRect();
        const QColor behind = picture.pixelColor(frame.topLeft() + QPoint(1, 1));
        const QColor base = testsupport::textColoursIn(picture, band.adjusted(3, 2, -3, -2)).background;
        const QColor middle = CustomColorButtonCell::darker(base, CustomColorButtonCell::bandDarkening(enabled));
        const QColor title = b->titleColor();
        EXPECT_GE(testsupport::contrastRatio(title, middle), testsupport::kReadableContrast)
            << what << " " << title.name().toStdString() << " on " << middle.name().toStdString();
        if (enabled) {
            EXPECT_GE(testsupport::contrastRatio(title, base), 3.0)
                << what << " " << title.name().toStdString() << " on " << base.name().toStdString();
        } else {
            const double enabledStandsOut = testsupport::contrastRatio(*b->cell().colorEnable, behind) - 1;
            EXPECT_LE(testsupport::contrastRatio(base, behind) - 1, 0.5 * enabledStandsOut)
                << what << " " << base.name().toStdString() << " on " << behind.name().toStdString()
                << " beside the enabled " << b->cell().colorEnable->name().toStdString();
        }
        // The title is drawn in that colour, and nothing of it lies outside
        // the band.
        const auto near = [](QRgb pixel, const QColor &colour, int by) {
            return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
                + std::abs(qBlue(pixel) - colour.blue())
                <= by;
        };
        int inTitleColour = 0, outside = 0;
        const QRect around = band.adjusted(-1, -1, 1, 1);
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            for (int x = frame.left(); x <= frame.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (around.contains(x, y))
                    inTitleColour += near(pixel, title, 30) ? 1 : 0;
                else
                    outside += near(pixel, behind, 30) ? 0 : 1;
            }
        }
        EXPECT_GE(inTitleColour, 12) << what << ": the title is not drawn in " << title.name().toStdString();
        EXPECT_EQ(outside, 0) << what << ": " << outside << " points of the title outside the band";
    }

    // Each pane's rate in its three parts, side by side: their texts' boxes
    // clear of one another and of the pane's title, a few points apart so
    // that they read as one figure, each as wide as its text, all within
    // the pane.
    static void expectRatePartsSideBySide(QuickOrderWindow *w, const std::string &what)
    {
        const QuickOrderWindow::Controls &ui = w->controls();
        const std::pair<TrackingView *, std::array<QLabel *, 3>> panes[] = {
            {ui.leftFlashView, {ui.labelBIDLeftNumberText, ui.labelBIDMidleNumberText, ui.labelBIDRightNumberText}},
            {ui.rightFlashView, {ui.labelASKLeftNumberText, ui.labelASKMidleNumberText, ui.labelASKRightNumberText}},
        };
        for (const auto &[pane, parts] : panes) {
            const std::string where = what + " " + pane->objectName().toStdString();
            const QList<testsupport::OverlappingControls> overlaps = testsupport::overlappingControls(pane);
            EXPECT_TRUE(overlaps.isEmpty()) << where << ":\n" << testsupport::describeOverlaps(overlaps).toStdString();
            const int most = parts[0]->fontMetrics().height() / 2;
            for (int i = 0; i < 3; ++i) {
                QLabel *part = parts[i];
                EXPECT_GE(part->width(), part->fontMetrics().horizontalAdvance(part->text()))
                    << where << " " << part->objectName().toStdString() << " \"" << part->text().toStdString() << "\"";
                if (i < 2) {
                    const int gap = parts[i + 1]->x() - (part->x() + part->width());
                    EXPECT_GE(gap, 2) << where << " after " << part->objectName().toStdString();
                    EXPECT_LE(gap, most) << where << " after " << part->objectName().toStdString();
                }
            }
            EXPECT_GE(parts[0]->x(), 0) << where;
            EXPECT_LE(parts[2]->x() + parts[2]->width(), pane->width()) << where;
        }
    }

    // The three layouts' windows, attached to mainWindow: the standard and
    // the large one on USD/JPY, the horizontal one on EUR/USD.
    struct Layouts
    {
        QPointer<QuickOrderWindow> standard, horizontal, large;
        bool opened() const { return standard && horizontal && large; }
        void close() const
        {
            standard->close();
            horizontal->close();
            large->close();
        }
    };
    Layouts showLayouts(QWidget &mainWindow)
    {
        mainWindow.resize(900, 700);
        mainWindow.show();
        session.services.mainWindowShown = &mainWindow;
        return {QuickOrderWinCtrl::showQuickOrder(&mainWindow, QStringLiteral("USD/JPY"), true, 3),
                QuickOrderHorizontalWinCtrl::showQuickOrder(&mainWindow, QStringLiteral("EUR/USD"), true, 2),
                QuickOrderLargeWinCtrl::showQuickOrder(&mainWindow, QStringLiteral("USD/JPY"), true, 5)};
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
        const Layouts windows = showLayouts(mainWindow);
        ASSERT_TRUE(windows.opened());
        for (QuickOrderWindow *w : {windows.standard.data(), windows.horizontal.data(), windows.large.data()}) {
            ASSERT_TRUE(testsupport::waitFor(
                [&] { return w->isVisible() && !w->ratePanes().paneTexts(true).at(1).isEmpty(); }));
            const QString layout = w->policy().className;
            expectReadable(w, layout + QStringLiteral("-attached-") + name);
            expectNoOverlaps(w, layout + QStringLiteral("-attached-") + name);
            if (w == windows.large) {
                // Twice as large: every text grows with it and still fits.
                w->resize(w->size() * 2);
                ASSERT_TRUE(testsupport::waitFor([&] { return std::abs(w->windowScale() - 2.0) < 0.01; }));
                expectReadable(w, layout + QStringLiteral("-scale2-") + name);
                expectNoOverlaps(w, layout + QStringLiteral("-scale2-") + name);
            }
            w->swicherButtonClick();
            ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible() && w->isSDI(); }));
            rendercheck::saveAndCheck(w, layout + QStringLiteral("-detached-") + name);
        }
        windows.close();
        ASSERT_TRUE(testsupport::waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
    }
}

// The rate's parts in each pane of the three layouts lie side by side, for
// rates of every shape, at the window's scales and in bold as in plain text.
TEST_F(QuickOrderGallerySimTest, RatePartsLieSideBySideAtEveryScale)
{
    QWidget mainWindow;
    const Layouts windows = showLayouts(mainWindow);
    ASSERT_TRUE(windows.opened());
    const QString rates[] = {QStringLiteral("148.274"), QStringLiteral("1.08452"), QStringLiteral("38125.5"),
                             QStringLiteral("0.5")};
    const auto check = [&](QuickOrderWindow *w, const std::string &what) {
        for (const bool bold : {false, true}) {
            w->setBoldTextStyle(bold);
            for (const QString &rate : rates) {
                w->ratePanes().refreshStreaming(true, true, rate, false);
                w->ratePanes().refreshStreaming(false, false, rate, false);
                expectRatePartsSideBySide(w, what + (bold ? " bold " : " ") + rate.toStdString());
            }
        }
        w->setBoldTextStyle(false);
    };
    for (QuickOrderWindow *w : {windows.standard.data(), windows.horizontal.data(), windows.large.data()}) {
        ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible(); }));
        const std::string layout = w->policy().className.toStdString();
        check(w, layout);
        if (w != windows.horizontal) {
            // Larger: the parts' fonts grow with the window.
            w->resize(w->size() * 1.7);
            ASSERT_TRUE(testsupport::waitFor([&] { return w->windowScale() > 1.5; })) << layout;
            check(w, layout + " scaled");
        }
    }
    windows.close();
    ASSERT_TRUE(testsupport::waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
}

} // namespace
