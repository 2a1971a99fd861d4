/*
 * Draws a bid and an ask price panel and turns price rows into digits, flashes and clicks. The
 * constructor builds both panels; setUpSide has to follow, because it hooks up the callbacks of
 * the flash views and picks the live side. Rows arrive through showPrices, which just writes
 * digits, or through presentModifiedValues, which compares them with the kept prices and passes
 * each move to changeStreamingView for digits, colour and flash. When a flash ends, the view calls
 * back and the plain colour returns.
 */
#include "settlement/views/StreamingPricePanels.h"

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "settlement/common/SettlementUi.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/ColorDataBases.h"

namespace {

constexpr int kPanelWidth = 236;
constexpr int kPanelHeight = 86;
const QColor kDeadGrey(128, 128, 128);

} // namespace

StreamingPricePanels::StreamingPricePanels(int width, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("flashContainerView"));
    resize(width, kHeight);
    // Builds one panel and stores its widgets in the members passed by reference, so both sides
    // share one layout. The digit labels meet edge to edge, at 10 to 102, 102 to 172 and 172 to
    // 212 within the 236 wide panel; moving one means moving its neighbours.
    const auto panel = [this](int x, TrackingView *&view, QLabel *&title, QLabel *(&digits)[3], QLabel *&value,
                              const char *name) {
        view = new TrackingView(this);
        view->setObjectName(QLatin1String(name));
        view->setGeometry(x, 5, kPanelWidth, kPanelHeight);
        title = new QLabel(view);
        title->setGeometry(0, 4, kPanelWidth, 20);
        title->setAlignment(Qt::AlignCenter);
        digits[0] = new QLabel(view);
        digits[0]->setGeometry(10, 30, 92, 44);
        digits[0]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        digits[1] = new QLabel(view);
        digits[1]->setGeometry(102, 24, 70, 52);
        digits[1]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        digits[2] = new QLabel(view);
        digits[2]->setGeometry(172, 30, 40, 44);
        digits[2]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QFont small = digits[0]->font();
        small.setPointSizeF(16);
        digits[0]->setFont(small);
        digits[2]->setFont(small);
        QFont large = digits[1]->font();
        large.setPointSizeF(30);
        large.setBold(true);
        digits[1]->setFont(large);
        // The labels cover much of the panel, so they let mouse events through to the TrackingView
        // beneath, which reports the clicks.
        for (QLabel *l : digits)
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The whole price in one text, for the owners and the tests; the
        // digits show it.
        value = new QLabel(view);
        value->hide();
    };
    panel(14, m_leftFlashView, m_labelBIDFrameTitle, m_bidDigits, m_labelBIDValue, "leftFlashView");
    // Mirrors the left margin: a width of 520 puts the ask panel at 520 - 14 - 236 = 270.
    panel(width - 14 - kPanelWidth, m_rightFlashView, m_labelASKFrameTitle, m_askDigits, m_labelASKValue,
          "rightFlashView");
}

StreamingPricePanels::~StreamingPricePanels()
{
    // The views are children, deleted by the QWidget destructor after this class's own part is
    // gone. Detaching first keeps them from calling a delegate that no longer exists.
    m_leftFlashView->setDelegate(nullptr);
    m_rightFlashView->setDelegate(nullptr);
}

void StreamingPricePanels::setUpSide(bool isBid)
{
    m_isBid = isBid;
    m_leftFlashView->setDelegate(this);
    m_rightFlashView->setDelegate(this);
    // Both sides take the theme colour first, so a side left grey by an earlier call recovers; the
    // dead one is then painted over.
    paintPanel(true, ColorDataBases::colorString());
    paintPanel(false, ColorDataBases::colorString());
    // The side that does not settle the positions is grey and takes no clicks.
    const bool deadBid = !m_isBid;
    paintPanel(deadBid, kDeadGrey);
    (deadBid ? m_leftFlashView : m_rightFlashView)->setDisable(true);
    (deadBid ? m_rightFlashView : m_leftFlashView)->setDisable(false);
    m_labelASKFrameTitle->setText(localizedString(QStringLiteral("ORD_Buy_order")));
    m_labelBIDFrameTitle->setText(localizedString(QStringLiteral("ORD_Sell_order")));
    for (TrackingView *v : {m_leftFlashView, m_rightFlashView})
        settlementui::paintBackground(v, ColorDataBases::sflashColorTheme());
}

