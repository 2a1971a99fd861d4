// The advanced tab of the trend-line properties window: one item a kind of
// line with the rates and times of its anchor points, where its label sits,
// the straight line's extensions and the Fibonacci levels.
//
// Rates live in three value slots (StepperValue: a number and its text
// each) shared by the kinds: a field shows its slot's text, a stepper holds
// its slot's number, and the code writes only the slots. A slot set from a
// text takes the text's value as a single-precision number; a step (stepper,
// arrow keys, wheel) moves the number by one unit of the pair's last
// decimal, within 0 and the largest rate, and writes the text again.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include "chart/alerts/ChartDataWindows.h"
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chart/tools/ChangeTrendTypeDlg_p.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/drawn/TrendLine.h"
#include "chartmodel/series/ChartViewData.h"
#include "core/ServerTime.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "platform/Format.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperController.h"
#include "ui/widgets/StepperValue.h"

using namespace changetrendtype;
using Kind = ChangeTrendTypeDlg::Kind;

namespace {

// Both tables are read by the level index (0 to 9) and must keep the same order: index 4 is the
// box captioned "61.8" whose object name ends in "61_8". The same index picks the line's own flag
// through levelFlag, so moving an entry here would pair a caption with another level's flag.
const char *const kLevelTexts[] = {"0.0", "23.6", "38.2", "50.0", "61.8", "78.6", "100.0", "161.8", "261.8", "423.6"};
const char *const kLevelNames[] = {"0_0", "23_6", "38_2", "50_0", "61_8", "78_6", "100_0", "161_8", "261_8", "423_6"};

// A kind's level boxes (level index) and the state the default box gives them.
struct Level
{
    int index;
    bool byDefault;
};
// The order of a list is the order of the boxes on the page, and actCbFiboLevelDefaultChecked
// pairs boxes and defaults by position, not by index. The fan starts at index 1, so its first box
// is "23.6" and there is no "0.0" box.
const QList<Level> kFanLevels = {{1, false}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}};
const QList<Level> kRetraceLevels = {{0, true},  {1, false}, {2, true}, {3, true}, {4, true},
                                     {5, false}, {6, true},  {7, true}, {8, true}, {9, true}};
const QList<Level> kExpanLevels = {{4, true}, {6, true}, {7, true}};

const QList<Level> &levelsOf(Kind kind)
{
    // The empty list is static because the function returns a reference, which must outlive the
    // call. The kinds without levels get it, so loops over their levels do nothing.
    static const QList<Level> none;
    switch (kind) {
    case Kind::FiboFan:
        return kFanLevels;
    case Kind::FiboRetrace:
        return kRetraceLevels;
    case Kind::FiboExpan:
        return kExpanLevels;
    default:
        return none;
    }
}

// Any slot other than 2 or 3 falls to the first one, slot 0 included. A point without a rate has
// slot 0, so callers must rule it out before they ask for a field; otherwise they would read or
// overwrite the first rate.
StepperValue::Field numberOfSlot(int slot)
{
    return slot == 3 ? StepperValue::Field::rateFloatValue3
        : slot == 2  ? StepperValue::Field::rateFloatValue2
                     : StepperValue::Field::rateFloatValue1;
}

StepperValue::Field textOfSlot(int slot)
{
    return slot == 3 ? StepperValue::Field::rateStrValue3
        : slot == 2  ? StepperValue::Field::rateStrValue2
                     : StepperValue::Field::rateStrValue1;
}

// The text's value as the slots keep it: single precision, widened.
double slotNumber(const QString &text)
{
    // Text that is no number, an empty one included, gives 0. Single precision shows after
    // widening: "1.2345" becomes about 1.23450005, so slot numbers should not be compared with
    // exact decimals.
    return double(text.toFloat());
}

// Builds one row of radio cells. The tag, not the column, is what selectCellWithTag and
// selectedTag work with and what ends up in the line, so the cells may be reordered but their tags
// must stay. A null key makes a cell without a title.
RadioMatrix *radioRow(const char *name, std::initializer_list<std::pair<int, const char *>> cells, QWidget *parent)
{
    auto *radio = new RadioMatrix(1, int(cells.size()), parent);
    radio->setObjectName(QString::fromLatin1(name));
    int column = 0;
    for (const auto &[tag, key] : cells)
        radio->setCell(0, column++, tag, key ? text(key) : QString());
    radio->setTextColor(ColorDataBases::colorString());
    return radio;
}

} // namespace

// ---- Building ----------------------------------------------------------------------

namespace {

// A page's grid of points, in a column that takes the rows under it.
QGridLayout *newPointGrid(QWidget *page)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    // Constructing the column with the page installs it as the page's layout. addLabelRow and
    // finishPage fetch it from there again and expect a QVBoxLayout, so this must run before
    // either of them.
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 8);
    column->setSpacing(10);
    column->addLayout(grid);
    return grid;
}

