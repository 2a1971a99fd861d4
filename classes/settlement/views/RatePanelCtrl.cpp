/*
 * Shows the bid, the ask and the spread of one currency pair, with marks for the direction of the
 * last move. refreshViewInMainThread takes a rate, or looks one up in the shared rate list, and
 * hands it to the GUI thread, where setRateData compares it with the previous one and fills the
 * labels. A timer started by each shown rate removes the direction marks through resetIcons. The
 * arrow pictures come from applyDesignSetting, which therefore has to run before setUpView or a
 * rate uses them.
 */
#include "settlement/views/RatePanelCtrl.h"

#include <QLabel>
#include <cmath>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "platform/MainThread.h"
#include "push/cache/DataProvider.h"
#include "settlement/common/SettlementUi.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ColorDataBases.h"

namespace {

constexpr int kWidth = settlementui::kPageWidth + 20;
constexpr int kHeaderHeight = 22;
constexpr int kPriceHeight = 44;
constexpr int kMarkerMs = 1000;

} // namespace

RatePanelCtrl::RatePanelCtrl(QWidget *parent)
    : ViewController(QStringLiteral("RatePanelViewSpread"), parent)
{
    m_timerResetIcon.setSingleShot(true);
    m_timerResetIcon.setInterval(kMarkerMs);
    connect(&m_timerResetIcon, &QTimer::timeout, this, &RatePanelCtrl::resetIcons);
}

RatePanelCtrl::~RatePanelCtrl() = default;

void RatePanelCtrl::loadView()
{
    setFixedSize(kWidth, kHeaderHeight + kPriceHeight + 8);
    m_labelHeaderBackground = new QLabel(this);
    m_labelHeaderBackground->setGeometry(0, 0, kWidth, kHeaderHeight);
    m_currencyPairsLabel = new QLabel(m_labelHeaderBackground);
    m_currencyPairsLabel->setObjectName(QStringLiteral("currencyPairsLabel"));
    m_currencyPairsLabel->setGeometry(10, 0, 200, kHeaderHeight);
    // Leaves 10 pixels at both edges and 110 for the middle: the spread box of 100 with a gap of 5
    // on either side.
    constexpr int panelWidth = (kWidth - 20 - 110) / 2;
    // Builds one price side and stores the new widgets in the caller's members through the
    // references, so bid and ask share the same inner layout. The three parts hold the left,
    // middle and right pieces of a price, the middle one larger and bold.
    const auto panel = [this](int x, QWidget *&bg, QLabel *&caption, QLabel *(&parts)[3], QLabel *&icon,
                              QLabel *&arrow) {
        bg = new QWidget(this);
        bg->setGeometry(x, kHeaderHeight + 4, panelWidth, kPriceHeight);
        caption = new QLabel(bg);
        caption->setGeometry(6, 2, 40, 18);
        arrow = new QLabel(bg);
        arrow->setGeometry(8, 24, 9, 11);
        parts[0] = new QLabel(bg);
        parts[0]->setGeometry(20, 4, 84, 38);
        parts[0]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        parts[1] = new QLabel(bg);
        parts[1]->setGeometry(104, 0, 48, 42);
        parts[1]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        parts[2] = new QLabel(bg);
        parts[2]->setGeometry(152, 4, 24, 38);
        parts[2]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        icon = new QLabel(bg);
        icon->setGeometry(180, 18, 9, 11);
        QFont small = parts[0]->font();
        small.setPointSizeF(14);
        parts[0]->setFont(small);
        parts[2]->setFont(small);
        QFont large = parts[1]->font();
        large.setPointSizeF(24);
        large.setBold(true);
        parts[1]->setFont(large);
    };
    panel(10, m_tfBIDBg, m_lblBid, m_bidParts, m_bidIcon, m_bidArrow);
    m_tfSpreadBg = new QWidget(this);
    m_tfSpreadBg->setGeometry(10 + panelWidth + 5, kHeaderHeight + 4, 100, kPriceHeight);
    m_lblSpread = new QLabel(m_tfSpreadBg);
    m_lblSpread->setGeometry(0, 2, 100, 18);
    m_lblSpread->setAlignment(Qt::AlignCenter);
    m_spreadValue = new QLabel(m_tfSpreadBg);
    m_spreadValue->setObjectName(QStringLiteral("spreadValue"));
    m_spreadValue->setGeometry(0, 20, 100, 22);
    m_spreadValue->setAlignment(Qt::AlignCenter);
    panel(kWidth - 10 - panelWidth, m_tfASKBg, m_lblAsk, m_askParts, m_askIcon, m_askArrow);
}