void StreamingPricePanels::paintPanel(bool bidSide, const OptionalColor &colour)
{
    settlementui::paintText(bidSide ? m_labelBIDFrameTitle : m_labelASKFrameTitle, colour);
    for (QLabel *l : bidSide ? m_bidDigits : m_askDigits)
        settlementui::paintText(l, colour);
}

void StreamingPricePanels::applyDesignSetting()
{
    const auto design = DesignSettingData::getDesignSettingData();
    for (const bool bidSide : {true, false}) {
        TrackingView *view = bidSide ? m_leftFlashView : m_rightFlashView;
        view->changeColorSetting();
        // A dead panel keeps its grey text, and without design data the text colours stay as they
        // are.
        if (view->disable() || !design)
            continue;
        if (view->isTickScheduled())
            paintPanel(bidSide,
                       view->isRaise() ? design->streamming_increaseValueTextColor()
                                       : design->streamming_decreaseValueTextColor());
        else
            paintPanel(bidSide, design->streamming_generalTextColor());
    }
}

void StreamingPricePanels::stopFlash()
{
    m_leftFlashView->stopFlash();
    m_rightFlashView->stopFlash();
}

void StreamingPricePanels::showDigits(bool bidSide, const OptionalText &rateText)
{
    const std::optional<settlementui::PriceParts> parts = settlementui::splitPriceText(rateText);
    // A text that cannot be split leaves the previous digits standing.
    if (!parts)
        return;
    QLabel *const *digits = bidSide ? m_bidDigits : m_askDigits;
    digits[0]->setText(parts->left);
    digits[1]->setText(parts->middle);
    digits[2]->setText(parts->right);
}

// Leaves the kept prices alone, so the next presentModifiedValues still compares with the ones it
// stored last.
void StreamingPricePanels::showPrices(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    if (!rate)
        return;
    showDigits(true, rate->bidRate);
    showDigits(false, rate->askRate);
}

void StreamingPricePanels::changeStreamingView(int change, const OptionalText &rateText)
{
    // The change codes are 0 for bid up, 1 for bid down, 2 for ask up and 3 for ask down.
    const bool bidSide = change < 2;
    const bool rise = change == 0 || change == 2;
    showDigits(bidSide, rateText);
    TrackingView *view = bidSide ? m_leftFlashView : m_rightFlashView;
    // The digits are already written, so a dead panel still follows the price but is neither
    // recoloured nor flashed.
    if (view->disable())
        return;
    if (const auto design = DesignSettingData::getDesignSettingData())
        paintPanel(bidSide,
                   rise ? design->streamming_increaseValueTextColor() : design->streamming_decreaseValueTextColor());
    view->doFlash(rise);
}

void StreamingPricePanels::presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    const double bid = rate ? settlementui::textValue(rate->bidRate) : 0;
    const double ask = rate ? settlementui::textValue(rate->askRate) : 0;
    // Compared in single precision.
    if (rate && rate->askRate) {
        // With 1.25 kept, an ask of 1.26 gives change 2 and one of 1.24 gives change 3. Values
        // that differ only beyond float precision, such as 16777216 and 16777217, count as equal.
        if (float(ask) > float(m_mASKValue))
            changeStreamingView(2, rate->askRate);
        else if (float(ask) < float(m_mASKValue))
            changeStreamingView(3, rate->askRate);
    }
    if (rate && rate->bidRate) {
        if (float(bid) > float(m_mBIDValue))
            changeStreamingView(0, rate->bidRate);
        else if (float(bid) < float(m_mBIDValue))
            changeStreamingView(1, rate->bidRate);
    }
    // Stored only after both comparisons, which need the old prices. Without a row both become 0
    // while the digits stay, so the next positive price counts as a rise.
    m_mBIDValue = bid;
    m_mASKValue = ask;
    m_labelBIDValue->setText(rate ? textOrEmpty(rate->bidRate) : QString());
    m_labelASKValue->setText(rate ? textOrEmpty(rate->askRate) : QString());
}

void StreamingPricePanels::mouseLeftClick()
{
    if (m_onClick)
        m_onClick();
}

void StreamingPricePanels::flashViewFinishedAnimating(TrackingView *view)
{
    const auto design = DesignSettingData::getDesignSettingData();
    if (!design || view->disable())
        return;
    paintPanel(view == m_leftFlashView, design->streamming_generalTextColor());
}