void finishPage(QWidget *page)
{
    // Called last for a page: the stretch takes the spare height and keeps the rows together at
    // the top. A row added later would land below it.
    if (auto *column = qobject_cast<QVBoxLayout *>(page->layout()))
        column->addStretch(1);
}

} // namespace

// The widgets go in from left to right, and those that are labels are also collected in
// item.labels. The page's column must already exist, because the cast below is used without a
// check for null.
void ChangeTrendTypeDlg::addLabelRow(AdvancedItem &item, std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    for (QWidget *w : widgets) {
        row->addWidget(w);
        if (auto *label = qobject_cast<QLabel *>(w))
            item.labels.append(label);
    }
    row->addStretch(1);
    qobject_cast<QVBoxLayout *>(item.page->layout())->addLayout(row);
}

// The stepper controller, the value slots and the rate validator must exist before this runs,
// since the page builders bind to the first and setRate uses the other two. The identifiers stand
// in the order of Kind: k = 3 is FiboFan and takes "advanceSetting4FiboFan".
void ChangeTrendTypeDlg::buildAdvanceSetting()
{
    const char *identifiers[] = {"advanceSetting4Horizontal", "advanceSetting4Vertical",    "advanceSetting4Straight",
                                 "advanceSetting4FiboFan",    "advanceSetting4FiboRetrace", "advanceSetting4FiboExpan"};
    for (int k = 0; k < kKindCount; ++k) {
        AdvancedItem &item = m_advanced[k];
        item.kind = Kind(k);
        item.page = new QWidget;
        item.page->setObjectName(QString::fromLatin1(identifiers[k]));
    }
    buildHorizontalAndVerticalPages();
    buildStraightPage();
    buildFiboPages();
    // This runs after the pages are built, because setRate finds a point by searching m_advanced.
    // The axis is null on the Fibonacci pages and the level display is null on the others, hence
    // the check. The position radios are connected in addFiboLevels; adding them here would handle
    // each click twice.
    for (AdvancedItem &item : m_advanced) {
        for (RadioMatrix *radio : {item.axis, item.levelDisplay}) {
            if (radio)
                connect(radio, &RadioMatrix::activated, this, [this, radio] { doSelectionHorPriceAxis(radio); });
        }
        // Before any line: 0 digits, so the slots show "0".
        for (PointControls &point : item.points)
            if (point.rate)
                setRate(0, point.rate, point.stepper);
    }
}

// One row of a point: caption, time (date, hour, minute), rate.
void ChangeTrendTypeDlg::addPointRow(AdvancedItem &item, QGridLayout *grid, int row, const char *captionKey,
                                     const QString &prefix, const char *pickerName, int slot, bool withTime)
{
    // The struct is filled as a local and copied into the item at the end, so handlers must not
    // capture its address. They capture the slot number or the field instead and look the point up
    // when they run.
    PointControls point;
    point.slot = slot;
    if (captionKey) {
        point.caption = caption(captionKey, qPrintable(QStringLiteral("lbl%1Point").arg(prefix)), item.page);
        grid->addWidget(point.caption, row, 0);
        item.labels.append(point.caption);
    }
    if (withTime)
        addPointTime(item, point, grid, row, prefix, pickerName);
    if (slot > 0)
        addPointRate(item, point, grid, row, prefix);
    // Appended once the controls are set, because the list takes a copy and a pointer filled in
    // later would be missing from it. Until then pointOfField cannot find the point.
    item.points.append(point);
}

void ChangeTrendTypeDlg::addPointTime(AdvancedItem &item, PointControls &point, QGridLayout *grid, int row,
                                      const QString &prefix, const char *pickerName)
{
    QWidget *page = item.page;
    point.lblTime = caption("TLS_TIME_LABEL", qPrintable(QStringLiteral("lbl%1Time").arg(prefix)), page);
    point.picker = new PopupDatePicker(page);
    // The name is turned into a string here and not kept as a pointer: buildFiboPages passes
    // qPrintable of a temporary, which is gone once addPointRow returns.
    point.picker->setObjectName(QString::fromLatin1(pickerName));
    point.picker->setFixedWidth(116);
    point.hour = new CustomFocusTextField(page);
    point.hour->setObjectName(QStringLiteral("tf%1Hour").arg(prefix));
    (new ValidatePositiveIntergerFrom0To23(point.hour))->attachTo(point.hour);
    point.lblHour = caption("ORD_Specify_hour", qPrintable(QStringLiteral("lbl%1Hour").arg(prefix)), page);
    point.minute = new CustomFocusTextField(page);
    point.minute->setObjectName(QStringLiteral("tf%1Minute").arg(prefix));
    (new ValidatePositiveIntergerFrom0To59(point.minute))->attachTo(point.minute);
    point.lblMinute = caption("ORD_Specify_minute", qPrintable(QStringLiteral("lbl%1Minute").arg(prefix)), page);
    for (QLineEdit *field : {static_cast<QLineEdit *>(point.hour), static_cast<QLineEdit *>(point.minute)}) {
        field->setFixedWidth(32);
        field->setAlignment(Qt::AlignRight);
    }
    // The columns are fixed across the pages: 0 for the point's caption, 1 to 6 for the time, 7
    // and 8 for the rate, and 9 is the stretch the pages set. A point without a time or a rate
    // leaves its columns empty.
    grid->addWidget(point.lblTime, row, 1);
    grid->addWidget(point.picker, row, 2);
    grid->addWidget(point.hour, row, 3);
    grid->addWidget(point.lblHour, row, 4);
    grid->addWidget(point.minute, row, 5);
    grid->addWidget(point.lblMinute, row, 6);
    item.labels += {point.lblTime, point.lblHour, point.lblMinute};
    buildTimePicker(point);
}

