/*
 * Shows an account's margin figures as a grid of titles, help buttons, formulas and values, with a
 * description text under it. A fixed table drives the building of the widgets; after that a
 * figure's number links its cell, its record field and its help text. Account data goes through
 * refreshUIBody, which sets texts and colours and asks for new column widths when a value outgrows
 * its place. Size, font and display mode changes go through balanceColumnWidth for the columns and
 * then mainViewResize for the description and the help buttons. The display mode and the
 * description last chosen are kept in the local setting.
 */
#include "positions/margin/MarginStatusViewCtrl.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include "WebService/dto/AccountMarginInfoDto.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/DealingHistorySetting.h"
#include "mainwindow/api/MDIDelegate.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "positions/common/ListCellDelegate.h"
#include "push/cache/DataProvider.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ListPrinter.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/CustomColorsNSView.h"
#include "ui/widgets/MyBevelView.h"
#include "core/Notifications.h"

namespace {

// One cell of the grid. The keys are looked up with localizedString when the text is needed; they
// are null in the blank cell, so number must be checked to be above 0 before a key is used.
struct FigureInfo
{
    int number;
    const char *titleKey;
    const char *descriptionKey;
    const char *formulaKey;
};

// The grid, row by row, left and right; 0 the blank cell of row 7.
const FigureInfo kGrid[MarginStatusViewCtrl::kRowCount][2] = {
    {{1, "MSV_Deposit_Margin", "MSV_Deposit_Margin_Des", "MSV_Deposit_Margin_Formula"},
     {2, "MSV_Order_Margin", "MSV_Order_Margin_Des", "MSV_Order_Margin_Formula"}},
    {{3, "MSV_Effective_Margin", "MSV_Effective_Margin_Des", "MSV_Effective_Margin_Formula"},
     {4, "MSV_Position_Profit_Loss", "MSV_Position_Profit_Loss_Des", "MSV_Position_Profit_Loss_Formula"}},
    {{5, "MSV_Orderable_Amount", "MSV_Orderable_Amount_Des", "MSV_Orderable_Amount_Formula"},
     {6, "MSV_Unrealized_Swap", "MSV_Unrealized_Swap_Des", "MSV_Unrealized_Swap_Formula"}},
    {{7, "MSV_Transferable_Amount", "MSV_Transferable_Amount_Des", "MSV_Transferable_Amount_Formula"},
     {8, "MSV_Alert_Base_Amount", "MSV_Alert_Base_Amount_Des", "MSV_Alert_Base_Amount_Formula"}},
    {{9, "MSV_Transfer_Request_Amount", "MSV_Transfer_Request_Amount_Des", "MSV_Transfer_Request_Amount_Formula"},
     {10, "MSV_Loss_Cut_Base_Amount", "MSV_Loss_Cut_Base_Amount_Des", "MSV_Loss_Cut_Base_Amount_Formula"}},
    {{11, "MSV_Effective_Rate", "MSV_Effective_Rate_Des", "MSV_Effective_Rate_Formula"},
     {12, "MSV_Leverage", "MSV_Leverage_Des", "MSV_Leverage_Formula"}},
    {{13, "MSV_Minimum_Margin_Requirement", "MSV_Minimum_Margin_Requirement_Des",
      "MSV_Minimum_Margin_Requirement_Formula"},
     {0, nullptr, nullptr, nullptr}},
    {{14, "MSV_ValuationLoss", "MSV_Valuation_Loss_Des", "MSV_ValuationLoss_Formula"},
     {15, "MSV_ValuationGainLoss", "MSV_Valuation_Gain_Loss_Des", "MSV_ValuationGainLoss_Formula"}},
};

// Searching for 0 finds the blank cell, not null, and its keys are null. Callers therefore test
// the number as well as the pointer.
const FigureInfo *infoOf(int number)
{
    for (const auto &row : kGrid)
        for (const FigureInfo &cell : row)
            if (cell.number == number)
                return &cell;
    return nullptr;
}

// The description button's place in its title area by the font-size index.
int buttonX(int fontIndex)
{
    // Pixels from the left of the title area. An index outside 0 to 4 falls back to the first
    // place.
    static const int xs[] = {89, 109, 124, 149, 189};
    return fontIndex >= 0 && fontIndex < 5 ? xs[fontIndex] : 89;
}

QColor valueTextColor()
{
    return ListCellDelegate::commonTextColor();
}

// The record's text for the figures shown as the record gives them. Figures 4, 6, 14 and 15 are
// not in the switch and would come out as nullopt; valueText deals with them before it asks here.
OptionalText fieldOf(int number, const AccountMarginInfoDto &r)
{
    switch (number) {
    case 1:
        return r.cashAmount;
    case 2:
        return r.onOrderRequirdMargin;
    case 3:
        return r.receivedMargin;
    case 5:
        return r.orderCapacity;
    case 7:
        return r.paymentPossibleAmount;
    case 8:
        return r.alarmBaseAmount;
    case 9:
        return r.paymentScheduledAmount;
    case 10:
        return r.lossCutBaseAmount;
    case 11:
        return r.marginMaintenanceRatio;
    case 12:
        return r.nowLeverage;
    case 13:
        return r.orderRequiredMargin;
    default:
        return std::nullopt;
    }
}

} // namespace

