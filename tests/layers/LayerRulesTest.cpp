// The library graph of classes/ stays as classes/layers.txt ranks it (and
// docs/ARCHITECTURE.md draws it): no include or link of a higher area, none
// between two window areas, and of the main window only its public face
// (mainwindow/api/) in a window area; within an area with rooms (the
// chart's), none of a higher room and none between rooms of one rank.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "layers/LayerRules.h"

using namespace layers;

namespace {

// A file that cannot be opened reads as a null string, just like an empty file. A missing layer
// table therefore shows up as a table the parser refuses, not as a file error.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// calling test is marked failed but goes on. The file is flushed and closed when `file` goes out
// of scope, so the checker reads complete contents.
void writeFile(const QString &path, const QString &text)
{
    // QFile creates the file but not its folders, and nearly every path here names a folder that
    // does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text.toUtf8());
}

// The ties are deliberate: rates, orders and chart share rank 4, and the rooms pane and container
// share rank 2. ui ranks below push but links widgets, so push may not use it although the ranks
// alone would allow it.
const char kSmallTable[] = R"(# rank area kind
1 core nowidgets
1 ui
2 push nowidgets
3 mainwindow
face mainwindow api
4 rates window
4 orders window
4 chart window
room chart 1 tools
room chart 2 pane
room chart 2 container
room chart 3 screen
5 app
6 corvane program
)";

// The headers of Qt Widgets, as the test program was told where they are.
QSet<QString> widgetHeaders()
{
    QSet<QString> names;
    const QDir dir(QStringLiteral(CVN_QT_WIDGETS_DIR));
    // Bare file names, as they stand in an include such as <QLabel>. A folder that does not exist
    // gives an empty set without any error.
    for (const QString &name : dir.entryList(QDir::Files))
        names.insert(name);
    return names;
}

} // namespace

TEST(LayerRulesTest, TheSourcesKeepTheLayerTable)
{
    const QString classes = QStringLiteral(CVN_SOURCE_DIR "/classes");
    QString error;
    const auto areas = readLayerTable(readFile(classes + QStringLiteral("/layers.txt")), &error);
    ASSERT_TRUE(areas) << "classes/layers.txt: " << error.toStdString();
    const QSet<QString> widgets = widgetHeaders();
    // With an empty or wrong set, an include such as <QLabel> in a widget-free area would go
    // unnoticed and the test would pass; one header sure to be there proves the folder was read.
    ASSERT_TRUE(widgets.contains(QStringLiteral("QWidget"))) << CVN_QT_WIDGETS_DIR;
    const QStringList violations = graphViolations(classes, *areas, widgets);
    EXPECT_TRUE(violations.isEmpty()) << "The library graph of classes/layers.txt is broken:\n"
                                      << violations.join(QLatin1Char('\n')).toStdString();
}