void ChangeTrendTypeDlg::addPointRate(AdvancedItem &item, PointControls &point, QGridLayout *grid, int row,
                                      const QString &prefix)
{
    QWidget *page = item.page;
    const int slot = point.slot;
    point.lblRate = caption("ORD_Rate", qPrintable(QStringLiteral("lbl%1Rate").arg(prefix)), page);
    point.rate = new TextFieldCatchScrollWheel(page);
    point.rate->setObjectName(QStringLiteral("tf%1Rate").arg(prefix));
    point.rate->setFixedWidth(104);
    point.rate->setAlignment(Qt::AlignRight);
    point.rate->setTextFieldDelegate(this);
    point.stepper = new ArrowStepper(page);
    point.stepper->setObjectName(QStringLiteral("stepper%1Rate").arg(prefix));
    // The lower limit is the same for each pair, so it is set once. The increment and the upper
    // limit depend on the pair's decimals and come from setRate.
    point.stepper->setMinValue(0);
    auto *rate = new QHBoxLayout;
    rate->setSpacing(2);
    rate->addWidget(point.rate);
    rate->addWidget(point.stepper);
    grid->addWidget(point.lblRate, row, 7);
    grid->addLayout(rate, row, 8);
    item.labels.append(point.lblRate);
    // The field shows the slot's text and the stepper holds its number. The slots are shared by
    // the kinds: slot 1 serves the horizontal line's rate and the start point of the straight line
    // and of each Fibonacci tool, so loading one line overwrites what the other pages' fields are
    // bound to.
    m_stepperController->bindText(point.rate, textOfSlot(slot));
    m_stepperController->bindNumber(point.stepper, numberOfSlot(slot));
    // After the binding: the stepper has written its slot's number.
    connect(point.stepper, &ArrowStepper::clicked, this, [this, slot] { clickStepperRate(slot); });
    TextFieldCatchScrollWheel *field = point.rate;
    // textEdited is sent for the user's typing but not for setText, so text that the code puts
    // into the field does not come back here as if it had been typed.
    connect(point.rate, &QLineEdit::textEdited, this, [this, field] {
        if (const PointControls *p = pointOfField(field))
            slotTextTyped(*p);
    });
    point.rate->setCommandHandler([this, field](TextFieldCatchScrollWheel::Command command) {
        const PointControls *p = pointOfField(field);
        if (p && command == TextFieldCatchScrollWheel::Command::MoveUp)
            stepRate(*p, 1);
        else if (p && command == TextFieldCatchScrollWheel::Command::MoveDown)
            stepRate(*p, -1);
        // The key goes on to the field.
        return false;
    });
}

// A horizontal line: its rate, and where its price label sits; a vertical
// line: its time, and where its time label sits.
void ChangeTrendTypeDlg::buildHorizontalAndVerticalPages()
{
    {
        AdvancedItem &item = m_advanced[int(Kind::Horizontal)];
        QGridLayout *grid = newPointGrid(item.page);
        // Slot 1 and no time: a horizontal line is set by one price, which updateLocalTrendLine
        // writes to both anchors.
        addPointRow(item, grid, 0, nullptr, QString(), nullptr, 1, false);
        item.points[0].rate->setObjectName(QStringLiteral("tfRate"));
        item.points[0].stepper->setObjectName(QStringLiteral("stepperRate"));
        grid->setColumnStretch(9, 1);
        addLabelRow(item, {caption("TLS_LABEL_DISPLAY_POSITION", "lblLabelDisplayPosition", item.page)});
        item.axis = radioRow("radioHorPriceAxis",
                             {{0, "TLS_HOR_LEFT"}, {1, "TLS_HOR_MIDDLE"}, {2, "TLS_HOR_RIGHT"}, {3, "TLS_HOR_NONE"}},
                             item.page);
        addLabelRow(item, {caption("TLS_HOR_PRICE_AXIS", "lblHorPriceAxis", item.page), item.axis});
        finishPage(item.page);
    }
    {
        AdvancedItem &item = m_advanced[int(Kind::Vertical)];
        QGridLayout *grid = newPointGrid(item.page);
        // Slot 0 marks a point without a rate, so no rate field or stepper is made and both
        // pointers stay null.
        addPointRow(item, grid, 0, nullptr, QString(), "timePicker", 0, true);
        grid->setColumnStretch(9, 1);
        addLabelRow(item, {caption("TLS_LABEL_DISPLAY_POSITION", "lblLabelDisplayPosition2", item.page)});
        item.axis =
            radioRow("radioVerTimeAxis",
                     {{0, "TLS_VER_UP"}, {1, "TLS_HOR_MIDDLE"}, {2, "TLS_VER_DOWN"}, {3, "TLS_HOR_NONE"}}, item.page);
        addLabelRow(item, {caption("TLS_VER_TIME_AXIS", "lblVerTimeAxis", item.page), item.axis});
        finishPage(item.page);
    }
}

