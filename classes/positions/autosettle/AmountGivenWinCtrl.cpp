/*
 * Lets the user edit the automatic-settlement setting, by amount and by date and time, with
 * getInstance keeping to one window at a time. The constructor builds the widgets and fills them
 * from the cached setting; clicks and edits then run through small handlers that end in
 * validateOkBtn, which decides whether OK can be pressed. OK may ask for a confirmation, builds a
 * new record from the widgets and sends it while the window is hidden. Success closes the window,
 * and failure brings it back with the input still in it.
 */
#include "positions/autosettle/AmountGivenWinCtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "WebService/WebService.h"
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/SettingInfo.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Format.h"
#include "positions/autosettle/AmountConfirmWinCtrl.h"
#include "push/cache/DataProvider.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"
#include "ui/kit/ChildWindows.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/CustomViewLikeNSBox.h"
#include "platform/SessionWork.h"

namespace {

// The one open window, shared by the static methods and closeEvent. As a QPointer it also turns
// null if the window is destroyed without closeEvent having cleared it.
QPointer<AmountSpecifiedWinCtrl> &openInstance()
{
    static QPointer<AmountSpecifiedWinCtrl> instance;
    return instance;
}

// Read afresh from the data cache at each use, so two calls may differ if the cache was updated in
// between. Empty when the cache has no setting, which callers have to handle.
std::optional<AutoSettlementSettingSearchDto> currentSetting()
{
    return dataProvider()->getAutoSettlementSettingSearchDtoForUpdatingUI();
}

// The service's form of a yes or no: "1" is on and "2" is off, not "0". The locked-positions value
// does not use this, since there "2" is the included state.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("2");
}

} // namespace

// ---------------------------------------------------------------- class level

AmountSpecifiedWinCtrl *AmountSpecifiedWinCtrl::getInstance()
{
    // A new window is made after the previous one was closed, so it starts from the current
    // setting and not from old input.
    if (!openInstance())
        openInstance() = new AmountSpecifiedWinCtrl;
    return openInstance();
}

bool AmountSpecifiedWinCtrl::isOpening()
{
    return openInstance() != nullptr;
}

// Makes the user's "do not warn again" choice for locked positions permanent by copying the
// temporary flag to the saved one. With save false, or the temporary flag off, nothing is written;
// a saved flag is not taken back here.
void AmountSpecifiedWinCtrl::saveSetting(bool save)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (save && store && store->isSaveTempIncludeLockPosition())
        store->setIsSaveIncludeLockPosition(true);
}

// Brings a typed amount into its shown form: an optional leading minus, at most ten digits, and
// commas between groups of three. "-0012345" keeps its sign, loses the two zeros and becomes
// "-12,345". It runs on each edit, so unfinished input must survive it, and applying it to its own
// result changes nothing.
QString AmountSpecifiedWinCtrl::validateUpperLowerAmount(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString kept;
    for (const QChar c : text)
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            kept.append(c);
    if (kept.isEmpty())
        return QString();
    // Only a minus in front of the kept characters counts; others are dropped with the loop below,
    // so "12-3" becomes "123".
    const bool negative = kept.startsWith(u'-');
    QString digits;
    for (const QChar c : kept)
        if (c != u'-')
            digits.append(c);
    // A lone minus is left standing, or the user could never begin a negative amount.
    // validateOkBtn treats it as a missing amount.
    if (digits.isEmpty())
        return negative ? QStringLiteral("-") : QString();
    int first = 0;
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    while (first < digits.size() - 1 && digits.at(first) == u'0')
        ++first;
    digits = digits.mid(first);
    // Digits beyond the tenth are cut from the right, after the leading zeros are gone, so those
    // zeros do not use up the limit.
    if (digits.size() >= 11)
        digits = digits.left(10);
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        // A comma goes in where the number of digits still to come is a multiple of three: for
        // "12345" that is before index 2, as 5 - 2 = 3. The test i > 0 prevents a comma in front
        // of "123".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.append(u',');
        grouped.append(digits.at(i));
    }
    // Zero has no sign: "-0" becomes "0".
    if (negative && grouped != u"0")
        return u'-' + grouped;
    return grouped;
}

QString AmountSpecifiedWinCtrl::removeSeparator(const QString &text)
{
    // Works on a copy, because QString::remove changes the string it is called on.
    return QString(text).remove(u',');
}

// ---------------------------------------------------------------- the window

