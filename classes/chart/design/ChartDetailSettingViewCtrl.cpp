/*
 * Shows one record of label colours and text sizes as a table driven by a single static list,
 * which ties each row's caption to its colour field and, where there is one, its size field. The
 * constructor makes the cell widgets in row order, then applyTheme and initSetting reach them by
 * row number, so the cells must exist first. initSetting carries the working copy into the cells
 * and readInto goes the other way over the same list, which keeps loading and saving in step. The
 * chart's settings change only when getData runs.
 */
#include "chart/design/ChartDetailSettingViewCtrl.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include "appearance/ColorDataBases.h"
#include "chart/design/CustomComboBoxCellViewCtrl.h"
#include "core/LocalizedText.h"
#include "ui/design/DesignSettingData.h"
#include "ui/design/DesignSettingViewCustom.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/BoxTitleColor.h"
#include "ui/theme/DialogThemeColors.h"

namespace {

using D = ChartSettingsDetail;

// The numbers are also the positions in the two column arrays below, so a new column needs an
// entry in each and a larger column count in the table.
enum Column { ItemColumn = 0, ColorColumn = 1, SizeColumn = 2 };
constexpr int kColorColumnWidth = 70;
constexpr int kSizeColumnWidth = 90;

// Pointers to members let one loop load or save all the rows. A null size pointer must be tested
// before use, since applying it to a record is undefined behaviour.
struct DetailRow
{
    const char *itemKey;
    OptionalColor D::*colour;
    qint32 D::*size; // null: no size
};

// An entry's position is its table row. Too many entries fail to compile, but too few leave null
// pointers in the last rows without an error. Inserting or moving an entry also shifts the row
// numbers that isAlphaRow names.
const DetailRow kRows[ChartDetailSettingViewCtrl::kRowCount] = {
    {"CDSPriceAxisTextColor", &D::priceAxisTextColor, &D::priceAxisTextSize},
    {"CDSPriceAndTimeAxisBGColor", &D::priceAxisAndTimeAxisBackgroundColor, nullptr},
    {"CDSBorderColorOfDisplayedPriceAtCrossLine", &D::borderOfPriceCrosslineColor, nullptr},
    {"CDSBGColorOfDisplayedPriceAtCrossLine", &D::priceCrosslineBackgroundColor, nullptr},
    {"CDSTextColorOfDisplayedPriceAtCrossLine", &D::priceCrosslineTextColor, &D::priceCrosslineTextSize},
    {"CDSBorderColorOfDisplayedTimeAtCrossLine", &D::borderOfTimeCrosslineColor, nullptr},
    {"CDSBGColorOfDisplayedTimeAtCrossLine", &D::timeCrosslineBackgroundColor, nullptr},
    {"CDSTextColorOfDisplayedTimeAtCrossLine", &D::timeCrosslineTextColor, &D::timeCrosslineTextSize},
    {"CDSTextOfTimeAxis", &D::timeAxisTextColor, &D::timeAxisTextSize},
    {"CDSBorderColorOfDisplayingCurrentRate", &D::currentRateBorderColor, nullptr},
    {"CDSBGColorOfDisplayingCurrentRate", &D::currentRateBackgroundColor, nullptr},
    {"CDSTextColorOfDisplayingCurrentRate", &D::currentRateTextColor, &D::currentRateTextSize},
    {"CDSBGColorOfDisplayedTechnicalDetail", &D::displayTechnicalDetailBackgroundColor, nullptr},
    {"CDSTextColorOfDisplayedTechnicalDetail", &D::displayTechnicalTextColor, &D::displayTechnicalTextSize},
    {"CDSBGColorOf4ValuesAtTopLeft", &D::topLeft4ValueBackgroundColor, nullptr},
    {"CDSTextColorOf4ValuesAtTopLeft", &D::topLeft4ValueTextColor, &D::topLeft4ValueTextSize},
    {"CDSBGColorOf4ValuesAtBottomLeft", &D::bottomLeft4ValueBackgroundColor, nullptr},
    {"CDSTextColorOf4ValuesAtBottomLeft", &D::bottomLeft4ValueTextColor, nullptr},
};

const char *const kColumnTitleKeys[] = {"CSCD_Detail_Setting_Title_Col1", "CSCD_Detail_Setting_Title_Col2",
                                        "CSCD_Detail_Setting_Title_Col3"};
const char *const kColumnIdentifiers[] = {"chartSettingItem", "colorSetting", "fontSize"};

} // namespace

