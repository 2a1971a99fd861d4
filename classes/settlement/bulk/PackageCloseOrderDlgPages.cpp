// The package settlement window's pages: the order type, the execution,
// the expiry and the OCO second leg with the rows each takes, the inputs
// kept across the pages, the rate inputs following the package's totals,
// and the keyboard order.
#include "settlement/bulk/PackageCloseOrderDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/LocalizedText.h"
#include "platform/Format.h"
#include "settlement/views/RateStepperController.h"
#include "settlement/common/SettlementNumberField.h"
#include "settlement/common/SettlementUi.h"
#include "settlement/views/StreamingPricePanels.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

namespace {

// These executions use the date, hour and minute fields for the order's own time. They take no
// expiry row, so the same fields can serve both purposes.
bool isTimeSpecified(qint64 execution)
{
    return execution == 10 || execution == 11 || execution == 12;
}

// Covers the limit in its three forms: plain (2), time-specified (11) and with an activation price
// (14). The result goes to the rate input as its limit flag.
bool isLimitExecution(qint64 execution)
{
    return execution == 2 || execution == 11 || execution == 14;
}

// A tag the box does not hold leaves the selection as it was, because findData() then returns -1.
void selectTag(QComboBox *popUp, qint64 tag)
{
    const int index = popUp->findData(tag);
    if (index >= 0)
        popUp->setCurrentIndex(index);
}

// A box with no selection gives 0, since an invalid QVariant converts to 0.
qint64 selectedTag(const QComboBox *popUp)
{
    return popUp->currentData().toLongLong();
}

const QString kIsTimeSpecify = QStringLiteral("isTimeSpecify");

// Type 0 gives "GTDD0". The hour and minute of the same page are stored in the same map under
// plain "0", so the prefix keeps the two apart.
QString dateKey(qint64 orderType)
{
    return platform::format(QStringLiteral("GTDD%ld"), orderType);
}

} // namespace

// ---------------------------------------------------------------- the order type

void PackageCloseOrderDlg::doChangeOrderType(qint64 tag)
{
    // Choosing the current type again must not rebuild the page, as that would reload the inputs
    // from the last save and lose what was typed since.
    if (tag == m_orderTypeValue) {
        m_c.popUpOrderType->setFocus();
        return;
    }
    removeBelowViewsOfView(m_commonView, false);
    // The streaming page unticks and disables this box. The user's own choice, kept in
    // m_needDisplayConfirm, is put back before the next page is built.
    m_c.chkDisplayConfirm->setChecked(m_needDisplayConfirm);
    m_c.chkDisplayConfirm->setEnabled(true);
    m_c.btnOrder->setEnabled(true);
    // Must run before the type changes and before the new page is shown: it files the inputs under
    // the old type and reads the old execution, which the doShow functions overwrite.
    saveInputsOfPage(m_orderTypeValue);
    m_orderTypeValue = tag;
    selectTag(m_c.popUpOrderType, tag);
    if (tag == PackageCloseOrderInput::OCO)
        doShowOCOType();
    else if (tag == PackageCloseOrderInput::Streaming)
        doShowStreamType();
    else
        doShowNormalType();
    refreshViews(m_commonView);
    QWidget *oco = rowView("v_OCO_Normal");
    if (!oco->isHidden() && oco->parentWidget() == this) {
        // The second leg's column may reach below the first leg's rows.
        const int bottom = oco->geometry().bottom() + 1 + int(bottomPading());
        // The window only grows here. A column that already fits leaves the height alone.
        if (bottom > height())
            resize(width(), bottom);
    }
    setFocusWinCtrl();
    updateOrderButton();
}

