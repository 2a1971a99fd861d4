// The chart screen's bars: the top bar's choosers and their links, the date
// search; the left bar's tool buttons and glyphs, the price-axis slider and
// the move-direction button, fitted into the frame's height.
#include "chart/screen/ChartScreenToolbar.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QWheelEvent>
#include "chartmodel/settings/ChartSettings.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/tools/ChartToolIcons.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "core/LocalizedText.h"
#include "core/Notifications.h"
#include "core/Utils.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "appearance/ColorDataBases.h"
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// One row of a chooser: `tag` becomes the item's data, by which the code finds and reads rows, and
// `key` is looked up as a localized text each time the chooser is filled.
struct Item
{
    int tag;
    const char *key;
};
// Apart from the tick row, a tag is the length of a bar in minutes: the 4H row has 240. The row
// order matters too. Interval links send the row number from chart to chart, and settings without
// an interval start on row 0, the tick row.
const Item kIntervals[] = {
    {ChartScreenToolbar::kTickTag, "TICK"},
    {1, "CMW_ASHI_1M"},
    {5, "CMW_ASHI_5M"},
    {10, "CMW_ASHI_10M"},
    {15, "CMW_ASHI_15M"},
    {30, "CMW_ASHI_30M"},
    {60, "CMW_ASHI_60M"},
    {120, "CMW_ASHI_2H"},
    {240, "CMW_ASHI_4H"},
    {480, "CMW_ASHI_8H"},
    {720, "CMW_ASHI_12H"},
    {1440, "CMW_ASHI_DAY"},
    {10080, "CMW_ASHI_WEEK"},
    {43200, "CMW_ASHI_MONTH"},
};
// The tags are those of sideOfTag. The tick menu picks its rows by the tag range 2 to 4, the line
// types, so a type added here needs a case there and a tag outside that range unless ticks can
// draw it.
const Item kChartTypes[] = {
    {0, "CMW_CANDLE_BID_TYPE"},   {1, "CMW_CANDLE_ASK_TYPE"}, {2, "CMW_LINE_BID_TYPE"},   {3, "CMW_LINE_ASK_TYPE"},
    {4, "CMW_LINE_BID_ASK_TYPE"}, {5, "CMW_HEIKEN_BID_TYPE"}, {6, "CMW_HEIKEN_ASK_TYPE"},
};

// Clearing drops the selection, and the first row added to an empty box becomes the current one. A
// caller that wants to keep a choice must read its tag before the call and select it again
// afterwards.
void fill(QComboBox *box, const QList<Item> &items)
{
    box->clear();
    for (const Item &item : items)
        box->addItem(localizedString(QString::fromLatin1(item.key)), item.tag);
}

// Gives -1 for a null box as well as for a tag the menu does not hold. Callers either test for it
// or fall back to row 0 with std::max.
int indexOfTag(const QComboBox *box, int tag)
{
    return box ? box->findData(tag) : -1;
}

// The bid, ask and chart type (priType) of a chart-type tag.
struct Side
{
    bool bid;
    bool ask;
    // 0 for candles, 1 for a single line, 2 for the bid and ask lines together, 3 for Heikin-Ashi.
    // Bid and ask tell the two variants of 0, 1 and 3 apart.
    int priType;
};
// selectPopupButtonsFromSettings holds the reverse mapping, and the two must agree. Tag 6 gives
// ask with priType 3, and settings with ask alone and priType 3 lead back to tag 6.
std::optional<Side> sideOfTag(int tag)
{
    switch (tag) {
    case 0:
        return Side{true, false, 0};
    case 1:
        return Side{false, true, 0};
    case 2:
        return Side{true, false, 1};
    case 3:
        return Side{false, true, 1};
    case 4:
        return Side{true, true, 2};
    case 5:
        return Side{true, false, 3};
    case 6:
        return Side{false, true, 3};
    default:
        return std::nullopt;
    }
}

// Read anew on each call, so a changed setting takes effect the next time changeToolTip runs.
bool isTooltipShown()
{
    return TooltipSetting::isShowTooltip();
}

using charttools::toolIcon;
} // namespace

// ---------------------------------------------------------------------------
// SLSlider

SLSlider::SLSlider(QWidget *parent)
    : QSlider(Qt::Vertical, parent)
{
}

void SLSlider::mousePressEvent(QMouseEvent *event)
{
    // Taken before the base class handles the press, which may itself move the slider. The
    // double-click handler compares against it to learn whether the first click changed the value.
    lastValue = value();
    QSlider::mousePressEvent(event);
}

// An ignored wheel event goes on to the parent widget. The base class is left out because it would
// also move the slider by its own step.
void SLSlider::wheelEvent(QWheelEvent *event)
{
    // The screen moves the slider by the wheel, in its own steps.
    event->ignore();
}

// A double click arrives after a full press and release, so lastValue holds the value from before
// the first click. It counts as a reset if it hits the handle and that first click moved nothing;
// two quick clicks on the groove are ordinary moves.
void SLSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The handle's rectangle comes from the style, with the slider's present value in the option,
    // so the hit test fits whatever the platform draws.
    const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (thumb.contains(event->position().toPoint()) && value() == lastValue && onThumbDoubleClicked)
        onThumbDoubleClicked();
    // Qt's default handling of a double click is a press, so this reaches mousePressEvent and
    // lastValue is taken again, now from the value the callback left.
    QSlider::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------------------
// The bars

ChartScreenToolbar::ChartScreenToolbar(ChartViewCtr &screen)
    : m_screen(screen)
{
}

ChartScreenToolbar::~ChartScreenToolbar() = default;