AmountSpecifiedWinCtrl::AmountSpecifiedWinCtrl()
    : QDialog(nullptr, Qt::Dialog)
{
    // The order matters: the widgets must exist before they get texts and colours, and the filling
    // needs the radio buttons. The confirmation box is ticked at each opening, so skipping the
    // confirmation holds for this window alone.
    setObjectName(QStringLiteral("AmountSpecifiedWinCtrl"));
    // Closing also destroys the window. Code that runs after close() should not count on its
    // members.
    setAttribute(Qt::WA_DeleteOnClose);
    SettingInfo *store = SettingInfo::getSettingInfo();
    // Taken from the temporary flag, so a warning switched off in an earlier window stays off in
    // this one.
    m_isOffWarningIncludeLockPosition = store && store->isSaveTempIncludeLockPosition();
    buildViews();
    setLanguage();
    setColor();
    updateAutoSettlementSearchDto();
    m_confirmCb->setChecked(true);
    ApplicationFont::applyAppFont(this);
}

// The error alert may still be on screen when this window goes. Taking the delegate away keeps the
// alert from calling a destroyed object.
AmountSpecifiedWinCtrl::~AmountSpecifiedWinCtrl()
{
    if (m_resultAlert)
        m_resultAlert->setDelegate(nullptr);
}

