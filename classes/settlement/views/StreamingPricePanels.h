#pragma once
// The two live price panels of a streaming settlement: BID on the left, ASK
// on the right, each with its title ("ORD_Sell_order", "ORD_Buy_order") and
// its price in three parts. The panel of the side that settles the
// positions (a buy position sells at the bid, a sell one buys at the ask)
// flashes its rises and falls in the design colours and takes clicks, which
// place the order; the other one is grey and dead. Equal consecutive prices
// change nothing. GUI thread.
#include <QColor>
#include <QLabel>
#include <functional>
#include <memory>
#include "platform/Types.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/widgets/TrackingView.h"

struct PriceAndQuotationDtos;

class StreamingPricePanels : public QWidget, public FlashViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeight = 96;

    StreamingPricePanels(int width, QWidget *parent);
    ~StreamingPricePanels() override;

    // The settling side (true: the bid), the titles and the theme; the dead
    // side grey.
    void setUpSide(bool isBid);
    bool isBid() const { return m_isBid; }
    // A click on the live panel.
    void setOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }
    // The prices of the row without a flash.
    void showPrices(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    // The row's prices (none: 0): each side that moved shows its new price
    // and, when live, flashes; the prices are kept for the next row.
    void presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    // The design colours again: a live panel whose flash runs takes the
    // colour of its direction, else the plain streaming colour.
    void applyDesignSetting();
    void stopFlash();
    double mBIDValue() const { return m_mBIDValue; }
    double mASKValue() const { return m_mASKValue; }

    // ---- FlashViewDelegate ----
    void mouseLeftClick() override;
    using FlashViewDelegate::mouseLeftClick;
    void flashViewFinishedAnimating(TrackingView *view) override;

    // ---- Controls ----
    TrackingView *leftFlashView() const { return m_leftFlashView; }
    TrackingView *rightFlashView() const { return m_rightFlashView; }
    QLabel *labelBIDValue() const { return m_labelBIDValue; }
    QLabel *labelASKValue() const { return m_labelASKValue; }
    QList<QLabel *> bidDigitLabels() const { return {m_bidDigits[0], m_bidDigits[1], m_bidDigits[2]}; }
    QList<QLabel *> askDigitLabels() const { return {m_askDigits[0], m_askDigits[1], m_askDigits[2]}; }

private:
    void showDigits(bool bidSide, const OptionalText &rateText);
    void changeStreamingView(int change, const OptionalText &rateText);
    void paintPanel(bool bidSide, const OptionalColor &colour);

    bool m_isBid = true;
    double m_mBIDValue = 0;
    double m_mASKValue = 0;
    std::function<void()> m_onClick;
    TrackingView *m_leftFlashView = nullptr;
    TrackingView *m_rightFlashView = nullptr;
    QLabel *m_labelBIDFrameTitle = nullptr;
    QLabel *m_labelASKFrameTitle = nullptr;
    QLabel *m_bidDigits[3] = {nullptr, nullptr, nullptr};
    QLabel *m_askDigits[3] = {nullptr, nullptr, nullptr};
    QLabel *m_labelBIDValue = nullptr;
    QLabel *m_labelASKValue = nullptr;
};
