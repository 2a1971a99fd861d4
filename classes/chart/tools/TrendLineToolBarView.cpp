/*
 * Builds and runs the bar with which the user picks a trend-line tool, the magnet, and the colour,
 * width and type of new lines, either inside a chart screen or in the floating palette. The tool
 * state lives in the delegate: a handler writes the choice there, setFocus redraws the buttons to
 * match, and saveAndSendNotification stores the colour and tells the charts. Width and type go
 * straight to the delegate without that notification. initialize has to run before viewDidLoad,
 * because it fills the type list and sets the image prefix, and the delegate should be set before
 * both, as they read from it.
 */
#include "chart/tools/TrendLineToolBarView.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QSpinBox>
#include <QToolButton>
#include <QWheelEvent>
#include "chart/tools/ChartToolIcons.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "appearance/ColorDataBases.h"
#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ThemeUtils.h"
#include "chart/tools/TrendLinePalette.h"

namespace {

// One tool button. The option is the number the delegate stores as the current tool and also the
// key of the button in m_tools, so it must be unique; -1 stands for no tool and cannot be used
// here.
struct Tool
{
    const char *name;
    int option;
    const char *image; // base name; "_click", "_on", "_on_click" follow
    const char *tooltip;
};

// The order here is the order of the buttons in the bar; the option numbers do not follow it. The
// handlers treat 9 (change properties) and 10 (clear all) apart from the others.
const Tool kTools[] = {
    {"btnDrawTraightLine", 1, "trendline", "TLTD_tooltipDrawTraightLine"},
    {"btnDrawHorizontalLine", 6, "borderline", "TLTD_tooltipDrawHorizontalLine"},
    {"btnDrawVerticalLine", 7, "straightline", "TLTD_tooltipDrawVerticalLine"},
    {"btnDrawFibonaci", 2, "fibonacci-retrace", "TLTD_tooltipDrawFibonaci"},
    {"btnDrawFibonaciFan", 3, "fibonacci-fans", "TLTD_tooltipDrawFibonaciFan"},
    {"btnDrawFibonaciExpan", 11, "fibonacci-expan", "TLTD_tooltipDrawFibonaciExpan"},
    {"btnTrendSelectionMode", 4, "cursor", "TLTD_tooltipSelectionMode"},
    {"btnCancelTrendLine", 5, "eraser", "TLTD_tooltipCancleTrend"},
    {"btnCopyTrendLine", 8, "linecopy", "TLTD_tooltipCopyTrendline"},
    {"btnChangeTrendType", 9, "linechange", "TLTD_tooltipChangeMode"},
    {"btnClearTrendLine", 10, "lineclear", "TLTD_tooltipClearLine"},
};

// The eight preset colours of new lines.
const QColor kPresets[] = {QColor(255, 255, 255), QColor(255, 153, 0),  QColor(255, 255, 0),   QColor(0, 204, 0),
                           QColor(0, 153, 255),   QColor(153, 51, 255), QColor(255, 102, 204), QColor(153, 102, 51)};

// Gives null for a number without a button, such as 0 or -1, which setButtonImages relies on to do
// nothing.
const Tool *toolOf(int option)
{
    for (const Tool &tool : kTools)
        if (tool.option == option)
            return &tool;
    return nullptr;
}

// The drawn image of a tool whose own image is missing, on the theme's
// background when the tool is on (checked), so that it reads either way.
void showDrawnImage(QToolButton *button, const QString &name, bool on)
{
    button->setText(QString());
    button->setIcon(charttools::toolIcon(name, on));
    QPalette palette = button->palette();
    // The ground is set for either value of on; when the theme has no such colour the button keeps
    // its palette.
    if (const auto ground = ColorDataBases::colorTheme())
        palette.setColor(QPalette::Button, *ground);
    button->setPalette(palette);
}

} // namespace

