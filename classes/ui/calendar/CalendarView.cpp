/*
 * Builds the month calendar from a title, four arrows, seven weekday labels and 42 day cells, and
 * keeps them in step with m_logic, which holds the date rules. An arrow runs moveTo(), which
 * changes the month, tells the delegate and refills the grid; a cell runs dateButtonPressed(),
 * which stores the day, refills the grid and then tells the delegate. A style sets the pixel
 * measures first, then fonts and colours, and ends in layoutSubviews(). That method places the
 * parts and finishes with updateCalendarContainer(), the one place where the logic's state reaches
 * the arrows and cells.
 */
#include "ui/calendar/CalendarView.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include "core/LocalizedText.h"
#include "ui/calendar/CalendarButton.h"
#include "ui/calendar/CalendarContainer.h"
#include "ui/calendar/CalendarDelegate.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/calendar/DateButton.h"
#include "ui/theme/TextContrast.h"
#include "ui/widgets/GradientView.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// The font, a pixel smaller at a time (down to 8 pixels), until the widest
// of the texts fits the room; a room of nothing leaves it as it is.
QFont fontFitting(QFont font, const QStringList &texts, double room)
{
    const auto widest = [&texts](const QFont &f) {
        const QFontMetricsF metrics(f);
        double width = 0;
        for (const QString &text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    constexpr int kSmallestPixels = 8;
    // The loop ends at the first size that fits or at 8 pixels, so the result can still be wider
    // than the room. A 13 pixel font shrinks by five steps at most.
    while (room > 0 && widest(font) > room) {
        // A font sized in points reports a pixel size of -1; QFontInfo then gives the size really
        // used.
        const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        if (size <= kSmallestPixels)
            break;
        font.setPixelSize(size - 1);
    }
    return font;
}

const QRect kDefaultFrame(0, 0, 300, 310);

// The rounded black border of the whole calendar, drawn above its parts.
class CalendarFrame : public QWidget
{
public:
    explicit CalendarFrame(QWidget *parent) : QWidget(parent)
    {
        // The overlay covers the whole calendar, so without this it would take the clicks meant
        // for the arrows and cells.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        // The half pixel inset puts the one pixel pen on pixel centres, so the line stays inside
        // the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

// Expects the English short names of getDaysOfTheWeek(), in either case. Saturday is not tested: a
// name that matches none of the other six ends there.
QString weekdayText(const QString &englishShortName)
{
    // One key per weekday.
    const QString upper = englishShortName.toUpper();
    if (upper == QLatin1String("SUN")) return localizedString(QStringLiteral("CalendarView_SUN"));
    if (upper == QLatin1String("MON")) return localizedString(QStringLiteral("CalendarView_MON"));
    if (upper == QLatin1String("TUE")) return localizedString(QStringLiteral("CalendarView_TUE"));
    if (upper == QLatin1String("WED")) return localizedString(QStringLiteral("CalendarView_WED"));
    if (upper == QLatin1String("THU")) return localizedString(QStringLiteral("CalendarView_THU"));
    if (upper == QLatin1String("FRI")) return localizedString(QStringLiteral("CalendarView_FRI"));
    return localizedString(QStringLiteral("CalendarView_SAT"));
}

// An absent colour leaves the label's present one alone, so text and background can be set in
// separate calls. Nothing here turns a background off again.
void setLabelColors(QLabel *label, const OptionalColor &text, const OptionalColor &background)
{
    QPalette pal = label->palette();
    if (text)
        pal.setColor(QPalette::WindowText, *text);
    if (background) {
        pal.setColor(QPalette::Window, *background);
        // A label does not paint its Window colour unless it fills its own background.
        label->setAutoFillBackground(true);
    }
    label->setPalette(pal);
}

// The application font, bold, sized in pixels: the calendar's geometry is
// laid out in pixels, so its text must not grow with the screen's dots per inch.
QFont calendarFont(int size)
{
    QFont font = UiSettings::appFontWithSize(size);
    font.setPixelSize(size);
    font.setBold(true);
    return font;
}

} // namespace

CalendarView::CalendarView(int startDay, const QRect &frame, bool sundayIsDisableDay, bool saturdayIsDisableDay,
                           QWidget *parent)
    : QWidget(parent), m_logic(startDay, sundayIsDisableDay, saturdayIsDisableDay)
{
    // The frame comes before build(), whose layout reads width() and height().
    setGeometry(frame);
    build();
}

CalendarView::CalendarView(int startDay, const QRect &frame, QWidget *parent)
    : CalendarView(startDay, frame, false, false, parent)
{
}

CalendarView::CalendarView(int startDay, bool sundayIsDisableDay, bool saturdayIsDisableDay, QWidget *parent)
    : CalendarView(startDay, kDefaultFrame, sundayIsDisableDay, saturdayIsDisableDay, parent)
{
}

CalendarView::CalendarView(int startDay, QWidget *parent) : CalendarView(startDay, kDefaultFrame, false, false, parent)
{
}

CalendarView::CalendarView(QWidget *parent) : CalendarView(1, kDefaultFrame, false, false, parent) {}

CalendarView::~CalendarView() = default;

// The colour of the title and of the weekday names: black for theme type 1, else the theme's text
// colour for today, or black when it has none.
QColor CalendarView::weekdayColor() const
{
    if (UiSettings::themeType() == 1)
        return QColor(Qt::black);
    return m_theme->todayForegroundColor().value_or(QColor(Qt::black));
}

// Runs once, from the constructor. The parts must all exist before the month and the style are
// set, because the refill uses the arrows and cells without testing for null.
void CalendarView::build()
{
    m_theme = CalendarThemeManager::getThemeManager();

    m_highlight = new QWidget(this);
    m_highlight->setAutoFillBackground(true);
    QPalette hl = m_highlight->palette();
    hl.setColor(QPalette::Window, QColor(255, 255, 255, 51));
    m_highlight->setPalette(hl);

    m_titleBackground = new QLabel(this);
    setLabelColors(m_titleBackground, std::nullopt, m_theme->yearHeaderBackgroundColor());
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    setLabelColors(m_titleLabel, weekdayColor(), m_theme->yearHeaderBackgroundColor());
    // The strip was made first and would lie under the title's background; this lifts it above.
    m_highlight->raise();

    auto makeArrow = [this](int type, void (CalendarView::*step)()) {
        auto *button = new CalendarButton(type, this);
        button->setSelector([this, step](CalendarButton *) { (this->*step)(); });
        return button;
    };
    // The numbers are those of CalendarDateLogic::ButtonType, where 3 is the next year and 4 the
    // next month, so they do not rise from left to right.
    m_prevYearBtn = makeArrow(1, &CalendarView::moveCalendarToPreviousYear);
    m_prevMonthBtn = makeArrow(2, &CalendarView::moveCalendarToPreviousMonth);
    m_nextMonthBtn = makeArrow(4, &CalendarView::moveCalendarToNextMonth);
    m_nextYearBtn = makeArrow(3, &CalendarView::moveCalendarToNextYear);

    m_calendarContainer = new CalendarContainer(this);
    m_daysHeader = new GradientView(m_calendarContainer);
    // The names come already rotated to the first weekday, so a label's index is its grid column.
    // setSunSatTextColor() relies on that.
    for (const QString &name : m_logic.getDaysOfTheWeek()) {
        auto *label = new QLabel(weekdayText(name), m_daysHeader);
        label->setAlignment(Qt::AlignCenter);
        setLabelColors(label, std::nullopt, m_theme->weekHeaderBackgroundColor());
        auto *shadow = new QGraphicsDropShadowEffect(label);
        shadow->setColor(Qt::white);
        shadow->setOffset(0, 1);
        // Without blur the effect is a sharp white copy of the text, one pixel below it.
        shadow->setBlurRadius(0);
        label->setGraphicsEffect(shadow);
        m_dayOfWeekLabels.append(label);
    }
    // The cells are made once and later only refilled: button k shows entry k of m_logic.cells().
    for (int k = 0; k < CalendarDateLogic::kCellCount; ++k) {
        auto *cell = new DateButton(m_calendarContainer);
        cell->setAction([this](DateButton *b) { dateButtonPressed(b); });
        m_dateButtons.append(cell);
    }
    m_frameOverlay = new CalendarFrame(this);

    // The month goes first because setDefaultStyle() ends in a layout that already fills the grid
    // for it.
    setMonthShowing(QDateTime::currentDateTime());
    setDefaultStyle();
    setIsHightlightToday(true);
    layoutSubviews();
}

// The measures and the button size must be set before the fonts: setTitleFont() lays out the title
// at once and reads them.
void CalendarView::setDefaultStyle()
{
    BUTTON_MARGIN_LEFT = 5;
    CALENDAR_MARGIN = 0;
    TOP_HEIGHT = 22;
    DAYS_HEADER_HEIGHT = 18;
    CELL_BORDER_WIDTH = 1;
    m_logic.setType(2);
    m_buttonSize = QSizeF(17, 17);
    QFont title = calendarFont(13);
    setTitleFont(title);
    setDayOfWeekFont(title);
    setDateFont(title);
    setCalendarStyleForButtons(2);
    // The gradient must be in place before setSunSatTextColor(), which may judge the weekend
    // colours against its middle shade.
    setDayOfWeekBottomColor(*ColorCorvane::initWithHTMLString(QStringLiteral("CCCFD5")), QColor(Qt::white));
    setBackgroundHeader();
    setSunSatTextColor();
    layoutSubviews();
}

void CalendarView::setSmallStyle()
{
    BUTTON_MARGIN_LEFT = 3;
    CALENDAR_MARGIN = 0;
    TOP_HEIGHT = 22;
    DAYS_HEADER_HEIGHT = 18;
    CELL_BORDER_WIDTH = 1;
    m_logic.setType(1);
    m_buttonSize = QSizeF(11, 11);
    QFont title = calendarFont(12);
    setTitleFont(title);
    QFont small = title;
    // The weekday names and the dates are a pixel smaller than the title here; in the default
    // style all three share one size.
    small.setPixelSize(11);
    setDayOfWeekFont(small);
    setDateFont(small);
    setCalendarStyleForButtons(1);
    setDayOfWeekBottomColor(*ColorCorvane::initWithHTMLString(QStringLiteral("CCCFD5")), QColor(Qt::white));
    setBackgroundHeader();
    setSunSatTextColor();
    layoutSubviews();
}

// Changes the month and the title but not the grid, so a caller must see to the refill: build()
// gets it from the layout, moveTo() asks for it after the delegate has answered.
void CalendarView::setMonthShowing(const QDateTime &date)
{
    m_logic.setMonthShowing(date);
    // The month's name is English whatever the system language; only the pattern is localized.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString pattern = localizedString(QStringLiteral("CalendarView_MonthAndYearFormatString"));
    m_titleLabel->setText(english.toString(m_logic.monthShowing().date(), pattern));
    // The title's width depends on its text, so a new month needs a new font fit and position.
    layoutTitleLabel();
}

void CalendarView::setSundayIsDisableDay(bool value)
{
    if (value == m_logic.sundayIsDisableDay())
        return;
    m_logic.setSundayIsDisableDay(value);
    updateCalendarContainer();
}

void CalendarView::setSaturdayIsDisableDay(bool value)
{
    if (value == m_logic.saturdayIsDisableDay())
        return;
    m_logic.setSaturdayIsDisableDay(value);
    updateCalendarContainer();
}

void CalendarView::setToday(const QDateTime &today)
{
    if (today == m_logic.today())
        return;
    m_logic.setToday(today);
    if (m_logic.dateIsInMonthShowing(today))
        updateCalendarContainer();
}

void CalendarView::setIsHightlightToday(bool value)
{
    if (value == m_logic.isHightlightToday())
        return;
    m_logic.setIsHightlightToday(value);
    // With today in another month the refill is skipped; the flag stays in the logic for the next
    // one.
    if (m_logic.dateIsInMonthShowing(m_logic.today()))
        updateCalendarContainer();
}

void CalendarView::updateCalendarContainer()
{
    // The year arrows follow the test for the month arrows. With a minimum of 15 March 2024 and
    // June 2024 shown, May is within the limits, so both previous arrows work; the year step is
    // then clamped to March 2024.
    const bool previous = m_logic.previousButtonsEnabled();
    const bool next = m_logic.nextButtonsEnabled();
    m_prevYearBtn->setIsEnabled(previous);
    m_prevMonthBtn->setIsEnabled(previous);
    m_nextYearBtn->setIsEnabled(next);
    m_nextMonthBtn->setIsEnabled(next);
    const auto cells = m_logic.cells();
    for (int k = 0; k < CalendarDateLogic::kCellCount; ++k)
        m_dateButtons.at(k)->setData(cells[size_t(k)]);
}

// Takes the date as given, without testing the limits or the shown month, and does not tell the
// delegate.
void CalendarView::setSelectedDate(const QDateTime &date)
{
    m_selectedDate = date;
    updateCalendarContainer();
}

void CalendarView::setTitleFont(const QFont &font)
{
    // The wanted font is kept apart from the label's, which may be shrunk to fit. A later, wider
    // layout can so return to the full size.
    m_titleFont = font;
    layoutTitleLabel();
}

void CalendarView::setDayOfWeekFont(const QFont &font)
{
    m_dayOfWeekFont = font;
    fitDayOfWeekLabels();
}

// All seven names share one font, chosen for the widest name in the narrowest label, so that no
// day looks smaller than its neighbours. Fitting starts from the wanted font each time, not from
// the last result.
void CalendarView::fitDayOfWeekLabels()
{
    if (m_dayOfWeekLabels.isEmpty())
        return;
    // The names in the font given, or smaller where the widest would run
    // into its neighbours ("Wed" in a cell of the small calendar).
    QStringList names;
    int narrowest = m_dayOfWeekLabels.first()->width();
    for (const QLabel *label : std::as_const(m_dayOfWeekLabels)) {
        names.append(label->text());
        narrowest = std::min(narrowest, label->width());
    }
    const QFont font = fontFitting(m_dayOfWeekFont.value_or(m_dayOfWeekLabels.first()->font()), names, narrowest - 2);
    for (QLabel *label : std::as_const(m_dayOfWeekLabels))
        if (label->font() != font)
            label->setFont(font);
}

void CalendarView::setDateFont(const QFont &font)
{
    // The cells get the font as it is; only the title and the weekday names are fitted.
    for (DateButton *cell : m_dateButtons)
        cell->setFont(font);
}

void CalendarView::setSunSatTextColor()
{
    if (m_dayOfWeekLabels.isEmpty())
        return;
    const QColor weekday = weekdayColor();
    // The weekend's colours where they read on what the labels stand on
    // (their own background, else the header's middle shade), else a
    // darker or a lighter shade of them.
    QColor header = Qt::white;
    if (const OptionalColor own = m_theme->weekHeaderBackgroundColor())
        header = *own;
    else if (const QList<QColor> &shades = m_daysHeader->colors(); shades.size() >= 2)
        header = QColor((shades.first().red() + shades.last().red()) / 2,
                        (shades.first().green() + shades.last().green()) / 2,
                        (shades.first().blue() + shades.last().blue()) / 2);
    const auto readable = [&header](const OptionalColor &colour) -> OptionalColor {
        // A theme without a weekend colour gives nothing here, and setLabelColors() then leaves
        // the label's text colour as it was.
        if (!colour)
            return colour;
        // Between white and CCCFD5, the shades of both styles, the middle is 229, 231, 234 with a
        // lightness of about 0.91. That is a light header, so the substitute is the darker one:
        // darker(140) divides the brightness by 1.4, lighter(160) multiplies it by 1.6.
        const bool darkHeader = header.lightnessF() < 0.5;
        return readableTextColor(header, *colour, darkHeader ? colour->lighter(160) : colour->darker(140));
    };
    for (int i = 0; i < m_dayOfWeekLabels.size(); ++i) {
        OptionalColor colour = weekday;
        // A week from Monday has Saturday in column 5 and Sunday in column 6. For any other start
        // day the code takes Sunday as column 0 and Saturday as column 6.
        if (m_logic.calendarStartDay() == 2) {
            if (i == 5)
                colour = readable(m_theme->satHeaderColor());
            if (i == 6)
                colour = readable(m_theme->sunHeaderColor());
        } else {
            if (i == 0)
                colour = readable(m_theme->sunHeaderColor());
            if (i == 6)
                colour = readable(m_theme->satHeaderColor());
        }
        setLabelColors(m_dayOfWeekLabels.at(i), colour, std::nullopt);
    }
}

void CalendarView::setDayOfWeekBottomColor(const QColor &bottom, const QColor &top)
{
    // The gradient takes its colours from top to bottom, the reverse of the parameters.
    m_daysHeader->setColors({top, bottom});
}

void CalendarView::setBackgroundHeader()
{
    setLabelColors(m_titleBackground, std::nullopt, m_theme->yearHeaderBackgroundColor());
}

void CalendarView::setCalendarStyleForButtons(int style)
{
    for (CalendarButton *b : {m_prevYearBtn, m_prevMonthBtn, m_nextMonthBtn, m_nextYearBtn})
        b->setCalendarType(style);
}

void CalendarView::setDayOfWeekTextColor(const QColor &color)
{
    for (int i = 1; i + 1 < m_dayOfWeekLabels.size(); ++i)
        setLabelColors(m_dayOfWeekLabels.at(i), color, std::nullopt);
}

// The font in use, which can be smaller than the one last given to setTitleFont().
QFont CalendarView::titleFont() const { return m_titleLabel->font(); }

std::optional<QFont> CalendarView::dayOfWeekFont() const
{
    if (m_dayOfWeekLabels.isEmpty())
        return std::nullopt;
    // The labels share one fitted font, so the last one speaks for all; it too can be smaller than
    // the font that was set.
    return m_dayOfWeekLabels.last()->font();
}

OptionalColor CalendarView::dayOfWeekTextColor() const
{
    if (m_dayOfWeekLabels.isEmpty())
        return std::nullopt;
    return m_dayOfWeekLabels.last()->palette().color(QPalette::WindowText);
}

// While the delegate runs, the title already names the new month but the cells still hold the old
// one. The refill comes last so that limits and marks changed by the delegate count at once. The
// arrows' enabled state is not tested here.
void CalendarView::moveTo(int buttonType)
{
    setMonthShowing(m_logic.monthAfterPressOnButton(buttonType));
    if (m_delegate)
        m_delegate->finishChangeMonthOrYear(m_logic.monthShowing());
    updateCalendarContainer();
}

void CalendarView::moveCalendarToPreviousYear() { moveTo(CalendarDateLogic::PreviousYear); }
void CalendarView::moveCalendarToNextYear() { moveTo(CalendarDateLogic::NextYear); }
void CalendarView::moveCalendarToPreviousMonth() { moveTo(CalendarDateLogic::PreviousMonth); }
void CalendarView::moveCalendarToNextMonth() { moveTo(CalendarDateLogic::NextMonth); }

void CalendarView::dateButtonPressed(DateButton *button)
{
    // Empty cells and days that cannot be selected end here, before the selection changes or the
    // delegate hears of it.
    if (!button || !button->data() || !button->data()->isSelectable || !button->data()->date)
        return;
    // A copy, because the refill in setSelectedDate() gives this button new data before the
    // delegate is told.
    const QDateTime date = *button->data()->date;
    setSelectedDate(date);
    if (m_delegate)
        m_delegate->calendar(this, date);
}

void CalendarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void CalendarView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // This also refreshes the cells, since every layout ends in a refill.
    layoutSubviews();
}

void CalendarView::layoutTitleLabel()
{
    if (!m_titleLabel)
        return;
    const double W = width(), m = BUTTON_MARGIN_LEFT, T = TOP_HEIGHT, bw = m_buttonSize.width();
    // The title is centred between the left edge of the next month arrow and the right edge of the
    // previous one. At a width of 300 in the default style these are 256 and 44, which leaves 256
    // - 44 - 10 = 202 for the text.
    const double nextMonthX = W - 2 * m - 2 * bw;
    const double prevMonthRight = 2 * m + bw + bw;
    // Between the month arrows, which a long month's name would cover
    // ("December 2026" in the small calendar): smaller there.
    const QFont font = fontFitting(m_titleFont.value_or(m_titleLabel->font()), {m_titleLabel->text()},
                                   nextMonthX - prevMonthRight - 10);
    if (m_titleLabel->font() != font)
        m_titleLabel->setFont(font);
    const QFontMetricsF metrics(font);
    // Rounded up so that no part of a pixel is cut off, plus five pixels on each side. A text of
    // 100 gives a label of 110, placed at (256 + 44 - 110) / 2 = 95.
    const double labelWidth = std::ceil(metrics.horizontalAdvance(m_titleLabel->text())) + 10;
    // The whole height of the title band, the text centred in it: a
    // Japanese title's glyphs stand higher than the font's line.
    m_titleLabel->setGeometry(int(std::floor((nextMonthX + prevMonthRight - labelWidth) / 2)), 0, int(labelWidth),
                              int(T));
}

void CalendarView::layoutSubviews()
{
    // Until build() has made the container there is nothing to place.
    if (!m_calendarContainer)
        return;
    const double W = width(), H = height();
    const double m = BUTTON_MARGIN_LEFT, c = CALENDAR_MARGIN, T = TOP_HEIGHT, D = DAYS_HEADER_HEIGHT,
                 b = CELL_BORDER_WIDTH;
    const double bw = m_buttonSize.width(), bh = m_buttonSize.height();
    auto place = [](QWidget *w, double x, double y, double width, double height) {
        w->setGeometry(QRectF(x, y, width, height).toRect());
    };
    place(m_highlight, 1, 1, W - 2, 1);
    place(m_titleBackground, 0, 0, W, T);
    // The arrows are square in both styles, so their width serves to centre them in height too:
    // (22 - 17) / 2 = 2.5, which place() rounds to whole pixels.
    const double y = (T - bw) / 2;
    place(m_prevYearBtn, m, y, bw, bh);
    place(m_prevMonthBtn, 2 * m + bw, y, bw, bh);
    place(m_nextMonthBtn, W - 2 * m - 2 * bw, y, bw, bh);
    place(m_nextYearBtn, W - m - bw, y, bw, bh);

    layoutTitleLabel();

    place(m_calendarContainer, c, T, W - 2 * c, H - T);
    const double cw = W - 2 * c, ch = H - T;
    // In the default frame of 300 x 310 the container is 300 x 288, so a cell is about 42.86 wide
    // and (288 - 18) / 6 = 45 high.
    m_cellSize = QSizeF(cw / 7, (ch - D) / 6);
    // The container must get the same step and border as the cells below, or it would keep those
    // of an earlier size.
    m_calendarContainer->cellSize = m_cellSize;
    m_calendarContainer->borderWidth = b;
    place(m_daysHeader, 0, b, cw - b, D - b);
    // Each cell is placed from the unrounded step, so rounding errors do not add up across a row.
    // Button 16 is row 2, column 2: x is 1 + 2 * 42.86 = 86.7 and y is 18 + 1 + 90 = 109. The
    // border taken off its size leaves the gap for the grid lines.
    for (int k = 0; k < m_dateButtons.size(); ++k) {
        const int r = k / 7, n = k % 7;
        place(m_dateButtons.at(k), b + n * m_cellSize.width(), D + b + r * m_cellSize.height(),
              m_cellSize.width() - b, m_cellSize.height() - b);
    }
    for (int i = 0; i < m_dayOfWeekLabels.size(); ++i)
        // The whole height of the header: a Japanese weekday stands a little
        // higher than its inner part.
        place(m_dayOfWeekLabels.at(i), b + i * m_cellSize.width(), 0, m_cellSize.width() - b, D - b);
    // Only now do the labels have their new widths, which the fitting reads.
    fitDayOfWeekLabels();
    m_frameOverlay->setGeometry(rect());
    // The title band and the container reach the widget's edges and would hide the border if they
    // lay above it.
    m_frameOverlay->raise();
    updateCalendarContainer();
}
