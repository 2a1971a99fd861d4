/*
 * Drives the colour settings window through its wells, buttons and page list, and checks where the
 * colours end up. Edits collect in the window's working copy, Apply or Done puts a new
 * process-wide set in place and posts one notification, and saving the user settings is a separate
 * step afterwards. The fixture loads a theme, listens for that notification and copies the set as
 * it stands at that moment. Theme, colour set and tooltip source are shared by the whole process,
 * so each test starts from a reset state and has to undo what the fixture does not. The
 * parameterised tests at the end repeat the drawing checks in both themes.
 */
#include <QGroupBox>
#include <QListWidget>
#include <algorithm>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "RenderCheck.h"
#include "support/Contrast.h"
#include "core/LocalizedText.h"
#include "core/StoreTestSupport.h"
#include "platform/NotificationCenter.h"
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include "ui/widgets/CVNTableHeaderView.h"
#include "appearance/ColorDataBases.h"
#include "ui/widgets/CustomViewCell.h"
#include "ui/widgets/HeaderTableCellCustom.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/widgets/TransparentView.h"
#include "ui/widgets/CustomColorWell.h"
#include "ui/design/DesignSettingBase.h"
#include "ui/design/DesignSettingData.h"
#include "ui/design/DesignSettingViewCustom.h"
#include "ui/design/DesignSettingWinCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// A colour no theme uses, different for every position.
QColor customColour(int index) { return ColorCorvane::colorFromCodeValue(0x102030 + index * 0x010101); }

// An empty colour becomes 0, which is fully transparent black. A missing colour therefore fails a
// comparison with an opaque one instead of dereferencing an empty optional.
QRgb rgbaOf(const OptionalColor &c) { return c ? c->rgba() : 0; }

// Every test here begins on theme 0 with default hooks, no tooltip source and no notifications
// counted. The observer captures this fixture, so its registration must not outlive it.
class DesignSettingWindow : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        setUiSettingsHooks(UiSettingsHooks{}); // read the real store
        TooltipSetting::setSource({});
        SettingInfo::getSettingInfo()->updateUserSettingWithUserId(QString()); // the user settings root
        useTheme(0);
        // The address of m_observer is the key of this registration, and TearDown passes the same
        // address to remove it.
        platform::NotificationCenter::defaultCenter().addObserver(
            &m_observer, NOTIFICATION_CHANGE_DESIGN_SETTING, [this](const platform::Notification &) {
                ++m_notifications;
                // A copy by value, so that later changes to the process-wide set cannot alter what
                // was seen at this moment. It shows whether the new set was already in place when
                // the notification went out.
                m_setAtNotification = *DesignSettingData::getDesignSettingData();
            });
    }
    void TearDown() override
    {
        // Removed before the set is reset, so nothing that follows can call back into a fixture
        // that is being taken down.
        platform::NotificationCenter::defaultCenter().removeObserver(&m_observer);
        DesignSettingData::reset();
        StoreTest::TearDown();
    }

    // Switches the theme in the settings, reloads the colour databases to match, and drops the
    // design set last, so that a set made under the previous theme is not carried over. Call it
    // before constructing a window, since an open one is not told.
    void useTheme(int themeType)
    {
        SettingInfo::getSettingInfo()->setThemeType(themeType);
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? "blue" : "white");
        DesignSettingData::reset();
    }

    // Makes every colour of the process-wide set a custom one.
    void installCustomColours()
    {
        auto set = std::make_shared<DesignSettingData>();
        // The loop runs to kColorCount and not to kThemeColorCount, so the colours that have no
        // row in the window are custom too. Index 10, for example, gets 0x102030 + 0x0a0a0a =
        // 0x1a2a3a.
        for (int i = 0; i < DesignSettingData::kColorCount; ++i)
            set->setColorAt(i, customColour(i));
        DesignSettingData::setDesignSettingData(set);
    }

    // The row counts within its own page, not across all colours. Row 2 of the order screen page
    // is colour 10, because the rate panel's eight rows come before it.
    static CustomColorWell *well(DesignSettingBase *page, int row) { return page->arrData().at(row)->colorWell(); }

    // Only its address is used, as the identity of the observer.
    QObject m_observer;
    int m_notifications = 0;
    // The process-wide set as it was during the latest notification; a default-made set until one
    // arrives.
    DesignSettingData m_setAtNotification;
};

} // namespace