TrendLineToolBarView::TrendLineToolBarView(QWidget *parent, Host host)
    : QWidget(parent),
      m_host(host)
{
    // Two groups: the tools and the magnet, then the new line's colour,
    // width and type. The palette puts the second under the first; inline
    // they stand in one row where the chart screen is wide enough for it
    // (fitWidth), else in two rows as in the palette.
    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(2);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    m_rows = new QBoxLayout(host == Host::Palette ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    m_rows->setContentsMargins(2, 2, 2, 2);
    m_rows->setSpacing(2);
    // (In one row the room left over goes after the line's group.)
    m_rows->addLayout(tools, 0);
    m_rows->addLayout(line, 1);
    buildToolButtons(tools);
    // Takes up the spare width when the groups stand in two rows, so the buttons keep to the left.
    tools->addStretch(1);
    buildLineControls(line);
    // The question is kept in a member function object, which actClearTrendLine calls with the
    // bar's window. Only the OK answer counts as consent.
    m_confirm = [](QWidget *window) {
        ConfirmDlgCtrl confirm(localizedString(QStringLiteral("TLTD_tooltipConfirmTitle")),
                               localizedString(QStringLiteral("TLTD_tooltipConfirmMsg")),
                               localizedString(QStringLiteral("TLLM_ok_button_title")),
                               localizedString(QStringLiteral("TLLM_cancel_button_title")));
        confirm.showConfirmWindow(window);
        return confirm.buttonResult() == ConfirmDlgCtrl::AnsweredOk;
    };
}

// Works out the least width for one or two rows without changing the layout. With groups of 300
// and 250, margins of 2 and a spacing of 2, one row needs 2 + 300 + 2 + 250 + 2 = 556 and two rows
// need 2 + 300 + 2 = 304. Items 0 and 1 must remain the tools and the line controls, in the order
// the constructor adds them.
int TrendLineToolBarView::rowsWidth(bool twoRows) const
{
    const QMargins margins = m_rows->contentsMargins();
    const int tools = m_rows->itemAt(0)->minimumSize().width(), line = m_rows->itemAt(1)->minimumSize().width();
    return margins.left() + (twoRows ? std::max(tools, line) : tools + m_rows->spacing() + line) + margins.right();
}

// Called with the width at hand; the palette ignores it and keeps its two rows. An exact fit still
// counts as one row.
void TrendLineToolBarView::fitWidth(int width)
{
    if (m_host != Host::ChartScreen)
        return;
    const QBoxLayout::Direction direction =
        rowsWidth(false) <= width ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_rows->direction() != direction)
        m_rows->setDirection(direction);
}

bool TrendLineToolBarView::inTwoRows() const
{
    return m_rows->direction() == QBoxLayout::TopToBottom;
}

QSize TrendLineToolBarView::minimumSizeHint() const
{
    // As narrow as two rows are: fitWidth lays the bar in them then.
    const QSize least = QWidget::minimumSizeHint();
    // In one row the layout's own minimum would be the full width, and a parent that honours it
    // could not get narrow enough for fitWidth to change to two rows. The height is still that of
    // the present arrangement.
    return m_host == Host::ChartScreen ? QSize(rowsWidth(true), least.height()) : least;
}

// The tools and the magnet.
void TrendLineToolBarView::buildToolButtons(QHBoxLayout *tools)
{
    for (const Tool &tool : kTools) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(tool.name));
        button->setAutoRaise(true);
        // A click flips the checked state by itself; setButtonImages afterwards sets it
        // explicitly, so clicking the active tool again leaves it checked.
        button->setCheckable(true);
        // The buttons take no keyboard focus, so a click leaves it where it was.
        button->setFocusPolicy(Qt::NoFocus);
        m_tools.insert(tool.option, button);
        tools->addWidget(button);
        const int option = tool.option;
        connect(button, &QToolButton::clicked, this, [this, option] {
            // Sent before the action, so a directly connected listener has run before the tool
            // state changes.
            emit controlUsed();
            // Changing properties opens or closes a window and clearing asks first; the other
            // tools are simply selected.
            switch (option) {
            case 9:
                actChangeTrendType();
                break;
            case 10:
                actClearTrendLine();
                break;
            default:
                chooseTool(option);
                break;
            }
        });
    }
    m_btnMagnet = new QToolButton(this);
    m_btnMagnet->setObjectName(QStringLiteral("btnMagnet"));
    m_btnMagnet->setAutoRaise(true);
    m_btnMagnet->setCheckable(true);
    m_btnMagnet->setFocusPolicy(Qt::NoFocus);
    tools->addWidget(m_btnMagnet);
    connect(m_btnMagnet, &QToolButton::clicked, this, [this] {
        emit controlUsed();
        actMagnet();
    });
}

