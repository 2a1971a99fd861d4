/*
 * Runs the modal dialog where the user chooses a kind of history, a period and filters, and passes
 * the outcome to a receiver. The prepare methods set the record and the search type first, because
 * windowDidLoad fills the controls from them. The three filter pop-ups are shared by the kinds, so
 * their captions, entries and meaning follow currentKind(). The handlers remember titles and dates
 * for each kind, and popHistorySearch puts them back when the kind changes. btnDecice writes the
 * controls into the record, stops on a refused period, and otherwise calls the receiver and
 * closes.
 */
#include "history/HistorySearchConditionInputDlgCtrl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "WebService/MarketConditionLookup.h"
#include "core/LocalizedText.h"
#include "core/settings/MarketCondition.h"
#include "history/HistoryPeriod.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/WarningSmallBox.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/BoxTitleColor.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

using namespace historyperiod;

namespace {

// The text is looked up at each call and not stored, so refilled controls take the language then
// in force.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

QStringList texts(std::initializer_list<const char *> keys)
{
    QStringList out;
    for (const char *key : keys)
        out.append(text(key));
    return out;
}

// The order has to match the values of Kind: currentKind() casts an index in this list to a Kind,
// and windowDidLoad takes a title out of it by Kind.
QStringList kindTitles()
{
    return texts({"HSC_dealingScreen", "HSC_orderScreen", "HSC_recieptScreen"});
}
// Index 0 is the explicit range, 1 this month and 2 today. popDuration, showPeriodInDateFields and
// btnDecice all test these positions.
QStringList durationTitles()
{
    return texts({"HSC_duration1", "HSC_duration2", "HSC_duration3"});
}
QStringList dealingTypeTitles()
{
    return texts({"HSC_dealingType1", "HSC_dealingType2", "HSC_dealingType3"});
}
QStringList sideTitles()
{
    return texts({"HSC_sellBuyType1", "HSC_sellBuyType2", "HSC_sellBuyType3"});
}
// The order is that of kTransferCodes, not of the key numbers: the fourth entry is HSC_transfer7
// and writes "25". Entries have to be moved in both lists together.
QStringList transferTitles()
{
    return texts({"HSC_transfer1", "HSC_transfer2", "HSC_transfer3", "HSC_transfer7", "HSC_transfer4", "HSC_transfer5",
                  "HSC_transfer6"});
}
QStringList subjectTitles()
{
    return texts({"HSC_subject1", "HSC_subject2", "HSC_subject3", "HSC_subject4", "HSC_subject5", "HSC_subject6",
                  "HSC_subject7"});
}

// The codes the entries write, by entry index.
const QStringList kDurationCodes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
// As in the other filter lists, entry 0 writes "-1".
const QStringList kDealingTypeCodes = {QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("2")};
// The index is not the code here: the second entry writes "2" and the third "1". The same list
// serves the side filter of dealings and of orders.
const QStringList kSideCodes = {QStringLiteral("-1"), QStringLiteral("2"), QStringLiteral("1")};
const QStringList kTransferCodes = {QStringLiteral("-1"), QStringLiteral("4"), QStringLiteral("21"),
                                    QStringLiteral("25"), QStringLiteral("1"), QStringLiteral("10"),
                                    QStringLiteral("9")};
// After entry 0 the code equals the index, so the fourth entry, index 3, writes "3".
const QStringList kSubjectCodes = {QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4"),  QStringLiteral("5"), QStringLiteral("6")};

// Endings of the memory keys, put after prefixOf(): the from-day of the order search is kept under
// "ORDER_DATE_FROM".
const QString kDateFrom = QStringLiteral("_DATE_FROM");
const QString kDateTo = QStringLiteral("_DATE_TO");
const QString kTimeFrom = QStringLiteral("_TIME_FROM");
const QString kTimeTo = QStringLiteral("_TIME_TO");

// Uses the same carrier day as timeOfDay(), so times read from the fields and preset times can be
// compared.
QDateTime timeValue(const QTimeEdit *edit)
{
    return QDateTime(QDate(2000, 1, 1), edit->time());
}

// A missing code and an unknown one both give -1, and the callers then fall back to entry 0.
int indexOfCode(const QStringList &codes, const OptionalText &code)
{
    return code ? int(codes.indexOf(*code)) : -1;
}

} // namespace

HistorySearchConditionInputDlgCtrl::HistorySearchConditionInputDlgCtrl(QWidget *parent)
    : WindowOrderedModal(parent)
{
    setObjectName(QStringLiteral("HistorySearchConditionInputDlg"));
    buildWindow();
}

HistorySearchConditionInputDlgCtrl::~HistorySearchConditionInputDlgCtrl()
{
    // The tooltip callback captures this dialog, so it must not remain registered once the dialog
    // is gone.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---------------------------------------------------------------------------
// Opening

void HistorySearchConditionInputDlgCtrl::prepareAsNew()
{
    // The record, the type and the flag are set before windowDidLoad, which reads the first two;
    // the flag later decides which receiver is called.
    m_historySearch = std::make_shared<HistorySearchModel>();
    m_searchType = NewSearch;
    m_isFromOldScreen = false;
    windowDidLoad();
}

void HistorySearchConditionInputDlgCtrl::prepareReSearch(SearchType type,
                                                         const std::shared_ptr<HistorySearchModel> &model)
{
    // The dialog works on the result of copyValues() and not on the caller's model. Without a
    // model it starts from an empty record.
    m_historySearch = model ? model->copyValues() : std::make_shared<HistorySearchModel>();
    m_searchType = type;
    m_isFromOldScreen = true;
    windowDidLoad();
}

void HistorySearchConditionInputDlgCtrl::showSearchHistoryAsNew(QWidget *parent)
{
    prepareAsNew();
    // windowDidLoad has already adjusted the size, so the dialog is centred with its final
    // dimensions.
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

void HistorySearchConditionInputDlgCtrl::showSearchHistoryFormDealingDlg(
    const std::shared_ptr<HistorySearchModel> &model, QWidget *parent)
{
    // The three re-search openers differ only in this type. It fixes the kind, as the kind pop-up
    // then holds a single entry.
    prepareReSearch(DealingReSearch, model);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

void HistorySearchConditionInputDlgCtrl::showSearchHistoryFormOrderDlg(const std::shared_ptr<HistorySearchModel> &model,
                                                                       QWidget *parent)
{
    prepareReSearch(OrderReSearch, model);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

void HistorySearchConditionInputDlgCtrl::showSearchHistoryFormTransferDlg(
    const std::shared_ptr<HistorySearchModel> &model, QWidget *parent)
{
    prepareReSearch(TransferReSearch, model);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

// ---------------------------------------------------------------------------
// The window

void HistorySearchConditionInputDlgCtrl::buildWindow()
{
    m_groupBox = new QGroupBox(this);
    auto *grid = new QGridLayout(m_groupBox);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    int row = 0;
    // The label comes in as a reference to the pointer, so the helper creates it and fills the
    // member itself. A row without a second field lets the first span both field columns, which
    // keeps the pop-ups as wide as a day and its time together.
    const auto addRow = [&](QLabel *&label, QWidget *first, QWidget *second = nullptr) {
        label = new QLabel(m_groupBox);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        if (second) {
            grid->addWidget(first, row, 1);
            grid->addWidget(second, row, 2);
        } else {
            grid->addWidget(first, row, 1, 1, 2);
        }
        ++row;
    };
    m_popSearchingHistory = new QComboBox(m_groupBox);
    addRow(m_lblSearchingHistory, m_popSearchingHistory);
    m_popDuration = new QComboBox(m_groupBox);
    addRow(m_lblDuration, m_popDuration);
    m_dateFrom = new PopupDatePicker(m_groupBox);
    m_timeFrom = new QTimeEdit(m_groupBox);
    addRow(m_lblFrom, m_dateFrom, m_timeFrom);
    m_dateTo = new PopupDatePicker(m_groupBox);
    m_timeTo = new QTimeEdit(m_groupBox);
    addRow(m_lblTo, m_dateTo, m_timeTo);
    m_popCurrencyPair = new QComboBox(m_groupBox);
    addRow(m_lblCurrencyPair, m_popCurrencyPair);
    m_popDealingType = new QComboBox(m_groupBox);
    addRow(m_lblDealingType, m_popDealingType);
    m_popSellBuyType = new QComboBox(m_groupBox);
    addRow(m_lblSellBuyType, m_popSellBuyType);
    grid->setColumnStretch(1, 1);
    // A day "yyyy/MM/dd" and its pull-down button, whole.
    for (PopupDatePicker *field : {m_dateFrom, m_dateTo})
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 40);
    for (QTimeEdit *edit : {m_timeFrom, m_timeTo}) {
        // The time of day in 24-hour form whatever the locale.
        edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        edit->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    for (QComboBox *popup :
         {m_popSearchingHistory, m_popDuration, m_popCurrencyPair, m_popDealingType, m_popSellBuyType})
        popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    m_btnCancel = new QPushButton(this);
    m_btnDecide = new QPushButton(this);
    // Enter decides, as long as no other control takes the key.
    m_btnDecide->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnDecide);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(16, 16, 16, 12);
    top->addWidget(m_groupBox);
    top->addLayout(buttons);

    connect(m_btnDecide, &QPushButton::clicked, this, [this] { btnDecice(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { btnCancel(); });
    // activated is sent for a choice by the user and not for setCurrentIndex, so filling the
    // pop-ups from code does not run these handlers.
    connect(m_popSearchingHistory, &QComboBox::activated, this, [this] { popHistorySearch(); });
    connect(m_popDuration, &QComboBox::activated, this, [this] { popDuration(); });
    connect(m_popCurrencyPair, &QComboBox::activated, this, [this] { actCurrencyPair(); });
    connect(m_popDealingType, &QComboBox::activated, this, [this] { actDealingType(); });
    connect(m_popSellBuyType, &QComboBox::activated, this, [this] { actSellBuyType(); });
    // timeChanged is also sent when code sets a time, so these two handlers run while the dialog
    // fills its fields. restoreDatesOfKind blocks them for that reason.
    connect(m_timeFrom, &QTimeEdit::timeChanged, this, [this] { actTimeFrom(); });
    connect(m_timeTo, &QTimeEdit::timeChanged, this, [this] { actTimeTo(); });
}

void HistorySearchConditionInputDlgCtrl::windowDidLoad()
{
    // From here the controls are filled for one opening. The order matters: the period and pair
    // lists come before the record's choices are selected, and the tooltips come after the
    // captions they are chosen by.
    m_loaded = true;
    setNextKeyViewForPopupAndButton();
    setColorAndLanguageForTextAndOthers();

    m_dicDealing.clear();
    m_dicOrder.clear();
    m_dicTransfer.clear();

    const QDateTime now = localNow();
    for (PopupDatePicker *field : {m_dateFrom, m_dateTo}) {
        // For the to-day this bound is provisional; it is replaced below by the maximum of the
        // kind.
        field->setMaximumDate(now);
        // Picked days come back through clickPopupDatePicker.
        field->setDelegate(this);
        field->setToday(now);
    }
    // saveDateTime tells the two pickers apart by these numbers; 0 is left for the time fields.
    m_dateFrom->setIdTrack(1);
    m_dateTo->setIdTrack(2);
    // While the dialog fills its controls, their values are not remembered
    // for a kind: the memory is set up below.
    // The application's family at the size of the dialog's other controls:
    // a larger size here made the first two pop-ups stand out from the rest.
    const QFont font = ApplicationFont::shared().appFontWithSize(m_popCurrencyPair->font().pointSizeF());
    fillPopup(m_popDuration, durationTitles());
    m_popDuration->setFont(font);
    buildCurrencyPairs();
    const QDateTime minimum = QDate(2008, 1, 1).startOfDay();
    m_dateFrom->setMinimumDate(minimum);
    m_dateTo->setMinimumDate(minimum);
    // Dealings and orders may be searched up to tomorrow, transfers only up to today.
    m_maximumDateToDealing = addition1DayIntoDate(now);
    m_maximumDateToOrder = addition1DayIntoDate(now);
    m_maximumDateToTransfer = now;
    m_maximumDateToDefault = addition1DayIntoDate(now);

    const HistorySearchModel &record = *m_historySearch;
    if (m_searchType != NewSearch) {
        // The cast relies on each re-search type having the same value as its Kind.
        const Kind kind = Kind(m_searchType);
        // The list has one entry, so its index is 0 for every kind in a re-search. This is why
        // currentKind() goes by the title and not by the index.
        fillPopup(m_popSearchingHistory, {kindTitles().at(kind)});
        m_popSearchingHistory->setFont(font);
        // The period entry of the record's title (its code when the title
        // is of another language).
        if (!selectTitle(m_popDuration, textOrEmpty(record.duration))) {
            // The title may not be found, but the code does not depend on the language. If neither
            // is known, the explicit range is shown.
            const int byCode = indexOfCode(kDurationCodes, record.durationEnum);
            m_popDuration->setCurrentIndex(byCode >= 0 ? byCode : 0);
        }
        // For a preset the fields follow today's clock and not the days stored in the record, so a
        // search saved last month as "this month" opens with the current one.
        if (m_popDuration->currentIndex() != 0) {
            m_dateFrom->setDateValue(now);
            m_dateTo->setDateValue(kind == Transfer ? now : addition1DayIntoDate(now));
            m_timeFrom->setTime(QTime(0, 0, 0));
            m_timeTo->setTime(QTime(23, 59, 59));
            showPeriodInDateFields();
            disableDateTime();
        } else {
            // An explicit range comes back as it was entered. Missing parts are replaced one by
            // one: the days by today, the times by 00:00:00 and 23:59:59.
            m_dateFrom->setDateValue(record.fromDate.value_or(now));
            m_dateTo->setDateValue(record.toDate.value_or(now));
            m_timeFrom->setTime(record.fromTime ? record.fromTime->time() : QTime(0, 0, 0));
            m_timeTo->setTime(record.toTime ? record.toTime->time() : QTime(23, 59, 59));
            enableDateTime();
        }
        m_dateTo->setMaximumDate(maximumDateToOfKind(kind));
        // This fills the filter lists, so it has to run before the record's entries can be
        // selected in them.
        layoutFiltersForKind(kind);
        selectRecordTitles();
    } else {
        fillPopup(m_popSearchingHistory, kindTitles());
        m_popSearchingHistory->setFont(font);
        m_dateFrom->setDateValue(now);
        m_dateTo->setDateValue(addition1DayIntoDate(now));
        m_dateTo->setMaximumDate(m_maximumDateToDefault);
        m_timeFrom->setTime(QTime(0, 0, 0));
        m_timeTo->setTime(QTime(23, 59, 59));
        // Each kind starts with its own days and times, so the first switch to a kind finds values
        // to restore. Transfers end today, in line with their maximum.
        for (int kind : {Dealing, Order, Transfer}) {
            QHash<QString, QDateTime> &memory = dictionaryOf(kind);
            const QString prefix = prefixOf(kind);
            memory.insert(prefix + kDateFrom, now);
            memory.insert(prefix + kDateTo, kind == Transfer ? now : addition1DayIntoDate(now));
            memory.insert(prefix + kTimeFrom, timeOfDay(0, 0, 0));
            memory.insert(prefix + kTimeTo, timeOfDay(23, 59, 59));
        }
        layoutFiltersForKind(Dealing);
        fillPopup(m_popCurrencyPair, m_currencyPairs);
        fillPopup(m_popDealingType, dealingTypeTitles());
        fillPopup(m_popSellBuyType, sideTitles());
        enableDateTime();
    }

    // A dialog prepared again would otherwise be registered twice and answer each change of the
    // tooltip setting twice.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    changeToolTip();
    // Comes last, when the captions, entries and hidden rows that decide the size are settled.
    adjustSize();
}

void HistorySearchConditionInputDlgCtrl::selectRecordTitles()
{
    const HistorySearchModel &record = *m_historySearch;
    // The title is tried first, then the code, then entry 0. With side code "2" and a title that
    // is not in the list, indexOfCode gives 1 and the second entry is chosen.
    const auto select = [](QComboBox *popup, const OptionalText &title, const QStringList &codes,
                           const OptionalText &code) {
        if (selectTitle(popup, textOrEmpty(title)))
            return;
        const int byCode = indexOfCode(codes, code);
        popup->setCurrentIndex(byCode >= 0 && byCode < popup->count() ? byCode : 0);
    };
    switch (currentKind()) {
    case Dealing:
        // Without a saved pair the pop-up stays on entry 0, where fillPopup left it.
        if (record.currencyPair && !record.currencyPair->isEmpty())
            selectPopupButtonCurrencyPairFromCode(*record.currencyPair);
        select(m_popDealingType, record.dealingType, kDealingTypeCodes, record.dealingTypeEnum);
        select(m_popSellBuyType, record.sellBuyType, kSideCodes, record.sellBuyTypeEnum);
        break;
    case Order:
        if (record.currencyPair && !record.currencyPair->isEmpty())
            selectPopupButtonCurrencyPairFromCode(*record.currencyPair);
        // Orders show the side in the second filter pop-up, so the side's title and codes are
        // applied to the control named for the dealing type.
        select(m_popDealingType, record.sellBuyType, kSideCodes, record.sellBuyTypeEnum);
        break;
    case Transfer:
        // Transfers use the pair pop-up for the transfer type and the dealing type pop-up for the
        // subject.
        select(m_popCurrencyPair, record.recepTransferType, kTransferCodes, record.recepTransferTypeEnum);
        select(m_popDealingType, record.subject, kSubjectCodes, record.subjectEnum);
        break;
    }
}

void HistorySearchConditionInputDlgCtrl::setColorAndLanguageForTextAndOthers()
{
    setBackgroundColour(this, ColorDataBases::colorTheme());
    const OptionalColor label = ColorDataBases::colorString();
    for (QLabel *l : {m_lblSearchingHistory, m_lblDuration, m_lblCurrencyPair, m_lblDealingType, m_lblSellBuyType,
                      m_lblFrom, m_lblTo})
        setTextColour(l, label);
    // Without a theme colour the box gets a plain title.
    if (label)
        setTitleColor(m_groupBox, text("HSC_group"), *label);
    else
        m_groupBox->setTitle(text("HSC_group"));
    // The fields keep the dark text of their light faces, whatever the box's
    // title colour passes down to them.
    for (QWidget *field :
         std::initializer_list<QWidget *>{m_popSearchingHistory, m_popDuration, m_popCurrencyPair, m_popDealingType,
                                          m_popSellBuyType, m_timeFrom, m_timeTo, m_dateFrom, m_dateTo}) {
        // Each field gets a changed copy of its own palette, so the other roles keep their
        // colours. The disabled group is set to grey because a preset period greys the days and
        // times.
        QPalette p = field->palette();
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            p.setColor(QPalette::Active, role, Qt::black);
            p.setColor(QPalette::Inactive, role, Qt::black);
            p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
        }
        field->setPalette(p);
    }
    m_btnCancel->setText(text("HSC_cancel"));
    m_btnDecide->setText(text("HSC_decide"));
    setWindowTitle(text("HSC_title"));
    m_lblSearchingHistory->setText(text("HSC_searchingHistory"));
    m_lblDuration->setText(text("HSC_duration"));
    m_lblFrom->setText(text("HSC_from"));
    m_lblTo->setText(text("HSC_to"));
    // The captions column holds the longest caption any kind shows.
    int widest = 0;
    // Two captions change with the kind. Measuring all of them now keeps the column from shifting
    // when the user switches.
    for (const char *key : {"HSC_searchingHistory", "HSC_duration", "HSC_from", "HSC_to", "HSC_currencyPair",
                            "HSC_recieptTransfer", "HSC_dealingType", "HSC_sellBuyType", "HSC_subject"})
        widest = std::max(widest, m_lblCurrencyPair->fontMetrics().horizontalAdvance(text(key)));
    if (auto *grid = qobject_cast<QGridLayout *>(m_groupBox->layout()))
        grid->setColumnMinimumWidth(0, widest + 8);
}

void HistorySearchConditionInputDlgCtrl::setNextKeyViewForPopupAndButton()
{
    // Kind, period, the days and times, the three filters, decide, cancel.
    QWidget *loop[] = {m_popSearchingHistory, m_popDuration,    m_dateFrom,       m_timeFrom,  m_dateTo,   m_timeTo,
                       m_popCurrencyPair,     m_popDealingType, m_popSellBuyType, m_btnDecide, m_btnCancel};
    // Each widget is chained to the next, so the 11 entries make 10 links; the bound keeps loop[i
    // + 1] inside the array.
    for (size_t i = 0; i + 1 < std::size(loop); ++i)
        setTabOrder(loop[i], loop[i + 1]);
    m_popSearchingHistory->setFocus();
}

// ---------------------------------------------------------------------------
// Pop-ups

void HistorySearchConditionInputDlgCtrl::fillPopup(QComboBox *popup, const QStringList &titles)
{
    // clear() and addItems() move the current index on their way. Blocking keeps listeners from
    // seeing these passing states.
    const QSignalBlocker block(popup);
    popup->clear();
    popup->addItems(titles);
    // An empty list has no valid entry, so nothing is selected.
    popup->setCurrentIndex(titles.isEmpty() ? -1 : 0);
}

bool HistorySearchConditionInputDlgCtrl::selectTitle(QComboBox *popup, const QString &title)
{
    const int index = popup->findText(title, Qt::MatchExactly);
    // The current choice is left alone when the title is not found; the result tells the caller to
    // use its own fallback.
    if (index < 0)
        return false;
    popup->setCurrentIndex(index);
    return true;
}

void HistorySearchConditionInputDlgCtrl::buildCurrencyPairs()
{
    // The first entry is not a pair: btnDecice writes "-1" for index 0. Pairs therefore have to be
    // added after it.
    QStringList pairs{text("HSC_compCurrent")};
    if (DataProvider *cache = dataProvider())
        for (const auto &pair : cache->getSoftArrMarketConditionStoredForUpdatingUI())
            if (pair && pair->enable && pair->symbolText)
                pairs.append(*pair->symbolText);
    m_currencyPairs = pairs;
    // The plain list is kept so that a saved pair added to m_currencyPairs can be dropped again.
    m_currencyPairsOrigin = pairs;
}

void HistorySearchConditionInputDlgCtrl::layoutFiltersForKind(Kind kind)
{
    // Refilling puts each pop-up back on entry 0, so the remembered or saved choices have to be
    // selected after this call.
    switch (kind) {
    case Dealing:
        m_lblCurrencyPair->setText(text("HSC_currencyPair"));
        m_lblDealingType->setText(text("HSC_dealingType"));
        m_lblSellBuyType->setText(text("HSC_sellBuyType"));
        fillPopup(m_popCurrencyPair, m_currencyPairs);
        fillPopup(m_popDealingType, dealingTypeTitles());
        fillPopup(m_popSellBuyType, sideTitles());
        m_lblSellBuyType->show();
        m_popSellBuyType->show();
        break;
    case Order:
        m_lblCurrencyPair->setText(text("HSC_currencyPair"));
        m_lblDealingType->setText(text("HSC_sellBuyType"));
        fillPopup(m_popCurrencyPair, m_currencyPairs);
        // The side moves to the second pop-up for orders, and the third row is hidden.
        fillPopup(m_popDealingType, sideTitles());
        m_lblSellBuyType->hide();
        m_popSellBuyType->hide();
        break;
    case Transfer:
        m_lblCurrencyPair->setText(text("HSC_recieptTransfer"));
        m_lblDealingType->setText(text("HSC_subject"));
        fillPopup(m_popCurrencyPair, transferTitles());
        fillPopup(m_popDealingType, subjectTitles());
        m_lblSellBuyType->hide();
        m_popSellBuyType->hide();
        break;
    }
}

HistorySearchConditionInputDlgCtrl::Kind HistorySearchConditionInputDlgCtrl::currentKind() const
{
    // In an order re-search the pop-up's index is 0, but its title is second in kindTitles(),
    // which gives Order.
    const qsizetype index = kindTitles().indexOf(m_popSearchingHistory->currentText());
    if (index >= 0)
        return Kind(index);
    // Reached when the shown title is not in the list, for instance after the texts have changed
    // language. A re-search still knows its kind from its type.
    return m_searchType == NewSearch ? Dealing : Kind(m_searchType);
}

QDateTime HistorySearchConditionInputDlgCtrl::maximumDateToOfKind(Kind kind) const
{
    switch (kind) {
    case Dealing:
        return m_maximumDateToDealing;
    case Order:
        return m_maximumDateToOrder;
    case Transfer:
        return m_maximumDateToTransfer;
    }
    // Covers values outside the three kinds.
    return m_maximumDateToDefault;
}

void HistorySearchConditionInputDlgCtrl::popHistorySearch()
{
    m_popSearchingHistory->setFocus();
    // A re-search has a single kind, so there is nothing to switch and the fields stay as they
    // are.
    if (m_searchType != NewSearch) {
        changeToolTip();
        return;
    }
    const Kind kind = currentKind();
    QString duration;
    switch (kind) {
    case Dealing:
        // The pairs are read afresh, so one enabled or disabled since the last switch is taken
        // into account.
        buildCurrencyPairs();
        layoutFiltersForKind(Dealing);
        // Nothing chosen yet for this kind, or a remembered pair that is no longer listed, leads
        // to entry 0.
        if (!selectTitle(m_popCurrencyPair, m_dealingCurrencyPair))
            m_popCurrencyPair->setCurrentIndex(0);
        if (!selectTitle(m_popDealingType, m_stringDealingType))
            m_popDealingType->setCurrentIndex(0);
        if (!selectTitle(m_popSellBuyType, m_stringDealingTypeSellBuy))
            m_popSellBuyType->setCurrentIndex(0);
        duration = m_stringDealingDuration;
        break;
    case Order:
        buildCurrencyPairs();
        layoutFiltersForKind(Order);
        if (!selectTitle(m_popCurrencyPair, m_stringOrderCurrencyPair))
            m_popCurrencyPair->setCurrentIndex(0);
        if (!selectTitle(m_popDealingType, m_stringOrderSellBuy))
            m_popDealingType->setCurrentIndex(0);
        duration = m_stringOrderDuration;
        break;
    case Transfer:
        layoutFiltersForKind(Transfer);
        if (!selectTitle(m_popCurrencyPair, m_stringTransferType))
            m_popCurrencyPair->setCurrentIndex(0);
        if (!selectTitle(m_popDealingType, m_stringTransferSubject))
            m_popDealingType->setCurrentIndex(0);
        duration = m_stringTransferDuration;
        break;
    }
    if (!duration.isEmpty() && selectTitle(m_popDuration, duration)) {
        // Only the explicit range leaves the days and times open to editing.
        setDateTimeEnabled(duration == text("HSC_duration1"));
    } else {
        // A kind whose period was never chosen starts with the explicit range.
        m_popDuration->setCurrentIndex(0);
        enableDateTime();
    }
    restoreDatesOfKind(kind);
    // The latest day depends on the kind: a transfer search stops at today, the others at
    // tomorrow.
    m_dateTo->setMaximumDate(maximumDateToOfKind(kind));
    changeToolTip();
}

void HistorySearchConditionInputDlgCtrl::restoreDatesOfKind(Kind kind)
{
    // Copied first: setting a field writes its value into the memory of the kind.
    const QHash<QString, QDateTime> memory = dictionaryOf(kind);
    const QString prefix = prefixOf(kind);
    if (memory.contains(prefix + kDateFrom))
        m_dateFrom->setDateValue(memory.value(prefix + kDateFrom));
    if (memory.contains(prefix + kDateTo))
        m_dateTo->setDateValue(memory.value(prefix + kDateTo));
    // Without the block, setting the from-time would run actTimeFrom, which stores both times for
    // the new kind while the to-time field still shows the previous kind's value.
    const QSignalBlocker blockFrom(m_timeFrom);
    const QSignalBlocker blockTo(m_timeTo);
    if (memory.contains(prefix + kTimeFrom))
        m_timeFrom->setTime(memory.value(prefix + kTimeFrom).time());
    if (memory.contains(prefix + kTimeTo))
        m_timeTo->setTime(memory.value(prefix + kTimeTo).time());
}

void HistorySearchConditionInputDlgCtrl::showPeriodInDateFields()
{
    // The greyed fields of "this month" and "today" show the days searched.
    const QDateTime now = localNow();
    const int index = m_popDuration->currentIndex();
    // The explicit range keeps the days the user has entered.
    if (index != 1 && index != 2)
        return;
    // On 10 February 2024, "this month" shows 1 to 29 February and "today" shows the 10th in both
    // fields.
    const QDateTime first = index == 1 ? QDate(now.date().year(), now.date().month(), 1).startOfDay() : now;
    m_dateFrom->setDateValue(first);
    m_dateTo->setDateValue(index == 1 ? getLastDayOfMonth(now) : now);
    m_timeFrom->setTime(QTime(0, 0, 0));
    m_timeTo->setTime(QTime(23, 59, 59));
}

void HistorySearchConditionInputDlgCtrl::popDuration()
{
    m_popDuration->setFocus();
    if (m_popDuration->currentIndex() == 0) {
        enableDateTime();
        // Tab goes on to the days when they can be edited; the preset branch skips the greyed
        // fields and goes straight to the filters.
        setTabOrder(m_popDuration, m_dateFrom);
    } else {
        showPeriodInDateFields();
        disableDateTime();
        setTabOrder(m_popDuration, m_popCurrencyPair);
    }
    // The title is remembered under the current kind, and popHistorySearch selects it again by
    // that text.
    const QString title = m_popDuration->currentText();
    switch (currentKind()) {
    case Dealing:
        m_stringDealingDuration = title;
        break;
    case Order:
        m_stringOrderDuration = title;
        break;
    case Transfer:
        m_stringTransferDuration = title;
        break;
    }
}

void HistorySearchConditionInputDlgCtrl::actCurrencyPair()
{
    m_popCurrencyPair->setFocus();
    const QString title = m_popCurrencyPair->currentText();
    const Kind kind = currentKind();
    // Transfers are left out because this pop-up then holds transfer types. The last condition
    // avoids a refill when no extra pair was added.
    if (m_isFromOldScreen && kind != Transfer && title != textOrEmpty(m_historySearch->currencyPair)
        && m_currencyPairs != m_currencyPairsOrigin) {
        // The extra entry of a saved pair goes once another pair is picked.
        m_currencyPairs = m_currencyPairsOrigin;
        fillPopup(m_popCurrencyPair, m_currencyPairs);
        // Refilling has moved the pop-up to entry 0, so the user's choice is selected again.
        selectTitle(m_popCurrencyPair, title);
    }
    switch (kind) {
    case Dealing:
        m_dealingCurrencyPair = title;
        break;
    case Order:
        m_stringOrderCurrencyPair = title;
        break;
    case Transfer:
        m_stringTransferType = title;
        break;
    }
}

void HistorySearchConditionInputDlgCtrl::actDealingType()
{
    m_popDealingType->setFocus();
    const QString title = m_popDealingType->currentText();
    // One pop-up, three meanings: the dealing type, the side of an order or the subject of a
    // transfer. The kind decides which memory takes the title.
    switch (currentKind()) {
    case Dealing:
        m_stringDealingType = title;
        break;
    case Order:
        m_stringOrderSellBuy = title;
        break;
    case Transfer:
        m_stringTransferSubject = title;
        break;
    }
}

void HistorySearchConditionInputDlgCtrl::actSellBuyType()
{
    m_popSellBuyType->setFocus();
    // Needs no switch, because this pop-up is visible only for dealings.
    m_stringDealingTypeSellBuy = m_popSellBuyType->currentText();
}

// The argument is compared with the entries' display texts, so it has to be a pair's text and not
// its code.
void HistorySearchConditionInputDlgCtrl::selectPopupButtonCurrencyPairFromCode(const QString &title)
{
    if (m_currencyPairs.contains(title)) {
        m_currencyPairs = m_currencyPairsOrigin;
        fillPopup(m_popCurrencyPair, m_currencyPairs);
        selectTitle(m_popCurrencyPair, title);
        return;
    }
    // A saved pair the user no longer shows is still listed, second.
    m_currencyPairs = m_currencyPairsOrigin;
    // The saved pair goes in at index 1 because index 0 is written as "-1". With entries X, A, B
    // and a saved C, the list becomes X, C, A, B. qMin keeps the position valid for an empty list.
    m_currencyPairs.insert(qMin<qsizetype>(1, m_currencyPairs.size()), title);
    fillPopup(m_popCurrencyPair, m_currencyPairs);
    m_popCurrencyPair->setCurrentIndex(int(m_currencyPairs.indexOf(title)));
}

// ---------------------------------------------------------------------------
// Days and times

void HistorySearchConditionInputDlgCtrl::setDateTimeEnabled(bool on)
{
    m_dateFrom->setIsEnabled(on);
    m_dateTo->setIsEnabled(on);
    m_timeFrom->setEnabled(on);
    m_timeTo->setEnabled(on);
}

void HistorySearchConditionInputDlgCtrl::enableDateTime()
{
    setDateTimeEnabled(true);
}

void HistorySearchConditionInputDlgCtrl::disableDateTime()
{
    setDateTimeEnabled(false);
    // Tab would otherwise still be chained through the fields just disabled.
    setTabOrder(m_popDuration, m_popCurrencyPair);
}

QString HistorySearchConditionInputDlgCtrl::prefixOf(int kindIndex)
{
    switch (kindIndex) {
    case Dealing:
        return QStringLiteral("DEALING");
    case Order:
        return QStringLiteral("ORDER");
    // Any other index, -1 included, is treated as a transfer. dictionaryOf does the same, so the
    // key and the table always belong together.
    default:
        return QStringLiteral("TRANSFER");
    }
}

QHash<QString, QDateTime> &HistorySearchConditionInputDlgCtrl::dictionaryOf(int kindIndex)
{
    // The result refers to the member itself, so what a caller inserts stays in the dialog's
    // memory. Copy it when the fields are about to be set, as restoreDatesOfKind does.
    switch (kindIndex) {
    case Dealing:
        return m_dicDealing;
    case Order:
        return m_dicOrder;
    default:
        return m_dicTransfer;
    }
}

void HistorySearchConditionInputDlgCtrl::saveDateTime(int kindIndex, int trackId)
{
    QHash<QString, QDateTime> &memory = dictionaryOf(kindIndex);
    const QString prefix = prefixOf(kindIndex);
    // Track 1 is the from-day, 2 the to-day and 0 both times; other numbers store nothing. Kind
    // Order with track 1 writes "ORDER_DATE_FROM" into m_dicOrder.
    if (trackId == 1) {
        // A picker without a day leaves the remembered one in place.
        if (m_dateFrom->dateValue())
            memory.insert(prefix + kDateFrom, *m_dateFrom->dateValue());
    } else if (trackId == 2) {
        if (m_dateTo->dateValue())
            memory.insert(prefix + kDateTo, *m_dateTo->dateValue());
    } else if (trackId == 0) {
        memory.insert(prefix + kTimeFrom, timeValue(m_timeFrom));
        memory.insert(prefix + kTimeTo, timeValue(m_timeTo));
    }
}

// The day passed in is ignored: saveDateTime reads the picker again, so the picker must already
// hold the new day when it calls this.
void HistorySearchConditionInputDlgCtrl::clickPopupDatePicker(const std::optional<QDateTime> &, int trackId)
{
    saveDateTime(m_popSearchingHistory->currentIndex(), trackId);
}

void HistorySearchConditionInputDlgCtrl::actTimeFrom()
{
    // Track 0 stores both times, so a change of either field refreshes the pair.
    saveDateTime(m_popSearchingHistory->currentIndex(), 0);
}

void HistorySearchConditionInputDlgCtrl::actTimeTo()
{
    saveDateTime(m_popSearchingHistory->currentIndex(), 0);
}

void HistorySearchConditionInputDlgCtrl::actBtnDateFrom()
{
    m_dateFrom->openCalendar();
}

void HistorySearchConditionInputDlgCtrl::actBtnDateTo()
{
    m_dateTo->openCalendar();
}

// ---------------------------------------------------------------------------
// Deciding

void HistorySearchConditionInputDlgCtrl::cashFlowTypeStringFromEnum(int index, HistorySearchModel &history)
{
    // Index 3 writes "25". An index outside the list, such as -1 for no selection, leaves the
    // record's code unchanged.
    if (index >= 0 && index < kTransferCodes.size())
        history.recepTransferTypeEnum = kTransferCodes.at(index);
}

void HistorySearchConditionInputDlgCtrl::cashFlowDivisionStringFromEnum(int index, HistorySearchModel &history)
{
    // Index 0 writes "-1", and an index outside the list changes nothing.
    if (index >= 0 && index < kSubjectCodes.size())
        history.subjectEnum = kSubjectCodes.at(index);
}

void HistorySearchConditionInputDlgCtrl::btnDecice()
{
    // Clears the mark of an earlier attempt, since the dialog stays open after a refusal and can
    // be decided again.
    m_refused = false;
    HistorySearchModel &history = *m_historySearch;
    history.searchingHistory = m_popSearchingHistory->currentText();
    history.duration = m_popDuration->currentText();
    // One reading of the clock serves the fallback days and the presets, so midnight cannot fall
    // between them.
    const QDateTime now = localNow();
    switch (m_popDuration->currentIndex()) {
    case 0: {
        const QDateTime fromDay = m_dateFrom->dateValue().value_or(now);
        const QDateTime toDay = m_dateTo->dateValue().value_or(now);
        // Both texts have to be written before the check, which parses them to compare the start
        // with the end.
        history.strTimeFrom = periodText(fromDay, timeValue(m_timeFrom));
        history.durationEnum = kRange;
        history.strTimeTo1 = periodText(toDay, timeValue(m_timeTo));
        const PeriodCheck check =
            timeIsAvailable(fromDay, toDay, textOrEmpty(history.strTimeFrom), textOrEmpty(history.strTimeTo1));
        // The entered days and times are stored before the result is acted on, so the dialog's
        // record holds them even when the period is refused.
        history.fromDate = fromDay;
        history.fromTime = timeValue(m_timeFrom);
        history.toDate = toDay;
        history.toTime = timeValue(m_timeTo);
        // Only Refused stops here; a period longer than 90 days goes on like an accepted one.
        // After the warning the method returns without calling the receiver or closing, and the
        // user can correct the fields.
        if (check == PeriodCheck::Refused) {
            m_refused = true;
            WarningSmallBox warning(text("HSC_wariningBigger"), text("HSC_warningTitle"));
            centerWindowOnWindow(&warning, this);
            showModalWindowAboveParent(&warning, this);
            return;
        }
        break;
    }
    case 1:
        m_timeFrom->setEnabled(false);
        m_timeTo->setEnabled(false);
        // The code has to be set first, because updateDateTimeCondition reads it to choose the
        // preset.
        history.durationEnum = kThisMonth;
        updateDateTimeCondition(history, now);
        break;
    case 2:
        m_timeFrom->setEnabled(false);
        m_timeTo->setEnabled(false);
        // As for the month, the new code must be in the record before the period is worked out.
        history.durationEnum = kToday;
        updateDateTimeCondition(history, now);
        break;
    default:
        break;
    }

    const Kind kind = currentKind();
    // Entry 0 and no selection both give "-1". Another entry is translated from its display text,
    // and a text the lookup does not find gives an empty code.
    const auto pairCode = [this]() -> OptionalText {
        if (m_popCurrencyPair->currentIndex() <= 0)
            return QStringLiteral("-1");
        return marketConditionLookup()->searchSymbolCodeFromText(m_popCurrencyPair->currentText()).value_or(QString());
    };
    // An index without a code keeps the value the record already had. For the sides, index 1 gives
    // "2".
    const auto codeAt = [](const QStringList &codes, int index, const OptionalText &kept) -> OptionalText {
        return index >= 0 && index < codes.size() ? OptionalText(codes.at(index)) : kept;
    };
    switch (kind) {
    case Dealing:
        history.currencyPair = m_popCurrencyPair->currentText();
        history.currencyPairEnum = pairCode();
        history.dealingType = m_popDealingType->currentText();
        history.dealingTypeEnum = codeAt(kDealingTypeCodes, m_popDealingType->currentIndex(), history.dealingTypeEnum);
        history.sellBuyType = m_popSellBuyType->currentText();
        history.sellBuyTypeEnum = codeAt(kSideCodes, m_popSellBuyType->currentIndex(), history.sellBuyTypeEnum);
        // The titles that belong to the other kinds are emptied, but their codes keep the values
        // the record had.
        history.recepTransferType = QString();
        history.subject = QString();
        break;
    case Order:
        history.currencyPair = m_popCurrencyPair->currentText();
        history.currencyPairEnum = pairCode();
        history.dealingType = QString();
        // The side of an order is read from the second pop-up, where layoutFiltersForKind has put
        // it.
        history.sellBuyType = m_popDealingType->currentText();
        history.sellBuyTypeEnum = codeAt(kSideCodes, m_popDealingType->currentIndex(), history.sellBuyTypeEnum);
        history.recepTransferType = QString();
        history.subject = QString();
        break;
    case Transfer:
        history.currencyPair = QString();
        history.dealingType = QString();
        history.sellBuyType = QString();
        // For transfers the pair pop-up holds the transfer type and the dealing type pop-up the
        // subject, so no pair code is worked out.
        history.recepTransferType = m_popCurrencyPair->currentText();
        cashFlowTypeStringFromEnum(m_popCurrencyPair->currentIndex(), history);
        history.subject = m_popDealingType->currentText();
        cashFlowDivisionStringFromEnum(m_popDealingType->currentIndex(), history);
        break;
    }

    // A search repeated from a result window goes to the sub-window's receiver, a new one to the
    // main receiver. Without a receiver the dialog just closes as decided.
    HistorySearchDeligate *receiver = m_isFromOldScreen ? m_delegateSubWin : m_delegate;
    // A re-search has its kind from the start; a new search needs a selected entry.
    const bool kindChosen = m_isFromOldScreen || m_popSearchingHistory->currentIndex() >= 0;
    if (receiver && kindChosen) {
        switch (kind) {
        case Dealing:
            // The receiver gets the shared record itself, so it stays alive after the dialog for
            // as long as the receiver keeps the pointer.
            receiver->openDealingHistoryDlg(m_historySearch);
            break;
        case Order:
            receiver->openOrderHistoryDlg(m_historySearch);
            break;
        case Transfer:
            receiver->openTransferHistoryDlg(m_historySearch);
            break;
        }
    }
    // The receiver has been called by now, so the history is requested while the dialog is still
    // open.
    close(true);
}

void HistorySearchConditionInputDlgCtrl::btnCancel()
{
    close(false);
}

void HistorySearchConditionInputDlgCtrl::close(bool decided)
{
    // A second call, such as a cancel arriving while the dialog is already ending, does nothing,
    // and the first result stands.
    if (m_closing)
        return;
    m_closing = true;
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // done() ends the modal dialog with a result the opener can read.
    done(decided ? QDialog::Accepted : QDialog::Rejected);
}

void HistorySearchConditionInputDlgCtrl::closeEvent(QCloseEvent *event)
{
    // The window's own close button comes here without going through close(bool), so the observer
    // has to be removed here too.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    WindowOrderedModal::closeEvent(event);
}

// ---------------------------------------------------------------------------
// Tooltips

void HistorySearchConditionInputDlgCtrl::changeToolTip()
{
    const bool on = TooltipSetting::isShowTooltip();
    // An empty text removes the tooltip, so this one method serves for switching the setting on
    // and off.
    const auto tip = [on](QWidget *w, const char *key) { w->setToolTip(on ? text(key) : QString()); };
    tip(m_popSearchingHistory, "HSC_historySearchTip");
    tip(m_dateFrom, "HSC_fromTip");
    tip(m_dateTo, "HSC_toTip");
    tip(m_popDuration, "HSC_durationTip");
    // The tip is chosen by the caption and not by the kind, so layoutFiltersForKind must have set
    // the captions before this runs.
    tip(m_popCurrencyPair,
        m_lblCurrencyPair->text() == text("HSC_currencyPair") ? "HSC_currencyPairTip" : "HSC_transferTip");
    const QString second = m_lblDealingType->text();
    // For orders the second caption is the side, which gives HSC_sellBuyTypeTip; a caption that
    // matches neither text is taken as the transfer subject.
    tip(m_popDealingType,
        second == text("HSC_dealingType")       ? "HSC_dealingTypeTip"
            : second == text("HSC_sellBuyType") ? "HSC_sellBuyTypeTip"
                                                : "HSC_subjectTip");
    tip(m_popSellBuyType, "HSC_sellBuyTypeTip");
}