TEST_F(DesignSettingWindow, OpensOnTheRequestedPageWithItsRows)
{
    struct Case
    {
        int index;
        // Differs from the requested index when that index is outside the pages.
        int shownPage;
        int rows;
        const char *titleKey;
    };
    // Requests outside 0 to 3 fall back to the rate panel, as 7 and -1 show. The rows of the four
    // pages add up to 8 + 5 + 6 + 15 = 34, which the coverage check further down relies on.
    const QList<Case> cases = {
        {0, 0, 8, "DSS_RATE_PANEL"},   {1, 1, 5, "DSS_ORDER_SCREEN_RATE"}, {2, 2, 6, "DSS_STREAMING_ORDER"},
        {3, 3, 15, "DSS_LIST_SCREEN"}, {7, 0, 8, "DSS_RATE_PANEL"},        {-1, 0, 8, "DSS_RATE_PANEL"},
    };
    // With a different colour at every position, two rows that were mixed up could not compare
    // equal by chance.
    installCustomColours();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        DesignSettingWinCtrl win(c.index);
        EXPECT_EQ(win.selectedRow(), c.shownPage);
        DesignSettingBase *page = win.currentView();
        // Fatal, because the checks below all go through this pointer.
        ASSERT_EQ(page, win.arrView().at(c.shownPage));
        EXPECT_EQ(page->table()->rowCount(), c.rows);
        EXPECT_EQ(page->arrData().size(), c.rows);
        EXPECT_EQ(win.box()->title(), localizedString(c.titleKey));
        EXPECT_EQ(page->parentWidget(), win.viewDisplay());
        // The window is never shown in this test, so isVisible would be false for every page.
        // isHidden still tells the chosen page from the others.
        EXPECT_FALSE(page->isHidden());
        for (DesignSettingBase *other : win.arrView())
            if (other != page) {
                EXPECT_TRUE(other->isHidden());
            }
        // Every row shows the colour of the working copy.
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(well(page, r)->color().rgba(), rgbaOf(page->getColor(r)));
        // One past the last row and one before the first: both give an empty answer instead of
        // reaching outside the row list.
        EXPECT_FALSE(page->getColor(c.rows).has_value());
        EXPECT_FALSE(page->titleForRow(-1).has_value());
    }
    // The 34 rows cover the 34 theme colours once each.
    DesignSettingWinCtrl win(0);
    // A set drops duplicates, so reaching the full count from 34 rows means that no colour has two
    // rows.
    QSet<int> covered;
    for (DesignSettingBase *page : win.arrView())
        for (const DesignSettingRow &row : page->rows())
            covered.insert(row.colorIndex);
    // Fatal, because max_element on an empty set would give an iterator that must not be
    // dereferenced.
    ASSERT_EQ(covered.size(), DesignSettingData::kThemeColorCount);
    // 34 different indexes with 33 as the largest leave no gap between 0 and 33, as long as none
    // is negative.
    EXPECT_EQ(*std::max_element(covered.begin(), covered.end()), DesignSettingData::kThemeColorCount - 1);

    // Switching pages by the list.
    win.tableLeftPart()->setCurrentCell(2, 0);
    // The list's current cell alone has to switch the page; selectRow is not called here.
    EXPECT_EQ(win.currentView(), win.streammingOrderView());
    EXPECT_EQ(win.box()->title(), localizedString("DSS_STREAMING_ORDER"));
}