// A straight line: two points, each with its extension.
void ChangeTrendTypeDlg::buildStraightPage()
{
    AdvancedItem &item = m_advanced[int(Kind::Straight)];
    QGridLayout *grid = newPointGrid(item.page);
    const char *ends[] = {"Start", "End"};
    for (int e = 0; e < 2; ++e) {
        const QString prefix = QStringLiteral("Straight") + QLatin1String(ends[e]);
        // Each end takes two grid rows: the start has its point in row 0 and its extension in row
        // 1, the end has them in rows 2 and 3. The slot is e + 1, so the start uses slot 1 and the
        // end slot 2.
        addPointRow(item, grid, 2 * e, e == 0 ? "TLS_START_POINT" : "TLS_END_POINT", prefix,
                    e == 0 ? "straightStartTimePicker" : "straightEndTimePicker", e + 1, true);
        item.extend[e] = checkBox(text("TLS_EXTEND_LINE"), QStringLiteral("cb%1ExtendLine").arg(prefix), item.page);
        QLabel *style =
            caption("CTT_Trend_Line_Type", qPrintable(QStringLiteral("lbl%1ExtendLineType").arg(prefix)), item.page);
        item.labels.append(style);
        item.extendStyle[e] =
            lineTypePopup(e == 0 ? "cbStraightStartExtendLineType" : "cbStraightEndExtendLineType", item.page);
        // The choice shown until a line is loaded; it also stays when the first line loaded has a
        // style outside 0 to 2.
        item.extendStyle[e]->setCurrentIndex(1);
        auto *extension = new QHBoxLayout;
        extension->addWidget(item.extend[e]);
        extension->addSpacing(12);
        extension->addWidget(style);
        extension->addWidget(item.extendStyle[e]);
        extension->addStretch(1);
        grid->addLayout(extension, 2 * e + 1, 1, 1, 8);
        QComboBox *popup = item.extendStyle[e];
        // activated is sent when the user picks an entry, not for setCurrentIndex, so loading a
        // line does not run the handler.
        connect(popup, &QComboBox::activated, this, [this, popup] { actComboboxLineTypeChanged(popup); });
    }
    grid->setColumnStretch(9, 1);
    finishPage(item.page);
}

// The Fibonacci tools: points, levels, how the levels are labelled.
void ChangeTrendTypeDlg::buildFiboPages()
{
    const FiboLayout fibos[] = {{Kind::FiboFan, "FiboFan", false, "TLS_FIBO_LEVEL_DISPLAY_VALUE_FIBOFAN"},
                                {Kind::FiboRetrace, "FiboRetrace", true, "TLS_FIBO_LEVEL_DISPLAY_VALUE"},
                                {Kind::FiboExpan, "FiboExpan", true, "TLS_FIBO_LEVEL_DISPLAY_VALUE"}};
    for (const FiboLayout &f : fibos) {
        AdvancedItem &item = m_advanced[int(f.kind)];
        const QString prefix = QString::fromLatin1(f.prefix);
        // The pickers' object names start with a small letter, unlike the other controls:
        // "FiboFan" gives "fiboFanStartTimePicker".
        const QString pickerBase = prefix.left(1).toLower() + prefix.mid(1);
        QGridLayout *grid = newPointGrid(item.page);
        const bool expansion = f.kind == Kind::FiboExpan;
        // The expansion measures the move from pStart to pEnd, its vertex,
        // and lays its levels off from pExpan, its end.
        const struct
        {
            const char *name;
            const char *caption;
        } points[] = {{"Start", "TLS_START_POINT"},
                      {"End", expansion ? "TLS_VERTEX_POINT" : "TLS_END_POINT"},
                      {"Vertex", "TLS_END_POINT"}};
        // The third entry is used for the expansion alone. Its object names and its caption
        // differ: the point named "Vertex" is captioned as the end and belongs to pExpan, while
        // the one named "End" is captioned as the vertex and belongs to pEnd. The slots follow the
        // position, 1 to 3.
        const int pointCount = expansion ? 3 : 2;
        for (int p = 0; p < pointCount; ++p)
            addPointRow(item, grid, p, points[p].caption, prefix + QLatin1String(points[p].name),
                        qPrintable(pickerBase + QLatin1String(points[p].name) + QStringLiteral("TimePicker")), p + 1,
                        true);
        grid->setColumnStretch(9, 1);
        addFiboLevels(item, f);
        finishPage(item.page);
    }
}