// The pair, interval and chart-type choosers with the past-date search.
void ChartScreenToolbar::buildTopBar(QVBoxLayout *root)
{
    m_ui.topBar = new QWidget(&m_screen);
    m_ui.topBar->setObjectName(QStringLiteral("topBar"));
    auto *top = new QHBoxLayout(m_ui.topBar);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    // The bars keep the room their controls need: a small frame cuts them
    // at its edge rather than the texts of their controls.
    top->setSizeConstraint(QLayout::SetMinimumSize);
    // Builds one chooser and puts it at the end of the bar, so the order of the calls below is the
    // order on screen. `activated` is sent for a choice by the user and not for setCurrentIndex,
    // so selecting a row from code does not come back here as a new choice.
    const auto combo = [this, top](const char *name, Popup popup) {
        auto *box = new QComboBox(m_ui.topBar);
        box->setObjectName(QString::fromLatin1(name));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(box, &QComboBox::activated, this,
                [this, popup](int index) { actMenuPopupButtonsSelectedItem(popup, index); });
        top->addWidget(box);
        return box;
    };
    m_ui.pubCurrencyPair = combo("pubCurrencyPair", Popup::CurrencyPair);
    m_ui.pubCurrencyPairLink = combo("pubCurrencyPairLink", Popup::CurrencyPairLink);
    m_ui.pubInterval = combo("pubInterval", Popup::Interval);
    m_ui.pubIntervalLink = combo("pubIntervalLink", Popup::IntervalLink);
    m_ui.pubChartType = combo("pubChartType", Popup::ChartType);
    m_ui.datePicker = new PopupDatePicker(m_ui.topBar);
    m_ui.datePicker->setObjectName(QStringLiteral("datePicker"));
    m_ui.datePicker->setFixedWidth(120);
    // Weekend days cannot be picked.
    m_ui.datePicker->setSundayAndSaturdayAreDisableDays(true);
    m_ui.datePicker->setMinimumDate(earliestSearchDate());
    m_ui.datePicker->setMaximumDate(QDateTime::currentDateTime());
    // The picker reports to this object: clickPopupDatePicker keeps the search button in step with
    // the date, and dateChangedAtPopupDatePicker handles the focus.
    m_ui.datePicker->setDelegate(this);
    top->addWidget(m_ui.datePicker);
    m_ui.chartSearchBtn = new QPushButton(localizedString(QStringLiteral("CMW_SEARCH")), m_ui.topBar);
    m_ui.chartSearchBtn->setObjectName(QStringLiteral("chartSearchBtn"));
    connect(m_ui.chartSearchBtn, &QPushButton::clicked, this, [this] { actSearchDate(); });
    top->addWidget(m_ui.chartSearchBtn);
    // Takes up the spare width, so the controls stay together on the left.
    top->addStretch(1);
    root->addWidget(m_ui.topBar);
}