TEST_F(DesignSettingWindow, AppliedColoursReachTheScreensAndTheStore)
{
    const QColor rateHeader(0x12, 0x34, 0x56);
    const QColor buyBorder(0xab, 0xcd, 0xef);
    {
        // The window lives only in this block, so the checks after it read the process-wide set
        // and cannot be satisfied by a window still open.
        DesignSettingWinCtrl win(DesignSettingWinCtrl::ListScreenPage);
        // The rate panel is not the page on show. Its wells can be edited all the same, and Done
        // takes in the edits of every page.
        well(win.ratePanelView(), 0)->setColor(rateHeader);
        well(win.listScreenView(), 14)->setColor(buyBorder);
        // Changing a well touches the working copy only, so nobody has been notified yet.
        EXPECT_EQ(m_notifications, 0);
        win.btnDone()->click();
        EXPECT_EQ(win.result(), QDialog::Accepted);
    }
    // One notification, sent once the new set is in place.
    EXPECT_EQ(m_notifications, 1);
    EXPECT_EQ(rgbaOf(m_setAtNotification.rate_headerBgColor()), rateHeader.rgba());
    EXPECT_EQ(rgbaOf(DesignSettingData::getDesignSettingData()->list_buyIconBorderColor()), buyBorder.rgba());

    // The window stored nothing itself; saving the user settings does.
    EXPECT_EQ(SettingInfo::getSettingInfo()->getDesignSettingInfo(), nullptr);
    // Saving takes two steps: this one hands the set to the settings object, the next one writes
    // that object out.
    DesignSettingData::save();
    SettingInfo::getSettingInfo()->saveUserSettingWithUserId(QString()); // writes the file
    reopen()->updateUserSettingWithUserId(QString());
    // Drops the set still held in memory, so the next read has to build it from the reloaded
    // settings. Without this the comparisons below would pass even if nothing had been stored.
    DesignSettingData::reset();
    const auto stored = DesignSettingData::getDesignSettingData();
    EXPECT_EQ(rgbaOf(stored->rate_headerBgColor()), rateHeader.rgba());
    EXPECT_EQ(rgbaOf(stored->list_buyIconBorderColor()), buyBorder.rgba());

    // A window opened in the next run shows them.
    DesignSettingWinCtrl next(0);
    EXPECT_EQ(well(next.ratePanelView(), 0)->color().rgba(), rateHeader.rgba());
    EXPECT_EQ(well(next.listScreenView(), 14)->color().rgba(), buyBorder.rgba());
}

TEST_F(DesignSettingWindow, BackToDefaultTouchesOnlyTheWorkingCopyUntilApplied)
{
    installCustomColours();
    const QMap<QString, QColor> defaults = ColorDataBases::designDatabaseDefault();
    // One default for every theme colour. QMap::value returns an invalid colour for an unknown
    // key, so an incomplete map would only show up later as puzzling mismatches.
    ASSERT_EQ(defaults.size(), DesignSettingData::kThemeColorCount);

    // Default, then Cancel: nothing changes anywhere.
    {
        DesignSettingWinCtrl win(DesignSettingWinCtrl::ListScreenPage);
        win.btnDefault()->click();
        // The wells show the defaults as soon as the button is pressed, before anything is
        // applied.
        EXPECT_EQ(well(win.listScreenView(), 0)->color().rgba(), defaults.value("List.CommonTextColor").rgba());
        win.btnCancel()->click();
        EXPECT_EQ(win.result(), QDialog::Rejected);
    }
    EXPECT_EQ(m_notifications, 0);
    // Covers the colours without a row as well, since Cancel must leave the complete set alone.
    for (int i = 0; i < DesignSettingData::kColorCount; ++i)
        EXPECT_EQ(rgbaOf(DesignSettingData::getDesignSettingData()->colorAt(i)), customColour(i).rgba()) << i;

    // Default on the list page, then Apply: the list colours are the theme's,
    // the others keep what their wells show.
    {
        DesignSettingWinCtrl win(DesignSettingWinCtrl::ListScreenPage);
        const QColor edited(0x77, 0x66, 0x55);
        // Edited on another page before Default is pressed on the list page, to show that Default
        // resets the page on show and does not throw away edits elsewhere.
        well(win.orderScreenRateView(), 2)->setColor(edited);
        win.btnDefault()->click();
        win.btnApply()->click();
        const auto set = DesignSettingData::getDesignSettingData();
        for (int i = 0; i < DesignSettingData::kThemeColorCount; ++i) {
            SCOPED_TRACE(i);
            const QString key = DesignSettingData::defaultsKeyAt(i);
            // The key's prefix tells which colours belong to the list page. Of the rest, only
            // index 10 differs from the installed colours: it is row 2 of the order screen page,
            // after the rate panel's 8 rows, and was edited above.
            if (key.startsWith("List."))
                EXPECT_EQ(rgbaOf(set->colorAt(i)), defaults.value(key).rgba());
            else if (i == 10)
                EXPECT_EQ(rgbaOf(set->colorAt(i)), edited.rgba());
            else
                EXPECT_EQ(rgbaOf(set->colorAt(i)), customColour(i).rgba());
        }
        // The margin-bar colours have no row and stay.
        for (int i = DesignSettingData::kThemeColorCount; i < DesignSettingData::kColorCount; ++i)
            EXPECT_EQ(rgbaOf(set->colorAt(i)), customColour(i).rgba()) << i;
        // Counted over the whole test: the cancelled window added nothing, the Apply added one.
        EXPECT_EQ(m_notifications, 1);
    }
}

