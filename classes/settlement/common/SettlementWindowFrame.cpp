/*
 * Runs the life that the bulk settlement windows share: title strip, request, result box and
 * closing. sendRequest marks the window busy and hides it while the work runs; the reply then goes
 * to the caller's handler or, when it was lost, to a box that says so. The result ends in
 * actOkClickedOnAlertDlgCtrl, which acts on the status set beforehand: close, show again or
 * nothing. That status must therefore be set before a box goes up. Closing goes through
 * windowWillClose, whose steps run once, whether closeEvent or the destructor gets there first.
 */
#include "settlement/common/SettlementWindowFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/LocalizedText.h"
#include "core/PullErrorTable.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SettingsRequests.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "settlement/common/SettlementUi.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/BoxStacking.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"

namespace {

constexpr int kTitleButtonWidth = 24;
constexpr int kTitleButtonHeight = 20;

} // namespace

SettlementWindowFrame::SettlementWindowFrame(WindowClass windowClass, const QString &objectName)
    : AttachableWindow(objectName),
      m_windowClass(windowClass)
{
    // Closing also deletes the object, so code that resumes after a request or a modal box has to
    // check a QPointer before it touches the window.
    setAttribute(Qt::WA_DeleteOnClose);
}

// Covers a window destroyed without a close event. The derived part is gone by then, so
// windowWillCloseHook resolves to the frame's empty version; a window's own closing work runs only
// by way of closeEvent.
SettlementWindowFrame::~SettlementWindowFrame()
{
    if (!m_closed)
        windowWillClose();
}

QString SettlementWindowFrame::text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

bool SettlementWindowFrame::registerInRegistry()
{
    // The settlement windows have no entry in the window-management menu.
    static QStringList noTags;
    return registerWindow(m_windowClass, noTags, QString());
}

void SettlementWindowFrame::setShowing(bool showing)
{
    m_isShowing = showing;
    if (pushAdapter())
        pushAdapter()->setDisplaying(showing);
}

// ---------------------------------------------------------------- the strip

void SettlementWindowFrame::buildTitleStrip()
{
    // A non-null m_tabar is also what isWindowLoaded reports, so the strip is built once and later
    // calls change nothing.
    if (m_tabar)
        return;
    // CustomizeWindowHint drops the default decorations, which leaves the title and the close
    // button and no minimise or maximise. Qt hides a visible window when its flags change, so this
    // belongs before the first show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    m_tabar = new QWidget(this);
    m_tabar->setObjectName(QStringLiteral("tabar"));
    m_viewRightClick = new ViewHandlerRightClick(m_tabar);
    m_viewRightClick->setObjectName(QStringLiteral("viewRightClick"));
    m_viewRightClick->setDelegate(this);
    m_tabarBackGroundImgView = new QLabel(m_viewRightClick);
    m_tabarBackGroundImgView->setScaledContents(true);
    // Built after the right-click view because Qt stacks later siblings on top; buttons placed in
    // the strip would otherwise be covered by that view.
    buildTitleBarButtons(m_tabar, QSize(kTitleButtonWidth, kTitleButtonHeight));
    m_gearMenu = new QMenu(this);
    m_gearMenuItem1 = m_gearMenu->addAction(QString());
    connect(m_gearMenuItem1, &QAction::triggered, this, &SettlementWindowFrame::clickGearMenuItem1);
    setButtonImage(gearButton(), QStringLiteral("gear"), QStringLiteral("gear_click"));
    gearButton()->setMenu(m_gearMenu);
    ApplicationFont::setTitleWithAppFont(m_gearMenuItem1, text("MenuOrderSetting"));
    m_gearMenuItem1->setToolTip(QString());
}