// The tool buttons and the price-axis slider.
void ChartScreenToolbar::buildLeftBar(QHBoxLayout *body)
{
    m_ui.leftBar = new QWidget(&m_screen);
    m_ui.leftBar->setObjectName(QStringLiteral("leftBar"));
    auto *left = new QVBoxLayout(m_ui.leftBar);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    left->setSizeConstraint(QLayout::SetMinimumSize);
    // Builds one tool button and appends it to the bar and to toolButtons. The object name is more
    // than a label: initButtonImages finds the glyph by it and changeToolTip the button, so
    // renaming a button means changing those places too. The icon itself is set later.
    const auto tool = [this, left](const char *name, std::function<void()> action) {
        auto *button = new QToolButton(m_ui.leftBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setIconSize(QSize(22, 22));
        connect(button, &QToolButton::clicked, this, std::move(action));
        left->addWidget(button, 0, Qt::AlignHCenter);
        m_ui.toolButtons.append(button);
        return button;
    };
    // The command lambdas capture the screen and ask it for commands() when clicked, not while the
    // bar is being built.
    ChartViewCtr &screen = m_screen;
    m_ui.btnCrossline = tool("btnCrossline", [this] { toggleCrossline(); });
    m_ui.btnTrendline = tool("btnTrendline", [&screen] { screen.commands().chartSelectMenuTrendline(); });
    tool("btnChartSetting", [&screen] { screen.commands().openChartSettingsDlg(); });
    using Tag = ChartViewContainer::MenuTag;
    // The buttons whose command may be unavailable, each with the menu tag that
    // enableAvailableCommands asks about. A braced list is evaluated from left to right, so the
    // buttons also enter the layout in the order written here.
    m_commandButtons = {
        {tool("btnChartGeneralSetting", [&screen] { screen.commands().openChartGeneralSettingDlg(); }),
         Tag::TagGeneralSettings},
        {tool("btnPriceAxis", [&screen] { screen.commands().openPriceAxisScaleSettingDlg(); }), Tag::TagPriceAxisScale},
        {tool("btnOtherChartData", [&screen] { screen.commands().openOtherChartDataDlg(-1); }),
         Tag::TagCommentAlertList},
        {tool("btnChartDisplaySetting", [&screen] { screen.commands().openChartDisplaySettingDlg(); }),
         Tag::TagDisplaySettings}};
    tool("btnPrint", [&screen] { screen.commands().openPrintDlg(); });
    tool("btnExportCSV", [&screen] { screen.commands().openCSVDlg(); });
    // The axis view: a click on it (or a move of its slider) gives it the
    // focus, and while it has the focus the wheel moves the slider.
    m_ui.customChangeAxisOriginView = new QWidget(m_ui.leftBar);
    m_ui.customChangeAxisOriginView->setObjectName(QStringLiteral("customChangeAxisOriginView"));
    m_ui.customChangeAxisOriginView->setFocusPolicy(Qt::ClickFocus);
    auto *axis = new QVBoxLayout(m_ui.customChangeAxisOriginView);
    axis->setContentsMargins(0, 0, 0, 0);
    axis->setSpacing(2);
    axis->setSizeConstraint(QLayout::SetMinimumSize);
    left->addWidget(m_ui.customChangeAxisOriginView);
    m_ui.lblS = new QLabel(localizedString(QStringLiteral("CMW_PRICE_AXIS_SMALL")), m_ui.customChangeAxisOriginView);
    m_ui.lblS->setAlignment(Qt::AlignCenter);
    axis->addWidget(m_ui.lblS);
    m_ui.sliderPriceAxis = new SLSlider(m_ui.customChangeAxisOriginView);
    // The slider must not take the focus itself. If it did, the window's focus widget would be the
    // slider and not the axis view, and scrollPriceAxis would refuse the wheel.
    m_ui.sliderPriceAxis->setFocusPolicy(Qt::NoFocus);
    m_ui.sliderPriceAxis->setObjectName(QStringLiteral("sliderPriceAxis"));
    // 0 is the reset position, to which a double click on the handle, another pair or another
    // interval returns the slider.
    m_ui.sliderPriceAxis->setRange(0, 20);
    m_ui.sliderPriceAxis->onThumbDoubleClicked = [this] { onThumbDoubleClicked(); };
    // valueChanged is also sent when code sets the value, which is why setSlider blocks the
    // signals. Without that, each reset would take the focus and change the axis a second time.
    connect(m_ui.sliderPriceAxis, &QSlider::valueChanged, this, [this](int value) { actChangePriceAxis(value); });
    axis->addWidget(m_ui.sliderPriceAxis, 0, Qt::AlignHCenter);
    m_ui.lblL = new QLabel(localizedString(QStringLiteral("CMW_PRICE_AXIS_LARGE")), m_ui.customChangeAxisOriginView);
    m_ui.lblL->setAlignment(Qt::AlignCenter);
    axis->addWidget(m_ui.lblL);
    // Created after the axis view, so it sits below the slider. It is in toolButtons like the
    // others, and fitLeftBar counts its height too.
    m_ui.btnChangeDirection = tool("btnChangeDirection", [this] { actChangeDirection(); });
    left->addStretch(1);
    // Without a configured label colour the two labels keep the colour of the style.
    if (const OptionalColor label = ColorDataBases::colorString()) {
        m_ui.lblS->setStyleSheet(QStringLiteral("color: %1").arg(label->name()));
        m_ui.lblL->setStyleSheet(QStringLiteral("color: %1").arg(label->name()));
    }
    body->addWidget(m_ui.leftBar);
}

// Touches the buttons registered in m_commandButtons; the other tools stay enabled. The answer is
// the one at the time of the call, so it has to run again once a command becomes available.
void ChartScreenToolbar::enableAvailableCommands()
{
    for (const auto &[button, tag] : std::as_const(m_commandButtons))
        button->setEnabled(m_screen.commands().isCommandAvailable(tag));
}

// Gives each button its glyph in the off state. This also resets the cross-line and trend-line
// buttons, so setCrosslineButtonImages and setTrendlineButtonImages have to follow when one of
// them is on.
void ChartScreenToolbar::initButtonImages()
{
    for (QToolButton *button : m_ui.toolButtons) {
        static const QHash<QString, QString> glyphs = {
            {QStringLiteral("btnChartSetting"), QStringLiteral("technical")},
            {QStringLiteral("btnPriceAxis"), QStringLiteral("scale")},
            {QStringLiteral("btnOtherChartData"), QStringLiteral("datalist")},
            {QStringLiteral("btnChartDisplaySetting"), QStringLiteral("setting")},
            {QStringLiteral("btnPrint"), QStringLiteral("print")},
            {QStringLiteral("btnExportCSV"), QStringLiteral("csv")},
            {QStringLiteral("btnTrendline"), QStringLiteral("trendline")},
            {QStringLiteral("btnChartGeneralSetting"), QStringLiteral("design")},
            {QStringLiteral("btnCrossline"), QStringLiteral("crossline")},
        };
        // The direction button has no entry and is passed over, as its glyph depends on the mode
        // and comes from setIconForDirectionBtn.
        const auto it = glyphs.constFind(button->objectName());
        if (it != glyphs.constEnd())
            button->setIcon(toolIcon(*it, false));
    }
}

// Null when no button has the name; the tooltip code accepts that.
QToolButton *ChartScreenToolbar::toolButton(const QString &name) const
{
    for (QToolButton *button : m_ui.toolButtons)
        if (button->objectName() == name)
            return button;
    return nullptr;
}

void ChartScreenToolbar::setCrosslineButtonImages(bool on)
{
    if (m_ui.btnCrossline)
        m_ui.btnCrossline->setIcon(toolIcon(QStringLiteral("crossline"), on));
}

void ChartScreenToolbar::setTrendlineButtonImages(bool on)
{
    if (m_ui.btnTrendline)
        m_ui.btnTrendline->setIcon(toolIcon(QStringLiteral("trendline"), on));
}

// Glyph and tooltip show the move a click would switch to, not the present one: with directionMode
// 1 (free) the button offers the horizontal move, with 0 the free move. To be called after each
// change of directionMode.
void ChartScreenToolbar::setIconForDirectionBtn()
{
    if (!m_ui.btnChangeDirection)
        return;
    const bool free = m_screen.settings()->directionMode != 0;
    m_ui.btnChangeDirection->setIcon(
        toolIcon(free ? QStringLiteral("horizontal-move") : QStringLiteral("free-move"), false));
    m_ui.btnChangeDirection->setToolTip(localizedString(free ? QStringLiteral("CMW_MoveHorizontalDirection_TOOLTIP")
                                                             : QStringLiteral("CMW_MoveFreeDirection_TOOLTIP")));
}

// Returns to horizontal moves. A chart already in that mode returns early, so its price-axis scale
// type is kept; leaving the free mode also sets the scale type back to 0.
void ChartScreenToolbar::resetToDefaultMoveDirection()
{
    const std::shared_ptr<ChartSettings> settings = m_screen.settings();
    if (settings->directionMode == 0)
        return;
    settings->directionMode = 0;
    if (auto axis = settings->priceAxisScaleSettings())
        axis->scaleType = 0;
    setIconForDirectionBtn();
}

// Shares the frame's height between the tool buttons and the slider. The icons shrink in steps of
// 2 from 22 to 10 until the slider has at least 40 pixels, and the slider then takes the room
// left, up to 135. If even the smallest icons leave too little, the slider stays at 40 and the bar
// is cut at the frame's edge.
void ChartScreenToolbar::fitLeftBar(int height, int topHeight)
{
    if (!m_ui.sliderPriceAxis || !m_ui.leftBar)
        return;
    // For example, a height of 400, a top bar of 30, labels of 15 and ten buttons of 28 leave 400
    // - 10 - 30 - 300 - 30 - 15 = 15, too little. If each button loses 2 pixels with its icon,
    // icon 20 leaves 35 and icon 18 leaves 55, so the slider becomes 55 high.
    const auto available = [&] {
        int buttons = 0;
        for (QToolButton *button : m_ui.toolButtons)
            buttons += button->sizeHint().height() + 2;
        return height - 10 - topHeight - buttons - 2 * m_ui.lblS->sizeHint().height() - 15;
    };
    constexpr int kFullIcon = 22, kLeastIcon = 10, kLeastSlider = 40;
    int room = 0;
    for (int icon = kFullIcon; icon >= kLeastIcon; icon -= 2) {
        for (QToolButton *button : m_ui.toolButtons)
            if (button->iconSize() != QSize(icon, icon))
                button->setIconSize(QSize(icon, icon));
        // Measured after the icons are set, because a button's size hint follows its icon size.
        room = available();
        if (room >= kLeastSlider)
            break;
    }
    m_ui.sliderPriceAxis->setFixedHeight(std::clamp(room, kLeastSlider, 135));
}

// True means the wheel was used up here, even if the slider did not move; false leaves the event
// to the caller, untouched.
bool ChartScreenToolbar::scrollPriceAxis(QWheelEvent *event)
{
    // The wheel moves the price axis only after its view was clicked: two
    // steps of the slider a notch, never past its ends.
    if (!m_ui.customChangeAxisOriginView || m_screen.window()->focusWidget() != m_ui.customChangeAxisOriginView)
        return false;
    event->accept();
    // A mouse wheel reports an angle. Some touchpads send pixel distances alone, which then decide
    // the direction; the size of the movement is not used.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    if (delta == 0)
        return true;
    // Turning the wheel up lowers the value: from 10 to 8, and down from 10 to 12.
    const int proposed = m_ui.sliderPriceAxis->value() + (delta > 0 ? -2 : 2);
    // A step that would pass an end is dropped, not shortened: at 19 a turn down proposes 21,
    // beyond 20, and the slider stays at 19.
    if (proposed < m_ui.sliderPriceAxis->minimum() || proposed > m_ui.sliderPriceAxis->maximum())
        return true;
    // setSlider sends no signal, so the chart has to be told separately.
    setSlider(proposed);
    m_screen.chartView()->changePriceAxis(proposed, true);
    return true;
}

// ---------------------------------------------------------------------------
// Building the pop-ups

namespace {

// The pairs the service lists and enables, in its order.
template <class Fn>
void forEachListedPair(Fn &&fn)
{
    // Without a data provider there are no pairs. Entries that are null, disabled or without a
    // code are skipped, so the callback may dereference symbolCode unchecked.
    if (DataProvider *cache = dataProvider())
        for (const auto &pair : cache->getSoftArrMarketConditionStoredForUpdatingUI())
            if (pair && pair->enable && pair->symbolCode)
                fn(*pair);
}

} // namespace

// Refills the menu from the pairs enabled now. m_arrCurrencyPair and the rows of the box run in
// parallel, row i showing the pair of entry i, and each change to one must be made to the other.
// The earlier selection is lost, so callers select the pair again afterwards.
void ChartScreenToolbar::initPopupButtonCurrencyPair()
{
    QSignalBlocker blocker(m_ui.pubCurrencyPair);
    m_ui.pubCurrencyPair->clear();
    m_arrCurrencyPair.clear();
    forEachListedPair([this](const MarketCondition &pair) {
        m_arrCurrencyPair.append(*pair.symbolCode);
        // A pair without a display text is shown by its code.
        m_ui.pubCurrencyPair->addItem(pair.symbolText.value_or(*pair.symbolCode), *pair.symbolCode);
    });
}

// Asks the service's list and not m_arrCurrencyPair, which may hold one more pair: a disabled one
// that is kept on top while its chart shows it.
bool ChartScreenToolbar::isListedPair(const QString &code)
{
    bool listed = false;
    forEachListedPair([&](const MarketCondition &pair) { listed = listed || *pair.symbolCode == code; });
    return listed;
}

// Fills the choosers before any setting is applied. Nothing is loaded here;
// selectPopupButtonsFromSettings makes the choices afterwards.
void ChartScreenToolbar::initPopupButtons()
{
    initPopupButtonCurrencyPair();
    fill(m_ui.pubInterval, QList<Item>(std::begin(kIntervals), std::end(kIntervals)));
    toggleChartType(false);
    for (QComboBox *link : {m_ui.pubCurrencyPairLink, m_ui.pubIntervalLink}) {
        link->clear();
        // Row 0 with data 0 stands for no link. The groups follow from 1, so row number and group
        // number are the same.
        link->addItem(localizedString(QStringLiteral("CMW_LINK_NONE")), 0);
        for (int group = 1; group <= kLinkGroups; ++group)
            link->addItem(localizedString(QStringLiteral("CMW_LINK_GROUP")).arg(group), group);
    }
}

// Switches between the full list of chart types and the three line types that ticks can use.
// Rebuilding moves the selection to the first row, so intervalChosen reads the old tag first and
// restores it.
void ChartScreenToolbar::toggleChartType(bool tick)
{
    // The count is checked as well, because the first call has to fill an empty box even though
    // the mode has not changed.
    if (m_ui.pubChartType->count() > 0 && tick == m_tickChartTypes)
        return;
    m_tickChartTypes = tick;
    QList<Item> items;
    for (const Item &item : kChartTypes)
        if (!tick || (item.tag >= 2 && item.tag <= 4))
            items.append(item);
    fill(m_ui.pubChartType, items);
}

QComboBox *ChartScreenToolbar::comboOf(Popup popup) const
{
    switch (popup) {
    case Popup::CurrencyPair:
        return m_ui.pubCurrencyPair;
    case Popup::CurrencyPairLink:
        return m_ui.pubCurrencyPairLink;
    case Popup::Interval:
        return m_ui.pubInterval;
    case Popup::IntervalLink:
        return m_ui.pubIntervalLink;
    case Popup::ChartType:
        return m_ui.pubChartType;
    }
    return nullptr;
}

// Gives 0 for a row that does not exist. 0 is also a valid tag (no link, bid candles), so a caller
// that must tell them apart has to check the row first, as menuPopupButtonsSelectedItem does.
int ChartScreenToolbar::tagOf(Popup popup, int index) const
{
    QComboBox *box = comboOf(popup);
    return box && index >= 0 && index < box->count() ? box->itemData(index).toInt() : 0;
}

// ---------------------------------------------------------------------------
// Choosing an item

void ChartScreenToolbar::actMenuPopupButtonsSelectedItem(Popup popup, int index)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Done before the links are sent or the choice applied, so that this screen already counts as
    // the one last worked in.
    ChartViewCtr::setLastChartViewCtrlIsSelected(&m_screen);
    if (popup == Popup::CurrencyPair && m_screen.settings()->currencyPairLinkType != 0) {
        // The link reaches this chart too, as it reaches the others.
        postPairLink(m_screen.settings()->currencyPairLinkType, m_ui.pubCurrencyPair->itemText(index));
        return;
    }
    // The row number is enough here, as each chart fills its interval menu from the same table.
    // Pairs travel as text instead, because the rows of the pair menus may differ from chart to
    // chart.
    if (popup == Popup::Interval && m_screen.settings()->intervalLinkType != 0) {
        postIntervalLink(m_screen.settings()->intervalLinkType, index);
        return;
    }
    menuPopupButtonsSelectedItem(popup, index);
}

