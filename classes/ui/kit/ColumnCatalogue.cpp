#include "ui/kit/ColumnCatalogue.h"

#include "core/LocalizedText.h"

ColumnCatalogue::ColumnCatalogue(QList<ColumnSpec> columns, double fallbackWidth)
    : m_columns(std::move(columns)),
      m_fallbackWidth(fallbackWidth)
{
    m_identifiers.reserve(m_columns.size());
    for (const ColumnSpec &c : std::as_const(m_columns))
        m_identifiers.append(c.identifier);
}

const ColumnSpec *ColumnCatalogue::find(const QString &identifier) const
{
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
    for (const ColumnSpec &c : m_columns)
        out.insert(c.identifier, localizedString(c.headerKey));
    return out;
}
