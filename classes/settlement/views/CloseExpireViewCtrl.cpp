/*
 * Lays out a row of radio cells and, beneath it, two alternative areas with a date picker, hour
 * and minute, of which at most one is visible. A choice made by code or by the user ends in
 * selectRadioExpirationByTag, which swaps the areas, fixes the new height and then tells the
 * delegate. The controls are made in loadView and get their texts in awakeFromNib, so methods that
 * may run early call view() first. A choice by the user also rebuilds the keyboard chain towards
 * the next control remembered from setFocusControl.
 */
#include "settlement/views/CloseExpireViewCtrl.h"

#include <QLabel>
#include <QRadioButton>

#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "settlement/views/CloseOrderViewDelegate.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

namespace {
// Shared by the radio row and both areas, so the view is 32 high with the radio row alone and 64
// with an area open.
constexpr int kRowHeight = 32;
} // namespace

CloseExpireViewCtrl::CloseExpireViewCtrl(QWidget *parent)
    : ViewController(QStringLiteral("CloseExpireViewCtrl"), parent)
{
}

CloseExpireViewCtrl::~CloseExpireViewCtrl()
{
    // The observer was registered under this pointer, so it is removed under the same one before
    // the object goes.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void CloseExpireViewCtrl::loadView()
{
    const int w = settlementui::kPageWidth;
    setFixedWidth(w);
    resize(w, kRowHeight);
    m_expirationContainerView = new QWidget(this);
    m_expirationContainerView->setGeometry(0, 0, w, kRowHeight);
    m_lblExpiration = new QLabel(m_expirationContainerView);
    m_lblExpiration->setGeometry(10, 5, 120, 22);
    m_radioExpiration = new RadioMatrix(1, 4, m_expirationContainerView);
    m_radioExpiration->setObjectName(QStringLiteral("radioExpiration"));
    m_radioExpiration->setGeometry(136, 3, w - 146, 26);

    // The pointers are taken by reference so that the lambda fills the members themselves. Both
    // areas get the same positions, which keeps the fields in place when one area replaces the
    // other; the hour starts at 282, just right of the picker's end at 136 + 140 = 276.
    const auto timeFields = [](QWidget *area, CustomFocusTextField *&hour, QLabel *&hourLabel,
                               CustomFocusTextField *&minute, QLabel *&minuteLabel) {
        hour = new CustomFocusTextField(area);
        hour->setGeometry(282, 4, 40, 24);
        hour->setAlignment(Qt::AlignRight);
        hourLabel = new QLabel(area);
        hourLabel->setGeometry(326, 5, 40, 22);
        minute = new CustomFocusTextField(area);
        minute->setGeometry(368, 4, 40, 24);
        minute->setAlignment(Qt::AlignRight);
        minuteLabel = new QLabel(area);
        minuteLabel->setGeometry(412, 5, 50, 22);
    };
    m_datePickerContainerView = new QWidget(this);
    m_datePickerContainerView->setGeometry(0, kRowHeight, w, kRowHeight);
    m_datePickerGTDD = new PopupDatePicker(m_datePickerContainerView);
    m_datePickerGTDD->setObjectName(QStringLiteral("datePickerGTDD"));
    m_datePickerGTDD->setGeometry(136, 3, 140, 26);
    timeFields(m_datePickerContainerView, m_tfDateHour, m_lblHour, m_tfDateMinute, m_lblMinute);
    // The date area's time is only painted: the date expires at its end.
    m_tfDateHour->setEnabled(false);
    m_tfDateMinute->setEnabled(false);

    m_timePickerContainerView = new QWidget(this);
    m_timePickerContainerView->setGeometry(0, kRowHeight, w, kRowHeight);
    m_timePickerGTD = new PopupDatePicker(m_timePickerContainerView);
    m_timePickerGTD->setObjectName(QStringLiteral("timePickerGTD"));
    m_timePickerGTD->setGeometry(136, 3, 140, 26);
    timeFields(m_timePickerContainerView, m_tfTimeHour, m_lblHour2, m_tfTimeMinute, m_lblMinute2);
    m_tfTimeHour->setObjectName(QStringLiteral("tfTimeHour"));
    m_tfTimeMinute->setObjectName(QStringLiteral("tfTimeMinute"));
    (new ValidatePositiveIntergerFrom0To23(this))->attachTo(m_tfTimeHour);
    (new ValidatePositiveIntergerFrom0To59(this))->attachTo(m_tfTimeMinute);

    // Both areas lie at the same place below the radio row, so they stay hidden until a tag
    // chooses one.
    m_datePickerContainerView->hide();
    m_timePickerContainerView->hide();
    connect(m_radioExpiration, &RadioMatrix::activated, this, &CloseExpireViewCtrl::doSelectionRadioExpiration);
}

void CloseExpireViewCtrl::awakeFromNib()
{
    buildUIFirstLoad();
}

void CloseExpireViewCtrl::buildUIFirstLoad()
{
    const OptionalColor text = ColorDataBases::colorString();
    m_lblExpiration->setText(localizedString(QStringLiteral("ORD_Expiration")));
    for (QLabel *hour : {m_lblHour, m_lblHour2})
        hour->setText(localizedString(QStringLiteral("ORD_Specify_hour")));
    for (QLabel *minute : {m_lblMinute, m_lblMinute2})
        minute->setText(localizedString(QStringLiteral("ORD_Specify_minute")));
    for (QLabel *l : {m_lblExpiration, m_lblHour, m_lblHour2, m_lblMinute, m_lblMinute2})
        settlementui::paintText(l, text);
    // The third argument is the tag that selectedTag() gives back and that the area and focus code
    // test. Tags do not follow the cell order: the cells from left to right carry 3, 1, 8 and 6.
    m_radioExpiration->setCell(0, 0, 3, localizedString(QStringLiteral("ORD_Expiration_GTC")));
    m_radioExpiration->setCell(0, 1, 1, localizedString(QStringLiteral("ORD_Expiration_Day")));
    m_radioExpiration->setCell(0, 2, 8, localizedString(QStringLiteral("ORD_Expiration_Specified_date")));
    m_radioExpiration->setCell(0, 3, 6, localizedString(QStringLiteral("ORD_Specify_time")));
    m_radioExpiration->setTextColor(text);
    // The grey marks the date area's disabled hour and minute as not editable.
    for (CustomFocusTextField *f : {m_tfDateHour, m_tfDateMinute})
        settlementui::paintBackground(f, QColor(205, 205, 205));

    m_datePickerGTDD->setDelegate(this);
    m_timePickerGTD->setDelegate(this);
    settlementui::setUpDatePicker(m_datePickerGTDD, true);
    settlementui::setUpDatePicker(m_timePickerGTD, false);

    QPointer<CloseExpireViewCtrl> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, TooltipSetting::kChangeTooltipNotification,
                                                              [self](const platform::Notification &) {
                                                                  // invokeMethod runs the inner lambda in this
                                                                  // object's thread: at once if the notification came
                                                                  // in there, otherwise queued. The pointer is tested
                                                                  // again inside because the object may be gone by the
                                                                  // time a queued call runs.
                                                                  if (self)
                                                                      QMetaObject::invokeMethod(self.data(), [self] {
                                                                          if (self)
                                                                              self->changeToolTip();
                                                                      });
                                                              });
    // The notification reports later changes, so the first tooltips are set here directly.
    changeToolTip();
}

