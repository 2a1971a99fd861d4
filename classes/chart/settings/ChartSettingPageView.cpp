/*
 * Lays out a settings page as a titled box around a grid, and makes the controls that go into it.
 * Rows are appended from top to bottom through a running row counter, and a control's grid cell
 * then decides both the tab order and which field counts as first. The control functions work in
 * pairs, one showing a record value and one reading it back, and ChartSettingPage binds such pairs
 * to record fields. Captions and text fields are registered on the view as they are made.
 */
#include "chart/settings/ChartSettingPageView.h"

#include <QGridLayout>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include "chart/settings/ChartSettingPage.h"
#include "chartmodel/common/ChartUtils.h"
#include "core/LocalizedText.h"
#include "ui/formatters/ValidateBollinger.h"
#include "ui/formatters/ValidateEnvelop.h"
#include "ui/formatters/ValidateParabolic.h"
#include "ui/formatters/ValidatePositiveIntergerFrom1To400.h"
#include "ui/theme/BoxTitleColor.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/TextContrast.h"
#include "ui/theme/WidgetColors.h"

namespace {

constexpr int kNumberFieldWidth = 64;
constexpr int kColorWellWidth = 44;
constexpr int kColorWellHeight = 20;

// The colour from ColorDataBases wins; the dialog theme's colour is used only when there is none.
QColor labelColour()
{
    return ColorDataBases::colorString().value_or(DialogThemeColors::colorString());
}

QLabel *columnTitle(QWidget *parent, const char *key)
{
    auto *title = new QLabel(localizedString(QLatin1String(key)), parent);
    setTextColour(title, labelColour());
    return title;
}

} // namespace

ChartSettingPageView::ChartSettingPageView(const QString &objectName, const QString &boxName, const QString &titleKey,
                                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    m_box = new QGroupBox(this);
    m_box->setObjectName(boxName);
    setTitleColor(m_box, localizedString(titleKey), labelColour());
    auto *boxLayout = new QVBoxLayout(m_box);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(6);
    // The empty column after the colours takes all spare width, which keeps the table packed to
    // the left. centreTableInBox takes this stretch away again.
    m_grid->setColumnStretch(ColorColumn + 1, 1);
    boxLayout->addLayout(m_grid);
    boxLayout->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
}

QWidget *ChartSettingPageView::focusControl(int slot) const
{
    Q_UNUSED(slot);
    return m_focusControl;
}

// The titles use up a row of their own: the counter advances even when no title is asked for, so
// call this before adding the rows it heads.
void ChartSettingPageView::addColumnTitles(bool field, bool lineType, bool colour)
{
    if (field)
        m_grid->addWidget(columnTitle(m_box, "CSCD_ColumnValue"), m_rows, FieldColumn);
    if (lineType)
        m_grid->addWidget(columnTitle(m_box, "CSCD_ColumnLineType"), m_rows, LineTypeColumn);
    if (colour)
        m_grid->addWidget(columnTitle(m_box, "CSCD_ColumnColor"), m_rows, ColorColumn);
    ++m_rows;
}

void ChartSettingPageView::addRow(QWidget *caption, QWidget *field, QWidget *lineType, QWidget *colour)
{
    addCells({caption, field, lineType, colour});
}

// Fills the next grid row from left to right. A null entry leaves its column empty, and entries
// from kMaxColumns on are dropped, which keeps the positions computed by tablePosition distinct.
void ChartSettingPageView::addCells(const QList<QWidget *> &cells)
{
    for (int column = 0; column < cells.size() && column < kMaxColumns; ++column) {
        QWidget *widget = cells.at(column);
        if (!widget)
            continue;
        // Controls are made as children of the page, but the grid lays out the box's children.
        widget->setParent(m_box);
        m_grid->addWidget(widget, m_rows, column, Qt::AlignLeft | Qt::AlignVCenter);
    }
    ++m_rows;
}

// With the stretch column at 0 and an alignment set, the grid keeps its preferred width and sits
// in the middle instead of filling the box.
void ChartSettingPageView::centreTableInBox()
{
    m_grid->setColumnStretch(ColorColumn + 1, 0);
    if (auto *box = qobject_cast<QBoxLayout *>(m_box->layout()))
        box->setAlignment(m_grid, Qt::AlignHCenter);
}