void ChangeTrendTypeDlg::addFiboLevels(AdvancedItem &item, const FiboLayout &f)
{
    QWidget *page = item.page;
    const QString prefix = QString::fromLatin1(f.prefix);
    auto *column = qobject_cast<QVBoxLayout *>(page->layout());
    item.levelDefault = checkBox(text("TLS_FIBO_LEVEL_DEFAULT"), QStringLiteral("cb%1LevelDefault").arg(prefix), page);
    addLabelRow(item,
                {caption("TLS_FIBO_LEVEL_LABEL", qPrintable(QStringLiteral("lbl%1Level").arg(prefix)), page),
                 item.levelDefault});
    auto *levels = new QGridLayout;
    levels->setContentsMargins(16, 0, 0, 0);
    levels->setHorizontalSpacing(16);
    int at = 0;
    for (const Level &level : levelsOf(f.kind)) {
        QCheckBox *box =
            checkBox(QString::fromLatin1(kLevelTexts[level.index]),
                     QStringLiteral("cb%1Level%2").arg(prefix, QLatin1String(kLevelNames[level.index])), page);
        // Five boxes to a row: the eighth box has at = 7 and goes to row 1, column 2. The fan's
        // sixth box starts the second row.
        levels->addWidget(box, at / 5, at % 5);
        ++at;
        // Appended in the order of the kind's table, which the default pattern relies on when it
        // pairs the two by position.
        item.levels.append({level.index, box});
        // clicked is not sent for setChecked, so loading a line or applying the default pattern
        // does not trigger a write into the working copy for each box.
        connect(box, &QCheckBox::clicked, this, &ChangeTrendTypeDlg::actCbFiboLevelChecked);
    }
    levels->setColumnStretch(5, 1);
    column->addLayout(levels);
    item.levelDisplay =
        radioRow(qPrintable(QStringLiteral("radio%1LevelDisplay").arg(prefix)),
                 {{0, "TLS_FIBO_LEVEL_DISPLAY_VALUE_YES"}, {1, "TLS_FIBO_LEVEL_DISPLAY_VALUE_NO"}}, page);
    addLabelRow(
        item,
        {caption(f.displayKey, qPrintable(QStringLiteral("lbl%1LevelDisplay").arg(prefix)), page), item.levelDisplay});
    // The fan has no position row, so its levelPosition stays null. Code that handles the
    // Fibonacci pages together must check it first.
    if (f.withPosition) {
        // The position cells carry their captions as their titles.
        item.levelPosition = radioRow(
            qPrintable(QStringLiteral("radio%1LevelDisplayPosition").arg(prefix)),
            {{0, "TLS_HOR_LEFT"}, {1, "TLS_HOR_RIGHT"}, {2, "TLS_FIBO_LEVEL_DISPLAY_POSITION_OPPOSITE"}}, page);
        QLabel *position = caption("TLS_FIBO_LEVEL_DISPLAY_POSITION",
                                   qPrintable(QStringLiteral("lbl%1LevelDisplayPosition").arg(prefix)), page);
        // Kept apart from item.labels, where addLabelRow puts it too, because this caption is
        // enabled and disabled together with the position radio.
        item.positionLabels.append(position);
        addLabelRow(item, {position, item.levelPosition});
        RadioMatrix *positionRadio = item.levelPosition;
        connect(positionRadio, &RadioMatrix::activated, this,
                [this, positionRadio] { doSelectionHorPriceAxis(positionRadio); });
    }
    QCheckBox *levelDefault = item.levelDefault;
    connect(levelDefault, &QCheckBox::clicked, this,
            [this, levelDefault] { actCbFiboLevelDefaultChecked(levelDefault); });
}

void ChangeTrendTypeDlg::buildTimePicker(PointControls &point)
{
    // Today's date marked in the calendar (no range is imposed).
    if (const OptionalDate today = dateFromServerText(serverDateTimeText()))
        point.picker->setToday(*today);
}

// ---- Rates ---------------------------------------------------------------------------

const ChangeTrendTypeDlg::PointControls *ChangeTrendTypeDlg::pointOfField(const QObject *field) const
{
    // Without this check a null field would match a point that has no rate, such as the vertical
    // line's, whose rate and stepper are null as well.
    if (!field)
        return nullptr;
    for (const AdvancedItem &item : m_advanced)
        for (const PointControls &point : item.points)
            if (point.rate == field || point.stepper == field)
                return &point;
    return nullptr;
}

