/*
 * Turns price moves, turning points, wide spreads and the repeat-order command into sounds and
 * boxes. A rate goes through checkChartAlert, crosses and removeAlertData before chartShowAlertDlg
 * passes a message to the GUI thread, where showBox makes the box and lists it under a tag.
 * Closing a box comes back through the delegate callbacks, which drop the list entry by that tag.
 * The lists own their boxes, which leave through forget or the destructor. The atomic
 * m_turningRequested is raised on the asking thread and lowered in the close callback, so the two
 * have to stay paired.
 */
#include "mainwindow/MainWinAlerts.h"
#include <QWidget>
#include <QWindow>
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/WindowRegistry.h"
#include "core/settings/AlertSetting.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "platform/MainThread.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmCbDlgCtrl.h"

namespace {

// Missing or unreadable text counts as a rate of 0.
float rateOf(const OptionalText &text)
{
    bool ok = false;
    const double value = text ? text->toDouble(&ok) : 0;
    return ok ? float(value) : 0.0f;
}

QString tagOf(const QString &prefix, int number)
{
    return prefix + QString::number(number);
}

// The first box of the list with the tag leaves it (deleted once its own
// callbacks have returned); the number returns to 0 with an empty list.
template <class Box>
void forget(QList<Box *> &list, int &number, const QString &tag)
{
    // Tags are unique within a list because the number only rises while a box is open, so the
    // search may stop at the first match.
    for (int i = 0; i < list.size(); ++i) {
        if (list[i]->alertTag().value_or(QString()) == tag) {
            list.takeAt(i)->deleteLater();
            break;
        }
    }
    if (list.isEmpty())
        number = 0;
}

} // namespace