// The new line's colour, width and type, and the switch to the palette.
void TrendLineToolBarView::buildLineControls(QHBoxLayout *layout)
{
    for (int i = 0; i < 8; ++i) {
        auto *well = new CustomColorWell(this);
        well->setColor(kPresets[i]);
        well->setFixedSize(16, 16);
        m_presetWells.append(well);
        layout->addWidget(well);
    }
    m_colorSelected = new CustomColorWell(this);
    m_colorSelected->setFixedSize(28, 18);
    layout->addWidget(m_colorSelected);
    m_tfTrendLineWidth = new TextFieldCatchScrollWheel(this);
    m_tfTrendLineWidth->setFixedWidth(32);
    layout->addWidget(m_tfTrendLineWidth);
    m_spTrendLineWidth = new QSpinBox(this);
    // One step wider at each end than the permitted 1 to 10. An arrow click at 10 gives 11, which
    // reaches ensureTrendLineWidthInRange and is set back to 10; at 1 it gives 0 and comes back as
    // 1.
    m_spTrendLineWidth->setRange(0, 11);
    m_spTrendLineWidth->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    m_spTrendLineWidth->setFixedWidth(18);
    layout->addWidget(m_spTrendLineWidth);
    m_puTrendLineType = new QComboBox(this);
    layout->addWidget(m_puTrendLineType);
    m_btnChangeDisplayFormat = new QToolButton(this);
    m_btnChangeDisplayFormat->setObjectName(QStringLiteral("btnChangeDisplayFormat"));
    m_btnChangeDisplayFormat->setAutoRaise(true);
    m_btnChangeDisplayFormat->setFocusPolicy(Qt::NoFocus);
    showDrawnImage(m_btnChangeDisplayFormat, QStringLiteral("display-format"), false);
    layout->addWidget(m_btnChangeDisplayFormat);
    layout->addStretch(1);
    connect(m_btnChangeDisplayFormat, &QToolButton::clicked, this, [this] {
        emit controlUsed();
        actChangeDisplayFormat();
    });
    connect(m_spTrendLineWidth, &QSpinBox::valueChanged, this, [this](int value) {
        emit controlUsed();
        actSpTrendLineWidthClicked(value);
    });
    // activated comes only from the user's choice, so setting the index in initialize or
    // viewDidLoad does not write the type back to the delegate.
    connect(m_puTrendLineType, &QComboBox::activated, this, [this] {
        emit controlUsed();
        actPuTrendLineTypeClicked();
    });
    // textEdited is not sent for setText, so the corrected text that ensureTrendLineWidthInRange
    // puts in does not start this again.
    connect(m_tfTrendLineWidth, &QLineEdit::textEdited, this, &TrendLineToolBarView::widthTyped);
    // Up and down commands in the field step the width and are reported as handled; for others
    // false is returned.
    m_tfTrendLineWidth->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) {
        if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
            incrementTrendLineWidth();
            return true;
        }
        if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
            decrementTrendLineWidth();
            return true;
        }
        return false;
    });
}