// Gives null when there is no working copy or when its type has no advanced item, as with the
// default line of type 0. Callers then leave the line and the fields alone.
ChangeTrendTypeDlg::AdvancedItem *ChangeTrendTypeDlg::itemOfWorkingCopy()
{
    const std::optional<Kind> kind = m_trendLine ? kindOfType(m_trendLine->type) : std::nullopt;
    return kind ? &m_advanced[int(*kind)] : nullptr;
}

void ChangeTrendTypeDlg::setRate(double rate, TextFieldCatchScrollWheel *field, ArrowStepper *stepper)
{
    // A field that belongs to no point, or a missing stepper, changes nothing, not even the
    // decimals and the format.
    const PointControls *point = pointOfField(field);
    if (!point || !stepper)
        return;
    // A line without a pair, or of a pair the service does not know: whole numbers.
    m_localDecimal = m_trendLine ? ChartDataWindows::decimalDigitOfCode(m_trendLine->currency) : 0;
    // The doubled percent sign leaves a format for later use. With 3 decimals it becomes "%.3f",
    // the unit is 0.001 and the largest rate is 10^7 - 0.001 = 9999999.999; with 0 decimals the
    // unit is 1 and the largest rate 9999999999.
    m_format = platform::format(QStringLiteral("%%.%df"), m_localDecimal);
    const double unit = std::pow(10.0, -m_localDecimal);
    m_rateMaximum = std::pow(10.0, 10 - m_localDecimal) - unit;
    stepper->setIncrement(unit);
    stepper->setMaxValue(m_rateMaximum);
    setValidationInputText();
    // The number is taken from the rounded text and not from the rate, so that field and slot
    // agree. With 3 decimals a rate of 110.1234 is shown as "110.123", and the slot holds that
    // value in single precision, about 110.123001.
    const QString shown = platform::format(QStringLiteral("%.*f"), m_localDecimal, rate);
    m_stepperValue->setTextOf(textOfSlot(point->slot), shown);
    m_stepperValue->setNumberOf(numberOfSlot(point->slot), slotNumber(shown));
}

void ChangeTrendTypeDlg::setValidationInputText()
{
    const int d = m_localDecimal;
    // Ten digits are shared between the two sides of the dot: with 3 decimals the pattern takes up
    // to seven before it, or a zero and seven more, and up to three after it. Empty text and a
    // number ending in the dot match too, so typing can pass through them.
    m_rateValueValidation->setNumberFormat(
        platform::format(QStringLiteral("(^0[0-9]{0,%d}|[0-9]{0,%d})(|(\\.{1}[0-9]{0,%d}))"), 10 - d, 10 - d, d));
    // The one validator is shared by the rate fields of the line's own page. Before a line is
    // loaded there is no such page, and no field gets it.
    if (AdvancedItem *item = itemOfWorkingCopy())
        for (const PointControls &point : std::as_const(item->points))
            if (point.rate)
                point.rate->setValidator(m_rateValueValidation);
}

bool ChangeTrendTypeDlg::isMaximumRate(double value) const
{
    // The exact comparison works for numbers that stepRate has brought to the limit, as it assigns
    // the limit itself. A typed limit may be rounded: 9999999.999 becomes 10000000 in single
    // precision and does not compare equal, but the std::min in stepRate brings it back to the
    // limit.
    return value == m_rateMaximum;
}

bool ChangeTrendTypeDlg::isMinimumRate(double value) const
{
    return value == 0;
}

void ChangeTrendTypeDlg::clickStepperRate(int slot)
{
    // The stepper has already moved the number, so only the text is renewed here. Calling stepRate
    // instead would move the rate a second time.
    const double number = m_stepperValue->numberOf(numberOfSlot(slot)).value_or(0);
    m_stepperValue->setTextOf(textOfSlot(slot), platform::format(m_format, number));
}

void ChangeTrendTypeDlg::stepRate(const PointControls &point, int direction)
{
    if (!point.stepper || point.slot <= 0)
        return;
    // An empty slot counts as 0. With 3 decimals, a step up from there gives 0.001 and the text
    // "0.001"; a step down returns early and leaves number and text as they are. A number less
    // than one unit above 0 goes down to exactly 0.
    double number = m_stepperValue->numberOf(numberOfSlot(point.slot)).value_or(0);
    if (direction > 0 && !isMaximumRate(number))
        number = std::min(number + point.stepper->increment(), m_rateMaximum);
    else if (direction < 0 && !isMinimumRate(number))
        number = std::max(number - point.stepper->increment(), 0.0);
    else
        return;
    m_stepperValue->setNumberOf(numberOfSlot(point.slot), number);
    m_stepperValue->setTextOf(textOfSlot(point.slot), platform::format(m_format, number));
}

