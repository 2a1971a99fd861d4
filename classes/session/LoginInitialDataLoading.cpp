#include "session/LoginInitialDataLoading.h"

#include <QLabel>
#include <QProgressBar>
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/SettingInfo.h"
#include "platform/MainThread.h"
#include "platform/SystemConsole.h"
#include "session/LoginProgressView.h"
#include "session/LoginWinCtrl.h"
#include "session/MainWindowHandOver.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/RatePanelThemeManager.h"
#include "ui/kit/UiWiring.h"

// The login window seen by the load. Every call but showError arrives on the
// GUI thread (the load thread waits for it).
class LoginInitialDataLoading::View final : public InitialLoadView
{
public:
    View(LoginInitialDataLoading *owner, LoginWinCtrl *window) : m_owner(owner), m_window(window) {}

    LoginWinCtrl *window() const { return m_window; }

    void updateProgressBar() override { m_window->updateProgressBar(); }
    void showError(const OptionalText &text) override { m_window->showError(text); }
    void showAlert(const OptionalText &title, const OptionalText &message) override
    {
        AlertDlgCtrl alert(title, message, localizedString(QStringLiteral("TITLE_OK")));
        alert.loadWindow();
        alert.showAlertWindow(m_window);
    }
    void startMainWindow() override { m_owner->startMainWindow(m_window); }

private:
    LoginInitialDataLoading *m_owner;
    LoginWinCtrl *m_window;
};

LoginInitialDataLoading::LoginInitialDataLoading(Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_loader(std::make_unique<InitialDataLoader>(m_deps.loader))
{
}

LoginInitialDataLoading::~LoginInitialDataLoading()
{
    // The load and its poll end before the view goes.
    m_loader.reset();
    m_view.reset();
}

void LoginInitialDataLoading::startInitialLoad(LoginWinCtrl *loginWindow, const LoginInputs &inputs)
{
    if (!loginWindow)
        return;
    // The window lives for the process; one view serves every load of it.
    // A view in use by a running load is never replaced.
    if (!m_view || m_view->window() != loginWindow) {
        const InitialDataLoader::State state = m_loader->state();
        const bool idle = state == InitialDataLoader::State::Idle || state == InitialDataLoader::State::Failed ||
                          state == InitialDataLoader::State::Finished;
        if (m_view && !idle) {
            writeLog(QStringLiteral("Load: "), QStringLiteral("a load of another login window is running"), true);
            return;
        }
        m_view = std::make_unique<View>(this, loginWindow);
    }
    m_loader->startInitialLoad(inputs, m_view.get());
}

void LoginInitialDataLoading::stopTimerGetNotification()
{
    m_loader->stopTimerGetNotification();
}

void LoginInitialDataLoading::applySessionTheme(const SettingInfo *store)
{
    const bool white = store && store->themeType() != 0;
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(white ? QStringLiteral("white") : QStringLiteral("blue"));
    // The theme managers were built from the tables of the theme in use
    // before: they are built again from the new ones on their next request.
    RatePanelThemeManager::resetThemeManager();
    CalendarThemeManager::reset();
    if (store && store->isDefaultSetting())
        DesignSettingData::sweepout();
    else
        DesignSettingData::reset();
    static bool hooksInstalled = false;
    if (!hooksInstalled) {
        hooksInstalled = true;
        installUiThemeHooks();
    }
}

void LoginInitialDataLoading::startMainWindow(LoginWinCtrl *loginWindow)
{
    MainWindowHandOver *mainWindow = m_deps.mainWindow ? m_deps.mainWindow() : nullptr;
    if (mainWindow && m_deps.startMainWindow) {
        m_deps.startMainWindow(loginWindow);
        return;
    }
    applySessionTheme(SettingInfo::existingSettingInfo());
    if (mainWindow) {
        mainWindow->startMainWindow(loginWindow);
        return;
    }
    // No main window in this program yet: the login window stays up with its
    // progress complete; closing it ends the application.
    QProgressBar *bar = loginWindow->progressView->progressBar;
    bar->setValue(bar->maximum());
    loginWindow->progressView->statusTF->setText(LoginWinCtrl::progressStatusText(bar->value()));
    loginWindow->progressView->progressTF->setText(LoginWinCtrl::progressPercentText(bar->value()));
    writeLog(QString(), QStringLiteral("Initial load done; main window not built yet."), true);
    platform::writeToSystemConsole(QStringLiteral("Initial load done; main window not built yet."));
}
