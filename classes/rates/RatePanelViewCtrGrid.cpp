// The rate panel's grid: how many columns and rows, how large each cell is,
// where each cell frame sits in the container, when the scroll bars show, and
// how the scroll position and the keyboard focus survive a re-layout.
#include "rates/RatePanelViewCtr.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelFlippedView.h"
#include "rates/RatePanelViewCellModel.h"

// Grows the grid from one place by a column or a row at a time until it holds all items, so the
// last row may stay partly empty. Leaving the gap out, four items in 600 by 200 with a minimum of
// 100 by 50: 200 is at most 0.6 of 600, so a column comes. At 300 by 200 the height is above 180
// and another row would leave 100, so a row comes: 2 by 2.
QSize RatePanelViewCtr::getGridSizeWithWidth(int width, int height, int numberOfItems, const QSizeF &minItemSize)
{
    // No items count as one place too, so callers can divide by the columns and rows.
    if (numberOfItems < 2)
        return QSize(1, 1);
    const int W = width, H = height, n = numberOfItems;
    int c = 1, r = 1;
    // Each step adds a column or a row; the grid never needs more than n of
    // either, so the loop ends.
    while (true) {
        const int cw = (W + kCellGap - kCellGap * c) / c;
        const int ch = (H + kCellGap - kCellGap * r) / r;
        const int cw1 = (W - kCellGap * c) / (c + 1);
        const int ch1 = (H - kCellGap * r) / (r + 1);
        // A column is wanted when the cells are flat or when one more row would press them to the
        // minimum height. If a column is refused, a row comes even below that height, and the
        // vertical bar makes up for it.
        const bool widen = double(ch) <= 0.6 * double(cw) || ch1 <= minItemSize.height();
        const bool refused = cw1 < minItemSize.width() || r > n / 2 || (c < r && (r + 1) * c > n);
        if (widen && !refused)
            ++c;
        else
            ++r;
        if (c * r >= n)
            break;
    }
    return QSize(c, r);
}

// Fits the cells to the view without scroll bars and, if one came out below the minimum, again to
// the room the bars leave. The first fit alone decides on the bars. The horizontal one takes
// height, the vertical one width.
RatePanelViewCtr::PanelInformation RatePanelViewCtr::getPanelInformationWidthNumberOfCells(int numberOfCells)
{
    int W = int(m_scrollView->width() - 2 * kCellInset);
    int H = int(m_scrollView->height() - 2 * kCellInset);
    QSize grid = getGridSizeWithWidth(W, H, numberOfCells, m_cellMinSize);
    int cw = (W - kCellGap * grid.width() + kCellGap) / grid.width();
    int ch = (H - kCellGap * grid.height() + kCellGap) / grid.height();
    const int extent = m_scrollView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollView);
    const bool horizontal = m_cellMinSize.width() > cw;
    const bool vertical = m_cellMinSize.height() > ch;
    m_scrollView->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (horizontal)
        H -= extent;
    m_scrollView->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (vertical)
        W -= extent;
    if (horizontal || vertical) {
        grid = getGridSizeWithWidth(W, H, numberOfCells, m_cellMinSize);
        cw = (W - kCellGap * grid.width() + kCellGap) / grid.width();
        ch = (H - kCellGap * grid.height() + kCellGap) / grid.height();
    }
    PanelInformation info;
    info.cellWidth = int(std::max(m_cellMinSize.width(), double(cw)));
    info.cellHeight = int(std::max(m_cellMinSize.height(), double(ch)));
    info.gridColumns = grid.width();
    info.gridRows = grid.height();
    const int totalWidth = info.gridColumns * (info.cellWidth + kCellGap) - kCellGap;
    const int totalHeight = info.gridRows * (info.cellHeight + kCellGap) - kCellGap;
    info.contentFrame = QRectF(0, 0, std::max(W, totalWidth), std::max(H, totalHeight));
    // The division drops a remainder smaller than the number of columns; cellRect hands it out
    // again pixel by pixel.
    info.spareWidth = W > totalWidth ? W - totalWidth : 0;
    info.spareHeight = H > totalHeight ? H - totalHeight : 0;
    return info;
}

// Fills the grid row by row, the first spareWidth columns one pixel wider. With three columns and
// two spare pixels, index 4 (row 1, column 1) is shifted by one and one wider; index 5 is shifted
// by two and has the plain width.
QRect RatePanelViewCtr::cellRect(const PanelInformation &info, int index) const
{
    const int i = index / info.gridColumns;
    const int j = index % info.gridColumns;
    const int x = kCellInset + j * (info.cellWidth + kCellGap) + std::min(j, info.spareWidth);
    const int y = kCellInset + i * (info.cellHeight + kCellGap) + std::min(i, info.spareHeight);
    return QRect(x, y, j < info.spareWidth ? info.cellWidth + 1 : info.cellWidth,
                 i < info.spareHeight ? info.cellHeight + 1 : info.cellHeight);
}