// The object is a list of two texts, the group and the pair's display text, in the order linkOf
// expects: {"2", "USD/JPY"} for group 2.
void ChartScreenToolbar::postPairLink(int group, const QString &pairText) const
{
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK,
                                                                       QStringList{QString::number(group), pairText});
}

// The second text is a row of the interval menu, not a number of minutes: {"2", "4"} asks group 2
// for row 4, the 15-minute bars.
void ChartScreenToolbar::postIntervalLink(int group, int index) const
{
    platform::NotificationCenter::defaultCenter().postNotificationName(
        NOTIFICATION_CHANGE_INTERVAL_LINK, QStringList{QString::number(group), QString::number(index)});
}

// The common path of a choice, made by the user, a link or the settings. It sends no link
// notification itself. That keeps linked charts from answering each other without end, so code
// reacting to a link must enter here and not through actMenuPopupButtonsSelectedItem.
void ChartScreenToolbar::menuPopupButtonsSelectedItem(Popup popup, int index)
{
    QComboBox *box = comboOf(popup);
    if (!box || index < 0 || index >= box->count())
        return;
    {
        // A choice by the user has already moved the box; a choice from code has not.
        QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
    switch (popup) {
    case Popup::CurrencyPair:
        pairChosen(index);
        break;
    case Popup::Interval:
        intervalChosen(tagOf(popup, index));
        break;
    case Popup::ChartType:
        if (const std::optional<Side> side = sideOfTag(tagOf(popup, index)))
            m_screen.chartView()->setBidAsk(side->bid, side->ask, side->priType, m_canResetData);
        break;
    case Popup::CurrencyPairLink:
        pairLinkChosen(tagOf(popup, index));
        break;
    case Popup::IntervalLink:
        intervalLinkChosen(tagOf(popup, index));
        break;
    }
    // After the choice is applied, since the title is read from the texts the choosers then show.
    setChartTitle();
}

void ChartScreenToolbar::pairChosen(int index)
{
    if (index >= m_arrCurrencyPair.size())
        return;
    // A copy, not a reference: the list is cleared and rebuilt further down, while the code is
    // still needed.
    const QString code = m_arrCurrencyPair.at(index);
    // On another pair the same date may be searched again, and the remembered search is dropped.
    // The direction is reset on a real change but not on the first selection, so the mode that
    // came with the settings survives opening the chart.
    if (!m_currencypairSelected || *m_currencypairSelected != code) {
        m_canSearchDate = true;
        m_dateSearching.reset();
        m_lastDateSearch.reset();
        if (m_currencypairSelected)
            resetToDefaultMoveDirection();
    }
    m_currencypairSelected = code;
    // The axis goes back to its reset position before the new pair is set. Choosing the pair
    // already shown leaves the user's scale alone.
    if (m_screen.chartView()->code() != code) {
        setSlider(0);
        m_screen.chartView()->changePriceAxis(0, false);
    }
    m_screen.chartView()->setCurrencyPair(code, m_canResetData);
    // The menu anew from the enabled pairs; a pair no longer enabled
    // stays on top while it is shown.
    initPopupButtonCurrencyPair();
    selectPopupButtonCurrencyPairFromCode(code);
    // Reads the box's text, so it must stay after the menu has been rebuilt and the pair selected
    // in it.
    m_screen.setScreenCurrencyPair(code, m_ui.pubCurrencyPair->currentText());
}

// Ticks have their own chart types; a day or longer may search a past date.
void ChartScreenToolbar::intervalChosen(int tag)
{
    // Off by default; the branch for a day or longer turns it on again. Ticks and shorter bars
    // thus leave it disabled.
    m_ui.datePicker->setIsEnabled(false);
    if (tag == kTickTag) {
        if (!m_tickChartTypes) {
            // Read before toggleChartType, which rebuilds the menu and loses the selection.
            const int previous = tagOf(Popup::ChartType, m_ui.pubChartType->currentIndex());
            toggleChartType(true);
            int choice;
            // Ticks have neither candles nor Heikin-Ashi, and both become the bid line, even if
            // they showed the ask: tag 6 turns into 2. A line type keeps its tag, so 3 stays 3.
            // The last two cases serve when the earlier tag is not in the short menu, and go by
            // the sides the chart shows.
            if (m_screen.chartView()->priType() == 0 || m_screen.chartView()->priType() == 3)
                choice = 2;
            else if (indexOfTag(m_ui.pubChartType, previous) >= 0)
                choice = previous;
            else if (m_screen.chartView()->bid() && m_screen.chartView()->ask())
                choice = 4;
            else
                choice = m_screen.chartView()->bid() ? 2 : 3;
            // The type changes before the interval, so the chart already has a type that ticks can
            // draw when the tick interval arrives.
            selectItemChartType(choice);
        }
        // No value stands for ticks, as in the settings, where a missing interval selects the tick
        // row.
        m_screen.chartView()->setInterval(std::nullopt, m_canResetData);
    } else {
        if (m_tickChartTypes) {
            const int previous = tagOf(Popup::ChartType, m_ui.pubChartType->currentIndex());
            toggleChartType(false);
            QSignalBlocker blocker(m_ui.pubChartType);
            // The same type sits on another row of the full menu: tag 4 is row 2 of the tick menu
            // and row 4 here. The chart keeps its type, so the box alone is changed and the chart
            // is not told.
            m_ui.pubChartType->setCurrentIndex(std::max(0, indexOfTag(m_ui.pubChartType, previous)));
        }
        if (tag >= 1440)
            m_ui.datePicker->setIsEnabled(true);
        // With m_canSearchDate false, actSearchDate ignores a repeat of the date it searched last,
        // though another date still goes through. Changing from day to week bars allows the same
        // date once more; choosing day again does not.
        if (tag == m_preTagOfDate) {
            m_canSearchDate = false;
        } else {
            m_canSearchDate = true;
            m_preTagOfDate = tag;
        }
        const QString minutes = QString::number(tag);
        // The price axis keeps its scale in one case: the chart already shows this interval and no
        // past date. Choosing the same interval while a past date is shown resets it.
        if (!(m_screen.chartView()->ashi() == OptionalText(minutes) && !m_screen.chartView()->searchDate())) {
            setSlider(0);
            m_screen.chartView()->changePriceAxis(0, false);
        }
        m_screen.chartView()->setInterval(minutes, m_canResetData);
    }
    // A search needs both an interval that allows one and a date in the picker.
    m_ui.chartSearchBtn->setEnabled(m_ui.datePicker->isEnabled() && m_ui.datePicker->dateValue().has_value());
}

// Joining a group takes over the pair of the first other chart in it; leaving with 0 keeps the
// present pair. The change stays in this chart and is not sent to the group.
void ChartScreenToolbar::pairLinkChosen(int group)
{
    m_screen.settings()->currencyPairLinkType = group;
    if (group == 0)
        return;
    bool matched = false;
    for (ChartViewCtr *other : chartsOfSelectedTab())
        if (other != &m_screen && other->settings()->currencyPairLinkType == group) {
            // A chart found in the group ends the search even if it has no pair yet, and the
            // quick-order windows are then not asked.
            if (const OptionalText code = other->toolbar().getCurrencyPairSelected())
                setCurrencyPairFromCode(*code);
            matched = true;
            break;
        }
    // No chart in the group: a quick-order window of the group gives
    // its pair when they take part in the links.
    if (!matched && linkSetting() == 2) {
        const QString pair = quickOrderRequests().currencyPairOfLinkGroup(group);
        if (!pair.isEmpty())
            setCurrencyPairFromCodeText(pair);
    }
}

// Joining a group adopts the interval of the first other chart in it.
void ChartScreenToolbar::intervalLinkChosen(int group)
{
    m_screen.settings()->intervalLinkType = group;
    if (group == 0)
        return;
    for (ChartViewCtr *other : chartsOfSelectedTab())
        if (other != &m_screen && other->settings()->intervalLinkType == group) {
            // The row can be taken over as it is, since both menus are filled from the same table.
            selectItemInterval(other->toolbar().controls().pubInterval->currentIndex());
            break;
        }
}

// Gives the frame a title such as "name : USD/JPY" followed by the interval's text. A screen
// without a frame has no title to set.
void ChartScreenToolbar::setChartTitle()
{
    if (MDIDelegate *frame = m_screen.mdiDelegate())
        frame->setScreenTitle(
            QStringLiteral("%1 : %2").arg(localizedString(QStringLiteral("CMW_WINDOW_TITLE")), pairAndInterval()));
}

QString ChartScreenToolbar::pairAndInterval() const
{
    return m_ui.pubCurrencyPair->currentText() + u' ' + m_ui.pubInterval->currentText();
}

// ---------------------------------------------------------------------------
// Selecting by value

void ChartScreenToolbar::selectItemCurrencyPair(int index)
{
    menuPopupButtonsSelectedItem(Popup::CurrencyPair, index);
}

// Takes a row of the menu. A row out of range, such as the -1 of a failed lookup, is ignored
// further on.
void ChartScreenToolbar::selectItemInterval(int index)
{
    menuPopupButtonsSelectedItem(Popup::Interval, index);
}

// Takes a tag and not a row, because the rows shift with the menu: tag 2 is row 0 in the tick menu
// and row 2 in the full one. A tag the present menu lacks changes nothing.
void ChartScreenToolbar::selectItemChartType(int tag)
{
    const int index = indexOfTag(m_ui.pubChartType, tag);
    if (index >= 0)
        menuPopupButtonsSelectedItem(Popup::ChartType, index);
}

void ChartScreenToolbar::setCurrencyPairFromCode(const QString &code)
{
    const int index = int(m_arrCurrencyPair.indexOf(code));
    // A pair this chart's list does not hold leaves the chart as it is.
    if (index >= 0)
        selectItemCurrencyPair(index);
}

// Turns a display text into a code by the lookup service first. If that is missing or does not
// know the text, the chooser's own rows are searched, where the row found is also the index into
// m_arrCurrencyPair. An unknown text leaves the chart as it is.
void ChartScreenToolbar::setCurrencyPairFromCodeText(const QString &text)
{
    std::optional<QString> code;
    if (MarketConditionLookup *pairs = marketConditionLookup())
        code = pairs->searchSymbolCodeFromText(text);
    if (!code) {
        const int index = m_ui.pubCurrencyPair->findText(text);
        if (index >= 0 && index < m_arrCurrencyPair.size())
            code = m_arrCurrencyPair.at(index);
    }
    if (code)
        setCurrencyPairFromCode(*code);
}

// Changes the chooser alone and loads nothing; selectItemCurrencyPair is the call that also moves
// the chart.
void ChartScreenToolbar::selectPopupButtonCurrencyPairFromCode(const QString &code)
{
    QSignalBlocker blocker(m_ui.pubCurrencyPair);
    int index = int(m_arrCurrencyPair.indexOf(code));
    // A pair outside the list, for example one disabled meanwhile, goes on top of both the list
    // and the box, so that their rows still match. Its text comes from the lookup service, else
    // from the chart if that shows this pair, else it is the bare code.
    if (index < 0) {
        QString text;
        if (MarketConditionLookup *pairs = marketConditionLookup())
            if (const auto pair = pairs->searchMarketConditionFromCode(code))
                text = pair->symbolText.value_or(QString());
        if (text.isEmpty())
            text = m_screen.chartView() && m_screen.chartView()->code() == code
                    && !m_screen.chartView()->codeText().isEmpty()
                ? m_screen.chartView()->codeText()
                : code;
        m_arrCurrencyPair.prepend(code);
        m_ui.pubCurrencyPair->insertItem(0, text, code);
        index = 0;
    }
    m_ui.pubCurrencyPair->setCurrentIndex(index);
}

// Takes the minutes as text: "60" finds the one-hour row. A text that is no number, or a length
// the menu does not hold, changes nothing.
void ChartScreenToolbar::setInterval(const QString &minutes)
{
    bool ok = false;
    const int tag = minutes.toInt(&ok);
    const int index = ok ? indexOfTag(m_ui.pubInterval, tag) : -1;
    if (index >= 0)
        selectItemInterval(index);
}

// Applies a record of settings to the choosers and the chart in a fixed order. The interval comes
// before the chart type, as it decides which types the menu holds. The links come last and are set
// directly, not as choices, so that restoring a group does not replace the restored pair and
// interval by those of another chart.
void ChartScreenToolbar::selectPopupButtonsFromSettings(const ChartSettings &settings)
{
    const QString code = settings.code().value_or(QStringLiteral("2001"));
    selectPopupButtonCurrencyPairFromCode(code);
    // The code is in the list by now, as the call before inserts it when it was missing.
    selectItemCurrencyPair(int(m_arrCurrencyPair.indexOf(code)));

    // Row 0 is the tick row, the choice for settings without an interval.
    int intervalIndex = 0;
    if (const OptionalText ashi = settings.ashi()) {
        bool ok = false;
        const int tag = ashi->toInt(&ok);
        // An interval the menu does not hold: one minute.
        intervalIndex = ok ? indexOfTag(m_ui.pubInterval, tag) : -1;
        if (intervalIndex < 0)
            intervalIndex = indexOfTag(m_ui.pubInterval, 1);
    }
    selectItemInterval(intervalIndex);

    // The reverse of sideOfTag: both sides give 4, bid alone 0, 2 or 5, and the rest 1, 3 or 6.
    // Settings with neither side are treated as ask.
    int chartType;
    if (settings.bid && settings.ask)
        chartType = 4;
    else if (settings.bid)
        chartType = settings.priType == 0 ? 0 : settings.priType == 1 ? 2 : 5;
    else
        chartType = settings.priType == 0 ? 1 : settings.priType == 1 ? 3 : 6;
    // The tick menu lacks the candle and Heikin-Ashi types, so the line of the same side takes
    // their place: ask candles, tag 1, become 3.
    if (indexOfTag(m_ui.pubChartType, chartType) < 0)
        chartType = settings.ask && !settings.bid ? 3 : 2;
    selectItemChartType(chartType);

    if (linkSetting() != 0) {
        QSignalBlocker a(m_ui.pubCurrencyPairLink), b(m_ui.pubIntervalLink);
        m_ui.pubCurrencyPairLink->setCurrentIndex(
            std::max(0, indexOfTag(m_ui.pubCurrencyPairLink, settings.currencyPairLinkType)));
        m_ui.pubIntervalLink->setCurrentIndex(std::max(0, indexOfTag(m_ui.pubIntervalLink, settings.intervalLinkType)));
        // Read back from the box and not from the record, so a group this menu does not offer ends
        // as 0, no link.
        m_screen.settings()->currencyPairLinkType = m_ui.pubCurrencyPairLink->currentData().toInt();
        m_screen.settings()->intervalLinkType = m_ui.pubIntervalLink->currentData().toInt();
    } else {
        // With linking switched off, a group stored in the settings is dropped, so the hidden
        // choosers cannot keep the chart in it.
        m_screen.settings()->currencyPairLinkType = 0;
        m_screen.settings()->intervalLinkType = 0;
        QSignalBlocker a(m_ui.pubCurrencyPairLink), b(m_ui.pubIntervalLink);
        m_ui.pubCurrencyPairLink->setCurrentIndex(0);
        m_ui.pubIntervalLink->setCurrentIndex(0);
    }
}

// ---------------------------------------------------------------------------
// Links

int ChartScreenToolbar::linkSetting()
{
    // Missing order settings count as 0, linking off. Any other value turns the links between
    // charts on, and 2 also lets pairLinkChosen ask the quick-order windows.
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderOperationSettings> operation = settings ? settings->orderOperation() : nullptr;
    return operation ? operation->linkSetting : 0;
}

// Brings the link choosers in line with the order settings. Switching the links off forgets the
// chart's groups, so switching them on again starts without a link; otherwise the boxes are set to
// the stored groups. The boxes are blocked and nothing is taken over from other charts.
void ChartScreenToolbar::applyOrderOperationSettings()
{
    if (linkSetting() == 0) {
        m_screen.settings()->currencyPairLinkType = 0;
        m_screen.settings()->intervalLinkType = 0;
        QSignalBlocker a(m_ui.pubCurrencyPairLink), b(m_ui.pubIntervalLink);
        m_ui.pubCurrencyPairLink->setCurrentIndex(0);
        m_ui.pubIntervalLink->setCurrentIndex(0);
    } else {
        QSignalBlocker a(m_ui.pubCurrencyPairLink), b(m_ui.pubIntervalLink);
        m_ui.pubCurrencyPairLink->setCurrentIndex(
            std::max(0, indexOfTag(m_ui.pubCurrencyPairLink, m_screen.settings()->currencyPairLinkType)));
        m_ui.pubIntervalLink->setCurrentIndex(
            std::max(0, indexOfTag(m_ui.pubIntervalLink, m_screen.settings()->intervalLinkType)));
    }
    showHideMenuPopupButtons();
}

void ChartScreenToolbar::showHideMenuPopupButtons()
{
    // The toolbar's layout closes the gaps of hidden pop-ups.
    const bool linked = linkSetting() != 0;
    m_ui.pubCurrencyPairLink->setVisible(linked);
    m_ui.pubIntervalLink->setVisible(linked);
}

// This chart itself can be among the results, so callers looking for a partner must skip it.
// Screens not yet loaded are left out, as callers go on to read the toolbar of the charts
// returned.
QList<ChartViewCtr *> ChartScreenToolbar::chartsOfSelectedTab()
{
    QList<ChartViewCtr *> charts;
    for (ChartViewCtr *screen : ChartViewCtr::allChartScreens())
        if (screen->isLoaded() && screen->checkIfChartViewCtrlIsInSelectedTab())
            charts.append(screen);
    return charts;
}

namespace {
// The group and value of a link notification's object: two texts, the group
// as a number.
std::optional<std::pair<int, QString>> linkOf(const QVariant &object)
{
    // An object of another kind converts to a list of some other length and is rejected by the
    // size check.
    const QStringList list = object.toStringList();
    if (list.size() != 2)
        return std::nullopt;
    bool ok = false;
    const int group = list.at(0).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::make_pair(group, list.at(1));
}
} // namespace

// The receiving end of postPairLink. Group 0 is refused explicitly, or else each unlinked chart
// would match it. The pair is applied by the path that sends no notification, so the change stops
// here.
void ChartScreenToolbar::linkForceChangeCurrencyPair(const QVariant &object)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!m_screen.checkIfChartViewCtrlIsInSelectedTab())
        return;
    const auto link = linkOf(object);
    if (link && link->first != 0 && link->first == m_screen.settings()->currencyPairLinkType)
        setCurrencyPairFromCodeText(link->second);
}