// The checker itself, on a small tree: each forbidden use is reported once,
// naming the file, the include or link and the rule; allowed uses are not.
TEST(LayerRulesTest, ReportsEveryForbiddenIncludeAndLinkAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QStringLiteral("/classes");
    const auto areas = readLayerTable(QString::fromLatin1(kSmallTable), nullptr);
    ASSERT_TRUE(areas);

    writeFile(root + "/core/Text.h", "#pragma once\n");
    // <QString> is neither in the tree nor among the widget headers, so it is passed over; core is
    // one rank lower and allowed.
    writeFile(root + "/push/Cache.h", "#pragma once\n#include \"core/Text.h\"\n#include <QString>\n");
    // "Cache.h" is found in the including file's own folder. "BuildConfig.h" is nowhere in the
    // tree and stands for a generated header, which brings no report.
    writeFile(root + "/push/Cache.cpp", "#include \"push/Cache.h\"\n#include \"Cache.h\"\n#include \"BuildConfig.h\"\n");
    writeFile(root + "/mainwindow/api/OrderRequests.h", "#pragma once\n");
    writeFile(root + "/mainwindow/MainWinCtr.h", "#pragma once\n#include \"mainwindow/api/OrderRequests.h\"\n");
    writeFile(root + "/rates/RateListCtrl.cpp",
              "#include \"mainwindow/api/OrderRequests.h\"\n"
              "#include \"orders/OrderWinCtrl.h\"\n" // line 2: another window area
              "// #include \"app/AppDelegate.h\" is only a comment\n"
              "#include \"mainwindow/MainWinCtr.h\"\n"); // line 4: inside the main window
    // The relative path leads from orders/ into rates/, so the area comes from the resolved file;
    // the report still quotes the path as written.
    writeFile(root + "/orders/OrderWinCtrl.h", "#pragma once\n#include \"../rates/RateListCtrl.cpp\"\n");
    // Blanks around the # do not hide an include, and angle brackets do not exempt a header of the
    // tree: the report names it in quotes.
    writeFile(root + "/core/Bad.cpp", "#include \"core/Text.h\"\n  #  include <push/Cache.h>\n"); // line 2: higher
    // A widget-free area: no widget header, no area that links widgets, no
    // widget module; Qt Gui is fine.
    writeFile(root + "/ui/Theme.h", "#pragma once\n#include <QWidget>\n");
    // Each line tests another path: QColor is no widget header, QLabel is in the set passed below,
    // QMenu is not and is caught by its QtWidgets/ prefix, and ui/Theme.h is of a lower rank but
    // its area links widgets.
    writeFile(root + "/push/Look.cpp",
              "#include <QColor>\n#include <QLabel>\n#include <QtWidgets/QMenu>\n#include \"ui/Theme.h\"\n");
    // app is no window area, so it may include the main window's internal headers.
    writeFile(root + "/app/AppDelegate.h",
              "#pragma once\n#include \"rates/RateListCtrl.cpp\"\n#include \"mainwindow/MainWinCtr.h\"\n");
    // A file directly in classes/ belongs to no area, and its include is not reported.
    writeFile(root + "/main.cpp", "#include \"app/AppDelegate.h\"\n");
    writeFile(root + "/stray/Thing.h", "#pragma once\n");
    // An area with rooms: of its own rooms a file includes its room's and
    // lower ones', and it keeps every file in a room that is listed.
    writeFile(root + "/chart/tools/Tool.h",
              "#pragma once\n#include \"core/Text.h\"\n#include \"chart/pane/Pane.h\"\n"); // line 3: higher
    // Tool.h and Pane.h include each other, but only the upward direction, from tools (rank 1) to
    // pane (rank 2), is reported.
    writeFile(root + "/chart/pane/Pane.h", "#pragma once\n#include \"chart/tools/Tool.h\"\n");
    writeFile(root + "/chart/pane/Pane.cpp",
              "#include \"Pane.h\"\n#include \"../container/Box.h\"\n"); // line 2: a room of the same rank
    writeFile(root + "/chart/container/Box.h", "#pragma once\n#include \"chart/tools/Tool.h\"\n");
    // Rank 3 may use both rooms of rank 2, though these may not use each other.
    writeFile(root + "/chart/screen/Screen.cpp",
              "#include \"chart/container/Box.h\"\n#include \"chart/pane/Pane.h\"\n"
              "#include \"mainwindow/api/OrderRequests.h\"\n");
    // Outside any room there is no rank to compare, so the file is reported once, without a line
    // number, and its include adds nothing.
    writeFile(root + "/chart/Loose.cpp", "#include \"chart/pane/Pane.h\"\n");
    writeFile(root + "/chart/stray/Odd.h", "#pragma once\n");
    writeFile(root + "/push/CMakeLists.txt", "cvn_add_area(push DEPS cvn_core Qt6::Core Qt6::Gui Qt6::Widgets)\n");
    // cvn_resources names no area of the table and is passed over; cvn_push is of a higher rank.
    writeFile(root + "/core/CMakeLists.txt", "cvn_add_area(core DEPS cvn_push cvn_resources)\n");
    // The links run over two lines, and cvn_orders on the second must still be found. Linking
    // cvn_mainwindow is allowed: the face limits includes, not links.
    writeFile(root + "/rates/CMakeLists.txt", "cvn_add_area(rates DEPS cvn_mainwindow\n    cvn_orders cvn_core)\n");

    const QStringList violations = graphViolations(root, *areas, {QStringLiteral("QLabel"), QStringLiteral("QWidget")});
    // The comparison is exact, order included: source files by path first, then the CMakeLists.txt
    // files by path. A missing, extra or doubled report fails the test.
    const QStringList expected = {
        "classes/chart/Loose.cpp: chart has rooms and keeps its files in them",
        "classes/chart/pane/Pane.cpp:2 includes \"../container/Box.h\": the rooms chart/pane and chart/container share "
        "rank 2 and never include one another",
        "classes/chart/stray/Odd.h: the folder chart/stray is not a room of chart in the layer table",
        "classes/chart/tools/Tool.h:3 includes \"chart/pane/Pane.h\": the room chart/tools (rank 1) includes of chart "
        "only its own room and lower ones; chart/pane has rank 2",
        "classes/core/Bad.cpp:2 includes \"push/Cache.h\": core (rank 1) may use only its own area and lower ones; push "
        "has rank 2",
        "classes/orders/OrderWinCtrl.h:2 includes \"../rates/RateListCtrl.cpp\": orders and rates share rank 4 and "
        "never use one another (a window area opens another's windows through the request families of "
        "mainwindow/api/)",
        "classes/push/Look.cpp:2 includes <QLabel>: push links no Qt Widgets",
        "classes/push/Look.cpp:3 includes <QtWidgets/QMenu>: push links no Qt Widgets",
        "classes/push/Look.cpp:4 includes \"ui/Theme.h\": push links no Qt Widgets and uses only areas that link "
        "none; ui links them",
        "classes/rates/RateListCtrl.cpp:2 includes \"orders/OrderWinCtrl.h\": rates and orders share rank 4 and never "
        "use one another (a window area opens another's windows through the request families of mainwindow/api/)",
        "classes/rates/RateListCtrl.cpp:4 includes \"mainwindow/MainWinCtr.h\": rates is a window area and includes of "
        "mainwindow only its public face mainwindow/api/; mainwindow/MainWinCtr.h is internal",
        "classes/stray/Thing.h: the folder stray is not in the layer table",
        "classes/core/CMakeLists.txt links cvn_push: core (rank 1) may use only its own area and lower ones; push has "
        "rank 2",
        "classes/push/CMakeLists.txt links Qt6::Widgets: push links no Qt Widgets",
        "classes/rates/CMakeLists.txt links cvn_orders: rates and orders share rank 4 and never use one another (a "
        "window area opens another's windows through the request families of mainwindow/api/)",
    };
    EXPECT_EQ(violations, expected) << violations.join(QLatin1Char('\n')).toStdString();
}

