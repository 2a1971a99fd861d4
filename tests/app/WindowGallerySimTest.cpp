// Every window and screen of the client as a trader sees it, logged in on
// the local trading service, in both themes and both languages, at the
// default list font size and at the largest one (chosen in the view menu,
// as a trader does): the main window with its bars, every screen type in a
// frame of the main window (with one-click settle and reverse, the position
// lock and swap-point transfer on, and a screen with a one-click toggle
// looked at again with its one-click column shown), and the windows the
// menu, the toolbar and the screens open. Each is looked at as a person
// would (support/WindowLook.h:
// texts cut or ended with "…" that do not fit their room, rows and headers
// lower than their text, controls over one another, texts too close to
// their background) and its picture goes to the test output folder.
//
// What is still wrong and waits for its mend stands in kKnownFaults below,
// each with the window and the fault: a finding not in the list fails the
// test, and so does an entry of the list that no longer finds its fault
// (the mend landed: take it off).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

#include "app/MainWindowSimFixture.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartScreenCommands.h"
#include "chart/screen/ChartViewCtr.h"
#include "core/ScreenKind.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinAnswers.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabContentView.h"
#include "menu/MainMenuCtr.h"
#include "session/AppTestSupport.h"
#include "settings/MainOrderSettingViewCtrl.h"
#include "settings/OrderOperatorSettingViewCtrl.h"
#include "support/WindowLook.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"

namespace apptest {
namespace {

using testsupport::waitFor;

// ---- Looks ----

struct Look
{
    int theme;    // 0 blue, 1 white
    int language; // 0 Japanese, 1 English
    int fontSize; // the view menu's index: 1 the default, 4 the largest
    QString name() const
    {
        return QStringLiteral("%1-%2-%3")
            .arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en", fontSize == 4 ? "largest" : "default");
    }
};

// ---- What is still wrong ----

// A fault the gallery finds and that waits for its mend in an area of its
// own: the window (its name in the gallery, or the start of it), the text
// of the finding that tells the fault (a part of its line), the looks it
// shows in ("largest", "en", "white", … parts of the look's name; empty:
// every look) and the area whose mend takes it away.
struct KnownFault
{
    const char *window;
    const char *fault;
    const char *looks;
    const char *area;
};

// A fault whose mend has to wait (in an area of its own) stands here until
// it lands.
const std::vector<KnownFault> kKnownFaults = {};

bool matchesLook(const KnownFault &known, const QString &look)
{
    const QString looks = QString::fromUtf8(known.looks);
    if (looks.isEmpty())
        return true;
    for (const QString &part : looks.split(u' ', Qt::SkipEmptyParts))
        if (!look.contains(part))
            return false;
    return true;
}

// ---- The parts of the client ----

// The gallery is cut into parts that run as tests of their own (one login
// each), so that ctest runs them side by side.
enum class Part { Screens, SettingWindows, OrderWindows, OtherWindows };

struct GalleryCase
{
    Look look;
    Part part;
    const char *partName;
};

void PrintTo(const GalleryCase &c, std::ostream *os)
{
    *os << c.look.name().toStdString() << "-" << c.partName;
}

// The widget is shown in the screen, or will be once the event loop comes
// round: a widget added to a screen already on screen is shown by a queued
// call, and is hidden until then. A widget of another window (a pop-up's)
// is not the screen's.
bool shownInScreen(const QWidget *widget, const QWidget *screen)
{
    for (const QWidget *w = widget; w != screen; w = w->parentWidget()) {
        if (!w || w->isWindow())
            return false;
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return true;
}

// Every table of the screen that it shows has rows (the lists that load
// what they show from the service).
bool tablesHaveRows(QWidget *screen)
{
    const QList<QTableView *> tables = screen->findChildren<QTableView *>();
    return !tables.isEmpty() && std::all_of(tables.cbegin(), tables.cend(), [screen](const QTableView *t) {
        return !shownInScreen(t, screen) || !t->model() || t->model()->rowCount() > 0;
    });
}

bool chartLoaded(QWidget *screen)
{
    auto *chart = qobject_cast<ChartViewCtr *>(screen);
    return chart && chart->chartView() && chart->chartView()->firstLoaded();
}

// A table of the screen that it shows has rows (a list that shows the
// rows of what is chosen in another one).
bool aTableHasRows(QWidget *screen)
{
    const QList<QTableView *> tables = screen->findChildren<QTableView *>();
    return std::any_of(tables.cbegin(), tables.cend(), [screen](const QTableView *t) {
        return shownInScreen(t, screen) && t->model() && t->model()->rowCount() > 0;
    });
}

// The account's figures are there (a label shows a number).
bool figuresShown(QWidget *screen)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9,.]*$"));
    const QList<QLabel *> labels = screen->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [screen](const QLabel *l) {
        return l->isVisibleTo(screen) && figure.match(l->text()).hasMatch();
    });
}