void ChartScreenToolbar::linkForceChangeInterval(const QVariant &object)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!m_screen.checkIfChartViewCtrlIsInSelectedTab())
        return;
    const auto link = linkOf(object);
    if (!link || link->first == 0 || link->first != m_screen.settings()->intervalLinkType)
        return;
    bool ok = false;
    const int index = link->second.toInt(&ok);
    // The row comes from outside as text, so it is checked for being a number and for its range
    // before use.
    if (ok && index >= 0 && index < m_ui.pubInterval->count())
        selectItemInterval(index);
}

// Rebuilds the pair menu after the enabled pairs changed, without reloading the chart. The pair
// shown is selected again and put back on top if it is no longer listed.
void ChartScreenToolbar::changeCurrencyPair()
{
    initPopupButtonCurrencyPair();
    if (const OptionalText code = m_screen.settings()->code())
        selectPopupButtonCurrencyPairFromCode(*code);
}

// ---------------------------------------------------------------------------
// Cross line, slider, direction, date search, tooltips

void ChartScreenToolbar::toggleCrossline()
{
    // The chart holds the state and is asked for it; the toolbar keeps no copy that could differ.
    m_screen.commands().chartSelectMenuCrossline(!m_screen.chartView()->getCrosslineEnabled(), true);
}

