#pragma once
// The rate list's table model: the keyed rows (by pair code) with all eleven
// columns in a fixed order; the headers carry the column identifiers (the row
// field names, Qt::UserRole) and the titles in the language in force. The
// table shows, orders and sizes the columns of its lot mode.
// GUI thread.
#include <QHash>
#include <QStringList>

#include "rates/RateListModel.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/KeyedTableModel.h"

class RateListTableModel : public KeyedTableModel<RateListModel>
{
public:
    explicit RateListTableModel(QObject *parent = nullptr);

    // The columns in the model's order: identifier, title key, the width the
    // window layout gives the column, alignment (right but for the pair and
    // the lot).
    static const ColumnCatalogue &columnCatalogue();
    // The column identifiers, in the model's order.
    static const QStringList &columnIdentifiers();
    // The text a row shows in a column (empty for the lot column, whose
    // stepper draws itself).
    static QString fieldOf(const RateListModel &row, const QString &identifier);

    // The texts as the rows' columns; the alignment from the column alone.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setTitles(const QHash<QString, QString> &titles);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QHash<QString, QString> m_titles;
};