// One screen type and what tells that it shows what it will show.
struct ScreenCase
{
    int type;
    const char *name;
    bool (*ready)(QWidget *screen) = nullptr;
};

const ScreenCase kScreens[] = {
    {0, "OrderList", &tablesHaveRows},
    {1, "PositionsAndOrders", &aTableHasRows},
    {2, "Chart", &chartLoaded},
    {3, "RateList", &tablesHaveRows},
    {4, "RatePanel"},
    {5, "MarginStatus", &figuresShown},
    {6, "DealingHistory", &tablesHaveRows},
    {7, "OrderHistory", &tablesHaveRows},
    {8, "TransferHistory", &tablesHaveRows},
    {9, "PositionSummary", &tablesHaveRows},
    {10, "News", &aTableHasRows},
    {11, "SwapPoints", &tablesHaveRows},
    {12, "TradingConditions", &tablesHaveRows},
    {14, "TodaysDealings"},
};

// A window of its own and how a trader opens it: a main menu item (menu and
// tag), or a command of the main window (its toolbar's), or a command of a
// screen of the type.
struct WindowCase
{
    Part part;
    const char *name;
    int menu = 0;
    qint64 tag = 0;
    void (*windowCommand)(MainWinCtr *window) = nullptr;
    int screenType = -1;
    void (*command)(QWidget *screen) = nullptr;
};

void clickBuy(MainWinCtr *window)
{
    window->answers().buyOrderClick();
}

void openChartDesign(QWidget *screen)
{
    qobject_cast<ChartViewCtr *>(screen)->commands().openChartGeneralSettingDlg();
}

void openChartSettings(QWidget *screen)
{
    qobject_cast<ChartViewCtr *>(screen)->commands().openChartSettingsDlg();
}

const WindowCase kWindows[] = {
    {Part::SettingWindows, "OrderSettings", MainMenuCtr::kMenuSetting, 5110},
    {Part::SettingWindows, "DesignSetting", MainMenuCtr::kMenuSetting, 5121},
    {Part::SettingWindows, "MyCurrencyPairs", MainMenuCtr::kMenuSetting, 5111},
    {Part::SettingWindows, "SaveAllSettings", MainMenuCtr::kMenuSetting, 5112},
    {Part::SettingWindows, "TargetMail", MainMenuCtr::kMenuSetting, 5113},
    {Part::SettingWindows, "NotificationMail", MainMenuCtr::kMenuSetting, 5114},
    {Part::SettingWindows, "PasswordChange", MainMenuCtr::kMenuSetting, 5115},
    {Part::SettingWindows, "SoundSetting", MainMenuCtr::kMenuSetting, 5116},
    {Part::SettingWindows, "InitializeAllSettings", MainMenuCtr::kMenuSetting, 5117},
    {Part::SettingWindows, "LogoutConfirm", MainMenuCtr::kMenuSetting, 5118},
    {Part::SettingWindows, "Version", MainMenuCtr::kMenuSetting, 5119},
    {Part::OrderWindows, "BuyOrder", 0, 0, &clickBuy},
    {Part::OrderWindows, "QuickOrderLarge", MainMenuCtr::kMenuQuickOrder, 6123},
    {Part::OrderWindows, "QuickOrder", MainMenuCtr::kMenuQuickOrder, 6121},
    {Part::OrderWindows, "QuickOrderHorizontal", MainMenuCtr::kMenuQuickOrder, 6122},
    {Part::OrderWindows, "PackageOrder", MainMenuCtr::kMenuPackageOrder, 711},
    {Part::OrderWindows, "RepeatOrder", MainMenuCtr::kMenuPackageOrder, 712},
    {Part::OtherWindows, "ChartDesign", 0, 0, nullptr, 2, &openChartDesign},
    {Part::OtherWindows, "ChartSettings", 0, 0, nullptr, 2, &openChartSettings},
    {Part::OtherWindows, "AddChartWithTemplate", MainMenuCtr::kMenuChart, 5441},
    {Part::OtherWindows, "TemplateManager", MainMenuCtr::kMenuChart, 5442},
    {Part::OtherWindows, "RealtimeTransfer", MainMenuCtr::kMenuReceiptTransfer, 5551},
    {Part::OtherWindows, "TransferRequest", MainMenuCtr::kMenuReceiptTransfer, 5552},
    {Part::OtherWindows, "HistorySearch", MainMenuCtr::kMenuSearchReport, 5770},
    {Part::OtherWindows, "TradeReport", MainMenuCtr::kMenuSearchReport, 5771},
};