// Keeps the date and time of the page being left, for loadSeparateDateHourMinute() to read back.
// The streaming page, and the -1 the type starts with, have none to keep and only clear the
// time-specified flag.
void PackageCloseOrderDlg::saveInputsOfPage(qint64 pageLeft)
{
    if (pageLeft != PackageCloseOrderInput::Normal && pageLeft != PackageCloseOrderInput::OCO) {
        m_dictDateTime.insert(kIsTimeSpecify, false);
        return;
    }
    // An empty picker does not erase a date saved earlier for this page, whereas the hour and
    // minute are overwritten even when empty.
    if (const auto date = m_c.normalCalendar->dateValue())
        m_dictDateTime.insert(dateKey(pageLeft), *date);
    m_dictDateTime.insert(QString::number(pageLeft), QStringList{m_c.txtHour->text(), m_c.txtMinute->text()});
    // Tells doShowOCOType() that the saved time belonged to a time-specified order and has to
    // become an expiry.
    m_dictDateTime.insert(kIsTimeSpecify,
                          pageLeft == PackageCloseOrderInput::Normal && isTimeSpecified(m_excutionConditionValue));
}

void PackageCloseOrderDlg::doShowNormalType()
{
    m_c.popUpExecution->show();
    m_lblExecutionValue->hide();
    insertViewWith(rowView("v_market"), m_commonView, false);
    // -1 gets doChangeExecution() past its same-value return, so the rows are placed again. It
    // also skips the step there that turns a time-specified order's time into an expiry.
    m_excutionConditionValue = -1;
    doChangeExecution(selectedTag(m_c.popUpExecution));
    m_lblHeaderNormal->setText(text("PCO_Header_Normal"));
    rowView("v_OCO_Normal")->hide();
    loadSeparateDateHourMinute();
}

void PackageCloseOrderDlg::doShowOCOType()
{
    QWidget *market = rowView("v_market");
    insertViewWith(market, m_commonView, false);
    refreshViews(m_commonView);
    putView(rowView("v_OCO_Normal"), market, false);
    // The first leg is always a limit.
    selectTag(m_c.popUpExecution, 2);
    // As on the normal page, -1 forces the rows to be rebuilt even if the execution was already 2.
    // The time of a time-specified order is then not carried over by doChangeExecution(), so this
    // function does it below.
    m_excutionConditionValue = -1;
    doChangeExecution(2);
    doChangeExecution2(selectedTag(m_c.popUpExcution2));
    m_c.popUpExecution->hide();
    m_lblExecutionValue->setText(text("CLO_Option_Excution_Limit"));
    m_lblExecutionValue->show();
    m_lblHeaderNormal->setText(text("PCO_Header_OCO1"));
    if (m_dictDateTime.value(kIsTimeSpecify).toBool()) {
        // The time the normal page's time-specified order had becomes the expiry.
        const QStringList hourMinute =
            m_dictDateTime.value(QString::number(PackageCloseOrderInput::Normal)).toStringList();
        const bool noTime = hourMinute.size() < 2 || (hourMinute.at(0).isEmpty() && hourMinute.at(1).isEmpty());
        // Saved "9" and "30" give 6, the expiry with date and time. With both texts empty, a date
        // saved under "GTDD0" gives 8, the date-only expiry, and without one the current expiry
        // stays.
        const qint64 expiry = noTime ? (m_dictDateTime.contains(dateKey(0)) ? 8 : m_timeLimitValue) : 6;
        selectTag(m_c.popUpTimeLimit, expiry);
        doChangePopUpTimeLimit(expiry);
    }
    loadSeparateDateHourMinute();
}

// Unticking the box here does not write m_needDisplayConfirm, so the choice survives a visit to
// this page.
void PackageCloseOrderDlg::doShowStreamType()
{
    // The order is placed by a click on the live price panel.
    m_c.chkDisplayConfirm->setChecked(false);
    m_c.chkDisplayConfirm->setEnabled(false);
    m_c.btnOrder->setEnabled(false);
    m_c.popUpExecution->show();
    m_lblHeaderNormal->setText(text("PCO_Header_Streaming"));
    rowView("v_OCO_Normal")->hide();
    insertViewWith(rowView("v_Streaming"), m_commonView, false);
    // Fills the panels from the rate already held, so they need not wait for the next push.
    m_flashContainerView->showPrices(m_rateItem);
}