void ChangeTrendTypeDlg::slotTextTyped(const PointControls &point)
{
    const QString typed = point.rate->text();
    // The text is kept as typed and not formatted, so the field does not change under the user's
    // hands: "110.1" stays so and does not turn into "110.100" until a step or a load writes it
    // again.
    m_stepperValue->setTextOf(textOfSlot(point.slot), typed);
    m_stepperValue->setNumberOf(numberOfSlot(point.slot), slotNumber(typed));
}

// ---- Times ----------------------------------------------------------------------------

// The times are those of the chart's time axis: the service's wall clock,
// whatever the machine's zone. The picker shows the local day of its value,
// so it gets that day at noon (a time every zone's clock has).
void ChangeTrendTypeDlg::setDate(double date, PointControls &point)
{
    if (!point.picker)
        return;
    // The anchor dates are stored less kChartPointEpochOffset. It is added here and taken off in
    // timeOf, and the two must stay in step or a line would move in time merely by being loaded
    // and applied.
    const ChartWallClock wall = chartWallClock(date + kChartPointEpochOffset);
    point.picker->setDateValue(QDateTime(wall.date(), QTime(12, 0)));
    point.hour->setText(QString::number(wall.hour));
    point.minute->setText(QString::number(wall.minute));
}

std::optional<double> ChangeTrendTypeDlg::timeOf(const PointControls &point) const
{
    if (!point.picker || !point.picker->dateValue() || !point.picker->dateValue()->isValid())
        return std::nullopt;
    // The local day is read because setDate stored local noon; reading it in another zone could
    // give the day before or after.
    const QDate day = point.picker->dateValue()->toLocalTime().date();
    // An emptied field counts as 0, as toInt gives 0 for text that is no number, so a cleared hour
    // means midnight and does not keep the old one.
    const int hour = point.hour->text().toInt();
    const int minute = point.minute->text().toInt();
    // An hour or minute the fields should not let through keeps the point's
    // time.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return chartTimeFromWallClock(day, hour, minute) - kChartPointEpochOffset;
}

// ---- Loading and writing back --------------------------------------------------------

void ChangeTrendTypeDlg::loadAdvanced(Kind kind)
{
    // A working copy must be set before this is called: it is dereferenced below without a check,
    // and setRate takes the decimals from its pair.
    AdvancedItem &item = m_advanced[int(kind)];
    TrendLine &t = *m_trendLine;
    switch (kind) {
    case Kind::Horizontal:
        item.axis->selectCellWithTag(t.horizontalPriceAxis);
        setRate(t.pStart.price, item.points[0].rate, item.points[0].stepper);
        return;
    case Kind::Vertical:
        item.axis->selectCellWithTag(t.verticalTimeAxis);
        // Either anchor would do for a line edited here, since updateLocalTrendLine gives both the
        // same date. The horizontal line reads its price from pStart in the same way.
        setDate(t.pEnd.date, item.points[0]);
        return;
    default:
        break;
    }
    // The order matches the order in which the page builders append the points, so index p means
    // the same anchor in both. The loop runs over the page's points, so pExpan is reached for the
    // expansion alone.
    const MyPointStruct *anchors[] = {&t.pStart, &t.pEnd, &t.pExpan};
    for (int p = 0; p < item.points.size(); ++p) {
        setRate(anchors[p]->price, item.points[p].rate, item.points[p].stepper);
        setDate(anchors[p]->date, item.points[p]);
    }
    if (kind == Kind::Straight) {
        item.extend[0]->setChecked(t.showStartExtendLine);
        item.extend[1]->setChecked(t.showEndExtendLine);
        // A style the popup has no entry for leaves the popup as it was.
        if (t.startExtendLineStyle >= 0 && t.startExtendLineStyle <= 2)
            item.extendStyle[0]->setCurrentIndex(t.startExtendLineStyle);
        if (t.endExtendLineStyle >= 0 && t.endExtendLineStyle <= 2)
            item.extendStyle[1]->setCurrentIndex(t.endExtendLineStyle);
        return;
    }
    // The stored flags are shown as they are, even with the default box on; the default pattern is
    // applied when the user clicks that box. Here it merely decides whether the level boxes can be
    // changed.
    item.levelDefault->setChecked(t.showFiboLevelDefault);
    for (const auto &[index, box] : std::as_const(item.levels))
        box->setChecked(*levelFlag(t, index));
    setFiboLevelCheckboxesEnabled(item, !t.showFiboLevelDefault);
    item.levelDisplay->selectCellWithTag(t.fiboLevelDisplay);
    if (item.levelPosition) {
        item.levelPosition->selectCellWithTag(t.fiboLevelDisplayPosition);
        // The position can be chosen while the display tag is 0, the cell with the "YES" caption.
        // doSelectionHorPriceAxis applies the same rule when the user changes the display.
        setLevelPositionEnabled(item, t.fiboLevelDisplay == 0);
    }
}