// ---------------------------------------------------------------- figures

qint64 MarginStatusViewCtrl::signedValue(int number, const std::optional<AccountMarginInfoDto> &record)
{
    if (!record)
        return 0;
    switch (number) {
    case 4:
        // Figure 4 is the profit and loss without the swap: a total of 12000 with a swap of -500
        // gives 12500. Figure 14 shows the total itself, so 4 and 6 add up to 14.
        return leadingInt64(record->positionProfitLoss) - leadingInt64(record->openSwapProfitLoss);
    case 6:
        return leadingInt64(record->openSwapProfitLoss);
    case 14:
        return leadingInt64(record->positionProfitLoss);
    case 15:
        return leadingInt64(record->positionProfitLossWithoutLockPosition);
    default:
        return 0;
    }
}

QString MarginStatusViewCtrl::valueText(int number, const std::optional<AccountMarginInfoDto> &record)
{
    // These three go through signedValue, so the text and the sign colour set in refreshUIBody
    // come from the same number. Without a record that number is 0, so this has to stand before
    // the test for a missing record.
    if (number == 4 || number == 14 || number == 15)
        return groupedIntegerText(QString::number(signedValue(number, record)));
    // With no record the amounts read as a grouped 0, while the ratio and the leverage stay blank.
    if (!record)
        return number == 11 || number == 12 ? QString() : groupedIntegerText(QStringLiteral("0"));
    // A field the record lacks is 0; one that is empty stays empty.
    const auto grouped = [](const OptionalText &text) {
        return text ? groupedIntegerText(*text) : groupedIntegerText(QStringLiteral("0"));
    };
    if (number == 6)
        return grouped(record->openSwapProfitLoss);
    const OptionalText field = fieldOf(number, *record);
    // A ratio that leadingInt64 reads as 0 leaves the cell blank instead of showing a zero.
    // Otherwise the record's text is shown as it came, without grouping, as the leverage is below.
    if (number == 11)
        return leadingInt64(field) != 0 ? textOrEmpty(field) : QString();
    if (number == 12)
        return textOrEmpty(field);
    return grouped(field);
}

// ---------------------------------------------------------------- building

MarginStatusViewCtrl::MarginStatusViewCtrl(QWidget *parent)
    : NSBaseViewController(kScreenType, parent)
{
    // The views come first: the later set-up and resizeEvent use m_rootView, the rows and the
    // figures without testing that they exist.
    buildViews();
    m_gearMenuItem1 = gearMenu()->addAction(localizedString(QStringLiteral("MSV_Print_Menu")));
    m_gearMenuItem1->setFont(UiSettings::appFontWithSize(12));
    connect(m_gearMenuItem1, &QAction::triggered, this, [this] { clickGearMenuItem1(); });
    gearMenu()->setToolTipsVisible(true);
    resize(800, 300);
}