TrendLineToolBarView::~TrendLineToolBarView()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TrendLineToolBarView::initialize()
{
    // The palette returns to no tool (0, a white straight line for the
    // panes) until one was chosen; the inline bar to the copy tool.
    m_lastTrendlineTypeForClear = m_lastTrendlineTypeForChange = m_host == Host::Palette ? 0 : -1;
    m_resourcePath = isBlueTheme() ? QStringLiteral("blue_") : QStringLiteral("white_");
    // The observer holds a guarded pointer, which turns null when the bar is deleted, so a late
    // notification does nothing.
    QPointer<TrendLineToolBarView> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, TooltipSetting::kChangeTooltipNotification,
                                                              [self](const platform::Notification &) {
                                                                  if (self)
                                                                      self->changeToolTip();
                                                              });
    changeToolTip();
    m_colorSelected->setDelegate(this);
    auto *formatter = new ValidateWithCustomeFormat(m_tfTrendLineWidth);
    // The pattern limits the text to ten digits and also matches an empty one; the range 1 to 10
    // is enforced elsewhere, by ensureTrendLineWidthInRange.
    formatter->setNumberFormat(QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})"));
    m_tfTrendLineWidth->setValidator(formatter);
    m_tfTrendLineWidth->setTextFieldDelegate(this);
    const int width = m_delegate ? m_delegate->getLineWidth() : 1;
    m_trendLineWidthStr = QString::number(width);
    m_trendLineWidthNum = width;
    m_tfTrendLineWidth->setText(m_trendLineWidthStr);
    m_puTrendLineType->clear();
    // The order must match the style numbers, 0 normal, 1 dotted and 2 dot-dash, because the
    // delegate's style is used directly as the index. The list is cleared first so that a repeated
    // call adds no duplicates.
    m_puTrendLineType->addItems({localizedString(QStringLiteral("CTT_Trend_Line_Type_NORMAL")),
                                 localizedString(QStringLiteral("CTT_Trend_Line_Type_DOT")),
                                 localizedString(QStringLiteral("CTT_Trend_Line_Type_DOTDASH"))});
    m_puTrendLineType->setCurrentIndex(m_delegate ? m_delegate->getLineStyle() : 0);
    // The presses on the preset wells are caught in eventFilter.
    for (CustomColorWell *well : m_presetWells)
        well->installEventFilter(this);
    for (const Tool &tool : kTools)
        setButtonImages(tool.option, false);
    setFocusMagnet();
}

// Brings the controls in line with the delegate's stored state when the bar appears, then
// announces it. The stored colour has to be in the well before the last call, because
// saveAndSendNotification writes the well's colour back and would otherwise replace the stored
// one.
void TrendLineToolBarView::viewDidLoad()
{
    if (!m_delegate)
        return;
    m_delegate->setIsOpen(true);
    setFocus(m_delegate->getTrendLineOption());
    {
        QSignalBlocker blocker(m_colorSelected);
        // The delegate is taken off while the colour is set from code, so that the change does not
        // come back through colorChanged and cause a save of its own. The other places that set
        // this well do the same.
        m_colorSelected->setDelegate(nullptr);
        m_colorSelected->setColor(m_delegate->getTrendLineColor());
        m_colorSelected->setDelegate(this);
    }
    m_trendLineWidthNum = m_delegate->getLineWidth();
    m_trendLineWidthStr = QString::number(m_trendLineWidthNum);
    m_tfTrendLineWidth->setText(m_trendLineWidthStr);
    m_puTrendLineType->setCurrentIndex(m_delegate->getLineStyle());
    setFocusMagnet();
    saveAndSendNotification();
}

// Marks the bar closed and puts the stored colour back in the well, so the save that follows
// writes the same colour again.
void TrendLineToolBarView::viewDidHideFromParentView()
{
    if (!m_delegate)
        return;
    m_delegate->setIsOpen(false);
    m_colorSelected->setDelegate(nullptr);
    m_colorSelected->setColor(m_delegate->getTrendLineColor());
    m_colorSelected->setDelegate(this);
    saveAndSendNotification();
}