TEST_F(DesignSettingWindow, CancelAfterApplyKeepsWhatWasApplied)
{
    installCustomColours();
    const QColor first(0x11, 0x22, 0x33);
    const QColor later(0x44, 0x55, 0x66);
    DesignSettingWinCtrl win(0);
    // Row 3 is changed both before and after the Apply, row 4 only after it. Cancel has to drop
    // the two later edits and leave the applied one standing.
    well(win.ratePanelView(), 3)->setColor(first);
    win.btnApply()->click();
    well(win.ratePanelView(), 3)->setColor(later);
    well(win.ratePanelView(), 4)->setColor(later);
    win.btnCancel()->click();
    const auto set = DesignSettingData::getDesignSettingData();
    EXPECT_EQ(rgbaOf(set->rate_generalTextColor()), first.rgba());
    // Row 4 was never applied, so it still has the colour installed at the start.
    EXPECT_EQ(rgbaOf(set->rate_increaseValueBgColor()), customColour(4).rgba());
    // Apply notifies, Cancel does not.
    EXPECT_EQ(m_notifications, 1);
    // The process-wide set is a copy, not the window's working copy.
    EXPECT_NE(set.get(), win.designData());
}

TEST_F(DesignSettingWindow, FaintColoursComeBackAtTheOpacityFloor)
{
    auto set = std::make_shared<DesignSettingData>();
    QColor faint(0x20, 0x40, 0x60);
    // Well below the floor of 0.3 that is expected after applying.
    faint.setAlphaF(0.1);
    set->setRate_headerTextColor(faint);
    DesignSettingData::setDesignSettingData(set);

    DesignSettingWinCtrl win(0);
    // No well is touched: opening the window and applying is enough to raise the opacity.
    win.btnApply()->click();
    const OptionalColor applied = DesignSettingData::getDesignSettingData()->rate_headerTextColor();
    ASSERT_TRUE(applied);
    // The margin leaves room for opacity kept in 8 bits, where 0.3 becomes 76/255 = 0.298 or
    // 77/255 = 0.302.
    EXPECT_NEAR(applied->alphaF(), 0.3, 0.005);
    // QColor::rgb leaves the opacity out, so this compares red, green and blue alone: raising the
    // opacity must not shift the colour.
    EXPECT_EQ(applied->rgb(), faint.rgb());
    // The swatch shows the colour opaque.
    EXPECT_EQ(well(win.ratePanelView(), 1)->bgColor().alphaF(), 1.0);
}