// Appends the figures row by row, left before right, the blank cell included. The layout relies on
// that order: row r, side s is m_figures[r * 2 + s], and an index's remainder by 2 is its side.
// Leaving the blank cell out would shift the figures after it to the wrong side. The widgets are
// owned by their Qt parents, the Figure entries only point to them.
void MarginStatusViewCtrl::buildViews()
{
    m_rootView = new MainViewMarginStatusView(this);
    m_rootView->setDelegate(this);
    m_contentBackground = new CustomColorsNSView(m_rootView);
    m_contentBackground->setObjectName(QStringLiteral("customView_ContentBackground"));
    for (const auto &row : kGrid) {
        auto *rowView = new CustomColorsNSView(m_contentBackground);
        m_rows.append(rowView);
        for (const FigureInfo &info : row) {
            Figure f;
            f.number = info.number;
            f.cell = new QWidget(rowView);
            f.titleBackground = new MyBevelView(f.cell);
            f.titleArea = new QWidget(f.cell);
            f.valueBackground = new CustomColorsNSView(f.cell);
            // The blank cell gets its backgrounds but no labels and no button, which is why the
            // loops over m_figures test those pointers before use.
            if (info.number > 0) {
                f.title = new QLabel(localizedString(QLatin1String(info.titleKey)), f.titleArea);
                f.title->setTextFormat(Qt::PlainText);
                f.descriptionButton = new QPushButton(QStringLiteral("?"), f.titleArea);
                f.descriptionButton->setObjectName(QStringLiteral("descriptionButton%1").arg(info.number));
                f.descriptionButton->setFlat(true);
                f.descriptionButton->setFocusPolicy(Qt::NoFocus);
                const int number = info.number;
                connect(f.descriptionButton, &QPushButton::clicked, this, [this, number] { showDescription(number); });
                f.formula = new QLabel(localizedString(QLatin1String(info.formulaKey)), f.titleArea);
                f.formula->setTextFormat(Qt::PlainText);
                f.value = new QLabel(f.valueBackground);
                f.value->setTextFormat(Qt::PlainText);
                f.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            m_figures.append(f);
        }
    }
    m_lblMarginStatusInquiryDes = new QLabel(m_rootView);
    m_lblMarginStatusInquiryDes->setObjectName(QStringLiteral("lbl_marginStatusInquiryDes"));
    m_lblMarginStatusInquiryDes->setTextFormat(Qt::PlainText);
    m_lblMarginStatusInquiryDes->setWordWrap(true);
    m_lblMarginStatusInquiryDes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MarginStatusViewCtrl::awakeFromNib()
{
    // The setting is read first because the frame's button title and the column widths below
    // depend on the display mode it restores.
    loadSetting();
    if (MDIDelegate *frame = mdiDelegate()) {
        frame->setScreenTitle(localizedString(QStringLiteral("MSV_Screen_Title")));
        // The button names the mode a click leads to, not the one in force: in the simple display
        // (1) it offers the standard one.
        frame->setDisplayButtonTitle(localizedString(m_lastDisplayStatus == 1
                                                         ? QStringLiteral("MSV_DISPLAY_BTN_STANDARD")
                                                         : QStringLiteral("MSV_DISPLAY_BTN_SIMPLE")));
    }
    colourRows();
    changeDesignSetting();
    observe(kChangeFontNotification, [this] { changeFontSize(); });
    // Fonts and widths are set before the refresh that follows, so the test for outgrown values
    // measures them in the font and room they will really have.
    changeFontSize();
    refreshUI();
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] {
        // Both calls are needed on a colour change: colourRows leaves the value labels alone, and
        // their colours are set by the refresh that changeDesignSetting runs.
        colourRows();
        changeDesignSetting();
    });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeTooltip(); });
    changeTooltip();
    balanceColumnWidth();
    mainViewResize();
}

// With no setting, or one of another type, the members keep their initial values. A stored
// description number that is not in the grid, or is 0, is kept but sets no description text.
void MarginStatusViewCtrl::loadSetting()
{
    const auto setting = std::dynamic_pointer_cast<DealingHistorySetting>(localSetting());
    if (!setting)
        return;
    m_lastDescriptionSelected = setting->lastDescriptionSelected;
    if (const FigureInfo *info = infoOf(m_lastDescriptionSelected); info && m_lastDescriptionSelected > 0)
        m_lblMarginStatusInquiryDes->setText(localizedString(QLatin1String(info->descriptionKey)));
    // Any stored value other than 1 becomes 0, so the rest of the class meets just the two modes.
    m_lastDisplayStatus = setting->lastDisplayStatus == 1 ? 1 : 0;
    setDisplayAllBtnDes(m_lastDisplayStatus == 1);
    setDisplayAllLblDes(m_lastDisplayStatus == 1);
}

