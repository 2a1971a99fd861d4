// The trend-line properties window: its frame (tabs, buttons, height by
// tab, the close path), the standard tab and the display tab. The advanced
// tab is in ChangeTrendTypeDlgAdvanced.cpp.
#include "chart/tools/ChangeTrendTypeDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include "chart/tools/ChangeTrendTypeDlg_p.h"
#include "chart/tools/TrendLinePalette.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "chartmodel/drawn/TrendLine.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperController.h"
#include "ui/widgets/StepperValue.h"

namespace {

// One tab page: identifier is the objectName of the page widget, and contentHeight is the window
// height tabSelected sets while that page is shown.
struct TabItem
{
    const char *identifier;
    int contentHeight;
};
// The standard and display tabs, then the advanced items in Kind order.
const TabItem kTabItems[] = {
    {"standardSetting", 204},
    {"displaySetting", 294},
    {"advanceSetting4Horizontal", 204},
    {"advanceSetting4Vertical", 204},
    {"advanceSetting4Straight", 304},
    {"advanceSetting4FiboFan", 390},
    {"advanceSetting4FiboRetrace", 470},
    {"advanceSetting4FiboExpan", 464},
};

// Ties a TrendLine type to the advanced page that serves it and to the text key of the name put in
// the window title.
struct KindOfType
{
    int type;
    ChangeTrendTypeDlg::Kind kind;
    const char *title;
};
// A type without a row here gets no name in the title, and setupWithTrendLine falls back to the
// horizontal page for it.
const KindOfType kKinds[] = {
    {TrendLine::TypeStraight, ChangeTrendTypeDlg::Kind::Straight, "TLS_TRENDLINE_LINE"},
    {TrendLine::TypeFiboRetracement, ChangeTrendTypeDlg::Kind::FiboRetrace, "TLS_TRENDLINE_FIBONACCI_RETRACEMENT"},
    {TrendLine::TypeFiboFan, ChangeTrendTypeDlg::Kind::FiboFan, "TLS_TRENDLINE_FIBONACCI_FAN"},
    {TrendLine::TypeHorizontal, ChangeTrendTypeDlg::Kind::Horizontal, "TLS_TRENDLINE_HORIZONTAL_LINE"},
    {TrendLine::TypeVertical, ChangeTrendTypeDlg::Kind::Vertical, "TLS_TRENDLINE_VERTICAL_LINE"},
    {TrendLine::TypeFiboExpansion, ChangeTrendTypeDlg::Kind::FiboExpan, "TLS_TRENDLINE_FIBONACCI_EXPANSION"},
};

// Captions of the interval boxes by index. The order must match names[] in buildDisplaySetting and
// CVN_TRENDLINE_INTERVALS, because box i is read from and written to intervalFlag(line, i); a
// swapped entry would label one interval and switch another.
const char *const kIntervalKeys[] = {"CMW_ASHI_1M",  "CMW_ASHI_5M",   "CMW_ASHI_10M",  "CMW_ASHI_15M", "CMW_ASHI_30M",
                                     "CMW_ASHI_60M", "CMW_ASHI_2H",   "CMW_ASHI_4H",   "CMW_ASHI_8H",  "CMW_ASHI_12H",
                                     "CMW_ASHI_DAY", "CMW_ASHI_WEEK", "CMW_ASHI_MONTH"};

// A new line: white, width 1, solid, on every interval, labels nowhere,
// no extensions, the default levels labelled without their values.
std::shared_ptr<TrendLine> newDefaultLine()
{
    auto line = std::make_shared<TrendLine>();
    line->mColor = QColor::fromRgbF(1, 1, 1, 1);
    line->fLineWidth = 1.0;
    line->lineStyle = 0;
    line->showAllInterval = true;
// The field list expands to one assignment per interval, so an interval added to the list is
// switched on here without further change. The minutes argument is not needed for that.
#define CVN_ALL_INTERVALS(field, minutes) line->field = true;
    CVN_TRENDLINE_INTERVALS(CVN_ALL_INTERVALS)
#undef CVN_ALL_INTERVALS
    line->horizontalPriceAxis = 3;
    line->verticalTimeAxis = 3;
    line->showStartExtendLine = false;
    line->showEndExtendLine = false;
    line->startExtendLineStyle = 1;
    line->endExtendLineStyle = 1;
    line->showFiboLevelDefault = true;
// Each level takes its own default from the def column of the list, so the starting set of levels
// is changed there and not here.
#define CVN_DEFAULT_LEVEL(field, level, def) line->field = def;
    CVN_TRENDLINE_LEVELS(CVN_DEFAULT_LEVEL)
#undef CVN_DEFAULT_LEVEL
    line->fiboLevelDisplay = 1;
    line->fiboLevelDisplayPosition = 0;
    return line;
}

} // namespace