MainWinAlerts::MainWinAlerts(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

void MainWinAlerts::setDependencies(Dependencies dependencies)
{
    // Only the window is carried over; a function left unset in the new set replaces, and so
    // switches off, the earlier one.
    if (!dependencies.window)
        dependencies.window = m_deps.window;
    m_deps = std::move(dependencies);
}

MainWinAlerts::~MainWinAlerts()
{
    // The sum is a temporary list, and the delegate is cleared before each delete so that a box
    // going away has no half-destroyed object to report to.
    for (AlertDlgCtrl *box : m_priceBoxes + m_turningBoxes) {
        box->setDelegate(nullptr);
        delete box;
    }
    for (AlertCbDlgCtrl *box : std::as_const(m_spreadBoxes)) {
        box->setDelegate(nullptr);
        delete box;
    }
}

int MainWinAlerts::alertMethod() const
{
    // An installed function wins over the order settings; with neither, the default shows the box
    // as well as playing the sound.
    if (m_deps.alertMethod)
        return m_deps.alertMethod();
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<AlertSetting> alert = settings ? settings->alertSetting() : nullptr;
    return alert ? alert->alertMethod : AlertSetting::SoundAndMessage;
}

void MainWinAlerts::playSound()
{
    platform::runOnMain(this, [this] {
        if (m_deps.playAlertSound)
            m_deps.playAlertSound();
    });
}

bool MainWinAlerts::crosses(double alertVal, double previous, double current)
{
    // The rates were narrowed to float by rateOf, so the alert value has to be narrowed too. For a
    // fall to 1.1 the float rate is about 1.10000002; a double 1.1 would lie below it and miss the
    // alert, while the float 1.1 equals it and fires.
    const float t = float(alertVal);
    const float p = float(previous);
    const float q = float(current);
    return (t > p && t <= q) || (t < p && t >= q);
}

void MainWinAlerts::removeAlertData(PriceAlertList &alerts, int index)
{
    const PriceAlert fired = alerts[index];
    alerts[index].isValid = false;
    // The first equal entry of the list (the fired one itself when it comes
    // first), so that an identical alert further on fires with its own box.
    for (PriceAlert &other : alerts) {
        if (other.code == fired.code && other.alertVal == fired.alertVal && other.bid == fired.bid &&
            other.ask == fired.ask) {
            other.isValid = false;
            break;
        }
    }
}

void MainWinAlerts::checkChartAlert(const push::RateRow &newRate, const push::RateRow &oldRate)
{
    if (!newRate || !newRate->symbolCode || !m_deps.getDataAlert)
        return;
    PriceAlertList alerts = m_deps.getDataAlert();
    if (alerts.isEmpty())
        return;
    const QString code = *newRate->symbolCode;
    // Alerts keep the pair's display text in code, so the pushed symbol code is translated before
    // the comparison.
    const QString text = m_deps.symbolText ? m_deps.symbolText(code) : code;
    bool changed = false;
    for (int i = 0; i < alerts.size(); ++i) {
        const PriceAlert alert = alerts[i];
        if (!alert.isValid || alert.code != text)
            continue;
        const int digits = m_deps.decimalDigits ? m_deps.decimalDigits(code) : 3;
        const float previous = oldRate ? rateOf(alert.bid ? oldRate->bidRate : oldRate->askRate) : 0.0f;
        const float current = rateOf(alert.bid ? newRate->bidRate : newRate->askRate);
        if (!crosses(alert.alertVal, previous, current))
            continue;
        removeAlertData(alerts, i);
        changed = true;
        const QString message = localizedString(QStringLiteral("CMW_ALERT_DLG_MSG"))
                                    .arg(alert.code, alert.bid ? QStringLiteral("Bid") : QStringLiteral("Ask"),
                                         QString::number(alert.alertVal, 'f', qMax(0, digits)));
        chartShowAlertDlg(message, localizedString(QStringLiteral("CMW_ALERT_DLG_TITLE")));
    }
    // One store covers all the alerts fired by this rate, and a rate that fires none writes
    // nothing back.
    if (changed && m_deps.setDataAlertWithoutRefresh)
        m_deps.setDataAlertWithoutRefresh(alerts);
}

AlertDlgCtrl *MainWinAlerts::showBox(QList<AlertDlgCtrl *> &list, int &number, const QString &prefix,
                                     const QString &title, const QString &message)
{
    if (list.isEmpty())
        number = 0;
    // The box is made without a parent; the list it joins owns it.
    auto *box = new AlertDlgCtrl(title, message);
    box->setDelegate(this);
    box->setAlertTag(tagOf(prefix, number));
    // With two boxes open the tags end in 0 and 1; closing the first leaves the number at 2, so
    // the next tag cannot collide with the one still open.
    ++number;
    list.append(box);
    // Shown last, so that the close callback finds the box already listed with its tag.
    box->showLessModelAlertWindow(m_deps.window);
    return box;
}

void MainWinAlerts::chartShowAlertDlg(const QString &message, const QString &title)
{
    playSound();
    if (alertMethod() == AlertSetting::SoundOnly)
        return;
    platform::runOnMain(this, [this, message, title] {
        m_lastPriceBox = showBox(m_priceBoxes, m_chartPriceDialogId, kPriceTag, title, message);
    });
}

bool MainWinAlerts::showTurningPointAlert(const QString &message)
{
    // Sound alone takes no place among the counted boxes, so it is not refused at the limit.
    if (alertMethod() == AlertSetting::SoundOnly) {
        playSound();
        return true;
    }
    // Counted when asked for, so that a burst of requests from other threads
    // cannot pass the limit before the GUI thread has shown the boxes.
    int open = m_turningRequested.load();
    // A failed exchange reloads open with the current count, and the limit is tested again before
    // the next try. With 19 counted, two threads may both read 19, but one exchange makes it 20
    // and the other thread then returns false.
    do {
        if (open >= kMaxTurningPointBoxes)
            return false;
    } while (!m_turningRequested.compare_exchange_weak(open, open + 1));
    playSound();
    platform::runOnMain(this, [this, message] {
        showBox(m_turningBoxes, m_turningAlertDialogId, kTurningPointTag,
                localizedString(QStringLiteral("CDS_TurningPointAlertTitle")), message);
    });
    return true;
}

void MainWinAlerts::showAllowableSpreadAlert(QWidget *parent)
{
    // The parent may be destroyed before the GUI thread runs the lambda; the QPointer then reads
    // null and the main window is used.
    QPointer<QWidget> over(parent);
    platform::runOnMain(this, [this, over] {
        if (m_spreadBoxes.isEmpty())
            m_allowableSpreadDialogId = 0;
        auto *box = new AlertCbDlgCtrl(localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_TITLE")),
                                       localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE")));
        box->setLcAlertCbTitle(localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_DONT_SHOW_AGAIN_MESSAGE")));
        box->setDelegate(this);
        box->setAlertTag(tagOf(kSpreadTag, m_allowableSpreadDialogId));
        ++m_allowableSpreadDialogId;
        m_spreadBoxes.append(box);
        box->showLessModelAlertWindow(over ? over.data() : m_deps.window);
    });
}

void MainWinAlerts::attachTurningPointAlerts(QWidget *mainWindow)
{
    QWidget *top = mainWindow ? mainWindow->window() : nullptr;
    if (!top)
        return;
    // winId() makes Qt create the native window; before that windowHandle() may be null.
    top->winId();
    QWindow *parentHandle = top->windowHandle();
    for (AlertDlgCtrl *box : std::as_const(m_turningBoxes)) {
        QWidget *boxWindow = box->window();
        if (boxWindow == top)
            continue;
        boxWindow->winId();
        // Boxes attached earlier are skipped, so activating the main window again does not hide
        // and show them.
        if (boxWindow->windowHandle() && boxWindow->windowHandle()->transientParent() == parentHandle)
            continue;
        if (!(boxWindow->windowFlags() & Qt::WindowStaysOnTopHint)) {
            // A changed flag hides the window; it comes back where it was.
            const bool wasVisible = boxWindow->isVisible();
            const QPoint pos = boxWindow->pos();
            boxWindow->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            boxWindow->move(pos);
            if (wasVisible)
                boxWindow->show();
        }
        box->setParentWindow(top);
        if (QWindow *handle = boxWindow->windowHandle())
            handle->setTransientParent(parentHandle);
    }
}

void MainWinAlerts::onCloseAlertWithTag(const QString &tag)
{
    if (tag.contains(kTurningPointTag)) {
        // The count is lowered only when a box really left the list, so an unknown or repeated tag
        // cannot free a place that is still taken.
        const qsizetype before = m_turningBoxes.size();
        forget(m_turningBoxes, m_turningAlertDialogId, tag);
        if (m_turningBoxes.size() < before)
            --m_turningRequested;
    } else if (tag.contains(kPriceTag)) {
        forget(m_priceBoxes, m_chartPriceDialogId, tag);
    }
}

void MainWinAlerts::onCloseAlertCbWithTag(const QString &tag)
{
    if (tag.contains(kSpreadTag))
        forget(m_spreadBoxes, m_allowableSpreadDialogId, tag);
}

void MainWinAlerts::actOkClickedWithCbChecked(bool ticked)
{
    // An unticked box leaves the setting as it was rather than clearing it.
    if (!ticked)
        return;
    if (const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings())
        if (const std::shared_ptr<OrderOperationSettings> operation = settings->orderOperation())
            operation->notDisplayAllowableSpreadAlert = true;
}

void MainWinAlerts::openRepeatTimeDesignatedScreen()
{
    if (WindowRegistry::shared().snapshot()->count(WindowClass::RepeatDesignatedOrder) >= kMaxRepeatWindows) {
        AlertDlgCtrl box(localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_WINDOW_TITLE")),
                         localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_MESSAGE")));
        box.showAlertWindow(m_deps.window);
        return;
    }
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderOperationSettings> operation = settings ? settings->orderOperation() : nullptr;
    if (operation && operation->notDisplayRepeatDesignatedAlert) {
        if (m_deps.openRepeatDesignatedOrder)
            m_deps.openRepeatDesignatedOrder();
        return;
    }
    showRepeatTimeDesignatedAlert();
}

void MainWinAlerts::showRepeatTimeDesignatedAlert()
{
    // The box lives on the stack, so showAlertWindow must not return before it is closed; consent
    // arrives through actOkClickedWithConfirmCbChecked.
    ConfirmCbDlgCtrl box(localizedString(QStringLiteral("ORD_STG_OPERATION_REPEAT_TIME_DESIGNATED_TITLE")),
                         localizedString(QStringLiteral("ORD_STG_OPERATION_REPEAT_TIME_DESIGNATED_DIALOG_MESSAGE")),
                         localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_DONT_SHOW_AGAIN_MESSAGE")),
                         localizedString(QStringLiteral("MW_save_all_settings_confirm_dlg_yes")),
                         localizedString(QStringLiteral("MW_save_all_settings_confirm_dlg_no")));
    box.setDelegate(this);
    box.showAlertWindow(m_deps.window);
}

void MainWinAlerts::actOkClickedWithConfirmCbChecked(bool ticked)
{
    // The tick decides only whether later calls skip the question; the window opens either way.
    if (ticked)
        if (const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings())
            if (const std::shared_ptr<OrderOperationSettings> operation = settings->orderOperation())
                operation->notDisplayRepeatDesignatedAlert = true;
    if (m_deps.openRepeatDesignatedOrder)
        m_deps.openRepeatDesignatedOrder();
}
