/*
 * Lists the trading conditions of the currency pairs in a table of six columns, with a message
 * below it. The conditions come from the data provider and are turned into display texts once,
 * then kept in a list of row models. The margin calculation system reported by the service decides
 * how the two margin columns read. A change of design fills the table again from the kept rows,
 * and only the column widths are carried over in the saved setting.
 */
#include "news/TradeConditionListViewCtr.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/settings/DealingHistorySetting.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/SessionServices.h"
#include "news/MarketListSupport.h"
#include "push/cache/DataProvider.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "core/Notifications.h"

// Turns one pair's conditions into the texts of a row. Under system 1 the sell and buy margins are
// separate amounts; under any other value both columns show the same percentage, worked out from
// the margin rate.
TradeConditionListModel TradeConditionListModel::initWithMarketCondition(const MarketConditionDtos &dto,
                                                                         int marginCalculationSystem)
{
    TradeConditionListModel m;
    m.currencyPair = textOrEmpty(dto.symbolText);
    m.tradeUnit = textOrEmpty(dto.lotAmount);
    m.maxOrderable = textOrEmpty(dto.orderMaxLot);
    m.positionLimit = textOrEmpty(dto.positionMaxLot);
    if (marginCalculationSystem == 1) {
        const QLocale locale;
        auto amount = [&locale](const OptionalText &text) {
            // The integer part only (a fraction is dropped).
            const qint64 whole = qint64(std::trunc(textOrEmpty(text).toDouble()));
            // Grouped as the default locale does: "12345.9" reads 12,345 in an English one.
            return locale.toString(double(whole), 'f', 0);
        };
        m.marginSell = amount(dto.sellMargin);
        m.marginBuy = amount(dto.buyMargin);
    } else {
        // Text that is not a number converts to 0 and so shows as "0%".
        const double rate = textOrEmpty(dto.marginRate).toDouble();
        // Guard the conversion against a service value outside int.
        const double percent = std::trunc(rate * 100.0);
        // A rate of "0.045" gives 4.5, cut to 4 and shown as "4%". An infinite, NaN or too large
        // value shows "0%", since converting a double that does not fit into int is undefined; 2e9
        // lies just under the int limit.
        const int whole = std::isfinite(percent) && std::fabs(percent) < 2e9 ? int(percent) : 0;
        m.marginSell = m.marginBuy = QStringLiteral("%1%").arg(whole);
    }
    return m;
}

TradeConditionListViewCtr::TradeConditionListViewCtr(QWidget *parent)
    : NSBaseViewController(kScreenType, parent)
{
    if (QMenu *gear = gearMenu()) {
        QAction *print = gear->addAction(QStringLiteral("TCL_print"));
        print->setText(localizedString(QStringLiteral("TCL_printItem")));
        connect(print, &QAction::triggered, this, &TradeConditionListViewCtr::clickGearMenuItem1);
    }
}

// Builds the table before anything that uses it: the saved widths, the first fill and the
// observers all work on m_tblData.
void TradeConditionListViewCtr::awakeFromNib()
{
    // The columns at the table's widths (the saved ones below).
    static const ColumnCatalogue columns({
        {"currencyPair", "TCL_currencyPair", 0},
        {"tradeUnit", "TCL_tradeUnit", 0},
        {"maxOrderable", "TCL_maxOrderable", 0},
        {"positionLimit", "TCL_positionLimit", 0},
        {"marginSell", "TCL_marginSell", 0},
        {"marginBuy", "TCL_marginBuy", 0},
    });
    m_tblData = marketlist::makeTable(columns, this);
    m_lblMessage = new QLabel(localizedString(QStringLiteral("TCL_message")), this);
    m_lblMessage->setWordWrap(true);
    // On the screen's frame, in the theme's label colour.
    setTextColour(m_lblMessage, ColorDataBases::colorString());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tblData, 1);
    layout->addWidget(m_lblMessage);
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(localizedString(QStringLiteral("TCL_winTitle")));
    // Without a stored setting the record holds no widths of the user's, so the table keeps those
    // it was made with.
    if (auto record = settingRecord<DealingHistorySetting>(); record && hasStoredSetting())
        marketlist::applyWidths(m_tblData, *record);
    threadStartWebService();
    // Text colours are set cell by cell, so a new design shows only once the rows are written
    // again.
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] { threadStartWebService(); });
    observe(kChangeFontNotification, [this] { applyPlainTableFont(m_tblData); });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeTooltip(); });
    changeTooltip();
}

// Fills the table from the row models, making them first if there are none yet. Once the list has
// rows, a later call writes the same texts again with the current colours; while it is still
// empty, each call tries the data provider again.
void TradeConditionListViewCtr::threadStartWebService()
{
    WebService *service = sessionServices().service();
    // With no service the system counts as 0, which selects the percentage form of the margins.
    const int system = service ? service->currencyPairMarginCalculationSystem() : 0;
    if (m_dataList.isEmpty() && dataProvider()) {
        for (const auto &pair : dataProvider()->getSoftArrMarketConditionServerForUpdatingUI())
            if (pair)
                m_dataList.append(TradeConditionListModel::initWithMarketCondition(*pair, system));
    }
    m_tblData->setRowCount(int(m_dataList.size()));
    const QColor common = marketlist::commonTextColor();
    for (int row = 0; row < m_dataList.size(); ++row) {
        const TradeConditionListModel &m = m_dataList.at(row);
        marketlist::setRow(m_tblData, row,
                           {m.currencyPair, m.tradeUnit, m.maxOrderable, m.positionLimit, m.marginSell, m.marginBuy},
                           {marketlist::pairTextColor(), common, common, common, common, common});
    }
}

void TradeConditionListViewCtr::changeTooltip()
{
    if (QMenu *gear = gearMenu())
        gear->setToolTip(TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("TCL_gearTooltip"))
                                                         : QString());
}

// Does nothing until awakeFromNib has made the table. The record's type also carries search dates,
// which this screen does not use; they are set to a new record's defaults, and the widths are
// taken from the table.
void TradeConditionListViewCtr::writeSetting()
{
    auto record = settingRecord<DealingHistorySetting>();
    if (!record || !m_tblData)
        return;
    const auto fresh = DealingHistorySetting::initDealingHistorySetting();
    record->lastDateSearch = fresh->lastDateSearch;
    record->currentDate = fresh->currentDate;
    marketlist::saveWidths(m_tblData, *record);
}

QStringList TradeConditionListViewCtr::printCaptionLines() const
{
    return {localizedString(QStringLiteral("TCL_winTitle"))};
}

void TradeConditionListViewCtr::clickGearMenuItem1()
{
    if (m_tblData)
        marketlist::print(this, m_tblData, printCaptionLines());
}