QWidget *ChartSettingPageView::label(const char *objectName, const char *key)
{
    auto *caption = new QLabel(localizedString(QLatin1String(key)), this);
    caption->setObjectName(QLatin1String(objectName));
    registerCaption(caption);
    return caption;
}

// Chains the focusable controls row by row, whatever order they were added in. It sees only what
// is in the grid at the time of the call, so it belongs after the last row; labels drop out
// because they take no focus.
void ChartSettingPageView::arrangeTabOrder()
{
    QList<QWidget *> controls;
    for (int i = 0; i < m_grid->count(); ++i)
        if (QWidget *w = m_grid->itemAt(i)->widget(); w && w->focusPolicy() != Qt::NoFocus)
            controls.append(w);
    std::sort(controls.begin(), controls.end(),
              [this](const QWidget *a, const QWidget *b) { return tablePosition(a) < tablePosition(b); });
    for (int i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

// Gives a cell one number in reading order: row 2, column 1 becomes 2 * kMaxColumns + 1, which is
// above everything in row 1. A control outside the grid gives -1 and so sorts before all placed
// ones, also when fieldOutOfRange looks for the first field.
int ChartSettingPageView::tablePosition(const QWidget *control) const
{
    const int i = m_grid->indexOf(control);
    if (i < 0)
        return -1;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    m_grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    return row * kMaxColumns + column;
}

void ChartSettingPageView::registerTextField(QLineEdit *field, bool decimal)
{
    m_textFields.append(field);
    if (decimal)
        m_decimalFields.insert(field);
}

// A check box is its own caption, so besides the text colour it needs colours for its indicator.
void ChartSettingPageView::registerCaption(QWidget *caption)
{
    setTextColour(caption, labelColour());
    if (qobject_cast<QCheckBox *>(caption))
        setIndicatorColours(caption);
}

QString ChartSettingPageView::rangeMessage(double low, double high)
{
    // Both bounds go in through one arg call, so the text of the first is not searched for place
    // markers. The default number format drops trailing zeros: 400.0 reads "400" and 0.5 reads
    // "0.5".
    return localizedString(QStringLiteral("CSCD_ValueOutOfRange")).arg(QString::number(low), QString::number(high));
}

// ---- the controls ---------------------------------------------------------------

namespace ChartSettingControls {

QCheckBox *makeCheckBox(QWidget *parent, const char *objectName, const char *titleKey)
{
    auto *box = new QCheckBox(localizedString(QLatin1String(titleKey)), parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

QLineEdit *makeNumberField(QWidget *parent, const char *objectName, NumberKind kind)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setFixedWidth(kNumberFieldWidth);
    field->setAlignment(Qt::AlignRight);
    CustomNSFormatter *formatter = nullptr;
    // Both period kinds share one formatter. The pointer is used unchecked after the switch, so a
    // new kind needs a case here.
    switch (kind) {
    case NumberKind::Period:
    case NumberKind::LongPeriod:
        formatter = new ValidatePositiveIntergerFrom1To400;
        break;
    case NumberKind::Bollinger:
        formatter = new ValidateBollinger;
        break;
    case NumberKind::Envelope:
        formatter = new ValidateEnvelop;
        break;
    case NumberKind::Parabolic:
        formatter = new ValidateParabolic;
        break;
    }
    formatter->attachTo(field);
    return field;
}

// Periods are cut to a whole number, decimals are rounded to the places shown. As the page reads
// the text back, a finer value does not survive: 1.256 shows as "1.26" and returns as 1.26.
QString numberText(NumberKind kind, double value)
{
    switch (kind) {
    case NumberKind::Period:
    case NumberKind::LongPeriod:
        return QString::number(qint64(value));
    case NumberKind::Bollinger:
    case NumberKind::Envelope:
        return QString::number(value, 'f', 2);
    case NumberKind::Parabolic:
        return QString::number(value, 'f', 3);
    }
    return QString();
}

// Each kind comes back as a double, so one range check serves all fields; the page casts the
// result to the field's own type.
double numberValue(NumberKind kind, const QString &text)
{
    if (kind == NumberKind::Period || kind == NumberKind::LongPeriod)
        return CustomNSFormatter::leadingInteger(text);
    return CustomNSFormatter::leadingDouble(text);
}

namespace {

// A line-type pop-up wide enough for its longest title: the style's size
// from the contents leaves the text field a few points short of it.
class LineTypePopUp : public QComboBox
{
public:
    using QComboBox::QComboBox;

    // Both hints are widened, so a layout that shrinks the pop-up to its minimum still leaves room
    // for the longest title.
    QSize sizeHint() const override { return widened(QComboBox::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QComboBox::minimumSizeHint()); }

private:
    QSize widened(QSize size) const
    {
        // Asks the style how wide the text area would be at the given size, then adds just the
        // shortfall: with room for 70 and a longest title of 78, the width grows by 8. A size that
        // already fits is returned unchanged.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.rect = QRect(QPoint(0, 0), size);
        const int room =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
        int needed = 0;
        const QFontMetrics metrics(font());
        for (int i = 0; i < count(); ++i)
            needed = std::max(needed, metrics.horizontalAdvance(itemText(i)));
        if (needed > room)
            size.rwidth() += needed - room;
        return size;
    }
};

} // namespace

QComboBox *makeLineTypePopUp(QWidget *parent, const char *objectName)
{
    auto *popUp = new LineTypePopUp(parent);
    popUp->setObjectName(QLatin1String(objectName));
    popUp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The pop-up's own face, with a text that reads on it: the box's light
    // title colour would otherwise pass down to it.
    QPalette palette = popUp->palette();
    // The disabled group is left out and keeps the text colours it already has.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = readableTextColor(palette.color(group, QPalette::Button), Qt::black);
        for (auto role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            palette.setColor(group, role, text);
    }
    popUp->setPalette(palette);
    // Fills in the items at once, so the pop-up has its full width and a selection before any
    // record is shown.
    showLineType(popUp, 0);
    return popUp;
}

// Six items, the texts of the style keys in style order, the item of the
// index selected (the chart utilities' initComboLineType). The pop-up keeps
// its page's font, the one of the titles beside it.
void initComboLineType(QComboBox *popUp, int selectedIndx)
{
    for (int style = 0; style < ChartUtils::kLineStyleCount; ++style)
        popUp->addItem(localizedString(ChartUtils::lineTypeTextKey(style)));
    // Adding the first item to an empty pop-up selects it, so an index outside the items has to be
    // set to -1 explicitly to leave nothing selected.
    popUp->setCurrentIndex(selectedIndx >= 0 && selectedIndx < popUp->count() ? selectedIndx : -1);
}

void showLineType(QComboBox *popUp, qint32 lineType)
{
    // The six items anew: filling a filled pop-up leaves six.
    popUp->clear();
    initComboLineType(popUp, ChartUtils::lineType2Index(lineType));
}

// Works from the item's position, not its translated text, and so depends on the items standing in
// style order.
qint32 lineTypeOf(const QComboBox *popUp)
{
    return ChartUtils::index2LineType(popUp->currentIndex());
}

CustomColorWell *makeColorWell(QWidget *parent, const char *objectName)
{
    auto *well = new CustomColorWell(parent);
    well->setObjectName(QLatin1String(objectName));
    well->setFixedSize(kColorWellWidth, kColorWellHeight);
    // Without a configured border colour the well keeps its own.
    if (const OptionalColor border = CustomColorWell::detailSettingBorderColor())
        well->setBorderColor(*border);
    return well;
}

void showColour(CustomColorWell *well, const OptionalColor &colour, ColourKind kind)
{
    // No colour is shown as opaque black, so reading the page back stores a black colour rather
    // than none.
    QColor shown = colour.value_or(QColor(Qt::black));
    if (kind == ColourKind::TranslucentFill)
        shown.setAlphaF(1.0);
    well->setColor(shown);
}

// For a translucent fill the well's opacity is replaced, not scaled: a fill stored at 0.5 is shown
// at 1.0 and comes back at 0.3.
QColor colourOf(const CustomColorWell *well, ColourKind kind)
{
    QColor colour = well->color();
    if (kind == ColourKind::TranslucentFill)
        colour.setAlphaF(kTranslucentFillAlpha);
    return colour;
}

} // namespace ChartSettingControls
