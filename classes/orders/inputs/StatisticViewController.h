#pragma once
// The rate header of every order window: the chosen pair, its bid and ask in
// large type split into the big figure, the pips and the last digit, the
// spread in pips, an up or down arrow beside each rate for 1.0 s after it
// moved, and a side mark beside the rate the order would deal at (the ask
// for a buy, the bid for a sell). It tells the window, side by side (ask
// first), whether each rate rose, fell or stayed. A right click on the bid
// or the ask offers a rate alert at that rate, in the chart area's alert
// editor (offered disabled where the client has none). GUI thread.
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <memory>
#include "platform/Types.h"
#include "ui/kit/ViewController.h"

class QLabel;
class QMenu;
class QTimer;
struct PriceAndQuotationDtos;

class StatisticViewDelegate
{
public:
    virtual ~StatisticViewDelegate() = default;
    // The bid (isBid) or the ask moved: rose or fell, its new text, flash.
    virtual void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash) = 0;
    // A rate did not move.
    virtual void resetStreming() = 0;
};

class StatisticViewController : public ViewController
{
    Q_OBJECT
public:
    explicit StatisticViewController(QWidget *parent = nullptr);
    ~StatisticViewController() override;

    // ---- State ----
    // The rates last presented while the window was not busy ordering.
    double mBIDValue() const { return m_mBIDValue; }
    double mASKValue() const { return m_mASKValue; }
    const QImage &upIcon() const { return m_upIcon; }
    const QImage &downIcon() const { return m_downIcon; }
    const QImage &pointIcon() const { return m_pointIcon; }
    StatisticViewDelegate *statisticDelegate() const { return m_statisticDelegate; }
    void setStatisticDelegate(StatisticViewDelegate *delegate) { m_statisticDelegate = delegate; }
    // 1 buy, 2 sell; buildSellOrBuyIcon afterwards.
    qint32 orderBuySell() const { return m_orderBuySell; }
    void setOrderBuySell(qint32 side) { m_orderBuySell = side; }
    bool isOrderChange() const { return m_isOrderChange; }
    void setIsOrderChange(bool change) { m_isOrderChange = change; }
    // 1 the bid area, 2 the ask area.
    qint32 lastPanelRightClick() const { return m_lastPanelRightClick; }
    bool isFirstTime() const { return m_isFirstTime; }
    void setIsFirstTime(bool first) { m_isFirstTime = first; }
    // Kept for the owning windows.
    const OptionalText &currencyPair() const { return m_currencyPair; }
    void setCurrencyPair(const OptionalText &pair) { m_currencyPair = pair; }
    const OptionalText &crossOderType() const { return m_crossOderType; }
    void setCrossOderType(const OptionalText &type) { m_crossOderType = type; }
    qint32 orderType() const { return m_orderType; }
    void setOrderType(qint32 type) { m_orderType = type; }
    const QStringList &currencyPairList() const { return m_currencyPairList; }
    void setCurrencyPairList(const QStringList &list) { m_currencyPairList = list; }
    bool isResetTimerActive() const;

    // ---- Controls ----
    QLabel *labelCurrencyPair() const { return m_labelCurrencyPair; }
    QLabel *labelOrderMethod() const { return m_labelOrderMethod; }
    QLabel *labelHeaderBackground() const { return m_labelHeaderBackground; }
    QLabel *labelBIDLeftValue() const { return m_labelBIDLeftValue; }
    QLabel *labelBIDMiddleValue() const { return m_labelBIDMiddleValue; }
    QLabel *labelBIDRightValue() const { return m_labelBIDRightValue; }
    QLabel *labelASKLeftValue() const { return m_labelASKLeftValue; }
    QLabel *labelASKMiddleValue() const { return m_labelASKMiddleValue; }
    QLabel *labelASKRightValue() const { return m_labelASKRightValue; }
    QLabel *lotText() const { return m_lotText; }
    QLabel *tfCurrencyBg() const { return m_tfCurrencyBg; }
    QLabel *tfBIDBg() const { return m_tfBIDBg; }
    QLabel *tfASKBg() const { return m_tfASKBg; }
    QLabel *tfBidLabel() const { return m_tfBidLabel; }
    QLabel *tfAskLabel() const { return m_tfAskLabel; }
    QLabel *tfSpreadBg() const { return m_tfSpreadBg; }
    QLabel *lbSpread() const { return m_lbSpread; }
    QLabel *spreadValue() const { return m_spreadValue; }
    QLabel *iconBIDChange() const { return m_iconBIDChange; }
    QLabel *iconASKChange() const { return m_iconASKChange; }
    QLabel *iconBIDPoint() const { return m_iconBIDPoint; }
    QLabel *iconASKPoint() const { return m_iconASKPoint; }
    QWidget *panelBIDView() const { return m_panelBIDView; }
    QWidget *panelASKView() const { return m_panelASKView; }

