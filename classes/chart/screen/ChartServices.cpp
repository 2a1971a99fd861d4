// The installed chart-screen, tool-dialog and main-window services.
#include <QGuiApplication>
#include "chart/screen/ChartMainWindowServices.h"
#include "chart/screen/ChartScreenServices.h"
#include "chart/screen/ChartToolDialogServices.h"
#include "core/LocalizedText.h"
#include "platform/Installed.h"
#include "ui/dialogs/AlertDlgCtrl.h"

namespace {

// These default instances stand ahead of the holders that point at them. Objects of one source
// file are built in the order written and destroyed in reverse, so the holders' pointers are valid
// for the holders' whole life.
ChartScreenServices g_baseScreen;
ChartToolDialogServices g_baseTools;
ChartMainWindowServices g_baseMainWindow;
platform::Installed<ChartScreenServices> g_screen(&g_baseScreen);
platform::Installed<ChartToolDialogServices> g_tools(&g_baseTools);
platform::Installed<ChartMainWindowServices> g_mainWindow(&g_baseMainWindow);

} // namespace

ChartToolDialogServices::LimitationAnswer ChartToolDialogServices::runTrendlineLimitationDlg(
    QWidget *parent, const QString &currencyText)
{
    // The currency text is joined to the title with no separator between them.
    AlertDlgCtrl box(currencyText + localizedString(QStringLiteral("TLLM_screen_title")),
                     localizedString(QStringLiteral("TLLM_limit_reached_message")));
    box.showAlertWindow(parent);
    // The answer is default-made and does not depend on how the box was closed.
    return {};
}

bool ChartScreenServices::appActived()
{
    // Qt's inactive, hidden and suspended states give false, so a visible window without the focus
    // does not count as active.
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

ChartScreenServices *chartScreenServices()
{
    return g_screen.get();
}
void setChartScreenServices(ChartScreenServices *services)
{
    g_screen.set(services);
}
ChartToolDialogServices *chartToolDialogServices()
{
    return g_tools.get();
}
void setChartToolDialogServices(ChartToolDialogServices *services)
{
    g_tools.set(services);
}
ChartMainWindowServices *chartMainWindowServices()
{
    return g_mainWindow.get();
}
void setChartMainWindowServices(ChartMainWindowServices *services)
{
    g_mainWindow.set(services);
}