void RatePanelViewCtr::placeContainer(const PanelInformation &info)
{
    const QSize size(int(info.contentFrame.width()) + 2 * kCellInset, int(info.contentFrame.height()) + 2 * kCellInset);
    if (m_container->size() != size || m_container->pos() != QPoint(0, 0))
        m_container->setGeometry(QRect(QPoint(0, 0), size));
}

// The place in the list is the place on the grid. A cell that already has its rectangle gets no
// refresh, so changed data needs doSizing.
void RatePanelViewCtr::placeCellsOnGrid(const PanelInformation &info, const QList<MyCellView *> &cells)
{
    for (int k = 0; k < cells.size(); ++k) {
        const QRect r = cellRect(info, k);
        if (cells[k]->geometry() != r) {
            cells[k]->setGeometry(r);
            cells[k]->refresh();
        }
    }
}

// Reads the bar policy of the layout still in force, so it must run before
// getPanelInformationWidthNumberOfCells sets the new one.
void RatePanelViewCtr::saveCurrentLocation()
{
    if (m_scrollView->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        m_currentScrollLoc = QPoint(0, 0);
    else
        m_currentScrollLoc = QPoint(m_scrollView->horizontalScrollBar()->value(),
                                    m_scrollView->verticalScrollBar()->value());
}

// Qt moves a raised child to the end of its parent's children. The drag code relies on this: it
// reorders the cells with raise(), and this list then gives their grid places.
QList<MyCellView *> RatePanelViewCtr::cellViews() const
{
    QList<MyCellView *> cells;
    for (QObject *child : m_container->children())
        if (auto *cell = qobject_cast<MyCellView *>(child))
            cells.append(cell);
    return cells;
}

// Brings the number of cells in line with the models, then deals the models out by position, so an
// existing cell may get another pair.
void RatePanelViewCtr::doSizing()
{
    const QList<std::shared_ptr<RatePanelViewCellModel>> models = listOfCells();
    const int n = int(models.size());
    saveCurrentLocation();
    QList<MyCellView *> cells = cellViews();
    while (cells.size() > n)
        delete cells.takeLast();
    while (cells.size() < n) {
        auto *cell = new MyCellView(m_container);
        cell->setLotDelegate(this);
        cell->setTabDelegate(this);
        cell->setCellViewDelegate(this);
        cell->setSetting(m_setting);
        cell->setRootView(m_container);
        cell->getLotView()->setKeyDelegate(this);
        cell->show();
        cells.append(cell);
    }
    const PanelInformation info = getPanelInformationWidthNumberOfCells(n);
    placeContainer(info);
    for (int k = 0; k < n; ++k) {
        const QRect r = cellRect(info, k);
        if (cells[k]->geometry() != r)
            cells[k]->setGeometry(r);
        cells[k]->setData(models[k]);
        cells[k]->refresh();
    }
    m_scrollView->horizontalScrollBar()->setValue(m_currentScrollLoc.x());
    m_scrollView->verticalScrollBar()->setValue(m_currentScrollLoc.y());
}

// Lays out the existing cells without touching their data. It waits while cells and models differ
// in number, because cells[k] needs one cell for each model; doSizing evens them out.
void RatePanelViewCtr::onSizeChanged()
{
    const int n = int(listOfCells().size());
    const QList<MyCellView *> cells = cellViews();
    if (n != cells.size())
        return;
    saveCurrentLocation();
    const PanelInformation info = getPanelInformationWidthNumberOfCells(n);
    const QWidget *focus = QApplication::focusWidget();
    // With no lot field focused the first cell stands in; the size test at the end stops an empty
    // panel.
    int remembered = 0;
    placeContainer(info);
    placeCellsOnGrid(info, cells);
    for (int k = 0; k < n; ++k)
        if (focus && focus == cells[k]->getLotView())
            remembered = k;
    m_scrollView->horizontalScrollBar()->setValue(m_currentScrollLoc.x());
    m_scrollView->verticalScrollBar()->setValue(m_currentScrollLoc.y());
    if (remembered < cells.size() && m_container->isKeyView())
        cells[remembered]->getLotView()->setFocus(Qt::OtherFocusReason);
}
