/*
 * Builds the expiry part of an order form and keeps its controls in step. loadView creates the
 * widgets and awakeFromNib fills in the texts, radio tags and date limits. After that set-up, a
 * change of kind, whether clicked or loaded from an order or a saved record, passes through
 * selectRadioExpirationByTag into layOut, which shows at most one picker row, fixes the height and
 * reports it to the delegate. The control pointers are null until loadView has run, so the methods
 * that load data call view() before touching them. The delegate is optional and is tested before
 * each call.
 */
#include "orders/inputs/ExpirationOrderViewCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "WebService/dto/DateTimeData.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/LocalizedText.h"
#include "core/ServerTime.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"
#include "ui/theme/WidgetColors.h"

namespace {

// Date form shared by the order and the saved record, such as 2024.03.15; both building methods
// parse with it.
const QString kDottedDate = QStringLiteral("yyyy.MM.dd");

// Makes one fixed-height strip and hands its layout back through the out parameter, so the caller
// can fill it. The parent owns the container and the container owns the layout, so neither is
// deleted by hand. The 1 pixel margins above and below leave 24 of a 26 pixel row for the
// controls.
QWidget *row(QWidget *parent, int height, QHBoxLayout **layout)
{
    auto *container = new QWidget(parent);
    container->setFixedHeight(height);
    *layout = new QHBoxLayout(container);
    (*layout)->setContentsMargins(6, 1, 6, 1);
    (*layout)->setSpacing(4);
    return container;
}

} // namespace

ExpirationOrderViewCtrl::ExpirationOrderViewCtrl(QWidget *parent)
    : ViewController(QStringLiteral("ExpirationOrderViewCtrl"), parent)
{
}