// The range test comes first so that kRows is never read out of bounds: row 0 gives true, row 1
// false for its null size, and row 18 false for being past the end.
bool ChartDetailSettingViewCtrl::isSizeRow(int row)
{
    return row >= 0 && row < kRowCount && kRows[row].size;
}

bool ChartDetailSettingViewCtrl::isAlphaRow(int row)
{
    // Positions in kRows of the price cross-line, time cross-line and current-rate backgrounds;
    // they must be changed by hand when the list's order changes.
    return row == 3 || row == 6 || row == 10;
}

ChartDetailSettingViewCtrl::ChartDetailSettingViewCtrl(std::shared_ptr<ChartSettings> chart, QWidget *parent)
    : QWidget(parent),
      m_part(std::move(chart), &ChartSettings::detailSettings, &ChartSettings::setDetailSettings)
{
    setObjectName(QStringLiteral("ChartDetailSettingViewCtrl"));
    m_boxContainer = new QGroupBox(this);
    m_boxContainer->setObjectName(QStringLiteral("boxContainer"));
    m_tableView = new QTableWidget(kRowCount, 3, m_boxContainer);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->verticalHeader()->setVisible(false);
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->verticalHeader()->setDefaultSectionSize(int(kRowHeight));
    // The table serves only as a grid: selection, editing and focus are switched off on it, and
    // the user works in the cell widgets.
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setWordWrap(false);
    auto *boxLayout = new QVBoxLayout(m_boxContainer);
    boxLayout->addWidget(m_tableView);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_boxContainer);

    for (int row = 0; row < kRowCount; ++row) {
        auto *item = new QTableWidgetItem(localizedString(QLatin1String(kRows[row].itemKey)));
        item->setFlags(Qt::ItemIsEnabled);
        m_tableView->setItem(row, ItemColumn, item);
        // Made without a parent because setCellWidget hands the widget to the table, which then
        // owns it; m_arrColorCells and m_arrFontCells hold plain pointers and delete nothing.
        auto *colourCell = new DesignSettingViewCustom;
        colourCell->setObjectName(QStringLiteral("colorCell%1").arg(row));
        colourCell->setShowAlpha(isAlphaRow(row));
        m_arrColorCells.append(colourCell);
        m_tableView->setCellWidget(row, ColorColumn, colourCell);
        // Rows without a size get this cell too, so both lists have one entry per row and the row
        // number indexes either of them.
        auto *sizeCell = new CustomComboBoxCellViewCtrl;
        sizeCell->setObjectName(QStringLiteral("fontCell%1").arg(row));
        sizeCell->setHidden(!isSizeRow(row));
        m_arrFontCells.append(sizeCell);
        m_tableView->setCellWidget(row, SizeColumn, sizeCell);
    }
    applyTheme();
    initSetting();
}

