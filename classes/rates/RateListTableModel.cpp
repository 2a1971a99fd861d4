#include "rates/RateListTableModel.h"

namespace {
const QString kCurrPair = QStringLiteral("currpairText");
const QString kLot = QStringLiteral("lot");

QString textOf(const OptionalText &text)
{
    return text.value_or(QString());
}

// Whether two fields show the same text (none shows as no characters). A
// text a new row shares with the row before it (the pair, the unit, most
// highs, lows and changes) is the same text without reading it.
bool sameShownText(const OptionalText &a, const OptionalText &b)
{
    const QStringView x = a ? QStringView(*a) : QStringView();
    const QStringView y = b ? QStringView(*b) : QStringView();
    return x.size() == y.size() && (x.data() == y.data() || x == y);
}

// The row's field each column shows (none for the lot column).
using Field = const OptionalText &(*)(const PriceAndQuotationDtos &);

template <auto member>
const OptionalText &readField(const PriceAndQuotationDtos &row)
{
    return row.*member;
}

Field fieldNamed(const QString &identifier)
{
    static const QHash<QString, Field> fields{
        {kCurrPair, &readField<&PriceAndQuotationDtos::currpairText>},
        {QStringLiteral("bidRate"), &readField<&PriceAndQuotationDtos::bidRate>},
        {QStringLiteral("askRate"), &readField<&PriceAndQuotationDtos::askRate>},
        {QStringLiteral("strUnit"), &readField<&PriceAndQuotationDtos::strUnit>},
        {QStringLiteral("openPrice"), &readField<&PriceAndQuotationDtos::openPrice>},
        {QStringLiteral("strRateTimeHigh"), &readField<&PriceAndQuotationDtos::strRateTimeHigh>},
        {QStringLiteral("strRateTimeLow"), &readField<&PriceAndQuotationDtos::strRateTimeLow>},
        {QStringLiteral("changeRatio"), &readField<&PriceAndQuotationDtos::changeRatio>},
        {QStringLiteral("previousClosePrice"), &readField<&PriceAndQuotationDtos::previousClosePrice>},
        {QStringLiteral("strTimeCal"), &readField<&PriceAndQuotationDtos::strTimeCal>},
    };
    return fields.value(identifier, nullptr);
}

// The field of each column, by the model's column.
const std::vector<Field> &fieldsByColumn()
{
    static const std::vector<Field> fields = [] {
        std::vector<Field> out;
        for (const QString &id : RateListTableModel::columnIdentifiers())
            out.push_back(fieldNamed(id));
        return out;
    }();
    return fields;
}

// The columns show their fields' texts; the alignment, the same for every
// row, is told by the model itself (data()), so a new row is compared by
// its texts alone.
KeyedTableModel<RateListModel>::Columns modelColumns()
{
    KeyedTableModel<RateListModel>::Columns out;
    for (const QString &id : RateListTableModel::columnIdentifiers()) {
        const Field field = fieldNamed(id);
        out.append(KeyedTableModel<RateListModel>::Column(
            id, [field](const RateListModel &r) -> QVariant { return field ? textOf(field(r)) : QString(); }));
    }
    return out;
}
} // namespace

const ColumnCatalogue &RateListTableModel::columnCatalogue()
{
    constexpr int kLeft = ColumnSpec::kLeft;
    constexpr int kRight = ColumnSpec::kRight;
    static const ColumnCatalogue columns(
        {
            {kCurrPair, "Rate_Lb_Curr_Pair", 78, kLeft},
            {"bidRate", "Rate_Lb_Bid", 78, kRight},
            {"askRate", "Rate_Lb_Ask", 78, kRight},
            {"strUnit", "Rate_Lb_Uni", 62, kRight},
            {"openPrice", "Rate_Lb_Open", 68, kRight},
            {kLot, "Rate_Lb_Lot", 92, kLeft},
            {"strRateTimeHigh", "Rate_Lb_High", 128, kRight},
            {"strRateTimeLow", "Rate_Lb_Low", 128, kRight},
            {"changeRatio", "Rate_Lb_Change", 62, kRight},
            {"previousClosePrice", "Rate_Lb_NYCL", 68, kRight},
            {"strTimeCal", "Rate_Lb_Time", 68, kRight},
        },
        0);
    return columns;
}

const QStringList &RateListTableModel::columnIdentifiers()
{
    return columnCatalogue().identifiers();
}

QString RateListTableModel::fieldOf(const RateListModel &row, const QString &identifier)
{
    const Field field = fieldNamed(identifier);
    return field ? textOf(field(row)) : QString();
}

QVariant RateListTableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        if (!rowAt(index.row()) || index.column() < 0 || index.column() >= columnIdentifiers().size())
            return {};
        return columnCatalogue().at(index.column()).alignment;
    }
    return KeyedTableModel<RateListModel>::data(index, role);
}

RateListTableModel::RateListTableModel(QObject *parent)
    : KeyedTableModel<RateListModel>([](const RateListModel &r) { return textOf(r.symbolCode); }, modelColumns(),
                                     parent)
{
    // A new row is compared field by field, as its cells show them.
    setChangedCells([](const RateListModel &a, const RateListModel &b, std::vector<char> &changed) {
        const std::vector<Field> &fields = fieldsByColumn();
        for (size_t c = 0; c < fields.size() && c < changed.size(); ++c)
            changed[c] = fields[c] && !sameShownText(fields[c](a), fields[c](b));
    });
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