void MarginStatusViewCtrl::colourRows()
{
    m_contentBackground->fillColor = ColorDataBases::colorViewContent().value_or(QColor(Qt::white));
    m_contentBackground->enabledFillColor = true;
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows.at(i)->fillColor = ColorDataBases::colorRowOddEvenList(i % 2 == 0).value_or(QColor(Qt::white));
        m_rows.at(i)->enabledFillColor = true;
        m_rows.at(i)->update();
    }
    const QColor item = ColorDataBases::colorViewItem().value_or(QColor(0x60, 0x60, 0x60));
    // Moves each colour channel by d for the lighter and darker bevel edges. The grey used as
    // fallback, 0x60 or about 0.38, gives 0.58 and 0.18; the clamp stops a channel at 0 or 1 when
    // the item colour is already near black or white.
    const auto shifted = [&item](double d) {
        return QColor::fromRgbF(float(std::clamp(item.redF() + d, 0.0, 1.0)),
                                float(std::clamp(item.greenF() + d, 0.0, 1.0)),
                                float(std::clamp(item.blueF() + d, 0.0, 1.0)), 1.0f);
    };
    const QColor text = ColorDataBases::colorString().value_or(QColor(Qt::black));
    for (const Figure &f : std::as_const(m_figures)) {
        f.titleBackground->changeFillColor(item, shifted(0.2), shifted(-0.2), std::nullopt);
        for (QLabel *l : {f.title, f.formula}) {
            if (!l)
                continue;
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, text);
            l->setPalette(p);
        }
        if (f.descriptionButton) {
            QPalette p = f.descriptionButton->palette();
            p.setColor(QPalette::ButtonText, text);
            f.descriptionButton->setPalette(p);
        }
    }
    QPalette p = m_lblMarginStatusInquiryDes->palette();
    p.setColor(QPalette::WindowText, text);
    m_lblMarginStatusInquiryDes->setPalette(p);
}

// ---------------------------------------------------------------- refresh

void MarginStatusViewCtrl::refreshUIWithData(const push::AccountFigures &account)
{
    CVN_ASSERT(platform::isMainThread(), return );
    refreshUIBody(account ? account : dataProvider()->getAccountDetailForUpdatingUI());
}

void MarginStatusViewCtrl::refreshUI()
{
    CVN_ASSERT(platform::isMainThread(), return );
    refreshUIBody(dataProvider()->getAccountDetailForUpdatingUI());
}

// Fills in the values for one record; a null record gives the zeros and blanks of valueText. The
// widths are worked out again at most once, after the loop, because a column's width depends on
// the widest figure of its side and so on texts the loop may not have set yet.
void MarginStatusViewCtrl::refreshUIBody(const std::optional<AccountMarginInfoDto> &record)
{
    bool outgrown = false;
    for (const Figure &f : std::as_const(m_figures)) {
        if (!f.value)
            continue;
        f.value->setText(valueText(f.number, record));
        // Measured after setText, against the width the last layout gave the label. A text that
        // gets shorter does not ask for a new layout, so the columns stay still until the next
        // one.
        outgrown = outgrown || f.value->fontMetrics().horizontalAdvance(f.value->text()) > f.value->width();
        QPalette p = f.value->palette();
        p.setColor(QPalette::WindowText,
                   isSigned(f.number) ? ListCellDelegate::signColor(double(signedValue(f.number, record)))
                                      : valueTextColor());
        f.value->setPalette(p);
    }
    // A figure grown past its place takes room from the formulas.
    if (outgrown)
        balanceColumnWidth();
}

void MarginStatusViewCtrl::changeDesignSetting()
{
    refreshUI();
}

void MarginStatusViewCtrl::showDescription(int number)
{
    const FigureInfo *info = infoOf(number);
    if (!info || number <= 0)
        return;
    m_lblMarginStatusInquiryDes->setText(localizedString(QLatin1String(info->descriptionKey)));
    m_lastDescriptionSelected = number;
    // The new text may wrap to another number of lines, so the description's height has to be
    // worked out again.
    mainViewResize();
}

// ---------------------------------------------------------------- display mode

void MarginStatusViewCtrl::setDisplayStatus()
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_lastDisplayStatus = m_lastDisplayStatus == 1 ? 0 : 1;
    if (MDIDelegate *frame = mdiDelegate())
        frame->setDisplayButtonTitle(localizedString(m_lastDisplayStatus == 1
                                                         ? QStringLiteral("MSV_DISPLAY_BTN_STANDARD")
                                                         : QStringLiteral("MSV_DISPLAY_BTN_SIMPLE")));
    // The order matters. The new mode changes the formulas' widths, and setDisplayAllLblDes tests
    // each formula against its width, so the columns are balanced first. mainViewResize comes last
    // because in the standard display it may hide again the help buttons that setDisplayAllBtnDes
    // has just shown.
    balanceColumnWidth();
    setDisplayAllBtnDes(m_lastDisplayStatus == 1);
    setDisplayAllLblDes(m_lastDisplayStatus == 1);
    m_rootView->move(0, 0);
    mainViewResize();
}