namespace changetrendtype {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Sets the normal text colour first and then only the Disabled group of the palette. The palette
// is copied after setTextColour, so writing it back keeps what that call put there. Without a
// disabled colour the widget keeps its usual greyed look.
void paintCaption(QWidget *widget)
{
    setTextColour(widget, ColorDataBases::colorString());
    const OptionalColor disabled = ColorDataBases::colorStringDisable();
    if (!widget || !disabled)
        return;
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, *disabled);
    widget->setPalette(palette);
}

// A null key gives an empty label, for captions whose text is set later.
QLabel *caption(const char *key, const char *name, QWidget *parent)
{
    auto *label = new QLabel(key ? text(key) : QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QCheckBox *checkBox(const QString &title, const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(title, parent);
    box->setObjectName(name);
    return box;
}

// The item order is the stored value: index 0 is normal, 1 dotted and 2 dash-dotted.
// actComboboxLineTypeChanged writes the index straight into the line and setupWithTrendLine
// selects by it, so reordering the items would change the meaning of existing lines.
QComboBox *lineTypePopup(const char *name, QWidget *parent)
{
    auto *popup = new QComboBox(parent);
    popup->setObjectName(QString::fromLatin1(name));
    popup->addItems(
        {text("CTT_Trend_Line_Type_NORMAL"), text("CTT_Trend_Line_Type_DOT"), text("CTT_Trend_Line_Type_DOTDASH")});
    return popup;
}

// Gives the address of the flag inside the line, so one loop can read or write the intervals by
// box index. The pointer is valid only as long as the line lives. An index out of range gives
// nullptr; the loops in this window dereference without a check, so there must not be more boxes
// than entries in the list.
bool *intervalFlag(TrendLine &line, int index)
{
    bool *flags[] = {
#define CVN_INTERVAL_FLAG(field, minutes) &line.field,
        CVN_TRENDLINE_INTERVALS(CVN_INTERVAL_FLAG)
#undef CVN_INTERVAL_FLAG
    };
    return index >= 0 && index < int(std::size(flags)) ? flags[index] : nullptr;
}

// The same lookup for the level flags, in the order of CVN_TRENDLINE_LEVELS, with nullptr for an
// index outside the list.
bool *levelFlag(TrendLine &line, int index)
{
    bool *flags[] = {
#define CVN_LEVEL_FLAG(field, level, def) &line.field,
        CVN_TRENDLINE_LEVELS(CVN_LEVEL_FLAG)
#undef CVN_LEVEL_FLAG
    };
    return index >= 0 && index < int(std::size(flags)) ? flags[index] : nullptr;
}

} // namespace changetrendtype

using namespace changetrendtype;

// Finds the height by the page's object name, for example 390 for "advanceSetting4FiboFan". An
// unknown name gives -1, which tabSelected takes as "leave the size alone".
int ChangeTrendTypeDlg::contentHeightOf(const QString &identifier)
{
    for (const TabItem &item : kTabItems)
        if (identifier == QLatin1String(item.identifier))
            return item.contentHeight;
    return -1;
}

std::optional<ChangeTrendTypeDlg::Kind> ChangeTrendTypeDlg::kindOfType(int type)
{
    for (const KindOfType &k : kKinds)
        if (k.type == type)
            return k.kind;
    return std::nullopt;
}

// The window is built on the first call and shared from then on. The QPointer becomes null when
// the window is deleted, so the function does not hand out a dangling pointer.
ChangeTrendTypeDlg *ChangeTrendTypeDlg::getChangeTrendTypeDlg()
{
    // The application deletes it with the other top-level windows at exit.
    static QPointer<ChangeTrendTypeDlg> shared;
    if (!shared)
        shared = new ChangeTrendTypeDlg;
    return shared;
}

ChangeTrendTypeDlg::ChangeTrendTypeDlg(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("ChangeTrendTypeDlg"));
    // It stays on the screen while the application is in the background.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    // The stepper model, its controller and the rate validator are made ahead of buildUIFirstLoad,
    // so they already exist when the pages are built.
    m_stepperValue = new StepperValue(this);
    m_stepperController = new StepperController(this);
    m_stepperController->setStpModelObj(m_stepperValue);
    m_rateValueValidation = new ValidateWithCustomeFormat(this);
    buildUIFirstLoad();
}