// Creates the widgets and connects them. Most start as children of the window and move under their
// box when they are added to its layout. The check boxes are connected through clicked, which
// setChecked does not emit, so filling the window from code starts no handler.
void AmountSpecifiedWinCtrl::buildViews()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(14, 12, 14, 12);
    root->setSpacing(10);

    m_amountSpecifiedAllSettlementBox = new CustomViewLikeNSBox(this);
    auto *amount = new QGridLayout(m_amountSpecifiedAllSettlementBox);
    amount->setContentsMargins(12, 22, 12, 10);
    m_judgementStandardRd = new QButtonGroup(this);
    auto *income = new QRadioButton(this);
    auto *margin = new QRadioButton(this);
    // The button ids are the criterion values themselves: 1 for income, 2 for margin.
    // selectedCriterion and the sent record rely on this.
    m_judgementStandardRd->addButton(income, 1);
    m_judgementStandardRd->addButton(margin, 2);
    income->setChecked(true);
    amount->addWidget(income, 0, 0, 1, 2);
    amount->addWidget(margin, 0, 2, 1, 2);
    m_detailIncome = new QLabel(this);
    m_detailMargin = new QLabel(this);
    for (QLabel *l : {m_detailIncome, m_detailMargin})
        l->setWordWrap(true);
    // Both descriptions share one grid cell, and updateLblContent shows one of them at a time.
    amount->addWidget(m_detailIncome, 1, 0, 1, 4);
    amount->addWidget(m_detailMargin, 1, 0, 1, 4);
    m_upperCb = new QCheckBox(this);
    m_upperLbl = new QLabel(this);
    m_upperTf = new CustomFocusTextField(this);
    m_upperYenLbl = new QLabel(this);
    m_lowerCb = new QCheckBox(this);
    m_lowerLbl = new QLabel(this);
    m_lowerTf = new CustomFocusTextField(this);
    m_lowerYenLbl = new QLabel(this);
    for (CustomFocusTextField *f : {m_upperTf, m_lowerTf}) {
        f->setAlignment(Qt::AlignRight);
        f->setMinimumWidth(130);
    }
    amount->addWidget(m_upperCb, 2, 0);
    amount->addWidget(m_upperLbl, 2, 1);
    amount->addWidget(m_upperTf, 2, 2);
    amount->addWidget(m_upperYenLbl, 2, 3);
    amount->addWidget(m_lowerCb, 3, 0);
    amount->addWidget(m_lowerLbl, 3, 1);
    amount->addWidget(m_lowerTf, 3, 2);
    amount->addWidget(m_lowerYenLbl, 3, 3);
    m_orderDeleteFlgCb = new QCheckBox(this);
    amount->addWidget(m_orderDeleteFlgCb, 4, 0, 1, 4);
    m_includeLockPositionFlgCb = new QCheckBox(this);
    amount->addWidget(m_includeLockPositionFlgCb, 5, 0, 1, 4);
    m_includeLockDescriptionLbl = new QLabel(this);
    m_includeLockDescriptionLbl->setWordWrap(true);
    amount->addWidget(m_includeLockDescriptionLbl, 6, 0, 1, 4);
    root->addWidget(m_amountSpecifiedAllSettlementBox);

    m_dateTimeAllSettlementBox = new CustomViewLikeNSBox(this);
    auto *time = new QGridLayout(m_dateTimeAllSettlementBox);
    time->setContentsMargins(12, 22, 12, 10);
    m_timeFlgCb = new QCheckBox(this);
    m_datePicker = new PopupDatePicker(this);
    m_datePicker->setMinimumWidth(120);
    m_tfHour = new CustomFocusTextField(this);
    m_tfMinute = new CustomFocusTextField(this);
    // Each validator is a child of its field and is deleted with it.
    m_tfHour->setValidator(new ValidatePositiveIntergerFrom0To23(m_tfHour));
    m_tfMinute->setValidator(new ValidatePositiveIntergerFrom0To59(m_tfMinute));
    for (CustomFocusTextField *f : {m_tfHour, m_tfMinute}) {
        f->setMaxLength(2);
        f->setFixedWidth(40);
        f->setAlignment(Qt::AlignRight);
    }
    auto *hourLbl = new QLabel(this);
    hourLbl->setObjectName(QStringLiteral("tfHourLbl"));
    auto *minLbl = new QLabel(this);
    minLbl->setObjectName(QStringLiteral("tfMinLbl"));
    hourLbl->setText(localizedString(QStringLiteral("ASWC_Hour_Lbl")));
    minLbl->setText(localizedString(QStringLiteral("ASWC_Minute_Lbl")));
    auto *when = new QHBoxLayout;
    when->addWidget(m_datePicker);
    when->addSpacing(8);
    when->addWidget(m_tfHour);
    when->addWidget(hourLbl);
    when->addWidget(m_tfMinute);
    when->addWidget(minLbl);
    when->addStretch(1);
    time->addWidget(m_timeFlgCb, 0, 0);
    time->addLayout(when, 1, 0);
    m_timeDeleteCb = new QCheckBox(this);
    time->addWidget(m_timeDeleteCb, 2, 0);
    m_tfTimeOrderRepeatInterval = new QLabel(this);
    m_tfTimeOrderRepeatEndDate = new QLabel(this);
    time->addWidget(m_tfTimeOrderRepeatInterval, 3, 0);
    time->addWidget(m_tfTimeOrderRepeatEndDate, 4, 0);
    // Hidden until updateAutoSettlementSearchDto finds a repeat in force.
    m_tfTimeOrderRepeatInterval->hide();
    m_tfTimeOrderRepeatEndDate->hide();
    root->addWidget(m_dateTimeAllSettlementBox);

    m_confirmCb = new QCheckBox(this);
    m_okBtn = new QPushButton(this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setDefault(true);
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_confirmCb);
    buttons->addStretch(1);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_okBtn);
    root->addLayout(buttons);

    // Dates from the server's day at login, for 100 days.
    if (WebService *service = sessionServices().service())
        if (const OptionalDate today = dateFromServerText(service->serverDateTime())) {
            m_datePicker->setMinimumDate(*today);
            m_datePicker->setToday(*today);
            // 100 days of 86400 seconds are 8640000. Without a service or a readable server time
            // the picker keeps its own limits.
            m_datePicker->setMaximumDate(today->addSecs(8640000));
        }

    connect(m_judgementStandardRd, &QButtonGroup::idClicked, this, [this] { clickJudgementStandardRd(); });
    connect(m_upperCb, &QCheckBox::clicked, this, [this] { clickUpperBtn(); });
    connect(m_lowerCb, &QCheckBox::clicked, this, [this] { clickLowerBtn(); });
    connect(m_includeLockPositionFlgCb, &QCheckBox::clicked, this, [this] { clickIncludeLockPositionBtn(); });
    connect(m_orderDeleteFlgCb, &QCheckBox::clicked, this, [this] { validateOkBtn(); });
    connect(m_timeFlgCb, &QCheckBox::clicked, this, [this] { clickTimeFlgBtn(); });
    connect(m_timeDeleteCb, &QCheckBox::clicked, this, [this] { validateOkBtn(); });
    for (CustomFocusTextField *f : {m_upperTf, m_lowerTf}) {
        // textEdited reports typing but not setText, so rewriting the field inside normaliseAmount
        // does not call this again.
        connect(f, &QLineEdit::textEdited, this, [this, f] {
            normaliseAmount(f);
            validateOkBtn();
        });
        connect(f, &QLineEdit::editingFinished, this, [this, f] {
            normaliseAmount(f);
            validateOkBtn();
        });
    }
    // textChanged also covers texts set by code, so the OK button follows when the stored time is
    // filled in.
    for (CustomFocusTextField *f : {m_tfHour, m_tfMinute})
        connect(f, &QLineEdit::textChanged, this, [this] { validateOkBtn(); });
    connect(m_okBtn, &QPushButton::clicked, this, [this] { clickOkBtn(); });
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { clickCancelBtn(); });
    // A picked date re-checks the OK button.
    m_datePicker->installEventFilter(this);
}