void MarginStatusViewCtrl::setDisplayAllBtnDes(bool hidden)
{
    for (const Figure &f : std::as_const(m_figures))
        if (f.descriptionButton)
            f.descriptionButton->setVisible(!hidden);
}

// Showing is conditional for the formulas: one that does not fit its label stays hidden rather
// than appearing cut off. The description label wraps, so it needs no such test.
void MarginStatusViewCtrl::setDisplayAllLblDes(bool hidden)
{
    m_lblMarginStatusInquiryDes->setVisible(!hidden);
    for (const Figure &f : std::as_const(m_figures))
        if (f.formula)
            f.formula->setVisible(!hidden && formulaFits(f.formula));
}

// Uses the label's present font and width, so the answer holds only after setGeometry and
// fitFormula have run for the current layout.
bool MarginStatusViewCtrl::formulaFits(const QLabel *formula)
{
    return formula->fontMetrics().horizontalAdvance(formula->text()) <= formula->width();
}

// ---------------------------------------------------------------- layout

QWidget *MarginStatusViewCtrl::contentView() const
{
    return m_contentBackground;
}

// A number that is not in the grid gives the first figure, and 0 gives the blank cell, whose label
// pointers are not set. The reference points into m_figures.
const MarginStatusViewCtrl::Figure &MarginStatusViewCtrl::figure(int number) const
{
    for (const Figure &f : m_figures)
        if (f.number == number)
            return f;
    return m_figures.first();
}

void MarginStatusViewCtrl::resizeEvent(QResizeEvent *event)
{
    NSBaseViewController::resizeEvent(event);
    // The root view takes its new size first, since changeFontSize and mainViewResize read their
    // widths and heights from it.
    m_rootView->setGeometry(rect());
    changeFontSize();
    mainViewResize();
}

// Stacks the rows at the row height of the font, gives the labels the font at full size and then
// balances the columns. The rows must be sized before that last step, which takes the cell width
// from them; it also shrinks again the formulas that were reset to full size here.
void MarginStatusViewCtrl::changeFontSize()
{
    const int size = menuFontPointSize() > 0 ? menuFontPointSize() : 12;
    // The lists' row height: never lower than a line of the font.
    const int rowHeight = tableRowHeight();
    const QFont font = UiSettings::appFontWithSize(size);
    const int width = m_rootView->width();
    m_contentBackground->setGeometry(0, 0, width, std::max(0, m_rootView->height() - 2));
    int y = 0;
    for (CustomColorsNSView *row : std::as_const(m_rows)) {
        row->setGeometry(0, y, width, rowHeight);
        y += rowHeight;
    }
    for (const Figure &f : std::as_const(m_figures))
        for (QLabel *l : {f.title, f.formula, f.value})
            if (l)
                l->setFont(font);
    m_lblMarginStatusInquiryDes->setFont(font);
    balanceColumnWidth();
}

void MarginStatusViewCtrl::fitFormula(QLabel *formula, int fullSize)
{
    // From the screen's own size down to 8 points at the least.
    QFont font = UiSettings::appFontWithSize(fullSize);
    // Goes down in half points and stops at the first size that fits. From 12 the last size tried
    // is 8, where size - 0.5 is 7.5 and ends the loop even if the text is still too wide;
    // formulaFits then keeps it hidden. A full size below 8 skips the loop and stays as it is.
    for (double size = fullSize; size >= 8.0; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(formula->text()) <= formula->width() || size - 0.5 < 8.0)
            break;
    }
    formula->setFont(font);
}