TEST_F(DesignSettingWindow, TooltipOfTheDefaultButtonFollowsTheMenuSetting)
{
    bool show = false;
    // The source refers to a local variable, so it has to be cleared before this test returns.
    TooltipSetting::setSource([&] { return show; });
    DesignSettingWinCtrl win(0);
    EXPECT_TRUE(win.btnDefault()->toolTip().isEmpty());
    show = true;
    // Posted after the flag is switched, because the tooltip is expected to be worked out anew in
    // response to it.
    platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
    EXPECT_EQ(win.btnDefault()->toolTip(), localizedString("DSS_DEFAULT_BUTTON_TOOLTIP"));
    TooltipSetting::setSource({});
}

TEST_F(DesignSettingWindow, ListsUseThemedHeadersAndHostTheColourRowsInTheirCells)
{
    DesignSettingWinCtrl win(DesignSettingWinCtrl::ListScreenPage);
    win.resize(700, 420);
    win.show();
    // The rows are placed in their cells by drawing, so the window has to be really on screen
    // before positions are checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));

    // The page list: themed header cells.
    auto *listHeader = qobject_cast<CVNTableHeaderView *>(win.tableLeftPart()->horizontalHeader());
    // qobject_cast gives null for a plain header, and the next line would dereference it.
    ASSERT_NE(listHeader, nullptr);
    EXPECT_NE(dynamic_cast<HeaderTableCellCustom *>(listHeader->headerCell(0).get()), nullptr);

    for (DesignSettingBase *page : win.arrView()) {
        // Names the page and its row count in a failure message, as the same checks run for each
        // page.
        SCOPED_TRACE(page->objectName().toStdString() + std::to_string(page->numberOfRowsInTableView()));
        QTableWidget *table = page->table();
        // Themed cells with the column titles, on the fixed 22-point header with its corner view.
        auto *header = qobject_cast<CVNTableHeaderView *>(table->horizontalHeader());
        ASSERT_NE(header, nullptr);
        // Checked before the title of this cell is read below.
        ASSERT_NE(header->headerCell(1), nullptr);
        EXPECT_EQ(header->headerCell(0)->title, localizedString("DSS_SETTING_ITEM"));
        EXPECT_EQ(header->headerCell(1)->title, localizedString("DSS_COLOR"));
        EXPECT_EQ(header->sizeHint().height(), 22);
        EXPECT_NE(tableCornerView(table), nullptr);
        // Column 1 holds the colour rows, and this delegate is what hosts them in their cells.
        EXPECT_NE(qobject_cast<CustomViewCell *>(table->itemDelegateForColumn(1)), nullptr);
        EXPECT_TRUE(header->stretchLastSection()); // the colour column fills the list
    }

    // The shown page's rows sit in their "content" cells once drawn, and
    // follow the cells when the title column is widened.
    DesignSettingBase *page = win.currentView();
    QTableWidget *table = page->table();
    // repaint draws at once, whereas update would only queue the drawing and leave the rows
    // unplaced when their geometry is read.
    table->viewport()->repaint();
    // A table draws only the cells in view, so the check keeps to the first rows of the fifteen.
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        QWidget *row = page->arrData().at(r);
        // As children of the viewport the rows use the same coordinates as visualRect, which makes
        // the next comparison valid.
        EXPECT_EQ(row->parentWidget(), table->viewport());
        EXPECT_EQ(row->geometry(), table->visualRect(table->model()->index(r, 1)));
    }
    table->setColumnWidth(0, table->columnWidth(0) + 30);
    // The rows follow their cells on the next drawing, so the new width has to be drawn before the
    // check.
    table->viewport()->repaint();
    EXPECT_EQ(page->arrData().at(0)->geometry(), table->visualRect(table->model()->index(0, 1)));

    // A title column wider than the list brings the horizontal scroller.
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Ends the stretching of the colour column, so the column widths are no longer fitted to the
    // list.
    table->horizontalHeader()->setStretchLastSection(false);
    table->setColumnWidth(0, table->width() + 200);
    // No repaint comes before this check: the policy has to change with the column resize itself.
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// The parameter is the theme type, 0 for blue and 1 for white.
class DesignSettingWindowRendering : public DesignSettingWindow, public ::testing::WithParamInterface<int>
{
};