ChangeTrendTypeDlg::~ChangeTrendTypeDlg() = default;

// Builds every page up front, measures the window with all of them in place, then takes out the
// advanced pages that are not needed yet. The signals are connected last, so adding and removing
// tabs here does not run tabSelected.
void ChangeTrendTypeDlg::buildUIFirstLoad()
{
    setWindowTitle(text("CTT_Trend_Line_Window_Title"));
    m_tabTrendlineSetting = new QTabWidget(this);
    m_tabTrendlineSetting->setObjectName(QStringLiteral("tabTrendlineSetting"));
    m_tabTrendlineSetting->setDocumentMode(false);
    m_standardSettingTabViewItem = new QWidget;
    // The object name is the key for contentHeightOf, so the first two rows of kTabItems must stay
    // the standard and the display tab.
    m_standardSettingTabViewItem->setObjectName(QString::fromLatin1(kTabItems[0].identifier));
    m_displaySettingTabViewItem = new QWidget;
    m_displaySettingTabViewItem->setObjectName(QString::fromLatin1(kTabItems[1].identifier));
    buildStandardSetting(m_standardSettingTabViewItem);
    buildDisplaySetting(m_displaySettingTabViewItem);
    m_tabTrendlineSetting->addTab(m_standardSettingTabViewItem, text("TLS_STANDARD_SETTING"));
    m_tabTrendlineSetting->addTab(m_displaySettingTabViewItem, text("TLS_DISPLAY_SETTING"));
    buildAdvanceSetting();
    for (AdvancedItem &item : m_advanced)
        m_tabTrendlineSetting->addTab(item.page, text("TLS_ADVANCE_SETTING"));

    m_btnDone = new QPushButton(text("DSS_DONE"), this);
    m_btnDone->setObjectName(QStringLiteral("btnDone"));
    m_btnCancel = new QPushButton(text("DSS_CANCEL"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnApply = new QPushButton(text("DSS_APPLY"), this);
    m_btnApply->setObjectName(QStringLiteral("btnApply"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnApply);
    buttons->addWidget(m_btnDone);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);
    top->setSpacing(6);
    top->addWidget(m_tabTrendlineSetting, 1);
    top->addLayout(buttons);
    // Runs while all the pages sit in the tab widget, so the findChildren searches in applyTheme
    // reach the boxes and fields of the advanced pages too.
    applyTheme();

    // As wide as the widest item needs; then the items but standard,
    // display and the horizontal one are taken out.
    setFixedWidth(std::max(sizeHint().width(), 460));
    // The loop starts at 1 to keep kind 0 in place. removeTab does not delete the page, so
    // m_advanced still holds it and setupWithTrendLine can add it back for a line of that kind.
    for (int kind = 1; kind < kKindCount; ++kind)
        m_tabTrendlineSetting->removeTab(m_tabTrendlineSetting->indexOf(m_advanced[kind].page));

    connect(m_btnDone, &QPushButton::clicked, this, &ChangeTrendTypeDlg::actBtnDoneClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &ChangeTrendTypeDlg::actBtnCancelClicked);
    connect(m_btnApply, &QPushButton::clicked, this, &ChangeTrendTypeDlg::actBtnApplyClicked);
    connect(m_tabTrendlineSetting, &QTabWidget::currentChanged, this, &ChangeTrendTypeDlg::tabSelected);
    // No signal came for the tab that is already current, so the first height is set by a direct
    // call.
    tabSelected(m_tabTrendlineSetting->currentIndex());
}

// The width can be changed by typing, arrow keys, wheel or stepper. Each way writes fLineWidth
// first and then goes through updateTrendLinePropertiesWhenLineWidthChanged, which brings the
// field, the stepper and the working copy into line.
void ChangeTrendTypeDlg::buildStandardSetting(QWidget *page)
{
    m_lblTrendColor = caption("CTT_Trend_Line_Color", "lblTrendColor", page);
    m_lblTrendLineWidth = caption("CTT_Trend_Line_Width", "lblTrendLineWidth", page);
    m_lblTrendLineType = caption("CTT_Trend_Line_Type", "lblTrendLineType", page);
    m_colorSelected = new CustomColorWell(page);
    m_colorSelected->setObjectName(QStringLiteral("colorSelected"));
    m_colorSelected->setFixedSize(44, 20);
    m_colorSelected->setDelegate(this);
    m_tfTrendLineWidth = new TextFieldCatchScrollWheel(page);
    m_tfTrendLineWidth->setObjectName(QStringLiteral("tfTrendLineWidth"));
    m_tfTrendLineWidth->setFixedWidth(44);
    m_tfTrendLineWidth->setAlignment(Qt::AlignRight);
    auto *widthFormat = new ValidateWithCustomeFormat(m_tfTrendLineWidth);
    // The pattern holds digits only, with no sign or decimal point. It does not limit the value;
    // ensureLineWidthInRange does that.
    widthFormat->setNumberFormat(QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})"));
    widthFormat->attachTo(m_tfTrendLineWidth);
    m_tfTrendLineWidth->setTextFieldDelegate(this);
    m_spTrendLineWidth = new ArrowStepper(page);
    m_spTrendLineWidth->setObjectName(QStringLiteral("spTrendLineWidth"));
    // The stepper's limits lie one beyond each end of the allowed 1 to 10. A step from 10 gives
    // 11, which ensureLineWidthInRange turns back into 10, and a step from 1 gives 0, which
    // becomes 1.
    m_spTrendLineWidth->setMinValue(0);
    m_spTrendLineWidth->setMaxValue(11);
    m_spTrendLineWidth->setIncrement(1);
    m_cbTrendLineType = lineTypePopup("cbTrendLineType", page);

    auto *width = new QHBoxLayout;
    width->setSpacing(2);
    width->addWidget(m_tfTrendLineWidth);
    width->addWidget(m_spTrendLineWidth);
    width->addStretch(1);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 8);
    grid->setVerticalSpacing(12);
    grid->addWidget(m_lblTrendColor, 0, 0);
    grid->addWidget(m_colorSelected, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_lblTrendLineWidth, 1, 0);
    grid->addLayout(width, 1, 1);
    grid->addWidget(m_lblTrendLineType, 2, 0);
    grid->addWidget(m_cbTrendLineType, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    // textEdited is sent for the user's typing and not for setText, so the corrected text written
    // below does not come back here. Typing "25" stores 25, which is then cut to 10 in the line
    // and the field; clearing the field reads as 0 and becomes 1.
    connect(m_tfTrendLineWidth, &QLineEdit::textEdited, this, [this](const QString &typed) {
        if (!m_trendLine)
            return;
        m_trendLine->fLineWidth = typed.toDouble();
        updateTrendLinePropertiesWhenLineWidthChanged();
    });
    m_tfTrendLineWidth->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) {
        if (command == TextFieldCatchScrollWheel::Command::MoveUp)
            incrementTrendLineWidth();
        else if (command == TextFieldCatchScrollWheel::Command::MoveDown)
            decrementTrendLineWidth();
        // The key goes on to the field.
        return false;
    });
    connect(m_spTrendLineWidth, &ArrowStepper::clicked, this, &ChangeTrendTypeDlg::actStepperLineWidthClicked);
    // activated is sent only for a choice by the user, so setCurrentIndex during loading does not
    // write back into the line.
    connect(m_cbTrendLineType, &QComboBox::activated, this, [this] { actComboboxLineTypeChanged(m_cbTrendLineType); });
}