void RatePanelCtrl::awakeFromNib()
{
    // Captions and arrow pictures are prepared before the first rate is requested. Passing null
    // below makes the panel look for a rate already in the shared list, so it need not wait for
    // the next push.
    m_lblBid->setText(localizedString(QStringLiteral("CLO_Label_Bid")));
    m_lblAsk->setText(localizedString(QStringLiteral("CLO_Label_Ask")));
    m_lblSpread->setText(localizedString(QStringLiteral("CLO_Label_Spread")));
    applyDesignSetting();
    refreshViewInMainThread(nullptr);
    setUpView();
}

void RatePanelCtrl::setUpView()
{
    view();
    // Side "1" puts the pointer beside the bid; any other value, an empty one included, puts it
    // beside the ask. m_side is read at the time of the call, so a later change of side needs
    // another call.
    const bool bid = m_side == QLatin1String("1");
    m_bidArrow->setVisible(bid);
    m_askArrow->setVisible(!bid);
    settlementui::paintText(m_currencyPairsLabel, ColorDataBases::colorString());
    m_bidArrow->setPixmap(m_pointIcon);
    m_askArrow->setPixmap(m_pointIcon);
}

void RatePanelCtrl::refreshViewInMainThread(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    std::shared_ptr<const PriceAndQuotationDtos> row = rate;
    if (!row) {
        for (const auto &candidate : dataProvider()->getSoftArrRateListForUpdatingUI()) {
            if (candidate && candidate->symbolCode == m_symbolCode) {
                // The row in the list is shared with other readers, so the pair text is written
                // into a copy.
                auto copy = std::make_shared<PriceAndQuotationDtos>(*candidate);
                copy->currpairText = settlementui::pairTextOfCode(m_symbolCode);
                row = copy;
                break;
            }
        }
    }
    // With no rate given and none found for the symbol, the panel keeps what it shows.
    if (!row)
        return;
    // The panel may be destroyed before the handed-over call runs. The guarded pointer is then
    // null and the call does nothing, while the captured row stays alive through its shared
    // pointer.
    QPointer<RatePanelCtrl> self(this);
    platform::runOnMain(this, [self, row] {
        if (self)
            self->setRateData(row);
    });
}