// The windows shown on their own now, menus and tooltips aside.
QList<QWidget *> shownWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu *>(w) && w->windowType() != Qt::ToolTip)
            out.append(w);
    return out;
}

// The labels and buttons the window shows at no size (still waiting for
// their first layout).
QStringList unplaced(QWidget *window)
{
    QStringList out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(w);
        // (A label with nothing to show needs no room.)
        const bool shows = label ? !label->text().isEmpty() || !label->pixmap().isNull()
                                 : qobject_cast<const QAbstractButton *>(w) != nullptr;
        if (shows && w->window() == window->window() && w->isVisibleTo(window) && (w->width() <= 0 || w->height() <= 0))
            out.append(QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName());
    }
    return out;
}

// Every control the window shows has its place.
bool laidOut(QWidget *window)
{
    return unplaced(window).isEmpty();
}

class WindowGallerySimTest : public MainWindowSimFixture, public ::testing::WithParamInterface<GalleryCase>
{
public:
    // Still rates: what a picture shows does not move under the checks.
    static void SetUpTestSuite() { SetUpTestSuiteWithStillRates(); }

protected:
    void TearDown() override { MainWindowSimFixture::TearDown(); }

    const Look &look() const { return GetParam().look; }

    // Logged in with a waiting order and a settlement order, at the look's
    // font size.
    MainWinCtr *logInAtLook()
    {
        MainWinCtr *window = logIn(look().theme, look().language);
        if (!window)
            return nullptr;
        EXPECT_FALSE(placeSettlementOrder().isEmpty());
        EXPECT_TRUE(placeWaitingOrder());
        if (look().fontSize != 1)
            chooseFontSize(look().fontSize);
        return window;
    }

    // View → Font size → the size of the index, as a trader chooses it.
    void chooseFontSize(int index)
    {
        QMenu *display = app->mainMenuCtr()->menuWithTag(MainMenuCtr::kMenuDisplay);
        ASSERT_NE(display, nullptr);
        QAction *sizes = MainMenuCtr::firstItemWithTag(display, 5220);
        ASSERT_TRUE(sizes && sizes->menu());
        QAction *size = MainMenuCtr::firstItemWithTag(sizes->menu(), 52200 + index);
        ASSERT_TRUE(size && size->isEnabled());
        size->trigger();
        QCoreApplication::processEvents();
    }

    // Looks at the window (named in the findings and in the picture's file).
    void lookAtWindow(QWidget *window, const QString &name)
    {
        ASSERT_NE(window, nullptr) << name.toStdString();
        const QString file = QStringLiteral("gallery-%1-%2").arg(look().name(), name);
        m_looked.append(name);
        for (const testsupport::LookFinding &f : testsupport::lookAt(window, file))
            m_findings.append({name, f.line()});
    }

    // Tells every finding that is not a known fault, and every known fault of
    // the windows looked at that was not found.
    void expectOnlyKnownFaults()
    {
        const QString lookName = look().name();
        QStringList unknown;
        QSet<int> used;
        for (const auto &[window, line] : std::as_const(m_findings)) {
            bool known = false;
            for (int k = 0; k < int(std::size(kKnownFaults)); ++k) {
                const KnownFault &fault = kKnownFaults[k];
                if (*fault.window && window.startsWith(QString::fromUtf8(fault.window)) && matchesLook(fault, lookName)
                    && line.contains(QString::fromUtf8(fault.fault))) {
                    known = true;
                    used.insert(k);
                }
            }
            (known ? std::cout : std::cerr)
                << (known ? "known: " : "FINDING: ") << window.toStdString() << ": " << line.toStdString() << std::endl;
            if (!known)
                unknown.append(window + QStringLiteral(": ") + line);
        }
        EXPECT_TRUE(unknown.isEmpty()) << lookName.toStdString() << ":\n" << unknown.join(u'\n').toStdString();
        for (int k = 0; k < int(std::size(kKnownFaults)); ++k) {
            const KnownFault &fault = kKnownFaults[k];
            if (!*fault.window || used.contains(k) || !matchesLook(fault, lookName))
                continue;
            const bool lookedAt = std::any_of(m_looked.cbegin(), m_looked.cend(), [&](const QString &w) {
                return w.startsWith(QString::fromUtf8(fault.window));
            });
            EXPECT_FALSE(lookedAt) << fault.window << ": \"" << fault.fault << "\" (" << fault.area
                                   << ") is no longer found in " << lookName.toStdString()
                                   << ": take it off the list of known faults";
        }
    }