// Needs buildTitleStrip first, as nothing here is checked for null. The three widgets are nested,
// so each one's (0, 0) is its parent's corner and all cover the same area.
void SettlementWindowFrame::layOutTitleStrip(int width)
{
    m_tabar->setGeometry(0, 0, width, kTabarHeight);
    m_viewRightClick->setGeometry(0, 0, width, kTabarHeight);
    m_tabarBackGroundImgView->setGeometry(0, 0, width, kTabarHeight);
    layOutTitleBarButtons(width, 2);
}

void SettlementWindowFrame::initTabar()
{
    const auto settings = OrderSettings::getOrderSettings();
    const auto foreground = settings ? settings->foregroundSetting() : nullptr;
    // Without settings or a foreground part the flag passed is false.
    initTitleBar(foreground && foreground->orderScreen);
}

void SettlementWindowFrame::refreshTitleBar()
{
    // The colour and key-state refresh can be asked for before the strip exists.
    if (!m_tabar)
        return;
    m_tabarBackGroundImgView->setPixmap(titleBarBackground());
    settlementui::paintBackground(m_tabar,
                                  isBecomeKey() ? ColorDataBases::darkColorTheme() : ColorDataBases::colorTheme());
    refreshTitleBarButtonImages();
}

void SettlementWindowFrame::changeToolTip()
{
    if (!m_tabar)
        return;
    AttachableWindow::changeToolTip();
    gearButton()->setToolTip(settlementui::tooltip("Gear_Tooltip"));
}

void SettlementWindowFrame::observeSettings()
{
    settlementui::observeTooltipAndDesign(
        this, [this] { changeToolTip(); }, [this] { applyDesignSetting(); });
}

void SettlementWindowFrame::clickGearMenuItem1()
{
    settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(0);
}

void SettlementWindowFrame::rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event)
{
    if (view != m_viewRightClick || !event)
        return;
    // popup needs screen coordinates, hence the global position, and returns at once instead of
    // waiting for a choice as exec would.
    m_gearMenu->popup(event->globalPosition().toPoint());
}

// ---------------------------------------------------------------- requests

void SettlementWindowFrame::hideForRequest()
{
    if (isChildOfParent())
        attachToParent(false);
    hide();
}

// The handler has to bring the window out of its busy, hidden state, normally through
// showRequestOutcome; nothing here does it after a reply that arrived. A lost reply skips the
// handler and goes to tellLostReply.
void SettlementWindowFrame::sendRequest(std::function<settlementrequest::Reply()> work,
                                        std::function<void(const settlementrequest::Reply &)> answered)
{
    m_isBusy = true;
    hideForRequest();
    QPointer<SettlementWindowFrame> self(this);
    settlementrequest::send(this, std::move(work),
                            [self, answered = std::move(answered)](const settlementrequest::Reply &reply) {
                                // Two checks, since a closed window may still exist until Qt
                                // carries out the deferred delete.
                                if (!self || self->isClosed())
                                    return;
                                if (!settlementrequest::isLostReply(reply.result)) {
                                    answered(reply);
                                    return;
                                }
                                self->tellLostReply();
                            });
}

void SettlementWindowFrame::tellLostReply()
{
    // Never sent again; the lists are read again meanwhile.
    setApiStatus(ApiClose);
    showWarningBoxInTurn(text("CLO_NO_REPLY_LISTS_READ_AGAIN"), QStringLiteral("ORDER_RESULT_BOX_TITLE"));
}

// ---------------------------------------------------------------- the box

void SettlementWindowFrame::showWarningBox(const QString &message, const QString &titleKey, Outcome outcome)
{
    if (m_errorBox && m_errorBox->isVisible())
        m_errorBox->close();
    // The box runs modally, so an earlier call may still be waiting below this one. Say box 1 is
    // up and box 2 replaces it: the serial becomes 2, box 2's dismissal matches and acts, then the
    // first call returns with 1, finds 2 and does nothing. Without the number the dismissal would
    // be handled twice.
    const int serial = ++m_boxSerial;
    auto *box = new AlertDlgCtrl(localizedString(titleKey), message, QStringLiteral("OK"));
    if (outcome == Outcome::Succeeded)
        box->setImageIcon(AlertDlgCtrl::informationIcon());
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_errorBox = box;
    QPointer<SettlementWindowFrame> self(this);
    box->showAlertWindow(this);
    // However the box was dismissed, unless a newer box took its place: the
    // window is never left hidden.
    if (self && serial == self->m_boxSerial)
        self->actOkClickedOnAlertDlgCtrl();
}