// Gives a page its saved date and time, but leaves alone the fields the current expiry uses. With
// expiry 6 nothing is touched; with 8 the date stays and the time is reloaded; otherwise both are
// reloaded, or emptied when nothing was saved.
void PackageCloseOrderDlg::loadSeparateDateHourMinute()
{
    if (m_timeLimitValue != 6 && m_timeLimitValue != 8) {
        m_c.normalCalendar->setDateValue(std::nullopt);
        m_c.limitCalendar->setDateValue(std::nullopt);
        const QVariant saved = m_dictDateTime.value(dateKey(m_orderTypeValue));
        if (saved.isValid()) {
            m_c.normalCalendar->setDateValue(saved.toDateTime());
            m_c.limitCalendar->setDateValue(saved.toDateTime());
        }
    }
    if (m_timeLimitValue != 6) {
        m_c.txtHour->clear();
        m_c.txtMinute->clear();
        const QStringList saved = m_dictDateTime.value(QString::number(m_orderTypeValue)).toStringList();
        // A page never left before has no entry, which reads as an empty list, so the size is
        // tested before at().
        if (saved.size() == 2) {
            m_c.txtHour->setText(saved.at(0));
            m_c.txtMinute->setText(saved.at(1));
        }
    }
}

// ---------------------------------------------------------------- the execution and the expiry

void PackageCloseOrderDlg::doChangeExecution(qint64 tag)
{
    if (tag == m_excutionConditionValue) {
        m_c.popUpExecution->setFocus();
        return;
    }
    if (isTimeSpecified(m_excutionConditionValue)) {
        // Leaving a time-specified order: its time chooses the expiry.
        const bool noTime = m_c.txtHour->text().isEmpty() && m_c.txtMinute->text().isEmpty();
        // With either time field filled the expiry becomes 6. With both empty it is 8 if a date is
        // chosen and 3 if not.
        const qint64 expiry = noTime ? (m_c.normalCalendar->dateValue() ? 8 : 3) : 6;
        selectTag(m_c.popUpTimeLimit, expiry);
        // Only the value is set. The rows that go with it are placed by placeExecutionRows()
        // further down, so this must come first.
        m_timeLimitValue = expiry;
    }
    // Stored before the box is moved: a call back with the same tag would end at the check at the
    // top.
    m_excutionConditionValue = tag;
    selectTag(m_c.popUpExecution, tag);
    QWidget *market = rowView("v_market");
    removeBelowViewsOfView(market, false);
    placeExecutionRows();
    // With expiry 8 the fields' time is not in use, so it is put aside and the order starts with
    // empty ones. doChangePopUpTimeLimit() gives it back when expiry 6 is chosen. With expiry 6
    // the time typed stays and becomes the order's time.
    if (isTimeSpecified(tag) && m_timeLimitValue == 8) {
        // The time-specified order uses the fields for its time.
        m_backupHourNormal = m_c.txtHour->text();
        m_backupMinuteNormal = m_c.txtMinute->text();
        m_c.txtHour->clear();
        m_c.txtMinute->clear();
    }
    refreshViews(market);
    m_c.popUpExecution->setFocus();
    setFocusWinCtrl();
}

// Collects the rows the execution needs, top to bottom, then hangs them below the market row. For
// example 14 takes activation, rate and expiry, 11 takes rate and date with time, and 1 takes
// none. The caller must have removed the old rows first and refreshes the layout afterwards.
void PackageCloseOrderDlg::placeExecutionRows()
{
    const qint64 e = m_excutionConditionValue;
    QList<QWidget *> rows;
    if (e == 14 || e == 15 || e == 16)
        rows << rowView("v_activateArea");
    if (e == 2 || e == 3 || e == 17 || e == 11 || e == 12 || e == 14 || e == 15)
        rows << rowView("v_rateArea");
    if (e == 9 || e == 16)
        rows << rowView("v_trailMargin");
    const bool withExpiry = e == 2 || e == 3 || e == 17 || e == 9 || e == 14 || e == 15 || e == 16;
    if (withExpiry)
        rows << rowView("v_time");
    if (isTimeSpecified(e)) {
        m_lblTimeSpec->setText(text("CLO_Label_Time_Specification"));
        rows << rowView("v_datepicker_of_time");
    }
    // Each row is inserted under the one before it, so the order of the list is the order on
    // screen.
    QWidget *below = rowView("v_market");
    for (QWidget *row : std::as_const(rows)) {
        insertViewWith(row, below, false);
        below = row;
    }
    // The date row hangs below v_time, so that row has to be in place already.
    if (withExpiry)
        displayGTCTimePicker();
    if (rows.contains(rowView("v_rateArea"))) {
        // The limit flag is set before the rates go in, so the input works them out for the right
        // kind of order: true for 11, false for 12.
        m_rateStepperController->setIsLimitType(isLimitExecution(e));
        initOrRefreshRateStepper(m_rateStepperController, e);
    }
}