// Ends the tooltip updates before the bar itself is deleted; the destructor makes the same call.
void TrendLineToolBarView::destroyWithParentView()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Sets the image and checked state of one button. Option 1 highlighted gives "trendline_on",
// pressed "trendline_on_click", and with the white prefix "white_trendline_on" is noted in
// m_imageNames. Option 10 is never highlighted, since clearing is a single act and not a lasting
// tool.
void TrendLineToolBarView::setButtonImages(int option, bool highlighted)
{
    QToolButton *button = m_tools.value(option);
    const Tool *tool = toolOf(option);
    if (!button || !tool)
        return;
    const QString base = QString::fromLatin1(tool->image);
    const bool canHighlight = option != 10;
    const QString normal = highlighted && canHighlight ? base + QStringLiteral("_on") : base;
    const QString pressed = normal + QStringLiteral("_click");
    m_imageNames.insert(option, m_resourcePath + normal);
    setThemedButtonImages(button, normal, pressed);
    // An icon can exist and still yield no picture, so a 16 pixel rendering is tried too before
    // the drawn image takes over.
    if (button->icon().isNull() || button->icon().pixmap(16).isNull())
        showDrawnImage(button, base, highlighted && canHighlight);
    button->setChecked(highlighted && canHighlight);
}

// The option is stored before the notification, so that charts reading the delegate then find the
// new tool.
void TrendLineToolBarView::chooseTool(int option)
{
    if (!m_delegate)
        return;
    m_delegate->setIsOpen(true);
    m_delegate->setTrendLineOption(option);
    setFocus(option);
    saveAndSendNotification();
}

// Shows which tool is active and remembers it; it does not move the keyboard focus. 10 only turns
// the highlights off and leaves both remembered tools alone. 9 is remembered for a return after
// clearing but not after changing properties, so with tool 1 and then 9, closing the window leads
// back to 1. -1 is not remembered at all.
void TrendLineToolBarView::setFocus(int option)
{
    for (const Tool &tool : kTools)
        setButtonImages(tool.option, false);
    setFocusMagnet();
    if (option == 10)
        return;
    if (option != -1) {
        m_lastTrendlineTypeForClear = option;
        if (option == 9) {
            setButtonImages(9, true);
            // Leaves before the window is closed below, which would otherwise shut the properties
            // window that actChangeTrendType has just opened.
            return;
        }
        m_lastTrendlineTypeForChange = option;
    }
    if (m_delegate && m_delegate->isChangeTrendTypeDlgVisible())
        m_delegate->closeChangeTrendTypeDlg();
    if ((option >= 1 && option <= 8) || option == 11)
        setButtonImages(option, true);
}

void TrendLineToolBarView::actMagnet()
{
    if (m_delegate)
        m_delegate->setMagnet();
    // The button follows the delegate's state read back here, not its own flip on the click;
    // without a delegate it goes back to off.
    setFocusMagnet();
}

void TrendLineToolBarView::setFocusMagnet()
{
    const bool on = m_delegate && m_delegate->isMagnet();
    const QString name = on ? QStringLiteral("magnet_click") : QStringLiteral("magnet");
    m_btnMagnet->setIcon(themePrefixedImageNamed(name));
    if (m_btnMagnet->icon().isNull())
        showDrawnImage(m_btnMagnet, QStringLiteral("magnet"), on);
    m_btnMagnet->setChecked(on);
}

// Works as a switch: with the window open it only asks for it to close, and the return to the
// earlier tool is left to didChangeTrendTypeDlgClosed.
void TrendLineToolBarView::actChangeTrendType()
{
    if (!m_delegate)
        return;
    if (m_delegate->isChangeTrendTypeDlgVisible()) {
        m_delegate->closeChangeTrendTypeDlg();
        return;
    }
    m_delegate->setIsOpen(true);
    m_delegate->setTrendLineOption(9);
    m_delegate->openChangeTrendTypeDlg();
    setFocus(9);
    saveAndSendNotification();
}

void TrendLineToolBarView::selectChangeTrendLine()
{
    actChangeTrendType();
}