void AmountSpecifiedWinCtrl::setLanguage()
{
    setWindowTitle(localizedString(QStringLiteral("ASWC_Window_Title")));
    m_amountSpecifiedAllSettlementBox->titleBox = localizedString(QStringLiteral("ASWC_Amount_Box_Title"));
    m_dateTimeAllSettlementBox->titleBox = localizedString(QStringLiteral("ASWC_Time_Box_Title"));
    judgementStandardCell(1)->setText(localizedString(QStringLiteral("ASWC_Standard_Income")));
    judgementStandardCell(2)->setText(localizedString(QStringLiteral("ASWC_Standard_Margin")));
    m_detailIncome->setText(localizedString(QStringLiteral("ASWC_Detail_Income")));
    m_detailMargin->setText(localizedString(QStringLiteral("ASWC_Detail_Margin")));
    m_upperLbl->setText(localizedString(QStringLiteral("ASWC_Upper_Lbl")));
    m_upperCb->setText(localizedString(QStringLiteral("ASWC_Upper_Cb")));
    m_upperYenLbl->setText(localizedString(QStringLiteral("ASWC_Upper_Yen_Lbl")));
    m_lowerLbl->setText(localizedString(QStringLiteral("ASWC_Lower_Lbl")));
    m_lowerCb->setText(localizedString(QStringLiteral("ASWC_Lower_Cb")));
    m_lowerYenLbl->setText(localizedString(QStringLiteral("ASWC_Lower_Yen_Lbl")));
    m_orderDeleteFlgCb->setText(localizedString(QStringLiteral("ASWC_OrderDelete_Cb")));
    m_includeLockPositionFlgCb->setText(localizedString(QStringLiteral("ASWC_IncludeLock_Cb")));
    m_includeLockDescriptionLbl->setText(localizedString(QStringLiteral("ASWC_IncludeLock_Description")));
    m_timeFlgCb->setText(localizedString(QStringLiteral("ASWC_Time_Cb")));
    m_timeDeleteCb->setText(localizedString(QStringLiteral("ASWC_TimeDelete_Cb")));
    m_confirmCb->setText(localizedString(QStringLiteral("ASWC_Confirm_Cb")));
    m_okBtn->setText(localizedString(QStringLiteral("ASWC_Ok_Btn")));
    m_cancelBtn->setText(localizedString(QStringLiteral("ASWC_Cancel_Btn")));
}

// Walks the widgets that exist at this moment, so it has to run after buildViews; a widget added
// later would keep its default colours.
void AmountSpecifiedWinCtrl::setColor()
{
    QPalette p = palette();
    const QColor text = ColorDataBases::colorString().value_or(QColor(Qt::black));
    p.setColor(QPalette::Window, ColorDataBases::colorTheme().value_or(QColor(Qt::white)));
    p.setColor(QPalette::WindowText, text);
    setPalette(p);
    setAutoFillBackground(true);
    for (QWidget *w : findChildren<QWidget *>()) {
        // Input fields, the date picker and push buttons keep their own palette. The theme's text
        // colour is meant for what stands directly on the window's background.
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<PopupDatePicker *>(w) || qobject_cast<QPushButton *>(w))
            continue;
        QPalette wp = w->palette();
        wp.setColor(QPalette::WindowText, text);
        wp.setColor(QPalette::ButtonText, text);
        w->setPalette(wp);
        // The indicators as every other window draws them.
        if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w))
            setIndicatorColours(w);
    }
    for (CustomViewLikeNSBox *box : {m_amountSpecifiedAllSettlementBox, m_dateTimeAllSettlementBox}) {
        box->titleBoxColor = text;
        box->borderBoxColor = ColorDataBases::colorBorderAndLine().value_or(QColor(Qt::gray));
    }
}

// Null for a tag other than 1 or 2.
QRadioButton *AmountSpecifiedWinCtrl::judgementStandardCell(int tag) const
{
    return qobject_cast<QRadioButton *>(m_judgementStandardRd->button(tag));
}

