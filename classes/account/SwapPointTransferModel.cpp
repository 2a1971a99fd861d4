#include "account/SwapPointTransferModel.h"

#include "account/SwapTextStepperView.h"
#include "core/CodeTables.h"

SwapPointTransferModel SwapPointTransferModel::initWithPositionSearchDtos(const PositionSearchDtos &dto,
                                                                          const QString &currencyText)
{
    SwapPointTransferModel row;
    static_cast<PositionSearchDtos &>(row) = dto;
    row.currencyText = currencyText;
    row.remainLot = dto.exitPossibleQty;
    row.execDateTime = textOrEmpty(columnCellText(dto.execDateTime, 4));
    row.transferAmount = textOrEmpty(dto.openSwapProfitLoss);
    return row;
}

#include "core/NumberText.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace swappoint {

namespace {

QColor design(const OptionalColor &(DesignSettingData::*getter)() const)
{
    const std::shared_ptr<DesignSettingData> set = DesignSettingData::getDesignSettingData();
    const OptionalColor c = set ? ((*set).*getter)() : std::nullopt;
    return c ? *c : QColor(Qt::black);
}

QVariant aligned(Qt::Alignment alignment, int role)
{
    return role == Qt::TextAlignmentRole ? QVariant(int(alignment | Qt::AlignVCenter)) : QVariant();
}

} // namespace

ColumnCatalogue tableColumns(bool withCheck)
{
    QList<ColumnSpec> columns;
    if (withCheck)
        columns.append({QStringLiteral("check"), QString(), 26});
    columns += {
        {QStringLiteral("positionID"), QStringLiteral("Swap_Point_Header_Posid"), 110},
        {QStringLiteral("currencySwap"), QStringLiteral("Swap_Point_Header_Currency"), 84},
        {QStringLiteral("sellBuy"), QStringLiteral("Swap_Point_Header_SellBuy"), 52},
        {QStringLiteral("remainLot"), QStringLiteral("Swap_Point_Header_RemainLot"), 78},
        {QStringLiteral("unrealizedSwap"), QStringLiteral("Swap_Point_Header_unrealizedSwap"), 96},
        {QStringLiteral("transferAmount"), QStringLiteral("Swap_Point_Header_TransferAmount"), 116},
        {QStringLiteral("dateTradeSwap"), QStringLiteral("Swap_Point_Header_TradeDate"), 130},
    };
    return ColumnCatalogue(columns);
}

QColor signedColour(const OptionalText &value)
{
    const double v = leadingDouble(value);
    if (v > 0)
        return design(&DesignSettingData::list_plusValueTextColor);
    if (v < 0)
        return design(&DesignSettingData::list_minusValueTextColor);
    return design(&DesignSettingData::list_zeroValueTextColor);
}

RowsModel *newRowsModel(bool withCheck, bool editedAmount, QObject *parent)
{
    using Row = SwapPointTransferModel;
    const QStringList titles = tableColumns(withCheck).titleList();
    RowsModel::Columns columns;
    int title = 0;
    if (withCheck)
        columns.append({titles.at(title++), [](const Row &) { return QVariant(); }});
    columns.append({titles.at(title++), [](const Row &r) { return QVariant(textOrEmpty(r.positionId)); }});
    columns.append({titles.at(title++), [](const Row &r) { return QVariant(r.currencyText); },
                    [](const Row &, int role) {
                        return role == Qt::ForegroundRole
                            ? QVariant(design(&DesignSettingData::list_currencyPairTextColor))
                            : QVariant();
                    }});
    columns.append(
        {titles.at(title++), [](const Row &) { return QVariant(); },
         [](const Row &r, int role) {
             // The fixed-size buy badge (3) for side 1, else the sell badge (2).
             return role == Qt::DecorationRole
                 ? QVariant(ImageSellBuyManager::sharedInstance().pixmapWithType(textOrEmpty(r.side) == u"1" ? 3 : 2))
                 : QVariant();
         }});
    columns.append({titles.at(title++), [](const Row &r) { return QVariant(textOrEmpty(r.remainLot)); },
                    [](const Row &, int role) { return aligned(Qt::AlignRight, role); }});
    columns.append({titles.at(title++), [](const Row &r) { return QVariant(textOrEmpty(r.openSwapProfitLoss)); },
                    [](const Row &r, int role) {
                        return role == Qt::ForegroundRole ? QVariant(signedColour(r.openSwapProfitLoss))
                                                          : aligned(Qt::AlignRight, role);
                    }});
    if (editedAmount)
        columns.append({titles.at(title++), [](const Row &) { return QVariant(); }});
    else
        columns.append({titles.at(title++), [](const Row &r) { return QVariant(r.transferAmount); },
                        [](const Row &r, int role) {
                            return role == Qt::ForegroundRole ? QVariant(signedColour(r.openSwapProfitLoss))
                                                              : aligned(Qt::AlignRight, role);
                        }});
    columns.append({titles.at(title++), [](const Row &r) { return QVariant(textOrEmpty(r.execDateTime)); }});
    auto *model = new RowsModel([](const Row &r) { return textOrEmpty(r.positionId); }, columns, parent);
    // A row is drawn again whenever its amount or its tick changes.
    model->setSameRow([](const Row &a, const Row &b) {
        return a.transferAmount == b.transferAmount && a.check == b.check
            && a.openSwapProfitLoss == b.openSwapProfitLoss && a.remainLot == b.remainLot
            && a.execDateTime == b.execDateTime && a.side == b.side;
    });
    return model;
}

} // namespace swappoint