// Expiry 6 borrows the row that time-specified orders use, so their label is cleared. The two uses
// never meet, because a time-specified execution has no v_time row. Any expiry other than 6 and 8
// adds no row.
void PackageCloseOrderDlg::displayGTCTimePicker()
{
    QWidget *time = rowView("v_time");
    if (m_timeLimitValue == 6) {
        m_lblTimeSpec->clear();
        insertViewWith(rowView("v_datepicker_of_time"), time, false);
    } else if (m_timeLimitValue == 8) {
        insertViewWith(rowView("v_calendar"), time, false);
    }
}

void PackageCloseOrderDlg::doChangePopUpTimeLimit(qint64 tag)
{
    if (tag != m_timeLimitValue) {
        m_timeLimitValue = tag;
        QWidget *time = rowView("v_time");
        // The date row of the old expiry has to go first, or changing from 8 to 6 would leave both
        // rows below v_time.
        removeBelowViewsOfView(time, false);
        displayGTCTimePicker();
        if (tag == 6) {
            // Puts back the time that doChangeExecution() set aside. With both backups empty the
            // fields keep what they hold.
            if (!m_backupHourNormal.isEmpty() || !m_backupMinuteNormal.isEmpty()) {
                m_c.txtHour->setText(m_backupHourNormal);
                m_c.txtMinute->setText(m_backupMinuteNormal);
            }
        }
        refreshViews(time);
        setFocusWinCtrl();
    }
    m_c.popUpTimeLimit->setFocus();
}

// Unlike doChangeExecution() this has no return for an unchanged tag, as the OCO page calls it on
// each showing to set the brief views. Trail (9) shows the width, the others the rate input.
void PackageCloseOrderDlg::doChangeExecution2(qint64 tag)
{
    m_excutionValue2 = tag;
    selectTag(m_c.popUpExcution2, tag);
    const bool trail = tag == 9;
    m_vOCOBrief->setVisible(!trail);
    m_vOCOBrief2->setVisible(trail);
    if (!trail) {
        // The second leg is never a limit; that is the first leg's part.
        m_rateStepperControllerOCO->setIsLimitType(false);
        // Only the first showing fills the rate. Later changes of the leg keep the input as it is,
        // and calculate() brings it up to date with new totals.
        if (!m_rateStepperControllerOCO->isInited())
            initOrRefreshRateStepper(m_rateStepperControllerOCO, tag);
    }
    m_c.popUpExcution2->setFocus();
    setFocusWinCtrl();
}

// ---------------------------------------------------------------- the rate inputs

void PackageCloseOrderDlg::initOrRefreshRateStepper(RateStepperController *stepper, qint64 execution)
{
    // The first use sets the input up; later ones refresh it with the current bid, ask and lots.
    if (!stepper->isInited())
        stepper->initRateValueWithBid(m_mBIDValue, m_mASKValue, m_totalLot, execution);
    else
        stepper->refeshUIWithBIDValue(m_mBIDValue, m_mASKValue, m_totalLot, execution);
}