// Meant to run once, after the cells are made: a second call would add another sectionResized
// connection. The minimum height is the header plus 12 * 25 = 300 pixels, so at that size the
// other six of the 18 rows are reached by scrolling.
void ChartDetailSettingViewCtrl::applyTheme()
{
    disableScrollElasticity(m_tableView);
    QStringList titles;
    for (const char *key : kColumnTitleKeys)
        titles.append(localizedString(QLatin1String(key)));
    // This creates the header items, so it must come before the loop below, where
    // horizontalHeaderItem would otherwise return null. The identifiers stored there do not depend
    // on the translated titles.
    m_tableView->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < 3; ++c)
        m_tableView->horizontalHeaderItem(c)->setData(Qt::UserRole, QLatin1String(kColumnIdentifiers[c]));
    setTitleColor(m_boxContainer, localizedString(QStringLiteral("CSCD_Design_Setting")),
                  ColorDataBases::colorString().value_or(DialogThemeColors::colorString()));
    applyCustomHeaderCells(m_tableView);
    setupTableHeader(m_tableView);
    m_tableView->resizeColumnToContents(ItemColumn);
    m_tableView->setColumnWidth(ColorColumn, kColorColumnWidth);
    m_tableView->setColumnWidth(SizeColumn, kSizeColumnWidth);
    // The size column takes whatever width is left over, so its 90 pixels are only a starting
    // value.
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    // The three columns and twelve rows in view.
    m_tableView->setMinimumSize(m_tableView->horizontalHeader()->length() + 2 * m_tableView->frameWidth()
                                    + m_tableView->verticalScrollBar()->sizeHint().width(),
                                m_tableView->horizontalHeader()->height() + 12 * int(kRowHeight));
    QPalette p = m_tableView->palette();
    if (const OptionalColor bg = ColorDataBases::colorTableBackground())
        p.setColor(QPalette::Base, *bg);
    m_tableView->setPalette(p);
    // The grid lines use the same colour as rows 1, 3, 5 and so on. name() gives the colour as
    // #RRGGBB, without its opacity.
    if (const OptionalColor grid = ColorDataBases::colorRowOddEvenList(false))
        m_tableView->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(grid->name()));
    const OptionalColor text = DesignSettingData::getDesignSettingData()->list_commonTextColor();
    for (int row = 0; row < kRowCount; ++row) {
        const OptionalColor rowColour = ColorDataBases::colorRowOddEvenList(row % 2 == 0);
        if (QTableWidgetItem *item = m_tableView->item(row, ItemColumn)) {
            if (text)
                item->setForeground(*text);
            if (rowColour)
                item->setBackground(*rowColour);
        }
        // The widgets cover their table cells, so the row colour has to be set on them as well as
        // on the item. A plain child widget does not paint its Window colour by itself, hence
        // setAutoFillBackground for the size cell.
        if (rowColour) {
            m_arrColorCells[row]->setBackgroundColor(*rowColour);
            QPalette cell = m_arrFontCells[row]->palette();
            cell.setColor(QPalette::Window, *rowColour);
            m_arrFontCells[row]->setPalette(cell);
            m_arrFontCells[row]->setAutoFillBackground(true);
        }
    }
    connect(m_tableView->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int, int, int) { updateTableScrollers(m_tableView); });
}

void ChartDetailSettingViewCtrl::initSetting()
{
    const ChartSettingsDetail &detail = m_part.workingCopy();
    for (int row = 0; row < kRowCount; ++row) {
        // A field that holds no colour is shown as black.
        m_arrColorCells[row]->setColor((detail.*kRows[row].colour).value_or(QColor(Qt::black)));
        if (kRows[row].size)
            m_arrFontCells[row]->setDefaultFontSize(detail.*kRows[row].size);
    }
}

// The record arrives as a copy of the working copy, so a field that no row names keeps its value.
void ChartDetailSettingViewCtrl::readInto(ChartSettingsDetail &detail) const
{
    for (int row = 0; row < kRowCount; ++row) {
        detail.*kRows[row].colour = m_arrColorCells[row]->getColor();
        if (kRows[row].size)
            detail.*kRows[row].size = m_arrFontCells[row]->getFontSize();
    }
}

void ChartDetailSettingViewCtrl::getData()
{
    // The working copy itself is left as it was loaded, so workingCopy() does not show the edits
    // even after they are written.
    m_part.write([this](ChartSettingsDetail &detail) { readInto(detail); });
}

void ChartDetailSettingViewCtrl::setDefaultSetting(const std::shared_ptr<ChartSettings> &templateSettings)
{
    // Must come before initSetting, which reads the new copy; edits on this page that were not yet
    // written are replaced.
    m_part.takeFrom(templateSettings);
    initSetting();
}

void ChartDetailSettingViewCtrl::viewDidResize()
{
    m_tableView->viewport()->update();
    updateTableScrollers(m_tableView);
}