// Moves the handle without a signal, so the chart is not changed. Callers that want the axis to
// follow call changePriceAxis themselves.
void ChartScreenToolbar::setSlider(int value)
{
    QSignalBlocker blocker(m_ui.sliderPriceAxis);
    m_ui.sliderPriceAxis->setValue(value);
}

void ChartScreenToolbar::actChangePriceAxis(int value)
{
    // Moving the slider counts as a click on the axis view, so the wheel works on it straight
    // afterwards.
    m_ui.customChangeAxisOriginView->setFocus(Qt::MouseFocusReason);
    // Before the chart's first load the handle moves but the axis is left alone.
    if (m_screen.chartView()->firstLoaded())
        m_screen.chartView()->changePriceAxis(value, true);
}

void ChartScreenToolbar::onThumbDoubleClicked()
{
    setSlider(0);
    m_screen.chartView()->changePriceAxis(0, true);
}

// Switches between horizontal (0) and free (1) moves. Going back to horizontal also sets the
// price-axis scale type to 0.
void ChartScreenToolbar::actChangeDirection()
{
    const std::shared_ptr<ChartSettingsPriceAxisScale> axis = m_screen.settings()->priceAxisScaleSettings();
    if (m_screen.settings()->directionMode != 0) {
        if (axis)
            axis->scaleType = 0;
        m_screen.settings()->directionMode = 0;
    } else if (axis && axis->scaleType == 2) {
        // A free move cannot be combined with scale type 2. The user is told so and the mode stays
        // as it was, which is why this returns before the icon is updated.
        AlertDlgCtrl alert(localizedString(QStringLiteral("CMW_FreeCantPairPipScale_Title")),
                           localizedString(QStringLiteral("CMW_FreeCantPairPipScale_Message")));
        alert.showAlertWindow(m_screen.chartWindow());
        return;
    } else {
        m_screen.settings()->directionMode = 1;
    }
    setIconForDirectionBtn();
}

