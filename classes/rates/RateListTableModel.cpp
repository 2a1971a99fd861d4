#include "rates/RateListTableModel.h"

#include <functional>

namespace {
const QString kCurrPair = QStringLiteral("currpairText");
const QString kLot = QStringLiteral("lot");

QString textOf(const OptionalText &text)
{
    return text.value_or(QString());
}

KeyedTableModel<RateListModel>::Columns modelColumns()
{
    KeyedTableModel<RateListModel>::Columns out;
    for (const QString &id : RateListTableModel::columnIdentifiers()) {
        const bool rightAligned = id != kCurrPair && id != kLot;
        out.append(KeyedTableModel<RateListModel>::Column(
            id, [id](const RateListModel &r) -> QVariant { return RateListTableModel::fieldOf(r, id); },
            [rightAligned](const RateListModel &, int role) -> QVariant {
                if (role == Qt::TextAlignmentRole)
                    return int((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                return {};
            }));
    }
    return out;
}
} // namespace

const QStringList &RateListTableModel::columnIdentifiers()
{
    static const QStringList ids{kCurrPair,
                                 QStringLiteral("bidRate"),
                                 QStringLiteral("askRate"),
                                 QStringLiteral("strUnit"),
                                 QStringLiteral("openPrice"),
                                 kLot,
                                 QStringLiteral("strRateTimeHigh"),
                                 QStringLiteral("strRateTimeLow"),
                                 QStringLiteral("changeRatio"),
                                 QStringLiteral("previousClosePrice"),
                                 QStringLiteral("strTimeCal")};
    return ids;
}

QString RateListTableModel::fieldOf(const RateListModel &row, const QString &identifier)
{
    using Field = std::function<QString(const RateListModel &)>;
    static const QHash<QString, Field> fields{
        {kCurrPair, [](const RateListModel &r) { return textOf(r.currpairText); }},
        {QStringLiteral("bidRate"), [](const RateListModel &r) { return textOf(r.bidRate); }},
        {QStringLiteral("askRate"), [](const RateListModel &r) { return textOf(r.askRate); }},
        {QStringLiteral("strUnit"), [](const RateListModel &r) { return textOf(r.strUnit); }},
        {QStringLiteral("openPrice"), [](const RateListModel &r) { return textOf(r.openPrice); }},
        {QStringLiteral("strRateTimeHigh"), [](const RateListModel &r) { return textOf(r.strRateTimeHigh); }},
        {QStringLiteral("strRateTimeLow"), [](const RateListModel &r) { return textOf(r.strRateTimeLow); }},
        {QStringLiteral("changeRatio"), [](const RateListModel &r) { return textOf(r.changeRatio); }},
        {QStringLiteral("previousClosePrice"), [](const RateListModel &r) { return textOf(r.previousClosePrice); }},
        {QStringLiteral("strTimeCal"), [](const RateListModel &r) { return textOf(r.strTimeCal); }},
    };
    const auto it = fields.constFind(identifier);
    return it == fields.constEnd() ? QString() : (*it)(row);
}

RateListTableModel::RateListTableModel(QObject *parent)
    : KeyedTableModel<RateListModel>([](const RateListModel &r) { return textOf(r.symbolCode); }, modelColumns(),
                                     parent)
{
}

void RateListTableModel::setTitles(const QHash<QString, QString> &titles)
{
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant RateListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < columnIdentifiers().size()) {
        const QString &id = columnIdentifiers().at(section);
        if (role == Qt::UserRole)
            return id;
        if (role == Qt::DisplayRole)
            return m_titles.value(id);
    }
    return KeyedTableModel<RateListModel>::headerData(section, orientation, role);
}