QLineEdit *AmountSpecifiedWinCtrl::upperTf() const
{
    return m_upperTf;
}

QLineEdit *AmountSpecifiedWinCtrl::lowerTf() const
{
    return m_lowerTf;
}

QLineEdit *AmountSpecifiedWinCtrl::tfHour() const
{
    return m_tfHour;
}

QLineEdit *AmountSpecifiedWinCtrl::tfMinute() const
{
    return m_tfMinute;
}

int AmountSpecifiedWinCtrl::selectedCriterion() const
{
    const int id = m_judgementStandardRd->checkedId();
    // checkedId is -1 when no button is checked; that counts as income, the choice the window
    // starts with.
    return id > 0 ? id : 1;
}

// Links the window to the parent's top-level window before showing it. The sending and closing
// code later asks ChildWindows for that parent. With a null parent the window is shown without a
// link.
void AmountSpecifiedWinCtrl::showOver(QWidget *parent)
{
    if (QWidget *top = parent ? parent->window() : nullptr) {
        ChildWindows::addChildWindow(top, this);
        ChildWindows::setWindowLevel(this, 3);
    }
    show();
    raise();
    activateWindow();
    judgementStandardCell(selectedCriterion())->setFocus();
}

// ---------------------------------------------------------------- filling

void AmountSpecifiedWinCtrl::updateAutoSettlementSearchDto()
{
    // Fills the widgets from the cached setting. A missing setting is read as a default record, so
    // the code below needs no second path.
    const std::optional<AutoSettlementSettingSearchDto> setting = currentSetting();
    const AutoSettlementSettingSearchDto s = setting.value_or(AutoSettlementSettingSearchDto{});
    const int criterion = leadingInt(s.autoSettlementCriterion);
    // Anything but 2 selects income, so an unknown or missing criterion still leaves one button
    // checked.
    if (QRadioButton *cell = judgementStandardCell(criterion == 2 ? 2 : 1))
        cell->setChecked(true);
    updateLblContent();
    const bool amountOn = leadingInt(s.autoSettlementFlg) == 1;
    // A limit is ticked when the amount settlement is on and that amount is present. With the
    // upper amount "50000" and no lower one, the upper box is ticked with "50,000" and the lower
    // field is empty and disabled.
    m_upperCb->setChecked(amountOn && isNonEmptyText(s.upperBaseAmount));
    m_upperTf->setText(m_upperCb->isChecked() ? validateUpperLowerAmount(textOrEmpty(s.upperBaseAmount)) : QString());
    m_upperTf->setEnabled(m_upperCb->isChecked());
    m_lowerCb->setChecked(amountOn && isNonEmptyText(s.lowerBaseAmount));
    m_lowerTf->setText(m_lowerCb->isChecked() ? validateUpperLowerAmount(textOrEmpty(s.lowerBaseAmount)) : QString());
    m_lowerTf->setEnabled(m_lowerCb->isChecked());
    m_orderDeleteFlgCb->setChecked(leadingInt(s.orderDeleteFlg) == 1);
    // Compared with 2, not 1 as for the flags around it: here "2" stands for included.
    m_includeLockPositionFlgCb->setChecked(leadingInt(s.includeLockPositionFlg) == 2);
    m_timeFlgCb->setChecked(leadingInt(s.timeAutoSettlementFlg) == 1);
    m_timeDeleteCb->setChecked(leadingInt(s.timeOrderDeleteFlg) == 1);
    if (const auto date = dateFromTextEnUS(s.specifiedSettlementDate, QStringLiteral("yyyy.MM.dd")))
        m_datePicker->setDateValue(*date);
    const QString time = textOrEmpty(s.specifiedSettlementTime);
    // Takes the hour from the first two characters and the minute from the last two, whatever
    // stands between them: "09.30" gives 09 and 30. A text of another length leaves the fields as
    // they are.
    if (time.size() == 5) {
        m_tfHour->setText(time.mid(0, 2));
        m_tfMinute->setText(time.mid(3, 2));
    }
    // Called directly because setChecked has not emitted clicked; it sets which time fields can be
    // edited.
    clickTimeFlgBtn();
    const int interval = leadingInt(s.timeOrderRepeatInterval);
    // A repeat is shown when its interval is positive, it has an end date and the time settlement
    // is on; one of these alone is not enough.
    const bool repeat =
        interval > 0 && isNonEmptyText(s.timeOrderRepeatEndDate) && leadingInt(s.timeAutoSettlementFlg) == 1;
    m_tfTimeOrderRepeatInterval->setVisible(repeat);
    m_tfTimeOrderRepeatEndDate->setVisible(repeat);
    if (repeat) {
        // An interval other than 1 or 2 has no word, and the line is formatted with an empty text.
        const QString every = interval == 1 ? localizedString(QStringLiteral("OLS_Repeat_Daily"))
            : interval == 2                 ? localizedString(QStringLiteral("OLS_Repeat_Weekly"))
                                            : QString();
        m_tfTimeOrderRepeatInterval->setText(
            platform::format(localizedString(QStringLiteral("ASWC_Repeat_Interval_Format")), every));
        m_tfTimeOrderRepeatEndDate->setText(
            platform::format(localizedString(QStringLiteral("ASWC_Repeat_EndDate_Format")),
                             textOrEmpty(convertDateText(s.timeOrderRepeatEndDate, QStringLiteral("yyyy.MM.dd"),
                                                         QStringLiteral("yyyy/MM/dd")))));
        // Comes after clickTimeFlgBtn, so these settings are the ones that stay. The repeat's date
        // and time can be seen but not edited.
        m_datePicker->setIsEnabled(false);
        m_tfHour->setEnabled(false);
        m_tfMinute->setEnabled(false);
    }
    validateOkBtn();
}