    // ---- Operations ----
    void applyDesignSetting();
    void buildSellOrBuyIcon();
    void setLabelTitles();
    // A rate row of the pair (or null); the second flag is not used; the
    // third is the flash flag passed on; with the busy flag the stored rates
    // stay those of the moment the order began.
    void presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate, bool isNotify,
                               bool isRefreshUpdate, bool isBusyToOrder);
    // Re-reads the shown pair's current rate and presents it.
    void refreshUI(bool isBusyToOrder);
    // Removes both move arrows.
    void resetIcons();
    // Each text of length n: its first n - 3 characters, the next 2, the
    // last one; nothing empties the three fields.
    void setStatisticValue(const OptionalText &bid, const OptionalText &ask);
    void changeIcons(QLabel *iconView, double oldValue, double newValue, const OptionalText &newNumberString,
                     bool needFlash);
    // A right click at the point (in this view's coordinates).
    void rightMouseUp(const QPoint &position);
    // The menu the last right click opened (null before any).
    QMenu *contextMenu() const { return m_contextMenu; }
    void addAlert();
    void disableComponents() {}

    // The three parts of a rate text (nothing: three empty texts).
    struct RateParts
    {
        QString left;
        QString middle;
        QString right;
    };
    static RateParts splitRateText(const OptionalText &rate);
    // (ask - bid) x 10^digits / 10 with one fraction digit; empty without
    // both texts or a pair record.
    static QString spreadText(const QString &pairText, const OptionalText &bid, const OptionalText &ask);

protected:
    void loadView() override;
    void awakeFromNib() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    double m_mBIDValue = 0;
    double m_mASKValue = 0;
    QImage m_upIcon;
    QImage m_downIcon;
    QImage m_pointIcon;
    QTimer *m_timerResetIcon = nullptr;
    StatisticViewDelegate *m_statisticDelegate = nullptr;
    qint32 m_orderBuySell = 1;
    bool m_isOrderChange = false;
    qint32 m_lastPanelRightClick = 0;
    bool m_isFirstTime = true;
    OptionalText m_currencyPair;
    OptionalText m_crossOderType;
    qint32 m_orderType = 0;
    QStringList m_currencyPairList;
    QMenu *m_contextMenu = nullptr;

    QLabel *m_labelCurrencyPair = nullptr;
    QLabel *m_labelOrderMethod = nullptr;
    QLabel *m_labelHeaderBackground = nullptr;
    QLabel *m_labelBIDLeftValue = nullptr;
    QLabel *m_labelBIDMiddleValue = nullptr;
    QLabel *m_labelBIDRightValue = nullptr;
    QLabel *m_labelASKLeftValue = nullptr;
    QLabel *m_labelASKMiddleValue = nullptr;
    QLabel *m_labelASKRightValue = nullptr;
    QLabel *m_lotText = nullptr;
    QLabel *m_tfCurrencyBg = nullptr;
    QLabel *m_tfBIDBg = nullptr;
    QLabel *m_tfASKBg = nullptr;
    QLabel *m_tfBidLabel = nullptr;
    QLabel *m_tfAskLabel = nullptr;
    QLabel *m_tfSpreadBg = nullptr;
    QLabel *m_lbSpread = nullptr;
    QLabel *m_spreadValue = nullptr;
    QLabel *m_iconBIDChange = nullptr;
    QLabel *m_iconASKChange = nullptr;
    QLabel *m_iconBIDPoint = nullptr;
    QLabel *m_iconASKPoint = nullptr;
    QWidget *m_panelBIDView = nullptr;
    QWidget *m_panelASKView = nullptr;
};