void CloseExpireViewCtrl::changeToolTip()
{
    const QString tip = settlementui::tooltip("ORDER_timeSpecifiedTip");
    m_datePickerGTDD->setToolTip(tip);
    m_timePickerGTD->setToolTip(tip);
}

void CloseExpireViewCtrl::setupViewWithExpireType(qint32 expireType)
{
    view();
    m_radioExpiration->selectCellWithTag(expireType);
    // Called directly so that the area and height follow the code without relying on the radio
    // group's activated signal.
    selectRadioExpirationByTag(expireType);
}

int CloseExpireViewCtrl::selectedTag() const
{
    // Before the view is loaded there is no radio group, and the answer is -1 as for no selection.
    return m_radioExpiration ? m_radioExpiration->selectedTag() : -1;
}

void CloseExpireViewCtrl::selectRadioExpirationByTag(qint64 tag)
{
    view();
    // Hiding both first means a change from tag 8 to tag 6 cannot leave the two areas on top of
    // each other.
    m_datePickerContainerView->hide();
    m_timePickerContainerView->hide();
    int extra = 0;
    // Tag 6 or 8 adds its area: 32 + 32 = 64. Any other tag, such as 3, gives no area, so extra
    // stays 0 and the height is 32.
    QWidget *area = tag == 6 ? m_timePickerContainerView : tag == 8 ? m_datePickerContainerView : nullptr;
    const int radioHeight = m_expirationContainerView->height();
    if (area) {
        area->move(0, radioHeight);
        area->show();
        extra = area->height();
    }
    m_expirationContainerView->move(0, 0);
    resize(width(), radioHeight + extra);
    // The fixed height of the previous choice bounds a plain resize(); setFixedHeight replaces
    // that bound, so the view can really grow or shrink.
    setFixedHeight(radioHeight + extra);
    // Told last, so that the page lays itself out with the new height already in force.
    if (m_delegate)
        m_delegate->resizeLayoutExpireViewCtrl();
}