ExpirationOrderViewCtrl::~ExpirationOrderViewCtrl()
{
    // The observer added in awakeFromNib captures this, so it has to be gone before the object is.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Creates and arranges the widgets without texts, tags or limits; those wait for awakeFromNib,
// which relies on each pointer set here.
void ExpirationOrderViewCtrl::loadView()
{
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    QHBoxLayout *radioRow = nullptr;
    m_expirationContainerView = row(this, kRadioContainerHeight, &radioRow);
    m_lblExpiration = new QLabel(m_expirationContainerView);
    m_radioExpiration = new RadioMatrix(1, 4, m_expirationContainerView);
    radioRow->addWidget(m_lblExpiration);
    radioRow->addWidget(m_radioExpiration);
    radioRow->addStretch(1);

    QHBoxLayout *dateRow = nullptr;
    m_datePickerContainerView = row(this, kPickerContainerHeight, &dateRow);
    m_datePicker = new PopupDatePicker(m_datePickerContainerView);
    m_datePicker->setFixedWidth(120);
    m_tfDateHour = new QLineEdit(m_datePickerContainerView);
    m_tfDateMinute = new QLineEdit(m_datePickerContainerView);
    m_lblHour = new QLabel(m_datePickerContainerView);
    m_lblMinute = new QLabel(m_datePickerContainerView);
    // These two only display: they take neither typing nor focus, so Tab skips them. The editable
    // pair is in the time row below.
    for (QLineEdit *field : {m_tfDateHour, m_tfDateMinute}) {
        field->setFixedWidth(28);
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
    }
    dateRow->addSpacing(60);
    dateRow->addWidget(m_datePicker);
    dateRow->addWidget(m_tfDateHour);
    dateRow->addWidget(m_lblHour);
    dateRow->addWidget(m_tfDateMinute);
    dateRow->addWidget(m_lblMinute);
    dateRow->addStretch(1);

    QHBoxLayout *timeRow = nullptr;
    m_timePickerContainerView = row(this, kPickerContainerHeight, &timeRow);
    m_timePicker = new PopupDatePicker(m_timePickerContainerView);
    m_timePicker->setFixedWidth(120);
    m_tfTimeHour = new CustomFocusTextField(m_timePickerContainerView);
    m_tfTimeMinute = new CustomFocusTextField(m_timePickerContainerView);
    m_lblHour2 = new QLabel(m_timePickerContainerView);
    m_lblMinute2 = new QLabel(m_timePickerContainerView);
    for (QLineEdit *field : {static_cast<QLineEdit *>(m_tfTimeHour), static_cast<QLineEdit *>(m_tfTimeMinute)}) {
        field->setFixedWidth(28);
        field->setAlignment(Qt::AlignRight);
    }
    (new ValidatePositiveIntergerFrom0To23(this))->attachTo(m_tfTimeHour);
    (new ValidatePositiveIntergerFrom0To59(this))->attachTo(m_tfTimeMinute);
    timeRow->addSpacing(60);
    timeRow->addWidget(m_timePicker);
    timeRow->addWidget(m_tfTimeHour);
    timeRow->addWidget(m_lblHour2);
    timeRow->addWidget(m_tfTimeMinute);
    timeRow->addWidget(m_lblMinute2);
    timeRow->addStretch(1);

    top->addWidget(m_expirationContainerView);
    top->addWidget(m_datePickerContainerView);
    top->addWidget(m_timePickerContainerView);
    // Both picker rows start hidden and the height covers the radio row alone, which is the state
    // layOut gives for a kind without a date.
    m_datePickerContainerView->hide();
    m_timePickerContainerView->hide();
    setFixedHeight(kRadioContainerHeight);

    connect(m_radioExpiration, &RadioMatrix::activated, this,
            [this] { doSelectionRadioExpiration(m_radioExpiration); });
    // textEdited fires for the user's typing but not for setText, so filling the fields from a
    // saved record doesn't move the focus.
    for (QLineEdit *field : {static_cast<QLineEdit *>(m_tfTimeHour), static_cast<QLineEdit *>(m_tfTimeMinute)})
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
}

void ExpirationOrderViewCtrl::awakeFromNib()
{
    const OptionalColor label = ColorDataBases::colorString();
    m_lblExpiration->setText(localizedString(QStringLiteral("ORD_Expiration")));
    for (QLabel *hour : {m_lblHour, m_lblHour2})
        hour->setText(localizedString(QStringLiteral("ORD_Specify_hour")));
    for (QLabel *minute : {m_lblMinute, m_lblMinute2})
        minute->setText(localizedString(QStringLiteral("ORD_Specify_minute")));
    for (QLabel *text : {m_lblExpiration, m_lblHour, m_lblHour2, m_lblMinute, m_lblMinute2})
        setTextColour(text, label);

    // The cell's tag, not its column, is what the rest of the class compares and what an order
    // carries, so columns can be reordered as long as each keeps its tag.
    m_radioExpiration->setCell(0, 0, kExpireGoodTillCancelled, localizedString(QStringLiteral("ORD_Expiration_GTC")));
    m_radioExpiration->setCell(0, 1, kExpireDay, localizedString(QStringLiteral("ORD_Expiration_Day")));
    m_radioExpiration->setCell(0, 2, kExpireDate, localizedString(QStringLiteral("ORD_Expiration_Specified_date")));
    m_radioExpiration->setCell(0, 3, kExpireDateTime, localizedString(QStringLiteral("ORD_Specify_time")));
    m_radioExpiration->setTextColor(label);

    const QColor grey = QColor::fromRgbF(205 / 255.0f, 205 / 255.0f, 205 / 255.0f, 1.0f);
    for (QLineEdit *field : {m_tfDateHour, m_tfDateMinute}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, grey);
        field->setPalette(palette);
    }

    // Either date may be unknown. The limits accept an empty optional, while setToday takes a
    // plain date and is therefore called only when the server date is there.
    const std::optional<QDateTime> server = serverDate();
    const std::optional<QDateTime> latest = latestDate();
    for (PopupDatePicker *picker : {m_datePicker, m_timePicker}) {
        picker->setDelegate(this);
        picker->setMinimumDate(server);
        if (server)
            picker->setToday(*server);
        picker->setMaximumDate(latest);
    }
    m_datePicker->setSundayAndSaturdayAreDisableDays(true);

    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    // The notification reports later changes only, so the current setting is applied once here.
    changeToolTip();
    // Selects the cell directly, without layOut: loadView has already left the view in the
    // matching size, and the delegate gets no resize call from here.
    m_radioExpiration->selectCellWithTag(kExpireGoodTillCancelled);
}

std::optional<QDateTime> ExpirationOrderViewCtrl::serverDate()
{
    return dateFromServerText(serverDateTimeText());
}

std::optional<QDateTime> ExpirationOrderViewCtrl::latestDate()
{
    return maxSelectableDate();
}

// Runs at set-up and again at each change of the tooltip setting. With tips switched off both
// pickers get a null string, which removes a tip set earlier.
void ExpirationOrderViewCtrl::changeToolTip()
{
    const QString tip =
        TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("ORDER_timeSpecifiedTip")) : QString();
    m_datePicker->setToolTip(tip);
    m_timePicker->setToolTip(tip);
}

// The common way to change the kind, for clicks and for loaded data alike. The layout is redone
// even if the tag is already selected, because a click has changed the radio before this runs.
void ExpirationOrderViewCtrl::selectRadioExpirationByTag(int tag)
{
    view();
    if (m_radioExpiration->selectedTag() != tag)
        m_radioExpiration->selectCellWithTag(tag);
    layOut(tag);
}