TEST_P(DesignSettingWindowRendering, RendersEveryPageInTheTheme)
{
    // SetUp has already loaded theme 0. The wanted theme must be loaded before the window is made,
    // so that it is built with the right colours.
    useTheme(GetParam());
    DesignSettingWinCtrl win(0);
    win.resize(700, 520);
    win.show();
    const QString theme = GetParam() == 0 ? "blue" : "white";
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        win.selectRow(page);
        const QString name = QString("DesignSettingWinCtrl_%1_page%2").arg(theme).arg(page);
        const QImage image = rendercheck::saveAndCheck(&win, name);
        EXPECT_TRUE(rendercheck::containsColour(image, *ColorDataBases::colorTheme()));
        // The first row's swatch is drawn.
        const QColor first = well(win.currentView(), 0)->bgColor();
        EXPECT_TRUE(rendercheck::containsColour(image, first));
        // Every column title reads on the header's face.
        int titles = 0;
        // This finds the headers of all pages and of the page list, including those on pages that
        // are hidden now, which the next check skips.
        for (CVNTableHeaderView *header : win.findChildren<CVNTableHeaderView *>()) {
            if (!header->isVisibleTo(&win))
                continue;
            for (int c = 0; c < header->count(); ++c) {
                const auto cell = header->headerCell(c);
                // Sections without a cell or without a text colour of their own have nothing to
                // compare.
                if (header->isSectionHidden(c) || !cell || !cell->textColor)
                    continue;
                // The picture shows the whole window, so the section's place has to be translated
                // from header to window coordinates.
                const QRect section(header->mapTo(&win, QPoint(header->sectionViewportPosition(c), 0)),
                                    QSize(header->sectionSize(c), header->height()));
                // The background is measured in the picture and not taken from a theme value, so
                // the check judges what was really drawn behind the title.
                const QColor face = testsupport::textColoursIn(image, section).background;
                ++titles;
                EXPECT_GE(testsupport::contrastRatio(*cell->textColor, face), testsupport::kReadableContrast)
                    << cell->textColor->name().toStdString() << " on " << face.name().toStdString();
            }
        }
        // Guards against passing with every header skipped and no title compared.
        EXPECT_GT(titles, 0);
    }
}

// The page list reads in either theme and language while it has the
// keyboard's focus (as it has when the window opens): every title, the
// selected one's too, stands out from its row.
TEST_P(DesignSettingWindowRendering, PageListReadsWithTheFocus)
{
    useTheme(GetParam());
    SettingInfo *store = SettingInfo::getSettingInfo();
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "ja" : "en");
        // Set before the window is made, so that its titles are created in this language.
        store->setLanguageType(language);
        DesignSettingWinCtrl win(0);
        win.resize(700, 520);
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        QTableWidget *list = win.tableLeftPart();
        list->setFocus(Qt::TabFocusReason);
        // Without the focus the selected row could be drawn in other colours, and the test would
        // examine the wrong look.
        ASSERT_TRUE(list->hasFocus());
        for (int row = 0; row < list->rowCount(); ++row) {
            SCOPED_TRACE(row);
            // Selecting each row in turn gets every title examined both as the selected one and as
            // one of the others.
            win.selectRow(row);
            const QImage image = list->grab().toImage();
            // Compared with an empty list and not merely counted, so a failure prints the cells
            // that cannot be read.
            EXPECT_EQ(testsupport::unreadableCells(image, list), QStringList());
        }
    }
}

// Every test of this fixture runs once per theme.
INSTANTIATE_TEST_SUITE_P(Themes, DesignSettingWindowRendering, ::testing::Values(0, 1));