void RatePanelCtrl::setRateData(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    if (!rate)
        return;
    view();
    // The previous prices must be read before m_rateDto is replaced below. Before the first rate
    // they count as 0, so a first positive price is marked as a rise.
    const double oldBid = m_rateDto ? settlementui::textValue(m_rateDto->bidRate) : 0;
    const double oldAsk = m_rateDto ? settlementui::textValue(m_rateDto->askRate) : 0;
    const double bid = settlementui::textValue(rate->bidRate);
    const double ask = settlementui::textValue(rate->askRate);
    const auto marker = [this](double before, double now) {
        // A fall from 150.123 to 150.120 gives the down mark and a rise gives the up mark. An
        // unchanged price gives an empty picture, which also clears a mark left by the rate
        // before.
        return before > now ? m_downIcon : before < now ? m_upIcon : QPixmap();
    };
    m_bidIcon->setPixmap(marker(oldBid, bid));
    m_askIcon->setPixmap(marker(oldAsk, ask));
    m_rateDto = rate;
    setBidValue(textOrEmpty(rate->bidRate), textOrEmpty(rate->askRate));
    const QString pair = textOrEmpty(rate->currpairText);
    m_currencyPairsLabel->setText(pair);
    const auto market = marketConditionLookup()->searchMarketConditionFromText(pair);
    // The digits come from the pair's market conditions when these are found by its display text,
    // otherwise from the symbol code.
    const int digits = market ? leadingInt(market->decimalEffectiveDigit) : settlementui::decimalsOfCode(m_symbolCode);
    if (rate->askRate && rate->bidRate && !rate->askRate->isEmpty() && !rate->bidRate->isEmpty()) {
        // Ten units of the last digit count as 1. With three digits, a bid of 150.120 and an ask
        // of 150.135 give 0.015 * 1000 / 10 = 1.5.
        const double spread = (ask - bid) * std::pow(10.0, digits) / 10.0;
        m_spreadValue->setText(decimalText(QString::number(spread, 'g', 15), QStringLiteral("1")));
    } else {
        // With either price missing the spread is blanked, so no figure from an earlier rate
        // remains beside the new prices.
        m_spreadValue->setText(QString());
    }
    // Starting a running timer begins its interval again, so during quick updates the marks
    // disappear one second after the last rate, not the first.
    m_timerResetIcon.start();
}

void RatePanelCtrl::setBidValue(const QString &bid, const QString &ask)
{
    view();
    m_bidValueStr = bid;
    m_askValueStr = ask;
    const auto show = [](QLabel *const(&parts)[3], const QString &text) {
        // A text that cannot be split blanks all three parts, so pieces of an older price are not
        // left standing.
        const std::optional<settlementui::PriceParts> split = settlementui::splitPriceText(text);
        parts[0]->setText(split ? split->left : QString());
        parts[1]->setText(split ? split->middle : QString());
        parts[2]->setText(split ? split->right : QString());
    };
    show(m_bidParts, bid);
    show(m_askParts, ask);
}

void RatePanelCtrl::resetIcons()
{
    // The mark labels are null until loadView has run.
    if (!isViewLoaded())
        return;
    m_bidIcon->setPixmap(QPixmap());
    m_askIcon->setPixmap(QPixmap());
}

void RatePanelCtrl::applyDesignSetting()
{
    view();
    m_upIcon = QPixmap::fromImage(makeArrowImage(0, 7, 9));
    m_downIcon = QPixmap::fromImage(makeArrowImage(1, 7, 9));
    m_pointIcon = QPixmap::fromImage(makeArrowImage(2, 7, 9));
    // A label keeps its own copy of a picture, so the newly made pointer has to be set on both
    // arrows again.
    m_bidArrow->setPixmap(m_pointIcon);
    m_askArrow->setPixmap(m_pointIcon);
    settlementui::paintBackground(m_labelHeaderBackground, ColorDataBases::darkColorTheme());
    settlementui::paintBackground(this, ColorDataBases::colorTheme());
    const auto design = DesignSettingData::getDesignSettingData();
    // Without design settings the price boxes get no colour of their own, and their text falls
    // back to the general text colour.
    const OptionalColor face = design ? design->order_generalBgColor() : std::nullopt;
    const OptionalColor text = design ? design->order_generalTextColor() : ColorDataBases::colorString();
    for (QWidget *bg : {m_tfBIDBg, m_tfASKBg})
        settlementui::paintBackground(bg, face);
    for (QLabel *l :
         {m_lblBid, m_lblAsk, m_bidParts[0], m_bidParts[1], m_bidParts[2], m_askParts[0], m_askParts[1], m_askParts[2]})
        settlementui::paintText(l, text);
    // The spread sits on the window's own background.
    settlementui::paintText(m_lblSpread, ColorDataBases::colorString());
    settlementui::paintText(m_spreadValue, ColorDataBases::colorString());
}
