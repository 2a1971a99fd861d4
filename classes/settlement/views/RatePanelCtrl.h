#pragma once
// The live rate of the pair being settled, at the top of the settlement and
// change-settlement windows: the pair text, BID and ASK each in three parts,
// a rise or fall marker beside each price for one second after it changed,
// a pointer at the price the settlement uses (a buy position is settled by
// selling at the bid), and the spread in pips with one decimal. It keeps the
// price texts shown last. GUI thread; refreshViewInMainThread from any.
#include <QPointer>
#include <QTimer>
#include <memory>
#include "ui/kit/ViewController.h"

class QLabel;
struct PriceAndQuotationDtos;

class RatePanelCtrl : public ViewController
{
    Q_OBJECT
public:
    explicit RatePanelCtrl(QWidget *parent = nullptr);
    ~RatePanelCtrl() override;

    void setSymbolCode(const QString &symbolCode) { m_symbolCode = symbolCode; }
    const QString &symbolCode() const { return m_symbolCode; }
    void setSide(const QString &side) { m_side = side; }
    const QString &side() const { return m_side; }
    // The pointer follows the side: BID for a buy position, ASK otherwise.
    void setUpView();
    // Shows the row (null: the current rate of the pair) on the GUI thread,
    // without waiting. Any thread.
    void refreshViewInMainThread(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    void setRateData(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    void setBidValue(const QString &bid, const QString &ask);
    void applyDesignSetting();
    void resetIcons();

    const QString &bidValueStr() const { return m_bidValueStr; }
    const QString &askValueStr() const { return m_askValueStr; }
    std::shared_ptr<const PriceAndQuotationDtos> rateDto() const { return m_rateDto; }

    // ---- Controls ----
    QLabel *currencyPairsLabel() const { return m_currencyPairsLabel; }
    QLabel *bidIcon() const { return m_bidIcon; }
    QLabel *askIcon() const { return m_askIcon; }
    QLabel *bidArrow() const { return m_bidArrow; }
    QLabel *askArrow() const { return m_askArrow; }
    QLabel *spreadValue() const { return m_spreadValue; }
    QList<QLabel *> bidParts() const { return {m_bidParts[0], m_bidParts[1], m_bidParts[2]}; }
    QList<QLabel *> askParts() const { return {m_askParts[0], m_askParts[1], m_askParts[2]}; }
    bool isMarkerTimerActive() const { return m_timerResetIcon.isActive(); }

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    QString m_symbolCode;
    QString m_side;
    std::shared_ptr<const PriceAndQuotationDtos> m_rateDto;
    QString m_bidValueStr;
    QString m_askValueStr;
    QPixmap m_upIcon;
    QPixmap m_downIcon;
    QPixmap m_pointIcon;
    QTimer m_timerResetIcon;

    QLabel *m_labelHeaderBackground = nullptr;
    QLabel *m_currencyPairsLabel = nullptr;
    QWidget *m_tfBIDBg = nullptr;
    QWidget *m_tfASKBg = nullptr;
    QLabel *m_lblBid = nullptr;
    QLabel *m_lblAsk = nullptr;
    QLabel *m_bidParts[3] = {nullptr, nullptr, nullptr};
    QLabel *m_askParts[3] = {nullptr, nullptr, nullptr};
    QLabel *m_bidIcon = nullptr;
    QLabel *m_askIcon = nullptr;
    QLabel *m_bidArrow = nullptr;
    QLabel *m_askArrow = nullptr;
    QWidget *m_tfSpreadBg = nullptr;
    QLabel *m_lblSpread = nullptr;
    QLabel *m_spreadValue = nullptr;
};