// First announces that no tool is active, then selects the one in use before the properties
// window, so the charts can be told twice. setFocus(-1) leaves the remembered tool untouched,
// which the last call needs.
void TrendLineToolBarView::didChangeTrendTypeDlgClosed()
{
    if (!m_delegate)
        return;
    m_delegate->setIsOpen(true);
    m_delegate->setTrendLineOption(-1);
    setFocus(-1);
    saveAndSendNotification();
    selectLastTrendlineType(m_lastTrendlineTypeForChange);
}

void TrendLineToolBarView::actClearTrendLine()
{
    if (!m_delegate)
        return;
    // The chart worked in last is the one whose pair's lines go.
    TrendLinePalette::nameChartToClear();
    if (!m_confirm || !m_confirm(window())) {
        // On refusal the delegate's tool was not changed; only the buttons are redrawn, which also
        // undoes the check mark the click put on the clear button.
        setFocus(m_lastTrendlineTypeForClear);
        return;
    }
    m_delegate->setIsOpen(true);
    m_delegate->setTrendLineOption(10);
    setFocus(10);
    saveAndSendNotification();
    // 10 is announced once as a command and then replaced: with tool 4 in use the charts are told
    // of 10 and then of 4. Without this step 10 would remain the stored tool.
    selectLastTrendlineType(m_lastTrendlineTypeForClear);
}

// Makes a remembered tool current again. -1 means that none was chosen: the palette then stays as
// it is, while the inline bar takes 8, the copy tool.
void TrendLineToolBarView::selectLastTrendlineType(int option)
{
    if (!m_delegate || (option == -1 && m_host == Host::Palette))
        return;
    const int chosen = option == -1 ? 8 : option;
    m_delegate->setIsOpen(true);
    m_delegate->setTrendLineOption(chosen);
    setFocus(chosen);
    saveAndSendNotification();
}

void TrendLineToolBarView::actChangeDisplayFormat()
{
    if (!m_delegate)
        return;
    // The properties window is closed first, before the delegate is asked to open the palette.
    if (m_delegate->isChangeTrendTypeDlgVisible())
        m_delegate->closeChangeTrendTypeDlg();
    m_delegate->actOpenTrendLineToolDlg();
}

void TrendLineToolBarView::colorWellClicked(int index)
{
    if (!m_delegate || index < 0 || index >= m_presetWells.size())
        return;
    m_delegate->setIsOpen(true);
    m_colorSelected->setDelegate(nullptr);
    m_colorSelected->setColor(m_presetWells[index]->color());
    m_colorSelected->setDelegate(this);
    // The single save for this choice; the selected well had no delegate while it took the
    // preset's colour.
    saveAndSendNotification();
}

void TrendLineToolBarView::colorChanged(CustomColorWell *well)
{
    if (well == m_colorSelected)
        saveAndSendNotification();
}

// Only shows the colour. It reaches the delegate with the next saveAndSendNotification, which
// stores whatever the well holds.
void TrendLineToolBarView::setTrendLineColor(const QColor &color)
{
    m_colorSelected->setDelegate(nullptr);
    m_colorSelected->setColor(color);
    m_colorSelected->setDelegate(this);
}

void TrendLineToolBarView::saveAndSendNotification()
{
    if (!m_delegate)
        return;
    m_delegate->setTrendLineColor(m_colorSelected->color());
    // While the palette is shown its state rules the panes: an inline bar
    // only stores.
    if (m_host == Host::Palette || !TrendLinePalette::isShown())
        m_delegate->handleToolDialogChanged();
}

// The width is held as text and as a number, and both are set before the range check. Typing 25
// gives 10, and an emptied field reads as 0 and becomes 1 at once.
void TrendLineToolBarView::widthTyped(const QString &text)
{
    m_trendLineWidthStr = text;
    m_trendLineWidthNum = text.toLongLong();
    ensureTrendLineWidthInRange();
}

void TrendLineToolBarView::incrementTrendLineWidth()
{
    ++m_trendLineWidthNum;
    m_trendLineWidthStr = QString::number(m_trendLineWidthNum);
    ensureTrendLineWidthInRange();
}

void TrendLineToolBarView::decrementTrendLineWidth()
{
    --m_trendLineWidthNum;
    m_trendLineWidthStr = QString::number(m_trendLineWidthNum);
    ensureTrendLineWidthInRange();
}