void ChangeTrendTypeDlg::buildDisplaySetting(QWidget *page)
{
    m_cbShowAllInterval = checkBox(text("TLS_SHOW_ALL_INTERVAL"), QStringLiteral("cbShowAllInterval"), page);
    m_btnFlippingSelection = new QPushButton(text("TLS_FLIPPING_SELECTION"), page);
    m_btnFlippingSelection->setObjectName(QStringLiteral("btnFlippingSelection"));
    m_lblIntervalDisplaySelection = caption("TLS_INTERVAL_DISPLAY_SELECTION", "lblIntervalDisplaySelection", page);
    auto *top = new QHBoxLayout;
    top->addWidget(m_cbShowAllInterval);
    top->addStretch(1);
    top->addWidget(m_btnFlippingSelection);
    auto *boxes = new QGridLayout;
    boxes->setHorizontalSpacing(16);
    boxes->setVerticalSpacing(8);
    const char *names[] = {"cb1M", "cb5M", "cb10M", "cb15M", "cb30M",  "cb60M",  "cb2H",
                           "cb4H", "cb8H", "cb12H", "cbDay", "cbWeek", "cbMonth"};
    // Four boxes to a row: index 5 (60M) lands in row 1, column 1, and index 12 (month) stands
    // alone in row 3. The position in m_intervalBoxes is the index given to intervalFlag, so boxes
    // must be appended in this order.
    for (int i = 0; i < 13; ++i) {
        QCheckBox *box = checkBox(text(kIntervalKeys[i]), QString::fromLatin1(names[i]), page);
        boxes->addWidget(box, i / 4, i % 4);
        m_intervalBoxes.append(box);
        // clicked follows user clicks and not setChecked, so loading a line or flipping the
        // selection does not run the check for the last interval.
        connect(box, &QCheckBox::clicked, this, [this, box] { actCbIntervalChecked(box); });
    }
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(10);
    column->addLayout(top);
    column->addWidget(m_lblIntervalDisplaySelection);
    column->addLayout(boxes);
    column->addStretch(1);
    connect(m_cbShowAllInterval, &QCheckBox::clicked, this, &ChangeTrendTypeDlg::actShowAllIntervalChecked);
    connect(m_btnFlippingSelection, &QPushButton::clicked, this, &ChangeTrendTypeDlg::actBtnFlippingSelectionClicked);
}

