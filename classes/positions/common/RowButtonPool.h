#pragma once
// The views of one column of a table, one per row on show: made as rows come
// into sight, kept while they scroll out, placed over their cells and given
// their rows again whenever the rows or the column move. A table of
// thousands of rows thus holds about a screenful of views.
//
// GUI thread.
#include <QObject>
#include <QPointer>
#include <functional>

class QTableView;
class QWidget;

class RowButtonPool : public QObject
{
    Q_OBJECT
public:
    using Make = std::function<QWidget *()>;
    using Bind = std::function<void(QWidget *view, int row)>;

    RowButtonPool(QTableView *table, int column, Make make, Bind bind, QObject *parent = nullptr);
    ~RowButtonPool() override;

    // Places the views over the rows on show now (hides them all while the
    // column or the table is hidden).
    void relayout();
    // The views in use, top row first.
    QList<QWidget *> views() const;
    // The width the column's views need to show their buttons' texts whole
    // in the table's font (a view is made to be measured when none is yet).
    int wantedWidth() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *m_table;
    // The table's viewport, known apart: its events come on while the
    // table itself is being destroyed, when the table may not be asked.
    QWidget *m_viewport;
    int m_column;
    Make m_make;
    Bind m_bind;
    mutable QList<QPointer<QWidget>> m_views;
    int m_inUse = 0;
};
