#pragma once
// The large quick-order window: the column design of the standard window
// (QuickOrderWinCtrl) with large targets for fast trading. It is 366
// points wide at scale 1.0, with larger texts, panes and buttons; it offers
// four lot presets (the rest of the user's list in a pop-up), +10 and -10
// beside the allowed slip and the allowable spread, +100 and -100 beside
// the close limit and the stop loss (or trail), and its settle-all buttons
// keep their own colours in either theme. Its close area follows the large
// window's quick-order settings.
//
// What it does differently is here and in its policy
// (QuickOrderPolicy::large()); the order machine, the registry of the
// quick-order windows (QuickOrderWinCtrl's, at most 3 of every layout), the
// pair chooser and link, the memory and the window's life are shared.
//
// GUI thread.
#include "quickorder/QuickOrderWinCtrl.h"

class QuickOrderLargeWinCtrl : public QuickOrderWinCtrl
{
    Q_OBJECT
public:
    // ---- Opening (the registry is QuickOrderWinCtrl's) ----
    static QuickOrderLargeWinCtrl *showQuickOrder(QObject *sender);
    static QuickOrderLargeWinCtrl *showQuickOrder(QObject *sender, const QString &initialCurrencyPair,
                                                  bool isInitialLot, int initialLot);
    static QuickOrderLargeWinCtrl *showQuickOrderWithSetting(const std::shared_ptr<OrderParamSetting> &setting,
                                                             QObject *target);

    QuickOrderLargeWinCtrl();
    ~QuickOrderLargeWinCtrl() override;

    void updateLotNumberFromSetting() override;

    // ---- Controls (tests, the gallery) ----
    QPushButton *btnLotPlus10() const { return m_btnLotPlus10; }
    QPushButton *btnLotPlus50() const { return m_btnLotPlus50; }
    QLabel *disclosureLotNumber(int n) const { return m_disclosureLotNumber[n]; }
    QPushButton *btnAllowedSlipPlus10() const { return m_btnAllowedSlipPlus10; }
    QPushButton *btnAllowedSlipMinus10() const { return m_btnAllowedSlipMinus10; }
    QPushButton *btnAllowableSpreadPlus10() const { return m_btnAllowableSpreadPlus10; }
    QPushButton *btnAllowableSpreadMinus10() const { return m_btnAllowableSpreadMinus10; }
    QPushButton *btnCloseLimitPlus100() const { return m_btnCloseLimitPlus100; }
    QPushButton *btnCloseLimitMinus100() const { return m_btnCloseLimitMinus100; }
    QPushButton *btnCloseStopLossPlus100() const { return m_btnCloseStopLossPlus100; }
    QPushButton *bntCloseStopLossMinus100() const { return m_bntCloseStopLossMinus100; }

protected:
    ColumnMetrics columnMetrics() const override;
    CloseAreaDefaults closeAreaDefaults() const override;
    void buildLayout() override;
    void layOutDesign() override;
    void buildUIFirstLoad() override;
    QList<QWidget *> focusChain() const override;

private:
    // The +10/-10 and +100/-100 buttons of an input: each click steps it by
    // `steps`; the stop-loss pair acts on the trail in trail mode.
    void bindAmountButtons(QPushButton *plus, QPushButton *minus, quickorder::Input input, int steps);
    void layOutPresets(const ColumnMetrics &m);
    void layOutCloseButtons(const ColumnMetrics &m);

    QPushButton *m_btnLotPlus10 = nullptr;
    QPushButton *m_btnLotPlus50 = nullptr;
    // The marks beside the list of the further lot presets.
    QLabel *m_disclosureLotNumber[3] = {};
    QPushButton *m_btnAllowedSlipPlus10 = nullptr;
    QPushButton *m_btnAllowedSlipMinus10 = nullptr;
    QPushButton *m_btnAllowableSpreadPlus10 = nullptr;
    QPushButton *m_btnAllowableSpreadMinus10 = nullptr;
    QPushButton *m_btnCloseLimitPlus100 = nullptr;
    QPushButton *m_btnCloseLimitMinus100 = nullptr;
    QPushButton *m_btnCloseStopLossPlus100 = nullptr;
    QPushButton *m_bntCloseStopLossMinus100 = nullptr;
};
