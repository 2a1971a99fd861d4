#pragma once
// The frame of the bulk settlement windows (the package settlement, settle
// several, settle all): an attachable window with the title strip (its
// background for the key state, the switcher, floating and gear buttons, a
// right click anywhere on it opens the gear menu, whose one item opens the
// order settings window), its entry in the window registry under its class
// (where the push layer finds it; no window-management entry), the one
// result box and what its dismissal does (apiStatus: close, or show the
// window again), the request sent off the GUI thread with the window hidden
// and busy meanwhile (Order and closing wait), the lost reply (the orders
// and positions are read again, the box says that the outcome is unknown
// and the window closes: a request is never sent twice), and the close
// path. The windows add their content below the strip. GUI thread.
#include <QPointer>
#include <functional>
#include "WebService/NSCustomResult.h"
#include "mainwindow/api/AttachableWindow.h"
#include "settlement/common/SettlementRequest.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/widgets/ViewHandlerRightClick.h"

class QAction;
class QLabel;
class QMenu;

class SettlementWindowFrame : public AttachableWindow, public ViewHandlerRightClickDelegate
{
    Q_OBJECT
public:
    // What the next dismissal of the result box does.
    enum ApiStatus : int { ApiNothing = 0, ApiClose = 1, ApiReshow = 2 };
    static constexpr int kTabarHeight = 24;

    ~SettlementWindowFrame() override;

    // The entry in the window registry; false when the class holds its
    // window already (this one is not to be shown).
    bool registerInRegistry();
    // From the showing until the window closes (hidden for a request included).
    bool isShowing() const { return m_isShowing; }
    bool isClosed() const { return m_closed; }
    bool isBusy() const { return m_isBusy; }
    bool isWindowLoaded() const override { return m_tabar != nullptr; }

    // ---- The result box ----
    int apiStatus() const { return m_apiStatus; }
    // A success shows the information icon, anything else the warning icon.
    enum class Outcome { Refused, Succeeded };
    // The window's one box (one on show is closed first), run modally over
    // the window; its dismissal, however it comes, does what apiStatus says.
    void showWarningBox(const QString &message, const QString &titleKey, Outcome outcome = Outcome::Refused);
    // The same once no other box is up (showBoxInTurn): the word on a
    // lost reply, which the service client reports in a box of its own.
    void showWarningBoxInTurn(const QString &message, const QString &titleKey, Outcome outcome = Outcome::Refused);
    void actOkClickedOnAlertDlgCtrl();
    // The success box shown from the event loop (so that the push or the
    // timer that brought a dealt price does not wait for it).
    void showDealOnMainThread(const QString &message);
    // The outcome of an answered request: accepted, the window closes (after
    // the success box when deal acceptance is on); refused, the service's
    // message (a generic one without) in a box titled by the key and the
    // window back; a code the application shows itself brings it back
    // quietly.
    void showRequestOutcome(const NSCustomResult &result, const QString &successMessage, const QString &successTitleKey,
                            const QString &refusalTitleKey);
    // Attached to the parent again (when attached) and shown, key and in front.
    void reshowWindow();
    AlertDlgCtrl *errorBox() const { return m_errorBox; }

    // ---- The strip ----
    void clickGearMenuItem1();
    void rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event) override;
    QMenu *gearMenu() const { return m_gearMenu; }
    QWidget *tabar() const { return m_tabar; }

protected:
    SettlementWindowFrame(WindowClass windowClass, const QString &objectName);

    // Builds the strip at the top of the window (once) and lays it out for
    // the window's width.
    void buildTitleStrip();
    void layOutTitleStrip(int width);
    // The starting mode: attached, the floating level of the foreground setting.
    void initTabar();
    // Watches the tooltip switch and the design colours (changeToolTip,
    // applyDesignSetting on the GUI thread) until the window closes.
    void observeSettings();
    virtual void applyDesignSetting() {}
    void changeToolTip() override;
    void refreshTitleBar() override;

    void setShowing(bool showing);
    void setApiStatus(int status) { m_apiStatus = status; }
    void setBusy(bool busy) { m_isBusy = busy; }
    // Out of the parent and hidden while the request runs.
    void hideForRequest();
    // Sends the request on a worker (settlementrequest) while the window is
    // out of its parent, hidden and busy; then, on the GUI thread, answered
    // with the reply, unless the reply was lost: then the box tells (in
    // turn, at once) that the outcome is unknown and that the lists are read
    // again, and its OK closes the window. Nothing is answered once the
    // window has closed.
    void sendRequest(std::function<settlementrequest::Reply()> work,
                     std::function<void(const settlementrequest::Reply &)> answered);

    // The window's own part of the close path (before the frame's).
    virtual void windowWillCloseHook() {}
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void addWindowMenuEntry(int, const QString &) override {}
    void retitleWindowMenuEntry(int, const QString &) override {}
    void removeWindowMenuEntry(int) override {}

    static QString text(const char *key);

private:
    void windowWillClose();
    // The box of a lost reply, in turn.
    void tellLostReply();

    WindowClass m_windowClass;
    bool m_isShowing = false;
    bool m_closed = false;
    bool m_isBusy = false;
    int m_apiStatus = ApiNothing;
    QPointer<AlertDlgCtrl> m_errorBox;
    int m_boxSerial = 0;
    QWidget *m_tabar = nullptr;
    ViewHandlerRightClick *m_viewRightClick = nullptr;
    QLabel *m_tabarBackGroundImgView = nullptr;
    QMenu *m_gearMenu = nullptr;
    QAction *m_gearMenuItem1 = nullptr;
};