// Divides each cell between its title part and its value, for both sides of the grid. It first
// measures the widest title, formula and figure of a side, then places the cells, so that the
// cells of one side share the same split. It relies on the rows already having their width and the
// titles and values their font.
void MarginStatusViewCtrl::balanceColumnWidth()
{
    const int size = menuFontPointSize() > 0 ? menuFontPointSize() : 12;
    // The lists' row height: never lower than a line of the font.
    const int rowHeight = tableRowHeight();
    // The title part's usual share of a cell: half in the simple display, three quarters in the
    // standard one, where the formula stands there too.
    const double share = m_lastDisplayStatus == 1 ? 0.5 : 0.75;
    // The description buttons of each side stand in one column, at the place
    // of the font size, or right of the side's widest title where a title
    // would run under them.
    int widestTitle[2] = {0, 0};
    for (qsizetype i = 0; i < m_figures.size(); ++i)
        if (const QLabel *title = m_figures.at(i).title)
            widestTitle[i % 2] = std::max(widestTitle[i % 2], title->fontMetrics().horizontalAdvance(title->text()));
    // Titles start at 6 and keep a gap of 4 before the button. A widest title of 120 needs 6 + 120
    // + 4 = 130, which wins over a place of 89; a title of 60 needs 70, and the button stays at
    // 89.
    const int bxOfSide[2] = {std::max(buttonX(menuFontSizeIndex()), 6 + widestTitle[0] + 4),
                             std::max(buttonX(menuFontSizeIndex()), 6 + widestTitle[1] + 4)};
    // The formulas whole where the figures leave room: the title part of a
    // side takes what its widest formula needs, up to the room its widest
    // figure (six digits at least) leaves; a formula that still has too
    // little room is set smaller.
    const QFontMetrics fullFormula(UiSettings::appFontWithSize(size));
    // Formulas are measured in the full size font, not in their labels' own, because an earlier
    // fitFormula may have shrunk those. Measuring the shrunk font would make the formula seem to
    // need less room and keep it small after the window has grown.
    int widestFormula[2] = {0, 0};
    int figureWidth[2] = {0, 0};
    for (qsizetype i = 0; i < m_figures.size(); ++i) {
        const Figure &f = m_figures.at(i);
        const int side = int(i % 2);
        // (the simple display shows no formulas)
        if (f.formula && m_lastDisplayStatus != 1)
            widestFormula[side] = std::max(widestFormula[side], fullFormula.horizontalAdvance(f.formula->text()));
        if (f.value) {
            const QFontMetrics metrics = f.value->fontMetrics();
            figureWidth[side] = std::max({figureWidth[side], metrics.horizontalAdvance(f.value->text()),
                                          metrics.horizontalAdvance(QStringLiteral("000,000"))});
        }
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        const int cellWidth = m_rows.at(r)->width() / 2;
        for (int side = 0; side < 2; ++side) {
            const Figure &f = m_figures.at(r * 2 + side);
            const int bx = bxOfSide[side];
            f.cell->setGeometry(side * cellWidth, 0, cellWidth, rowHeight);
            // Button place, button width 18, gap 5, formula and a margin of 4. With the button at
            // 130 and a formula of 200 that is 357. It is 0 in the simple display, so the share
            // alone decides there.
            const int wanted = widestFormula[side] > 0 ? bx + 18 + 5 + widestFormula[side] + 4 : 0;
            // (the figure keeps the room it needs, in a narrow frame too)
            const int figureRoom = cellWidth - figureWidth[side] - 12;
            // In a cell of 400 with figures of 60, figureRoom is 328. The share of 300 is raised
            // towards the wanted 357 but stops at 328. The value label then gets 400 - 328 - 6 =
            // 66, enough for the 60. In a cell so narrow that figureRoom is negative, the title
            // part becomes 0 wide.
            const int titleWidth =
                std::max(0, std::min(std::max(int(cellWidth * share), std::min(wanted, figureRoom)), figureRoom));
            f.titleBackground->setGeometry(0, 0, titleWidth, rowHeight);
            f.titleArea->setGeometry(0, 0, titleWidth, rowHeight);
            f.valueBackground->setGeometry(titleWidth, 0, cellWidth - titleWidth, rowHeight);
            if (f.title) {
                f.title->setGeometry(6, 0, titleWidth - 6, rowHeight);
                f.descriptionButton->setGeometry(bx, (rowHeight - 18) / 2, 18, 18);
                const int fx = bx + 18 + 5;
                // Width, then font, then visibility: fitFormula needs the label's new width, and
                // formulaFits needs both the width and the font it chose.
                f.formula->setGeometry(fx, 0, std::max(0, titleWidth - fx), rowHeight);
                fitFormula(f.formula, size);
                f.formula->setVisible(m_lastDisplayStatus != 1 && formulaFits(f.formula));
                f.value->setGeometry(0, 0, std::max(0, cellWidth - titleWidth - 6), rowHeight);
            }
        }
    }
}