// Backgrounds come first, then captions, check boxes and text fields. The boxes and fields are
// found by type, so one added to a page is coloured without being listed here; a new label on the
// first two pages has to be added to the list below.
void ChangeTrendTypeDlg::applyTheme()
{
    setBackgroundColour(this, ColorDataBases::colorTheme());
    // The tab pages on the window's colour too (the tab frame draws none).
    setBackgroundColour(m_standardSettingTabViewItem, ColorDataBases::colorTheme());
    setBackgroundColour(m_displaySettingTabViewItem, ColorDataBases::colorTheme());
    for (AdvancedItem &item : m_advanced)
        setBackgroundColour(item.page, ColorDataBases::colorTheme());
    for (QWidget *w : std::initializer_list<QWidget *>{m_lblTrendColor, m_lblTrendLineWidth, m_lblTrendLineType,
                                                       m_lblIntervalDisplaySelection, m_cbShowAllInterval})
        paintCaption(w);
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        paintCaption(box);
        setIndicatorColours(box);
    }
    for (AdvancedItem &item : m_advanced)
        for (QLabel *label : std::as_const(item.labels))
            paintCaption(label);
    for (QLineEdit *field : findChildren<QLineEdit *>())
        setTextFieldColours(field);
}

// Set by actCbIntervalChecked while its warning box is up, so the open box can be reached from
// outside.
AlertDlgCtrl *ChangeTrendTypeDlg::alertDlg() const
{
    return m_alertDlg.data();
}

// Lists the tabs present now, from left to right, by the same names contentHeightOf uses. The
// result changes with the line loaded.
QStringList ChangeTrendTypeDlg::tabIdentifiers() const
{
    QStringList out;
    for (int i = 0; i < m_tabTrendlineSetting->count(); ++i)
        out.append(m_tabTrendlineSetting->widget(i)->objectName());
    return out;
}

// ---- Loading ---------------------------------------------------------------------