void ChangeTrendTypeDlg::updateLocalTrendLine()
{
    AdvancedItem *item = itemOfWorkingCopy();
    if (!item)
        return;
    TrendLine &t = *m_trendLine;
    // Prices come from the slots and not from the fields, so typed, stepped and loaded rates are
    // read in one way. An empty slot gives 0.
    const auto slot = [this](int n) { return m_stepperValue->numberOf(numberOfSlot(n)).value_or(0); };
    switch (item->kind) {
    case Kind::Horizontal:
        t.pStart.price = t.pEnd.price = slot(1);
        return;
    case Kind::Vertical:
        // Without a valid time both dates stay as loaded.
        if (const std::optional<double> time = timeOf(item->points[0]))
            t.pStart.date = t.pEnd.date = *time;
        return;
    default:
        break;
    }
    MyPointStruct *anchors[] = {&t.pStart, &t.pEnd, &t.pExpan};
    for (int p = 0; p < item->points.size(); ++p) {
        // Each date falls back to the anchor's own when the fields give none, while the price is
        // taken from the slot in any case.
        anchors[p]->date = timeOf(item->points[p]).value_or(anchors[p]->date);
        anchors[p]->price = slot(item->points[p].slot);
    }
    if (item->kind == Kind::Straight) {
        t.showStartExtendLine = item->extend[0]->isChecked();
        t.showEndExtendLine = item->extend[1]->isChecked();
    }
}

// ---- Radios and levels -----------------------------------------------------------------

void ChangeTrendTypeDlg::doSelectionHorPriceAxis(RadioMatrix *sender)
{
    // The null check is needed for the comparisons below: several items have null radios, and a
    // null sender would match them.
    if (!sender || !m_trendLine)
        return;
    const int tag = sender->selectedTag();
    for (AdvancedItem &item : m_advanced) {
        if (sender == item.axis) {
            if (item.kind == Kind::Horizontal)
                m_trendLine->horizontalPriceAxis = tag;
            else
                m_trendLine->verticalTimeAxis = tag;
        } else if (sender == item.levelDisplay) {
            m_trendLine->fiboLevelDisplay = tag;
            // The fan shares fiboLevelDisplay with the other tools but has no position radio to
            // enable.
            if (item.levelPosition)
                setLevelPositionEnabled(item, tag == 0);
        } else if (sender == item.levelPosition) {
            m_trendLine->fiboLevelDisplayPosition = tag;
        }
    }
}

void ChangeTrendTypeDlg::setLevelPositionEnabled(AdvancedItem &item, bool enabled)
{
    // The item must have a position radio; both callers check that first.
    item.levelPosition->setEnabled(enabled);
    for (QLabel *label : std::as_const(item.positionLabels))
        label->setEnabled(enabled);
}

void ChangeTrendTypeDlg::getFiboLevelCheckboxesState()
{
    AdvancedItem *item = itemOfWorkingCopy();
    if (!item || !item->levelDefault)
        return;
    // Despite its name this writes: the state of the boxes goes into the working copy. The pages
    // without levels have no default box and have returned above.
    m_trendLine->showFiboLevelDefault = item->levelDefault->isChecked();
    for (const auto &[index, box] : std::as_const(item->levels))
        *levelFlag(*m_trendLine, index) = box->isChecked();
}

void ChangeTrendTypeDlg::actCbFiboLevelChecked()
{
    getFiboLevelCheckboxesState();
}

void ChangeTrendTypeDlg::actCbFiboLevelDefaultChecked(QCheckBox *sender)
{
    for (AdvancedItem &item : m_advanced) {
        // The null test keeps a null sender from matching the horizontal, vertical and straight
        // items, whose levelDefault is null.
        if (item.levelDefault != sender || !sender)
            continue;
        // Either way the boxes take the kind's default pattern; off, they
        // can then be changed.
        const QList<Level> &defaults = levelsOf(item.kind);
        // Paired by position, so for the fan this ticks 38.2, 50.0 and 61.8 and clears 23.6, 78.6
        // and 100.0.
        for (int i = 0; i < item.levels.size() && i < defaults.size(); ++i)
            item.levels[i].second->setChecked(defaults[i].byDefault);
        // Needed because setChecked sends no clicked signal, so the new pattern would otherwise
        // not reach the working copy.
        getFiboLevelCheckboxesState();
        setFiboLevelCheckboxesEnabled(item, !sender->isChecked());
    }
}

void ChangeTrendTypeDlg::setFiboLevelCheckboxesEnabled(AdvancedItem &item, bool enabled)
{
    for (const auto &[index, box] : std::as_const(item.levels))
        box->setEnabled(enabled);
}