// Hides both rows first, so moving from 8 to 6 can't leave two pickers showing. A tag other than 6
// or 8, including 0, leaves just the radio row.
void ExpirationOrderViewCtrl::layOut(int tag)
{
    m_datePickerContainerView->hide();
    m_timePickerContainerView->hide();
    int offset = 0;
    if (tag == kExpireDateTime) {
        m_timePickerContainerView->show();
        offset = m_timePickerContainerView->height();
    } else if (tag == kExpireDate) {
        m_datePickerContainerView->show();
        offset = m_datePickerContainerView->height();
    }
    // The rows have fixed heights, so the sum is right before Qt lays anything out: 26 for tags 1
    // and 3, 28 + 26 = 54 for 6 and 8.
    setFixedHeight(offset + m_expirationContainerView->height());
    // Called last, since the delegate reads the size that was just set.
    if (m_delegate) {
        m_delegate->resizeLayoutExpirationOrderViewCtrl(this);
        m_delegate->viewBoundsDidChanged_ExpirationOrderViewCtrlDelegate(QRect(0, 0, width(), height()));
    }
}

// The radio is null before loadView, and the answer is then false.
bool ExpirationOrderViewCtrl::isShowTime() const
{
    return m_radioExpiration && m_radioExpiration->selectedTag() == kExpireDateTime;
}

void ExpirationOrderViewCtrl::doSelectionRadioExpiration(RadioMatrix *radio)
{
    if (!radio)
        return;
    // The row is shown and sized before the focus moves, so the delegate acts on the final layout.
    selectRadioExpirationByTag(radio->selectedTag());
    if (m_delegate)
        m_delegate->makeFirstResponderWithObject(radio);
}

void ExpirationOrderViewCtrl::controlTextDidChange(QLineEdit *field)
{
    if (m_delegate)
        m_delegate->makeFirstResponderWithObject(field);
}

void ExpirationOrderViewCtrl::clickPopupDatePicker(const std::optional<QDateTime> &, int) {}

// Copies the date to the picker that wasn't used, so switching between 8 and 6 keeps the chosen
// day.
void ExpirationOrderViewCtrl::dateChangedAtPopupDatePicker(PopupDatePicker *picker)
{
    if (picker == m_datePicker)
        m_timePicker->setDateValue(picker->dateValue());
    else if (picker == m_timePicker)
        m_datePicker->setDateValue(picker->dateValue());
}

void ExpirationOrderViewCtrl::buildDataWith(const InputOrderDto &dto,
                                            const std::shared_ptr<OrderSettings> &orderSettings)
{
    view();
    // The order's own type wins; text that isn't a number becomes 0 through toInt. Without a type
    // the settings decide, and without an initial record there the type is also 0, which shows no
    // picker.
    int type = 0;
    if (isNonEmptyText(dto.orderExpireType)) {
        type = dto.orderExpireType->toInt();
    } else {
        const auto settings = orderSettings ? orderSettings : OrderSettings::getOrderSettings();
        const auto initial = settings->orderInitial();
        type = initial ? initial->expiration : 0;
    }
    selectRadioExpirationByTag(type);
    // A date is used only with the kinds that have a picker. For 1, 3 or an empty date text the
    // pickers keep the date they had.
    if ((type == kExpireDateTime || type == kExpireDate) && isNonEmptyText(dto.orderExpireDate)) {
        const std::optional<QDateTime> date = dateFromTextEnUS(dto.orderExpireDate, kDottedDate);
        m_datePicker->setDateValue(date);
        m_timePicker->setDateValue(date);
        // Comes after the kind is selected and the date is set, so the owner fills in hour and
        // minute on a time row that is already showing.
        if (type == kExpireDateTime && m_delegate)
            m_delegate->loadHourAndMinute();
    }
}

// The record decides the kind itself: with a time it becomes 6 and fills the editable fields,
// without one it becomes 8.
void ExpirationOrderViewCtrl::buildDataWithTimeSpecified(DateTimeData &dateTimeData)
{
    view();
    const std::optional<QDateTime> date = dateFromTextEnUS(dateTimeData.dateTimeSpecified, kDottedDate);
    m_datePicker->setDateValue(date);
    m_timePicker->setDateValue(date);
    if (dateTimeData.isHaveTime()) {
        selectRadioExpirationByTag(kExpireDateTime);
        m_tfTimeHour->setText(textOrEmpty(dateTimeData.hourTimeSpecified));
        m_tfTimeMinute->setText(textOrEmpty(dateTimeData.minuteTimeSpecified));
    } else {
        selectRadioExpirationByTag(kExpireDate);
    }
    // Must stay last, because the date, hour and minute are read from this same record above. The
    // caller's object is changed.
    dateTimeData.eraseDateTimeData();
}