void ChangeTrendTypeDlg::setupWithTrendLine(const std::shared_ptr<TrendLine> &line)
{
    // The controls edit a copy, so Cancel has nothing to undo: the caller's line is not touched
    // until Apply hands the copy to the delegate. A null line starts from the defaults.
    m_trendLine = line ? line->copyValues() : newDefaultLine();
    TrendLine &t = *m_trendLine;
    // The well reports the colour it keeps (at least 0.3 opaque) back into
    // the working copy.
    m_colorSelected->setColor(t.mColor.value_or(QColor(Qt::black)));
    // The field shows whole numbers while the line keeps its exact width: 2.6 is shown as 3 and
    // stays 2.6 until the width is edited.
    m_tfTrendLineWidth->setText(platform::format(QStringLiteral("%.0f"), t.fLineWidth));
    m_spTrendLineWidth->setValue(t.fLineWidth);
    // A style outside 0 to 2 has no item in the popup; it stays in the working copy unless the
    // user picks another.
    if (t.lineStyle >= 0 && t.lineStyle <= 2)
        m_cbTrendLineType->setCurrentIndex(t.lineStyle);

    // Tabs are taken out and put back below, and each change of the current tab would resize the
    // window. The signals stay blocked to the end of the function, and one direct call to
    // tabSelected sets the final height.
    QSignalBlocker tabs(m_tabTrendlineSetting);
    // A tick line has no display tab. When the next line brings the tab back, the advanced pages
    // are already out from the tick load, so adding at the end puts it second, right after the
    // standard tab.
    const int display = m_tabTrendlineSetting->indexOf(m_displaySettingTabViewItem);
    if (t.isTick && display >= 0)
        m_tabTrendlineSetting->removeTab(display);
    else if (!t.isTick && display < 0)
        m_tabTrendlineSetting->addTab(m_displaySettingTabViewItem, text("TLS_DISPLAY_SETTING"));

    QString title = text("CTT_Trend_Line_Window_Title");
    // Adds the name of the line's kind in brackets after the window title; a type not in kKinds
    // keeps the plain title.
    for (const KindOfType &k : kKinds)
        if (k.type == t.type)
            title = platform::format(QStringLiteral("%@%@"), title,
                                     platform::format(QStringLiteral(" [%@]"), text(k.title)));
    setWindowTitle(title);

    m_cbShowAllInterval->setChecked(t.showAllInterval);
    // Each box shows its own flag even when all intervals are on; the boxes are then only
    // disabled, so the separate choice is still there when that option is switched off.
    for (int i = 0; i < m_intervalBoxes.size(); ++i)
        m_intervalBoxes[i]->setChecked(*intervalFlag(t, i));
    setIntervalBoxesEnabled(!t.showAllInterval);

    // Read before the advanced page is removed, because removing the current tab moves the
    // selection. With the advanced tab open at index 2, a line of another kind puts its own page
    // at 2 and min(2, 3 - 1) keeps that tab in front.
    const int remembered = m_tabTrendlineSetting->currentIndex();
    for (AdvancedItem &item : m_advanced) {
        const int at = m_tabTrendlineSetting->indexOf(item.page);
        if (at >= 0)
            m_tabTrendlineSetting->removeTab(at);
    }
    if (t.isTick) {
        m_tabTrendlineSetting->setCurrentIndex(0);
    } else {
        if (const std::optional<Kind> kind = kindOfType(t.type)) {
            m_tabTrendlineSetting->addTab(m_advanced[int(*kind)].page, text("TLS_ADVANCE_SETTING"));
            loadAdvanced(*kind);
        }
        // A type without a kind added nothing above, which leaves two tabs; the horizontal page
        // then takes the third place.
        if (m_tabTrendlineSetting->count() <= 2)
            m_tabTrendlineSetting->addTab(m_advanced[int(Kind::Horizontal)].page, text("TLS_ADVANCE_SETTING"));
        m_tabTrendlineSetting->setCurrentIndex(std::min(remembered, m_tabTrendlineSetting->count() - 1));
    }
    tabSelected(m_tabTrendlineSetting->currentIndex());
}