TEST(LayerRulesTest, AnUnreadableTableIsRefusedWithItsLine)
{
    const struct
    {
        const char *table;
        const char *error;
    } cases[] = {
        {"1 core\nrates window\n2 corvane program\n", "line 2: a line holds a rank, an area and an optional kind"},
        {"1 core\n2 core\n3 corvane program\n", "line 2: core is listed twice"},
        {"1 core\n2 rates windows\n3 corvane program\n",
         "line 2: the kind windows is none of window, program and nowidgets"},
        {"1 core\n2 ui\n", "the program corvane is not listed"},
        {"1 core\nface ui api\n2 corvane program\n", "line 2: the face of ui, an area not listed"},
        {"1 core\nface core api\nface core kit\n2 corvane program\n", "line 3: core has two faces"},
        {"1 core\nface core\n2 corvane program\n", "line 2: a face line holds the word face, an area and a folder"},
        {"1 core\nroom ui 1 kit\n2 corvane program\n", "line 2: a room of ui, an area not listed"},
        {"1 core\nroom core kit 1\n2 corvane program\n",
         "line 2: a room line holds the word room, an area, a rank and a folder"},
        {"1 core\nroom core 1 kit\nroom core 2 kit\n2 corvane program\n", "line 3: the room core/kit is listed twice"},
    };
    for (const auto &c : cases) {
        // Fresh for each table, so a message left by the previous one cannot pass for this one's.
        QString error;
        EXPECT_FALSE(readLayerTable(QString::fromLatin1(c.table), &error)) << c.table;
        EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.table;
    }
}