void PackageCloseOrderDlg::calculate(qint64 totalLot, const QList<double> &dealtArr)
{
    m_currentTotalLot = totalLot;
    m_currentDealtArr = dealtArr;
    // Both the dealt price (index 0) and its average (index 1) are needed. With fewer, the rate
    // inputs keep their earlier totals and m_totalLot stays, although m_currentTotalLot has
    // already changed.
    if (dealtArr.size() <= 1)
        return;
    for (RateStepperController *s : {m_rateStepperController, m_rateStepperControllerOCO}) {
        s->setDealtPrice(dealtArr.at(0));
        s->setAvgDealtAfterFormat(dealtArr.at(1));
        s->setCallFromPackageCloseOrder(true);
    }
    m_totalLot = totalLot;
    // An input not yet set up is skipped; it picks up m_totalLot when initOrRefreshRateStepper()
    // first runs for it.
    if (m_rateStepperController->isInited())
        m_rateStepperController->refeshUIWithBIDValue(m_mBIDValue, m_mASKValue, m_totalLot, m_excutionConditionValue);
    if (m_rateStepperControllerOCO->isInited())
        m_rateStepperControllerOCO->refeshUIWithBIDValue(m_mBIDValue, m_mASKValue, m_totalLot, m_excutionValue2);
}

void PackageCloseOrderDlg::actCheckDisplayConfirm()
{
    // Remembered apart from the box itself, since the streaming page unticks the box and
    // doChangeOrderType() restores it from here.
    m_needDisplayConfirm = m_c.chkDisplayConfirm->isChecked();
    m_c.chkDisplayConfirm->setFocus();
    updateOrderButton();
}

// ---------------------------------------------------------------- dates

void PackageCloseOrderDlg::clickPopupDatePicker(const std::optional<QDateTime> &, int) {}

void PackageCloseOrderDlg::dateChangedAtPopupDatePicker(PopupDatePicker *picker)
{
    // The two pickers always show one date.
    PopupDatePicker *other = picker == m_c.normalCalendar ? m_c.limitCalendar : m_c.normalCalendar;
    // The comparison also ends any echo: if setting the other picker reports a change back here,
    // the dates are equal by then and nothing more is set.
    if (other->dateValue() != picker->dateValue())
        other->setDateValue(picker->dateValue());
}

// ---------------------------------------------------------------- the keyboard

void PackageCloseOrderDlg::setFocusWinCtrl()
{
    // Rebuilds the keyboard order from the rows now shown, so it must run after they are placed or
    // removed. A hidden row left in the chain would take the focus out of sight.
    QList<QWidget *> chain{m_c.popUpOrderType};
    // The streaming page leaves out the confirmation box and the Order button, both disabled
    // there.
    if (m_orderTypeValue == PackageCloseOrderInput::Streaming) {
        chain << m_c.allowedSlip->field();
        if (m_showAllowableSpread)
            chain << m_c.allowableSpread->field();
        chain << m_c.btnCancel;
    } else {
        // Hidden on the OCO page, where a fixed label stands in for the box.
        if (!m_c.popUpExecution->isHidden())
            chain << m_c.popUpExecution;
        if (isRowShown("v_rateArea"))
            chain << m_rateStepperController->setFocusCtrl(nullptr);
        if (isRowShown("v_trailMargin"))
            chain << m_c.normalTrail->field();
        if (isRowShown("v_time"))
            chain << m_c.popUpTimeLimit;
        if (isRowShown("v_calendar"))
            chain << m_c.normalCalendar;
        if (isRowShown("v_datepicker_of_time"))
            chain << m_c.limitCalendar << m_c.txtHour << m_c.txtMinute;
        if (m_orderTypeValue == PackageCloseOrderInput::OCO) {
            chain << m_c.popUpExcution2;
            chain << (m_excutionValue2 == 9 ? static_cast<QWidget *>(m_c.trailOCO->field())
                                            : m_rateStepperControllerOCO->setFocusCtrl(nullptr));
        }
        chain << m_c.chkDisplayConfirm << m_c.btnOrder << m_c.btnCancel;
    }
    // Repeating the first control closes the ring. Streaming without the spread links order type
    // to slippage, slippage to Cancel and Cancel back to order type.
    chain << m_c.popUpOrderType;
    for (int i = 0; i + 1 < chain.size(); ++i)
        settlementui::linkKeyView(chain.at(i), chain.at(i + 1));
    // Focus is given only when no control of the window has it, so a rebuild does not pull the
    // user out of a field.
    if (isVisible() && !focusWidget())
        m_c.popUpOrderType->setFocus();
}
