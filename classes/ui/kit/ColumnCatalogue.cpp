/*
 * Holds a fixed list of column descriptions and answers lookups by identifier, translating titles
 * anew at each call. The single lookups go through find, a linear scan, while select builds the
 * ordered subset that titleList and setTableColumns work from. setTableColumns applies such a
 * subset to a table: the column count first, then the explicit widths, the titles, and last the
 * widths that depend on a title.
 */
#include "ui/kit/ColumnCatalogue.h"

#include <QHeaderView>
#include <QTableWidget>
#include "core/LocalizedText.h"
#include "ui/kit/ColumnBinding.h"

ColumnCatalogue::ColumnCatalogue(QList<ColumnSpec> columns, double fallbackWidth)
    : m_columns(std::move(columns)),
      m_fallbackWidth(fallbackWidth)
{
    // Reads m_columns, not the parameter, which the initialiser list has already moved from.
    m_identifiers.reserve(m_columns.size());
    for (const ColumnSpec &c : std::as_const(m_columns))
        m_identifiers.append(c.identifier);
}

const ColumnSpec *ColumnCatalogue::find(const QString &identifier) const
{
    // The first match wins. The pointer leads into m_columns, so it must not outlive the
    // catalogue.
    for (const ColumnSpec &c : m_columns)
        if (c.identifier == identifier)
            return &c;
    return nullptr;
}

QString ColumnCatalogue::headerKey(const QString &identifier) const
{
    const ColumnSpec *c = find(identifier);
    return c ? c->headerKey : QString();
}

double ColumnCatalogue::defaultWidth(const QString &identifier) const
{
    const ColumnSpec *c = find(identifier);
    return c ? c->width : m_fallbackWidth;
}

QHash<QString, QString> ColumnCatalogue::titles() const
{
    QHash<QString, QString> out;
    // For a repeated identifier insert replaces the earlier title, so the last one stays here,
    // while find answers the first.
    for (const ColumnSpec &c : m_columns)
        out.insert(c.identifier, localizedString(c.headerKey));
    return out;
}

QList<ColumnSpec> ColumnCatalogue::select(const QStringList &identifiers) const
{
    // An empty list means all columns; a list of unknown identifiers only gives an empty result.
    if (identifiers.isEmpty())
        return m_columns;
    QList<ColumnSpec> out;
    for (const QString &identifier : identifiers)
        if (const ColumnSpec *c = find(identifier))
            out.append(*c);
    return out;
}

QStringList ColumnCatalogue::titleList(const QStringList &identifiers) const
{
    QStringList out;
    for (const ColumnSpec &c : select(identifiers))
        out.append(localizedString(c.headerKey));
    return out;
}

int setTableColumns(QTableWidget *table, const ColumnCatalogue &catalogue, const QStringList &identifiers)
{
    const QList<ColumnSpec> columns = catalogue.select(identifiers);
    table->setColumnCount(int(columns.size()));
    QStringList titles;
    int width = 0;
    QList<int> ownWidth;
    for (int c = 0; c < columns.size(); ++c) {
        titles.append(localizedString(columns.at(c).headerKey));
        const int w = int(columns.at(c).width);
        if (w > 0) {
            table->setColumnWidth(c, w);
            width += w;
        } else {
            ownWidth.append(c);
        }
    }
    table->setHorizontalHeaderLabels(titles);
    // The table's own width, as wide as the title needs (as the lists' default widths are).
    QHeaderView *header = table->horizontalHeader();
    // These widths are not in the returned sum: columns of 150 and 0 answer 150.
    for (int c : std::as_const(ownWidth))
        table->setColumnWidth(c,
                              int(defaultColumnWidth(header, titles.at(c),
                                                     std::max(header->sectionSize(c), header->defaultSectionSize()))));
    return width;
}