void SettlementWindowFrame::showWarningBoxInTurn(const QString &message, const QString &titleKey, Outcome outcome)
{
    // After the service client's own report of the failure (or any other
    // box the user is answering), so that it is read last.
    showBoxInTurn(this, [this, message, titleKey, outcome] {
        if (!isClosed())
            showWarningBox(message, titleKey, outcome);
    });
}

void SettlementWindowFrame::actOkClickedOnAlertDlgCtrl()
{
    const int status = m_apiStatus;
    // Status and busy mark are cleared before acting, so a second call finds ApiNothing and does
    // nothing.
    m_apiStatus = ApiNothing;
    m_isBusy = false;
    if (status == ApiClose)
        close();
    else if (status == ApiReshow)
        reshowWindow();
}

void SettlementWindowFrame::showDealOnMainThread(const QString &message)
{
    QPointer<SettlementWindowFrame> self(this);
    // The queued call returns to the caller at once; the window may close before it runs, so that
    // is checked again inside. The status is left as it is, so the caller decides what the
    // dismissal does.
    QMetaObject::invokeMethod(
        this,
        [self, message] {
            if (self && !self->isClosed())
                self->showWarningBox(message, QStringLiteral("ORDER_RESULT_BOX_TITLE"), Outcome::Succeeded);
        },
        Qt::QueuedConnection);
}

// Sets the status first and then reaches actOkClickedOnAlertDlgCtrl, either through a box or
// directly when there is nothing to tell. An accepted request with deal acceptance off thus closes
// the window without a box.
void SettlementWindowFrame::showRequestOutcome(const NSCustomResult &result, const QString &successMessage,
                                               const QString &successTitleKey, const QString &refusalTitleKey)
{
    if (result.isOK()) {
        m_apiStatus = ApiClose;
        const auto operation = OrderSettings::getOrderSettings()->orderOperation();
        if (operation && operation->dealAcceptance)
            showWarningBox(successMessage, successTitleKey, Outcome::Succeeded);
        else
            actOkClickedOnAlertDlgCtrl();
        return;
    }
    m_apiStatus = ApiReshow;
    if (isHandledServerError(result.result)) {
        // The application has told the user; the window comes back quietly.
        actOkClickedOnAlertDlgCtrl();
        return;
    }
    // An absent message and an empty one are treated alike: both give the generic text.
    const QString message = result.message.value_or(QString());
    showWarningBox(message.isEmpty() ? text("CLO_ERR_ORDER_NOT_ACCEPTED") : message, refusalTitleKey);
}

void SettlementWindowFrame::reshowWindow()
{
    if (m_closed)
        return;
    if (!isSDI())
        reshow();
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- closing

void SettlementWindowFrame::keyPressEvent(QKeyEvent *e)
{
    // Only a plain Escape closes; with a modifier held the key goes on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    AttachableWindow::keyPressEvent(e);
}

void SettlementWindowFrame::closeEvent(QCloseEvent *e)
{
    // While a request runs or its outcome is on its way the window waits.
    if (m_isBusy && e->spontaneous()) {
        e->ignore();
        return;
    }
    windowWillClose();
    AttachableWindow::closeEvent(e);
}

void SettlementWindowFrame::windowWillClose()
{
    if (m_closed)
        return;
    // Set before the hook and the other steps, so that anything they trigger already sees a closed
    // window and a second entry returns at once.
    m_closed = true;
    windowWillCloseHook();
    setShowing(false);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    closeAttachable();
}