    // The frame of the selected tab that shows the screen.
    static MovableViewCtr *frameOf(MainWinCtr *window, const QWidget *screen)
    {
        for (const ScreenInfoPtr &info : window->tabs().getSelectedTabContent()->arrScreenInfo())
            if (TabContentView::checkNotNullScreenInfo(info.get()) && info->screen->contentCtr() == screen)
                return info->screen.get();
        return nullptr;
    }

    // Settings → Order settings → the operation page: the switches of the
    // rows on (each asked and answered yes), then OK, as a trader turns them
    // on.
    void turnOn(std::initializer_list<OrderOperatorSettingViewCtrl::Row> rows)
    {
        QAction *item = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuSetting, 5110);
        ASSERT_TRUE(item && item->isEnabled());
        bool came = false;
        whenDialogShown<MainOrderSettingViewCtrl>([&came, rows](MainOrderSettingViewCtrl *w) {
            came = true;
            w->selectViewAtIndex(MainOrderSettingViewCtrl::OrderOperatorPage);
            auto *page = w->page<OrderOperatorSettingViewCtrl>();
            for (auto row : rows) {
                whenDialogShown<ConfirmDlgCtrl>([](ConfirmDlgCtrl *c) { c->actOk(); });
                page->popupOf(row)->setCurrentIndex(0);
                page->pushRow(row);
                EXPECT_EQ(page->popupOf(row)->currentIndex(), 0);
            }
            w->pushOKButton();
        });
        item->trigger();
        EXPECT_TRUE(came) << "no order settings window";
        EXPECT_TRUE(waitFor([] {
            const QList<QWidget *> shown = shownWindows();
            return std::none_of(shown.cbegin(), shown.cend(),
                                [](QWidget *w) { return qobject_cast<MainOrderSettingViewCtrl *>(w); });
        })) << "the order settings stayed open";
    }

    // The screen's one-click toggle when it shows one.
    static QAbstractButton *oneClickToggle(QWidget *screen)
    {
        for (QAbstractButton *b : screen->findChildren<QAbstractButton *>(QStringLiteral("hidedButton")))
            if (b->isVisibleTo(screen))
                return b;
        return nullptr;
    }

    void lookAtScreens(MainWinCtr *window)
    {
        EXPECT_TRUE(waitFor([&] { return laidOut(window) && figuresShown(window); }));
        // Each switch that adds controls to the position list's bar: the
        // screens are fitted to it anew.
        using Row = OrderOperatorSettingViewCtrl::Row;
        turnOn({Row::SwapPointTransfer});
        lookAtWindow(window, QStringLiteral("MainWindow-SwapTransfer"));
        turnOn({Row::PositionLock});
        lookAtWindow(window, QStringLiteral("MainWindow-PositionLock"));
        turnOn({Row::OneClickClose, Row::OneClickDotenOrder});
        lookAtWindow(window, QStringLiteral("MainWindow"));
        for (const ScreenCase &screenCase : kScreens) {
            SCOPED_TRACE(screenCase.name);
            NSBaseViewController *screen = screenOfType(window, screenCase.type);
            ASSERT_NE(screen, nullptr) << screenCase.name;
            MovableViewCtr *frame = frameOf(window, screen);
            ASSERT_NE(frame, nullptr) << screenCase.name;
            // A screen that loads what it shows is looked at once it shows it.
            if (screenCase.ready) {
                EXPECT_TRUE(waitFor([&] { return screenCase.ready(screen); }, 15000)) << screenCase.name;
            }
            EXPECT_TRUE(waitFor([&] { return laidOut(frame->view()); })) << screenCase.name;
            const QString name = QStringLiteral("Screen-") + QString::fromLatin1(screenCase.name);
            lookAtWindow(frame->view(), name);
            // One-click on: the screen's toggle shows its one-click column.
            if (QAbstractButton *toggle = oneClickToggle(screen)) {
                const auto buttonsShown = [screen] {
                    const QList<QAbstractButton *> all = screen->findChildren<QAbstractButton *>();
                    return std::count_if(all.cbegin(), all.cend(),
                                         [screen](const QAbstractButton *b) { return b->isVisibleTo(screen); });
                };
                const auto before = buttonsShown();
                toggle->click();
                EXPECT_TRUE(waitFor([&] { return buttonsShown() > before && laidOut(frame->view()); }))
                    << screenCase.name << ": no one-click buttons";
                lookAtWindow(frame->view(), name + QStringLiteral("-OneClick"));
            }
            frame->closeBtnClick();
            ASSERT_TRUE(waitFor([&] { return frameOf(window, screen) == nullptr; })) << screenCase.name;
        }
    }

    // Opens the window as a trader does, looks at it once it is laid out
    // (a window that runs modally is looked at while it runs) and closes it.
    void lookAtWindowCase(MainWinCtr *window, const WindowCase &windowCase)
    {
        const QString name = QStringLiteral("Window-") + QString::fromLatin1(windowCase.name);
        const QList<QWidget *> before = shownWindows();
        const auto opened = [&before]() -> QWidget * {
            for (QWidget *w : shownWindows())
                if (!before.contains(w))
                    return w;
            return nullptr;
        };
        bool looked = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *w = looked ? nullptr : opened();
            if (!w || !laidOut(w))
                return;
            looked = true;
            poll.stop();
            lookAtWindow(w, name);
            // What the window opened over it goes first.
            while (QWidget *o = opened()) {
                if (auto *dialog = qobject_cast<QDialog *>(o))
                    dialog->reject();
                else
                    o->close();
                QCoreApplication::processEvents();
            }
        });
        poll.start();
        if (windowCase.menu) {
            QAction *item = app->mainMenuCtr()->itemWithTag(windowCase.menu, windowCase.tag);
            ASSERT_TRUE(item && item->isEnabled()) << windowCase.name;
            item->trigger();
        } else if (windowCase.windowCommand) {
            windowCase.windowCommand(window);
        } else {
            NSBaseViewController *screen = screenOfType(window, windowCase.screenType);
            ASSERT_NE(screen, nullptr) << windowCase.name;
            if (windowCase.screenType == 2) {
                ASSERT_TRUE(waitFor([&] { return chartLoaded(screen); }, 15000)) << windowCase.name;
            }
            windowCase.command(screen);
        }
        EXPECT_TRUE(waitFor([&] { return looked; }, 15000))
            << windowCase.name << " did not open"
            << (opened() ? (": " + unplaced(opened()).join(u',').toStdString() + " at no size") : std::string());
        poll.stop();
        EXPECT_TRUE(waitFor([&] { return opened() == nullptr; })) << windowCase.name << " did not close";
    }

    void lookAtWindows(MainWinCtr *window, Part part)
    {
        EXPECT_TRUE(waitFor([&] { return laidOut(window) && figuresShown(window); }));
        for (const WindowCase &windowCase : kWindows)
            if (windowCase.part == part) {
                SCOPED_TRACE(windowCase.name);
                lookAtWindowCase(window, windowCase);
            }
    }

    QList<std::pair<QString, QString>> m_findings; // window, finding
    QStringList m_looked;
};