void CloseExpireViewCtrl::doSelectionRadioExpiration()
{
    selectRadioExpirationByTag(m_radioExpiration->selectedTag());
    // The chain depends on the visible area, so it is linked again to the remembered next control.
    // That is held in a QPointer and reads as null once the control is destroyed.
    setFocusControl(m_nextView);
}

QWidget *CloseExpireViewCtrl::setFocusControl(QWidget *nextView)
{
    view();
    // Stored before the switch, so a later choice by the user can link to it even if nothing is
    // selected now.
    m_nextView = nextView;
    const auto link = settlementui::linkKeyView;
    switch (m_radioExpiration->selectedTag()) {
    case 1:
    case 3:
        link(m_radioExpiration, nextView);
        return m_radioExpiration;
    // The hour and minute of the date area are disabled, so the chain goes from the picker
    // straight to the next control.
    case 8:
        link(m_radioExpiration, m_datePickerGTDD);
        m_datePickerGTDD->setNextKeyView(nextView);
        link(m_datePickerGTDD, nextView);
        return m_datePickerGTDD;
    // The full chain is radio group, picker, hour, minute, next control; the minute is returned as
    // the last link.
    case 6:
        link(m_radioExpiration, m_timePickerGTD);
        m_timePickerGTD->setNextKeyView(m_tfTimeHour);
        link(m_timePickerGTD, m_tfTimeHour);
        link(m_tfTimeHour, m_tfTimeMinute);
        link(m_tfTimeMinute, nextView);
        return m_tfTimeMinute;
    // With no cell selected nothing is linked, and the caller gets null instead of a last control.
    default:
        return nullptr;
    }
}

// The protocol requires this method, but a click needs no action here: a changed date arrives
// through the method below.
void CloseExpireViewCtrl::clickPopupDatePicker(const std::optional<QDateTime> &, int) {}

void CloseExpireViewCtrl::dateChangedAtPopupDatePicker(PopupDatePicker *picker)
{
    // Only a pick by the user is mirrored: the two pickers keep one date.
    if (picker == m_datePickerGTDD)
        m_timePickerGTD->setDateValue(m_datePickerGTDD->dateValue());
    else if (picker == m_timePickerGTD)
        m_datePickerGTDD->setDateValue(m_timePickerGTD->dateValue());
}
