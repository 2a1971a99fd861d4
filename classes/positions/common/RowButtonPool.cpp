/*
 * Keeps one widget per visible row over a column of a table view and hands the same widgets from
 * row to row as the table scrolls. Signals of the table, its headers and its model, and the
 * viewport's resize and show events, lead to relayout, which finds the visible rows, makes the
 * widgets still lacking, then places and binds them. The widgets are children of the viewport but
 * are deleted here too, so they are held by QPointer.
 */
#include "positions/common/RowButtonPool.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTableView>

RowButtonPool::RowButtonPool(QTableView *table, int column, Make make, Bind bind, QObject *parent)
    : QObject(parent),
      m_table(table),
      m_viewport(table->viewport()),
      m_column(column),
      m_make(std::move(make)),
      m_bind(std::move(bind))
{
    // The table needs its model before the pool is built: the connections go to the model of this
    // moment, and one set later would not be followed.
    QAbstractItemModel *model = table->model();
    const auto again = [this] { relayout(); };
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, again);
    connect(model, &QAbstractItemModel::rowsInserted, this, again);
    connect(model, &QAbstractItemModel::rowsRemoved, this, again);
    connect(model, &QAbstractItemModel::layoutChanged, this, again);
    connect(model, &QAbstractItemModel::modelReset, this, again);
    connect(model, &QAbstractItemModel::dataChanged, this, again);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, again);
    connect(table->horizontalHeader(), &QHeaderView::sectionMoved, this, again);
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, again);
    m_viewport->installEventFilter(this);
}

RowButtonPool::~RowButtonPool()
{
    // A view the viewport has already destroyed as its child reads null here, and deleting null
    // does nothing.
    for (const QPointer<QWidget> &view : std::as_const(m_views))
        delete view.data();
}

bool RowButtonPool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        relayout();
    return QObject::eventFilter(watched, event);
}

void RowButtonPool::relayout()
{
    QAbstractItemModel *model = m_table->model();
    const int rows = model ? model->rowCount() : 0;
    int first = 0;
    int last = -1;
    if (rows > 0 && !m_table->isColumnHidden(m_column)) {
        first = std::max(0, m_table->rowAt(0));
        last = m_table->rowAt(m_table->viewport()->height() - 1);
        // No row reaches the viewport's bottom edge, so the list's last row ends the range: with 5
        // rows where 20 would fit, rowAt gives -1 and last becomes 4.
        if (last < 0)
            last = rows - 1;
    }
    const int count = last >= first ? last - first + 1 : 0;
    while (m_views.size() < count)
        m_views.append(m_make());
    for (int i = 0; i < m_views.size(); ++i) {
        QWidget *view = m_views.at(i);
        if (!view)
            continue;
        if (i >= count) {
            view->hide();
            continue;
        }
        // A view belongs to a place on the screen, not to a row: when the top row goes from 40 to
        // 41, view 0 passes to row 41, so m_bind must set whatever depends on the row.
        const int row = first + i;
        if (view->parentWidget() != m_table->viewport())
            view->setParent(m_table->viewport());
        view->setGeometry(m_table->visualRect(model->index(row, m_column)));
        m_bind(view, row);
        view->show();
    }
    m_inUse = count;
}

QList<QWidget *> RowButtonPool::views() const
{
    QList<QWidget *> out;
    for (int i = 0; i < m_inUse && i < m_views.size(); ++i)
        if (m_views.at(i))
            out.append(m_views.at(i));
    return out;
}

int RowButtonPool::wantedWidth() const
{
    if (m_views.isEmpty() || !m_views.first()) {
        QWidget *view = m_make();
        view->setParent(m_viewport);
        view->hide();
        if (m_views.isEmpty())
            m_views.append(view);
        else
            m_views.first() = view;
    }
    QWidget *view = m_views.first();
    int wanted = 0;
    for (const QPushButton *button : view->findChildren<QPushButton *>()) {
        // The face's frame and margins round the text, from a wide probe.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = QRect(0, 0, 1000, std::max(1, button->height()));
        const int frame =
            1000 - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        // If the probe's contents are 984 wide, the frame is 16 and a text of 40 needs 56. The
        // widest single button counts, not the sum.
        wanted = std::max(wanted, button->fontMetrics().horizontalAdvance(button->text()) + frame);
    }
    if (const QLayout *layout = view->layout())
        wanted += layout->contentsMargins().left() + layout->contentsMargins().right();
    return wanted;
}