void ChartScreenToolbar::actSearchDate()
{
    CVN_ASSERT(platform::isMainThread(), return );
    const std::optional<QDateTime> picked = m_ui.datePicker->dateValue();
    if (!picked || !m_ui.datePicker->isEnabled())
        return;
    const QDate date = picked->date();
    // The date searched last is not requested again until another pair or interval has set
    // m_canSearchDate.
    if (!m_canSearchDate && m_dateSearching == date)
        return;
    m_dateSearching = date;
    m_canSearchDate = false;
    // Kept in the same text form that storedSearchDate reads back; changing one format means
    // changing the other.
    m_lastDateSearch = date.toString(QStringLiteral("yyyy/MM/dd"));
    m_screen.chartView()->changeSearchDate(date);
}

namespace {
// A stored "yyyy/MM/dd" date; nothing when the text is missing or unreadable.
std::optional<QDateTime> storedSearchDate(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    const QDate date = QDate::fromString(*text, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0));
}
} // namespace

QDateTime ChartScreenToolbar::earliestSearchDate()
{
    // If the text cannot be converted, the same day at local midnight is used, so the picker has a
    // lower limit in either case.
    return dateFromServerText(QStringLiteral("1998.01.01")).value_or(QDateTime(QDate(1998, 1, 1), QTime(0, 0)));
}