// Each wheel event is one step whatever its size, so a delta of -240 adds 1. A purely horizontal
// scroll changes nothing but still counts as handled; events from another sender are left alone.
bool TrendLineToolBarView::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    if (sender != m_tfTrendLineWidth || !event)
        return false;
    const int dy = event->angleDelta().y();
    // A negative vertical delta widens the line, a positive one thins it.
    if (dy < 0)
        incrementTrendLineWidth();
    if (dy > 0)
        decrementTrendLineWidth();
    return true;
}

void TrendLineToolBarView::actSpTrendLineWidthClicked(int value)
{
    m_trendLineWidthNum = value;
    m_trendLineWidthStr = QString::number(m_trendLineWidthNum);
    ensureTrendLineWidthInRange();
}

// The common end of typing, stepping, wheel and spin box: brings text and number into 1 to 10,
// then updates the field, the spin box and the delegate. Either value out of range corrects both,
// so the two cannot drift apart.
void TrendLineToolBarView::ensureTrendLineWidthInRange()
{
    const qint64 typed = m_trendLineWidthStr.toLongLong();
    if (typed > 10 || m_trendLineWidthNum > 10) {
        m_trendLineWidthNum = 10;
        m_trendLineWidthStr = QStringLiteral("10");
    } else if (typed <= 0 || m_trendLineWidthNum <= 0) {
        m_trendLineWidthNum = 1;
        m_trendLineWidthStr = QStringLiteral("1");
    }
    // Written only when different, because setText moves the cursor to the end while the user
    // types.
    if (m_tfTrendLineWidth->text() != m_trendLineWidthStr)
        m_tfTrendLineWidth->setText(m_trendLineWidthStr);
    {
        // Without the blocker setValue would send valueChanged, which emits controlUsed and leads
        // back here.
        QSignalBlocker blocker(m_spTrendLineWidth);
        m_spTrendLineWidth->setValue(int(m_trendLineWidthNum));
    }
    if (m_delegate)
        m_delegate->setLineWidth(int(m_trendLineWidthNum));
}

// Finds the type by the shown title and not by the index; a title that matches neither dotted nor
// dot-dash, even an empty one, counts as normal.
int TrendLineToolBarView::getLineType() const
{
    const QString title = m_puTrendLineType->currentText();
    if (title == localizedString(QStringLiteral("CTT_Trend_Line_Type_DOT")))
        return 1;
    if (title == localizedString(QStringLiteral("CTT_Trend_Line_Type_DOTDASH")))
        return 2;
    return 0;
}

void TrendLineToolBarView::actPuTrendLineTypeClicked()
{
    m_puTrendLineType->setFocus();
    if (m_delegate)
        m_delegate->setLineStyle(getLineType());
}

// Runs once from initialize and again whenever the tooltip setting is announced; an empty text
// switches a button's tooltip off.
void TrendLineToolBarView::changeToolTip()
{
    const bool show = TooltipSetting::isShowTooltip();
    for (const Tool &tool : kTools)
        if (QToolButton *button = m_tools.value(tool.option))
            button->setToolTip(show ? localizedString(QString::fromLatin1(tool.tooltip)) : QString());
    m_btnMagnet->setToolTip(show ? localizedString(QStringLiteral("TLTD_tooltipMagnet")) : QString());
}

bool TrendLineToolBarView::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a preset well chooses its colour (its own picker stays closed).
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // For an object that is not a well the cast gives null, which is not in the list, so the
        // index is -1 and the event goes on as usual.
        const qsizetype index = m_presetWells.indexOf(qobject_cast<CustomColorWell *>(watched));
        if (index >= 0) {
            if (event->type() == QEvent::MouseButtonPress) {
                emit controlUsed();
                colorWellClicked(int(index));
            }
            // The second press of a double click arrives as its own event type. It is swallowed
            // without choosing again, since the first press already did, and so it does not reach
            // the well either.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
