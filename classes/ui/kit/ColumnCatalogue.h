#pragma once
// The columns a list can show, in its model's order: each column's
// identifier (the row field it shows), the key of its title among the
// localised texts, its width at the default text size and the alignment of
// its cells. A list names its columns once, here, and reads from the
// catalogue its identifiers, titles and default widths: what the column
// binding (ui/kit/ColumnBinding.h) and the saved layouts (ColumnLayout) take,
// or, for a plain table, setTableColumns below.
//
//     static const ColumnCatalogue columns({{"pair", "ACO_Header_CurrencyPair", 150},
//                                           {"lot", "ACO_Header_ClosedLot", 0}});
//     setTableColumns(table, columns); // two columns, "lot" as wide as the table's default
//
// The catalogue is plain data: any thread, once made; setTableColumns on
// the GUI thread.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QTableWidget;

struct ColumnSpec
{
    static constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
    static constexpr int kCentre = Qt::AlignCenter;

    QString identifier;
    QString headerKey;
    double width = 0;
    int alignment = kLeft;
};

class ColumnCatalogue
{
public:
    // The columns in the model's order; fallbackWidth answers defaultWidth
    // for an identifier the catalogue lacks.
    explicit ColumnCatalogue(QList<ColumnSpec> columns, double fallbackWidth = 0);

    const QList<ColumnSpec> &columns() const { return m_columns; }
    qsizetype size() const { return m_columns.size(); }
    const ColumnSpec &at(qsizetype index) const { return m_columns.at(index); }
    const QStringList &identifiers() const { return m_identifiers; }
    // The column of that identifier; null when the catalogue lacks it.
    const ColumnSpec *find(const QString &identifier) const;

    // The title's key; a null text for an identifier the catalogue lacks.
    QString headerKey(const QString &identifier) const;
    // The width at the default text size; the fallback for one it lacks.
    double defaultWidth(const QString &identifier) const;
    // The titles in the language in force, by identifier.
    QHash<QString, QString> titles() const;
    // The titles in the language in force of the columns, or of those of
    // identifiers in their order (one the catalogue lacks is left out).
    QStringList titleList(const QStringList &identifiers = {}) const;
    // The catalogue's columns, or those of identifiers in their order (one
    // the catalogue lacks is left out).
    QList<ColumnSpec> select(const QStringList &identifiers = {}) const;

private:
    QList<ColumnSpec> m_columns;
    QStringList m_identifiers;
    double m_fallbackWidth;
};

// The table takes the catalogue's columns, or those of identifiers in their
// order (an identifier the catalogue lacks gives no column): their count,
// their titles in the language in force and their widths; a column of width
// 0 keeps the width the table gives it, widened to its title (and grown with
// a larger header text) as defaultColumnWidth gives the lists' columns.
// Answers the sum of the widths given.
int setTableColumns(QTableWidget *table, const ColumnCatalogue &catalogue, const QStringList &identifiers = {});