// ---------------------------------------------------------------- rules

void AmountSpecifiedWinCtrl::normaliseAmount(QLineEdit *field)
{
    const QString old = field->text();
    // Typing 9 after the 2 of "1,234" gives "1,2934" with the cursor at 4, two from the end. The
    // new text "12,934" has six characters, so the cursor goes to 6 - 2 = 4, again right behind
    // the 9.
    const int fromEnd = int(old.size()) - field->cursorPosition();
    const QString next = validateUpperLowerAmount(old);
    // setText would move the cursor to the end, so an unchanged text is not set again.
    if (next == old)
        return;
    field->setText(next);
    const int at = int(next.size()) - fromEnd;
    // When the text got shorter than that distance, as with the cursor in front of removed zeros,
    // the cursor stays at the end where setText put it.
    if (at >= 0)
        field->setCursorPosition(at);
}

// Buttons and boxes call this first, so that what follows reads amounts in their final form.
void AmountSpecifiedWinCtrl::doBeforeFocus()
{
    normaliseAmount(m_upperTf);
    normaliseAmount(m_lowerTf);
}

// The one place that enables OK; a new rule for the input belongs here. Ticked parts must be
// complete and unticked ones are ignored, so OK also works with nothing ticked, which is how both
// settlements are switched off.
void AmountSpecifiedWinCtrl::validateOkBtn()
{
    const auto amountMissing = [](const QCheckBox *box, const QLineEdit *field) {
        return box->isChecked() && (field->text().isEmpty() || field->text() == u"-");
    };
    bool ok = !amountMissing(m_upperCb, m_upperTf) && !amountMissing(m_lowerCb, m_lowerTf);
    // The time settlement needs hour, minute and date together.
    if (m_timeFlgCb->isChecked())
        ok =
            ok && !m_tfHour->text().isEmpty() && !m_tfMinute->text().isEmpty() && m_datePicker->dateValue().has_value();
    m_okBtn->setEnabled(ok);
}

// Locked positions matter for the income criterion alone, so their box is disabled for margin. Its
// tick is not changed and is there again when the user goes back to income.
void AmountSpecifiedWinCtrl::updateLblContent()
{
    const bool income = selectedCriterion() == 1;
    m_includeLockPositionFlgCb->setEnabled(income);
    m_includeLockDescriptionLbl->setVisible(income);
    m_detailIncome->setVisible(income);
    m_detailMargin->setVisible(!income);
}

void AmountSpecifiedWinCtrl::clickJudgementStandardRd()
{
    doBeforeFocus();
    updateLblContent();
    validateOkBtn();
}

void AmountSpecifiedWinCtrl::clickUpperBtn()
{
    doBeforeFocus();
    // A lone minus is cleared here, as it would make no sense in a field being switched on or off.
    // A complete amount stays in the field after unticking, but it is not sent.
    if (m_upperTf->text() == u"-")
        m_upperTf->clear();
    m_upperTf->setEnabled(m_upperCb->isChecked());
    validateOkBtn();
    // The focus returns to the box, so that it can be switched again from the keyboard.
    m_upperCb->setFocus();
}

