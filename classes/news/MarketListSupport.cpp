/*
 * Builds and fills plain tables in the design's colours, keeps their column widths in a settings
 * record, and prints what is on view. A caller makes the table, gives it its row count, and then
 * fills each row through setRow(). Colours are looked up at each call, so a change of design shows
 * once the rows are set again. Printing maps header, last cell and viewport into the coordinates
 * of the enclosing screen and grabs the resulting area.
 */
#include "news/MarketListSupport.h"

#include <QHeaderView>
#include <QTableWidget>
#include <variant>
#include "core/settings/DealingHistorySetting.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/ListPrinter.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

namespace marketlist {

namespace {

// Takes the getter as a member pointer so that one place handles both gaps: no design data at all,
// and a design that leaves this colour unset.
QColor designColor(const OptionalColor &(DesignSettingData::*get)() const, const QColor &fallback)
{
    const auto design = DesignSettingData::getDesignSettingData();
    if (!design)
        return fallback;
    return ((*design).*get)().value_or(fallback);
}

} // namespace

QTableWidget *makeTable(const ColumnCatalogue &columns, QWidget *parent)
{
    auto *table = new QTableWidget(parent);
    setPlainTableDesignFont(table);
    setTableColumns(table, columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSortingEnabled(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    applyPlainTableFont(table);
    applyPlainTableBackground(table);
    return table;
}

QColor commonTextColor()
{
    return designColor(&DesignSettingData::list_commonTextColor, QColor(Qt::black));
}

QColor pairTextColor()
{
    return designColor(&DesignSettingData::list_currencyPairTextColor, QColor(Qt::black));
}

// Reads the number with a point as decimal sign, whatever the user's locale. " 1.5 " is trimmed
// and takes the plus colour, "-0.2" the minus colour; "0", an empty text and "-" take the zero
// colour.
QColor signColor(const QString &value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (ok && number > 0)
        return designColor(&DesignSettingData::list_plusValueTextColor, QColor(Qt::blue));
    if (ok && number < 0)
        return designColor(&DesignSettingData::list_minusValueTextColor, QColor(Qt::red));
    return designColor(&DesignSettingData::list_zeroValueTextColor, QColor(Qt::black));
}

// The row must exist already. Texts beyond the last column are dropped, and a column without an
// entry in colors keeps the table's own text colour. Row 0 counts as even.
void setRow(QTableWidget *table, int row, const QStringList &texts, const QList<QColor> &colors)
{
    const QColor background = ColorDataBases::colorRowOddEvenList(row % 2 == 0).value_or(QColor(Qt::white));
    for (int column = 0; column < texts.size() && column < table->columnCount(); ++column) {
        auto *item = new QTableWidgetItem(texts.at(column));
        item->setBackground(background);
        if (column < colors.size())
            item->setForeground(colors.at(column));
        item->setTextAlignment(column == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                           : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        // The table takes ownership of the item and deletes the one it replaces, so a row can be
        // filled repeatedly.
        table->setItem(row, column, item);
    }
}

void saveWidths(const QTableWidget *table, DealingHistorySetting &record)
{
    record.arrayVisibleColumn.clear();
    const QHeaderView *header = table->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        record.arrayVisibleColumn.append(
            QString::asprintf("%f", double(header->sectionSize(header->logicalIndex(visual)))));
}

// Undoes saveWidths(): "120.000000" becomes 120. An entry that is not a text, does not parse or is
// not above zero, such as the "0.000000" saved for a hidden column, leaves that column's width
// alone.
void applyWidths(QTableWidget *table, const DealingHistorySetting &record)
{
    for (int i = 0; i < record.arrayVisibleColumn.size() && i < table->columnCount(); ++i) {
        if (const auto *text = std::get_if<QString>(&record.arrayVisibleColumn.at(i))) {
            bool ok = false;
            const double width = text->toDouble(&ok);
            if (ok && width > 0)
                table->setColumnWidth(i, int(width));
        }
    }
}

// The screen must be an ancestor of the table, as mapTo() requires. An empty capture area gives a
// null image, on which print() does nothing.
QImage printImage(QWidget *screen, const QTableWidget *table, QRectF *captureRect)
{
    const QHeaderView *header = table->horizontalHeader();
    const QRectF headerRect(header->mapTo(screen, QPoint(0, 0)), QSizeF(header->size()));
    QRectF lastCell;
    if (table->rowCount() > 0 && table->columnCount() > 0) {
        const int column = header->logicalIndex(header->count() - 1);
        const QRect cell = table->visualRect(table->model()->index(table->rowCount() - 1, column));
        lastCell = QRectF(table->viewport()->mapTo(screen, cell.topLeft()), QSizeF(cell.size()));
    } else {
        lastCell = QRectF(table->mapTo(screen, QPoint(0, 0)), QSizeF(table->size()));
    }
    QRectF visible(table->viewport()->mapTo(screen, QPoint(0, 0)), QSizeF(table->viewport()->size()));
    // The viewport starts below the header, so the top edge moves up by the header's height: a top
    // of 60 with a header of 24 becomes 36, and the bottom stays.
    visible.setTop(visible.top() - header->height());
    const QRectF capture = printRectForTable(headerRect, lastCell, visible);
    if (captureRect)
        *captureRect = capture;
    if (capture.isEmpty())
        return QImage();
    return screen->grab(capture.toAlignedRect()).toImage();
}

void print(QWidget *screen, const QTableWidget *table, const QStringList &captions)
{
    QRectF capture;
    const QImage image = printImage(screen, table, &capture);
    if (image.isNull())
        return;
    printTableImage(image, captions, capture);
}

} // namespace marketlist