void ChartScreenToolbar::clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId)
{
    Q_UNUSED(trackId)
    if (m_ui.chartSearchBtn)
        m_ui.chartSearchBtn->setEnabled(date.has_value() && m_ui.datePicker->isEnabled());
}

void ChartScreenToolbar::dateChangedAtPopupDatePicker(PopupDatePicker *picker)
{
    // A date the user picked: the picker keeps the focus.
    picker->setFocus(Qt::OtherFocusReason);
}

// Needs the interval to be chosen first, since that decides whether the picker is enabled and a
// search may run.
void ChartScreenToolbar::restoreDateSearch()
{
    // The last search again where the interval allows one (a day, week or
    // month chart: the picker is enabled), then the date the picker showed.
    // A stored date that cannot be read leaves the picker without one.
    if (const OptionalText saved = m_screen.settings()->lastDateSearch()) {
        m_ui.datePicker->setDateValue(storedSearchDate(saved));
        if (m_ui.chartSearchBtn->isEnabled())
            actSearchDate();
    }
    // Comes after the search, so the picker ends on the date it showed before while the chart
    // keeps the result of the search.
    if (const OptionalText current = m_screen.settings()->currentDate())
        m_ui.datePicker->setDateValue(storedSearchDate(current));
    m_ui.chartSearchBtn->setEnabled(m_ui.datePicker->isEnabled() && m_ui.datePicker->dateValue().has_value());
}

// Sets the texts or, with tooltips switched off, empties them. A widget that does not exist is
// passed over.
void ChartScreenToolbar::changeToolTip()
{
    const bool on = isTooltipShown();
    const auto tip = [on](QWidget *widget, const char *key) {
        if (widget)
            widget->setToolTip(on ? localizedString(QString::fromLatin1(key)) : QString());
    };
    tip(m_ui.pubCurrencyPair, "Choose_the_currency_pair_Tooltip");
    tip(m_ui.pubInterval, "You_will_select_a_foot_type_Tooltip");
    tip(m_ui.pubCurrencyPairLink, "CURRENCY_PAIR_LINKAGE_TOOLTIP");
    tip(m_ui.pubIntervalLink, "INTERVAL_LINKAGE_TOOLTIP");
    tip(m_ui.pubChartType, "You_will_select_a_chart_type_Tooltip");
    tip(m_ui.datePicker, "CMW_DATEPICKER_TOOLTIP");
    tip(m_ui.chartSearchBtn, "CMW_SEARCH_BUTTON_TOOLTIP");
    tip(m_ui.btnCrossline, "CMW_CROSSLINE_BUTTON_TOOLTIP");
    tip(m_ui.btnTrendline, "CMW_TRENDLINE_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnChartSetting")), "CMW_CHART_SETTINGS_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnChartGeneralSetting")), "CMW_CHART_GENERAL_SETTING_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnPriceAxis")), "CMW_PRICE_AXIS_SCALE_SETTINGS_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnOtherChartData")), "CMW_COMMENT_ALERT_LIST_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnChartDisplaySetting")), "CMW_DISPLAY_SETTINGS_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnPrint")), "CMW_PRINT_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnExportCSV")), "CMW_CSV_BUTTON_TOOLTIP");
    // The direction button's text depends on the present mode, so setIconForDirectionBtn supplies
    // it and not the table of fixed keys above.
    if (on)
        setIconForDirectionBtn();
    else if (m_ui.btnChangeDirection)
        m_ui.btnChangeDirection->setToolTip(QString());
}