void AmountSpecifiedWinCtrl::clickLowerBtn()
{
    doBeforeFocus();
    if (m_lowerTf->text() == u"-")
        m_lowerTf->clear();
    m_lowerTf->setEnabled(m_lowerCb->isChecked());
    validateOkBtn();
    m_lowerCb->setFocus();
}

// Ticking the box asks a question first, unless the user has switched that warning off. Unticking
// never asks.
void AmountSpecifiedWinCtrl::clickIncludeLockPositionBtn()
{
    if (!m_includeLockPositionFlgCb->isChecked() || m_isOffWarningIncludeLockPosition)
        return;
    // The warning lives on the stack and is gone when this method returns. Its answer comes to
    // didCloseWithOption, through the delegate set here.
    WarningInclucdeLockPosotion warning;
    warning.setDelegate(this);
    warning.showConfirmWindow(this);
}

// The warning's answer. option becomes the state of the box, so a refusal takes back the tick the
// user has just made. ignoreWarning is kept for this window and in the temporary flag, which
// saveSetting can make permanent later.
void AmountSpecifiedWinCtrl::didCloseWithOption(bool option, bool ignoreWarning)
{
    if (ignoreWarning && !m_isOffWarningIncludeLockPosition) {
        m_isOffWarningIncludeLockPosition = true;
        if (SettingInfo *store = SettingInfo::getSettingInfo())
            store->setIsSaveTempIncludeLockPosition(true);
    }
    m_includeLockPositionFlgCb->setChecked(option);
}

void AmountSpecifiedWinCtrl::clickTimeFlgBtn()
{
    const std::optional<AutoSettlementSettingSearchDto> s = currentSetting();
    // While a repeat is in force on the service the date and time stay.
    const bool changeable = !s || leadingInt(s->timeAutoSettlementFlg) == 2
        || leadingInt(s->timeOrderRepeatInterval) == 0 || textOrEmpty(s->timeOrderRepeatEndDate).isEmpty();
    const bool on = m_timeFlgCb->isChecked() && changeable;
    m_datePicker->setIsEnabled(on);
    m_tfHour->setEnabled(on);
    m_tfMinute->setEnabled(on);
    validateOkBtn();
}

// ---------------------------------------------------------------- sending

AutoSettlementSettingSearchDto AmountSpecifiedWinCtrl::pullUpdateAutoSettingSearchDto() const
{
    // Builds the record to send from the widgets. An unticked amount goes out as the empty text
    // even if its field still holds a number, and the date and time do the same when the time box
    // is unticked.
    const bool upper = m_upperCb->isChecked();
    const bool lower = m_lowerCb->isChecked();
    const bool time = m_timeFlgCb->isChecked();
    const std::optional<AutoSettlementSettingSearchDto> now = currentSetting();
    const QString date = time && m_datePicker->dateValue() ? dottedDateText(*m_datePicker->dateValue()) : QString();
    // Hour 09 and minute 30 give "09.30", the five-character form that the filling code reads
    // back.
    const QString clock = time ? twoDigitText(m_tfHour->text()) + u'.' + twoDigitText(m_tfMinute->text()) : QString();
    // Amounts travel without commas, "50,000" as "50000". The window has no input for the repeat,
    // so interval and end date are carried over from the stored setting; leaving them out would
    // drop a repeat in force. With the time settlement off they become "0" and empty.
    return AutoSettlementSettingSearchDto::initWithFlg(
        flag(upper || lower), QString::number(selectedCriterion()), flag(m_orderDeleteFlgCb->isChecked()),
        upper ? removeSeparator(m_upperTf->text()) : QString(), lower ? removeSeparator(m_lowerTf->text()) : QString(),
        flag(time), date, clock, flag(m_timeDeleteCb->isChecked()),
        m_includeLockPositionFlgCb->isChecked() ? QStringLiteral("2") : QStringLiteral("1"),
        time ? (now ? textOrEmpty(now->timeOrderRepeatInterval) : QStringLiteral("0")) : QStringLiteral("0"),
        time && now ? textOrEmpty(now->timeOrderRepeatEndDate) : QString());
}