void MarginStatusViewCtrl::mainViewResize()
{
    // A call that arrives while the layout is running returns at once, so moving widgets here
    // cannot start the layout again inside itself. The flag is cleared on the last line, so no
    // return may be added in between.
    if (m_inLayout)
        return;
    m_inLayout = true;
    const int width = m_rootView->width();
    m_contentBackground->setGeometry(0, 0, width, std::max(0, m_rootView->height() - 2));
    // Only the standard display decides here; in the simple one the buttons stay hidden. The first
    // figure's button stands for the others: at 89 its limit is 89 + 18 - 5 = 102, and a title
    // part narrower than that hides them, so up to 5 pixels of overlap are let pass.
    if (m_lastDisplayStatus == 0 && !m_figures.isEmpty()) {
        const Figure &first = m_figures.first();
        const bool overflow =
            first.descriptionButton->x() + first.descriptionButton->width() - 5 > first.titleBackground->width();
        setDisplayAllBtnDes(overflow);
    }
    // The description touches the bottom of the last row.
    if (!m_rows.isEmpty()) {
        // QRect's bottom() is the last pixel inside, hence the 1: a last row at 168 with a height
        // of 24 ends at 191, the next free line is 192, and the label starts 4 lower, at 196.
        const QRect last = m_rows.last()->geometry();
        const int y = m_contentBackground->y() + last.bottom() + 1;
        // The height follows the wrapped text at the width the label is about to get, with at
        // least 40 for a short or missing description.
        const int h = std::max(40, m_lblMarginStatusInquiryDes->heightForWidth(width - 12));
        m_lblMarginStatusInquiryDes->setGeometry(6, y + 4, width - 12, h);
    }
    m_inLayout = false;
}

// ---------------------------------------------------------------- setting, tooltips, print

void MarginStatusViewCtrl::saveLocalSetting()
{
    // Before the screen is loaded the members do not yet hold the stored choice, and saving then
    // would overwrite it with their initial values.
    if (!isLoaded())
        return;
    auto setting = std::make_shared<DealingHistorySetting>();
    setting->lastDescriptionSelected = m_lastDescriptionSelected;
    setting->lastDisplayStatus = m_lastDisplayStatus;
    setLocalSetting(setting);
}

void MarginStatusViewCtrl::viewWillClose() {}

void MarginStatusViewCtrl::changeTooltip()
{
    m_gearMenuItem1->setToolTip(
        TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("MSV_Print_Menu_Tooltip")) : QString());
}

QRectF MarginStatusViewCtrl::captureRect() const
{
    if (m_rows.isEmpty())
        return QRectF();
    const QRectF first = QRectF(m_rows.first()->geometry()).translated(m_contentBackground->pos());
    // In the simple display the description is hidden, and the last row takes its place as the
    // lower end of the capture.
    const QRectF description = m_lblMarginStatusInquiryDes->isVisible()
        ? QRectF(m_lblMarginStatusInquiryDes->geometry())
        : QRectF(m_rows.last()->geometry()).translated(m_contentBackground->pos());
    const double h = kRowCount * first.height() + description.height();
    // The capture is never larger than the root view: where the content is lower than the view,
    // the band ends with the content, otherwise it is the view itself.
    QRectF band = m_rootView->height() > h ? QRectF(0, 0, m_rootView->width(), h) : QRectF(m_rootView->rect());
    QRectF capture(first.topLeft(), description.bottomRight());
    capture = capture.intersected(band);
    // Adds some room at the right, up to the view's edge. In a view 800 wide the description ends
    // at 794; 794 + 25 is 819, cut back to 800.
    capture.setWidth(std::min(capture.width() + 25, double(m_rootView->width())));
    return capture;
}

QImage MarginStatusViewCtrl::captureImage() const
{
    // The aligned rectangle grows to whole pixels, so no part of an edge is lost. With nothing to
    // capture the result is a null image.
    const QRect rect = captureRect().toAlignedRect();
    if (rect.isEmpty())
        return QImage();
    return m_rootView->grab(rect).toImage();
}

void MarginStatusViewCtrl::clickGearMenuItem1()
{
    printTableImage(captureImage(), {localizedString(QStringLiteral("MSV_Screen_Title"))}, captureRect());
}