TEST_P(WindowGallerySimTest, EveryWindowReadsWhole)
{
    MainWinCtr *window = logInAtLook();
    ASSERT_NE(window, nullptr);
    switch (GetParam().part) {
    case Part::Screens:
        lookAtScreens(window);
        break;
    default:
        lookAtWindows(window, GetParam().part);
        break;
    }
    expectOnlyKnownFaults();
}

// Every kind of screen is looked at: a new kind gets its case in kScreens.
TEST(WindowGalleryCases, EveryKindOfScreenHasItsCase)
{
    for (ScreenKind kind : kScreenKinds)
        EXPECT_TRUE(std::any_of(std::begin(kScreens), std::end(kScreens),
                                [kind](const ScreenCase &c) { return c.type == int(kind); }))
            << "no gallery case for screen type " << int(kind);
}

std::vector<GalleryCase> galleryCases()
{
    std::vector<GalleryCase> out;
    for (int fontSize : {1, 4})
        for (int theme : {0, 1})
            for (int language : {0, 1})
                for (const auto &[part, name] :
                     {std::pair{Part::Screens, "Screens"}, std::pair{Part::SettingWindows, "SettingWindows"},
                      std::pair{Part::OrderWindows, "OrderWindows"}, std::pair{Part::OtherWindows, "OtherWindows"}})
                    out.push_back({{theme, language, fontSize}, part, name});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowGallerySimTest, ::testing::ValuesIn(galleryCases()),
                         [](const ::testing::TestParamInfo<GalleryCase> &c) {
                             QString name =
                                 c.param.look.name() + QStringLiteral("_") + QString::fromLatin1(c.param.partName);
                             return name.replace(u'-', u'_').toStdString();
                         });

} // namespace
} // namespace apptest