void AmountSpecifiedWinCtrl::clickOkBtn()
{
    // Comes before the amounts are read, so the confirmation and the record use the same
    // normalised texts.
    doBeforeFocus();
    if (m_confirmCb->isChecked()) {
        const bool time = m_timeFlgCb->isChecked();
        const std::optional<AutoSettlementSettingSearchDto> now = currentSetting();
        // Gets the amounts with their commas and the date and time in a form for reading, unlike
        // the record, which uses dots and plain digits.
        AmountConfirmWinCtrl confirm(
            now ? textOrEmpty(now->autoSettlementFlg) : QString(), QString::number(selectedCriterion()),
            flag(m_orderDeleteFlgCb->isChecked()), m_upperCb->isChecked() ? m_upperTf->text() : QString(),
            m_lowerCb->isChecked() ? m_lowerTf->text() : QString(), flag(time),
            time && m_datePicker->dateValue() ? dateTextEnUS(*m_datePicker->dateValue(), QStringLiteral("yyyy/MM/dd"))
                                              : QString(),
            time ? platform::format(QStringLiteral("%@:%@"), twoDigitText(m_tfHour->text()),
                                    twoDigitText(m_tfMinute->text()))
                 : QString(),
            flag(m_timeDeleteCb->isChecked()),
            m_includeLockPositionFlgCb->isChecked() && selectedCriterion() == 1 ? QStringLiteral("2")
                                                                                : QStringLiteral("1"));
        confirm.showConfirmWindow(this);
        // Cancelling or closing the confirmation sends nothing and leaves this window and its
        // input as they were.
        if (confirm.buttonResult() != ConfirmDlgCtrl::AnsweredOk)
            return;
    }
    // The call without an argument builds the record, and the one with an argument sends it.
    pullUpdateAutoSettingSearchDto(pullUpdateAutoSettingSearchDto());
}

// Sends the record and waits for the answer. It ends in one of three ways: closed with a success
// message, hidden behind an error alert, or shown again at once when there is no message to
// display.
bool AmountSpecifiedWinCtrl::pullUpdateAutoSettingSearchDto(const AutoSettlementSettingSearchDto &dto)
{
    // Read first because closeEvent cuts the link to the parent, and the messages need it after
    // that.
    QWidget *parent = ChildWindows::parentWindow(this);
    hide();
    NSCustomResult errorMsg;
    // Stays false when there is no service, so this case is handled as a failure and the input is
    // not lost.
    bool done = false;
    // The setting is sent here and waited for, the window hidden meanwhile.
    const platform::SessionWork::SynchronousDialog request;
    if (WebService *service = sessionServices().service())
        done = service->updateAutoSettlementSettingSearchDto(
            dto, errorMsg,
            methodTag(QStringLiteral("AmountSpecifiedWinCtrl"),
                      QStringLiteral("pullUpdateAutoSettingSearchDto:window:")));
    if (done) {
        // Closed before the message appears, so the success box hangs on the parent and not on
        // this window.
        close();
        AlertDlgCtrl box(localizedString(QStringLiteral("ASWC_PULL_OK_TITLE")),
                         localizedString(QStringLiteral("ASWC_PULL_OK_MSG")));
        box.setImageIcon(AlertDlgCtrl::informationIcon());
        box.showAlertWindow(parent);
        return true;
    }
    if (!textOrEmpty(errorMsg.message).isEmpty()) {
        auto *alert = new AlertDlgCtrl(localizedString(QStringLiteral("ASWC_PULL_ERROR")), errorMsg.message);
        // This alert is on the heap and deletes itself on closing, because it has to outlive this
        // method. Its OK reaches actOkClickedOnAlertDlgCtrl, which shows the window again.
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setDelegate(this);
        m_resultAlert = alert;
        alert->showAlertWindow(parent);
        return false;
    }
    comeBack();
    return false;
}

void AmountSpecifiedWinCtrl::actOkClickedOnAlertDlgCtrl()
{
    comeBack();
}

// Undoes the hide() done for sending. The widgets were not touched meanwhile, so the user can
// correct the input and press OK again.
void AmountSpecifiedWinCtrl::comeBack()
{
    show();
    raise();
    activateWindow();
    m_okBtn->setFocus();
}

void AmountSpecifiedWinCtrl::clickCancelBtn()
{
    doBeforeFocus();
    close();
}

void AmountSpecifiedWinCtrl::closeEvent(QCloseEvent *event)
{
    // Cleared now because WA_DeleteOnClose destroys the window later. Until then isOpening would
    // still say true and getInstance would return a window that is about to go. The comparison
    // leaves another registered window alone.
    if (openInstance() == this)
        openInstance() = nullptr;
    // The parent must not keep a link to a window that is about to be destroyed.
    if (QWidget *parent = ChildWindows::parentWindow(this))
        ChildWindows::removeChildWindow(parent, this);
    QDialog::closeEvent(event);
}