void ChangeTrendTypeDlg::tabSelected(int index)
{
    QWidget *shown = m_tabTrendlineSetting->widget(index);
    const int height = shown ? contentHeightOf(shown->objectName()) : -1;
    // Covers index -1, where there is no page, and pages without an entry in kTabItems.
    if (height < 0)
        return;
    // The items not shown ask for no height, so the window can take the
    // shown item's.
    for (int i = 0; i < m_tabTrendlineSetting->count(); ++i) {
        QWidget *page = m_tabTrendlineSetting->widget(i);
        page->setSizePolicy(QSizePolicy::Preferred, page == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    // Laying out now makes the new size policies count at once. Otherwise the minimum size of a
    // taller page shown before could still hold and keep resize from reaching a smaller height,
    // such as 204 after 470.
    if (QLayout *top = layout())
        top->activate();
    resize(width(), height);
    update();
}

// ---- Width, colour, line type -------------------------------------------------------

void ChangeTrendTypeDlg::colorChanged(CustomColorWell *well)
{
    // Also reached through setColor in setupWithTrendLine, which is why m_trendLine must be
    // assigned before the well is loaded. The test for null covers a change made before a line is
    // loaded.
    if (well == m_colorSelected && m_trendLine)
        m_trendLine->mColor = well->color();
}

// Writes the field as well as the line before the range check, since that check looks at both and
// an old text in the field would count too.
void ChangeTrendTypeDlg::actStepperLineWidthClicked()
{
    if (!m_trendLine)
        return;
    m_trendLine->fLineWidth = m_spTrendLineWidth->value();
    m_tfTrendLineWidth->setText(platform::format(QStringLiteral("%.0f"), m_trendLine->fLineWidth));
    updateTrendLinePropertiesWhenLineWidthChanged();
}

// May leave the range for a moment: 10 becomes 11 and is set back to 10 in the same call, so the
// step has no effect at the top.
void ChangeTrendTypeDlg::incrementTrendLineWidth()
{
    if (!m_trendLine)
        return;
    m_trendLine->fLineWidth += 1;
    m_tfTrendLineWidth->setText(platform::format(QStringLiteral("%.0f"), m_trendLine->fLineWidth));
    updateTrendLinePropertiesWhenLineWidthChanged();
}

// The counterpart at the lower end: 1 becomes 0 and is set back to 1.
void ChangeTrendTypeDlg::decrementTrendLineWidth()
{
    if (!m_trendLine)
        return;
    m_trendLine->fLineWidth -= 1;
    m_tfTrendLineWidth->setText(platform::format(QStringLiteral("%.0f"), m_trendLine->fLineWidth));
    updateTrendLinePropertiesWhenLineWidthChanged();
}

void ChangeTrendTypeDlg::updateTrendLinePropertiesWhenLineWidthChanged()
{
    ensureLineWidthInRange();
}

// Tests the line and the field, because either alone can be out of range, and writes both when one
// is. The stepper is set last, so its next step starts from the corrected value. m_trendLine must
// not be null; the callers here check it first.
void ChangeTrendTypeDlg::ensureLineWidthInRange()
{
    TrendLine &t = *m_trendLine;
    if (t.fLineWidth > 10 || m_tfTrendLineWidth->text().toDouble() > 10) {
        t.fLineWidth = 10.0;
        m_tfTrendLineWidth->setText(QStringLiteral("10"));
    }
    if (t.fLineWidth < 1 || m_tfTrendLineWidth->text().toDouble() < 1) {
        t.fLineWidth = 1.0;
        m_tfTrendLineWidth->setText(QStringLiteral("1"));
    }
    m_spTrendLineWidth->setValue(t.fLineWidth);
}

bool ChangeTrendTypeDlg::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    if (!event || !m_trendLine)
        return false;
    const int dy = event->angleDelta().y();
    // A negative vertical delta raises the width and a positive one lowers it. The result is true
    // even for a purely horizontal scroll, which changes nothing.
    if (sender == m_tfTrendLineWidth) {
        if (dy < 0)
            incrementTrendLineWidth();
        else if (dy > 0)
            decrementTrendLineWidth();
        return true;
    }
    // A field other than the width field is looked up among the rate fields of the advanced pages.
    // The direction is the same as for the width: a negative delta steps the rate by 1, a positive
    // one by -1. A sender found in neither place gives false.
    if (const PointControls *point = pointOfField(sender)) {
        if (dy != 0)
            stepRate(*point, dy < 0 ? 1 : -1);
        return true;
    }
    return false;
}

// One handler serves three popups, told apart by the sender: the line itself and the start and end
// extensions on the straight line's page. An index outside 0 to 2, such as -1 for no selection, is
// not stored.
void ChangeTrendTypeDlg::actComboboxLineTypeChanged(QComboBox *sender)
{
    if (!sender || !m_trendLine)
        return;
    sender->setFocus(Qt::OtherFocusReason);
    const int index = sender->currentIndex();
    if (index < 0 || index > 2)
        return;
    const AdvancedItem &straight = m_advanced[int(Kind::Straight)];
    if (sender == m_cbTrendLineType)
        m_trendLine->lineStyle = index;
    else if (sender == straight.extendStyle[0])
        m_trendLine->startExtendLineStyle = index;
    else if (sender == straight.extendStyle[1])
        m_trendLine->endExtendLineStyle = index;
}

// ---- Display tab ------------------------------------------------------------------

void ChangeTrendTypeDlg::getCheckboxesState()
{
    // Despite its name this writes: the state of the boxes goes into the working copy. It must run
    // after a change by code as well, because setChecked does not send clicked.
    if (!m_trendLine)
        return;
    m_trendLine->showAllInterval = m_cbShowAllInterval->isChecked();
    for (int i = 0; i < m_intervalBoxes.size(); ++i)
        *intervalFlag(*m_trendLine, i) = m_intervalBoxes[i]->isChecked();
}

bool ChangeTrendTypeDlg::checkAllCheckboxesUnchecked() const
{
    return std::none_of(m_intervalBoxes.begin(), m_intervalBoxes.end(), [](QCheckBox *b) { return b->isChecked(); });
}

void ChangeTrendTypeDlg::setIntervalBoxesEnabled(bool enabled)
{
    // Disabled boxes keep their states; their titles grey.
    for (QCheckBox *box : std::as_const(m_intervalBoxes))
        box->setEnabled(enabled);
}

void ChangeTrendTypeDlg::actShowAllIntervalChecked()
{
    // The flags are stored before the boxes are enabled or disabled; enabling does not change a
    // check mark, so both modes keep the same separate choice.
    getCheckboxesState();
    setIntervalBoxesEnabled(!m_cbShowAllInterval->isChecked());
}

void ChangeTrendTypeDlg::actCbIntervalChecked(QCheckBox *box)
{
    // clicked arrives after the box has toggled, so finding none checked means this box was the
    // last one. If only the day box is on and is clicked, it is switched on again before the
    // warning appears.
    if (box && checkAllCheckboxesUnchecked()) {
        // The last interval stays: the line would show nowhere.
        box->setChecked(true);
        auto *alert =
            new AlertDlgCtrl(text("TLS_WARNING_ALL_UNCHECK_CAPTION"), text("TLS_WARNING_ALL_UNCHECK_MESSAGE"));
        m_alertDlg = alert;
        alert->showAlertWindow(this);
        delete m_alertDlg.data();
    }
    // Runs after the box may have been restored, so the working copy does not receive a state with
    // no interval.
    getCheckboxesState();
}

void ChangeTrendTypeDlg::actBtnFlippingSelectionClicked()
{
    // With all intervals shown, the boxes are disabled and their choice must not change behind
    // that.
    if (m_cbShowAllInterval->isChecked())
        return;
    // Flipping a full set would leave no interval at all, the state actCbIntervalChecked prevents.
    // Any other set is fine: with two boxes on, the other eleven are on afterwards.
    if (std::all_of(m_intervalBoxes.begin(), m_intervalBoxes.end(), [](QCheckBox *b) { return b->isChecked(); }))
        return;
    for (QCheckBox *box : std::as_const(m_intervalBoxes))
        box->setChecked(!box->isChecked());
    getCheckboxesState();
}

// ---- Done, Apply, Cancel, closing ------------------------------------------------------

void ChangeTrendTypeDlg::actBtnApplyClicked()
{
    if (!m_delegate || !m_trendLine)
        return;
    // Runs before the delegate is told, so what it writes to the line is part of what the delegate
    // gets. The window stays open and goes on with the same working copy.
    updateLocalTrendLine();
    m_delegate->trendLinePropertiesDidChanged(m_trendLine);
}

// Applies before closing, because windowWillClose resets the horizontal page's controls. The
// window closes even when there was no delegate or line to apply to.
void ChangeTrendTypeDlg::actBtnDoneClicked()
{
    actBtnApplyClicked();
    closePath();
}

void ChangeTrendTypeDlg::actBtnCancelClicked()
{
    closePath();
}

// Leaves the closing to the owner, so its tool state ends together with the window. With
// m_tlDelegate set, that delegate decides; otherwise the palette is asked, and the window closes
// itself only if the palette does not take the request.
void ChangeTrendTypeDlg::closePath()
{
    if (m_tlDelegate) {
        m_tlDelegate->closeChangeTrendTypeDlg();
        return;
    }
    // The shared window: the palette ends its change-properties tool, which
    // closes the window.
    if (!TrendLinePalette::propertiesWindowShouldClose(this))
        closeWindow();
}

// The close used by owners. The flag tells closeEvent that the owner already knows, so the close
// path is not started a second time. A hidden window returns at once, which ends the round when an
// owner calls this from the path started in hideEvent.
void ChangeTrendTypeDlg::closeWindow()
{
    if (!isVisible())
        return;
    m_closedByOwner = true;
    close();
    m_closedByOwner = false;
}

void ChangeTrendTypeDlg::closeEvent(QCloseEvent *event)
{
    // The controls are reset on both ways of closing, by the owner and by the close box.
    windowWillClose();
    // The close box: once the window is hidden its owner takes the close
    // path (its tool goes back to the one used before).
    if (!m_closedByOwner && isVisible())
        m_closePathAfterHide = true;
    QWidget::closeEvent(event);
}

void ChangeTrendTypeDlg::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The flag is cleared before the path runs, so a further hide event during it does not start
    // it again. A window hidden without a close event leaves the flag false and the owner is not
    // called.
    if (std::exchange(m_closePathAfterHide, false))
        closePath();
}

// Returns the shared controls to their starting state, so the next showing begins on the standard
// tab. If another tab was open, changing the index also runs tabSelected and sets the height back
// to 204.
void ChangeTrendTypeDlg::windowWillClose()
{
    m_tabTrendlineSetting->setCurrentIndex(0);
    AdvancedItem &horizontal = m_advanced[int(Kind::Horizontal)];
    horizontal.axis->selectCellWithTag(3);
    setRate(0, horizontal.points[0].rate, horizontal.points[0].stepper);
}

void ChangeTrendTypeDlg::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // pos() includes the window frame, so the owner can pass the stored point to move() and get
    // the same place. Without m_tlDelegate, as for a window closed through the palette, no
    // position is reported.
    if (m_tlDelegate)
        m_tlDelegate->setChangeTrendTypeDlgLastPosition(pos());
}
