#pragma once
// The standard quick-order window: a narrow window that trades one pair at
// the streaming rate with one click on its bid (sell) or ask (buy) pane,
// with, top to bottom, the pair and the inputs, the panes, the pair's
// position summary, the reverse (doten) buttons, the settle-all buttons and
// the close-order panel (close limit, stop loss or trail). It scales with
// its width (334 points is scale 1.0) and keeps its aspect.
//
// Its class operations keep the registry of the quick-order windows of
// every layout (at most 3 in all, the window registry's QuickOrder class),
// open the windows of both built layouts and answer the quick-order family.
//
// GUI thread.
#include <QList>
#include <QPointer>
#include "quickorder/QuickOrderWindow.h"

class QuickOrderRequests;

class QuickOrderWinCtrl : public QuickOrderWindow
{
    Q_OBJECT
public:
    // ---- The registry of the quick-order windows (every layout) ----
    static QList<QPointer<QuickOrderWindow>> getListOfOrderListWindowController();
    static int getNumberOfOpenWindows();

    // ---- Opening ----
    // A new window over the sender's window; with 3 quick-order windows
    // open, the limit alert over the sender instead (null then).
    static QuickOrderWinCtrl *showQuickOrder(QObject *sender);
    static QuickOrderWinCtrl *showQuickOrder(QObject *sender, const QString &initialCurrencyPair, bool isInitialLot,
                                             int initialLot);
    // A window saved at the last exit, registered but not shown (the
    // order-dialog memory shows it once the main window is up).
    static QuickOrderWinCtrl *showQuickOrderWithSetting(const std::shared_ptr<OrderParamSetting> &setting,
                                                        QObject *target);
    // The limit alert over the sender (both layouts).
    static void showLimitAlert(QObject *sender);
    // The quick-order windows' answer of the quick-order family; asking for
    // it lets saved windows of both layouts reopen at start.
    static QuickOrderRequests &quickOrderRequestsAnswer();
    static void registerOrderDialogFactories();

    QuickOrderWinCtrl();
    ~QuickOrderWinCtrl() override;

    QSizeF designSize() const override { return {m_policy.baseWidth, m_designHeight}; }
    void updateInfoLabel() override { updateLabelInfo(); }
    void updateLabelInfo();
    // The largest font, in 0.1-point steps up to 13 x scale, at which the
    // label's text fits its width; the label is then centred in height.
    void fitToSizeOnTextField(QLabel *label);
    void updateLotNumberFromSetting() override;
    void updateLayoutLotButtons();
    // Shows or hides the close-order panel (the window changes height, its
    // top edge kept).
    void clickCloseDlgCheckbox();
    void getOrderParamSetting() override;
    void loadOrderParamFromSetting() override;
    void changeToolTip() override;

    // ---- Controls (tests, the gallery) ----
    QCheckBox *cbCloseDlg() const { return m_cbCloseDlg; }
    QCheckBox *cbDisplayConfirmAllClosebyCurrency() const { return m_cbDisplayConfirmAllClosebyCurrency; }
    QCheckBox *cbDisplayConfirmDotenScreen() const { return m_cbDisplayConfirmDotenScreen; }
    QWidget *closeDlg() const { return m_closeDlg; }
    QWidget *dotenDlg() const { return m_dotenDlg; }
    QPushButton *btnLotPlus1() const { return m_btnLotPlus1; }
    QPushButton *btnLotPlus5() const { return m_btnLotPlus5; }
    QComboBox *pullLotValueList() const { return m_pullLotValueList; }

protected:
    // A window of this column design in another layout (the large one).
    explicit QuickOrderWinCtrl(const QuickOrderPolicy &policy);

    // The sizes of the column design at scale 1.0 (pixels: a layout point
    // is a pixel); the standard window's by default.
    struct ColumnMetrics
    {
        double width = QuickOrderPolicy::kStandardBaseWidth;
        double caption = 11; // captions and check boxes
        double field = 12;   // fields and buttons
        double small = 10;   // the lot's size, the margins' and the spread's captions
        double summary = 11;
        double rowPitch = 28;  // the rows of the pair box
        double rowHeight = 26; // a field or a button there
        double labelWidth = 80;
        double fieldWidth = 58;
        bool lotPresetRow = false; // a row of its own under the lot for its presets
        double paneWidth = 142;
        double paneHeight = 86;
        double paneSmall = 20; // the rate's leading part and last digit
        double paneLarge = 40; // its two large figures
        double summaryCaption = 104;
        double summaryRow = 20;
        double dotenButtonWidth = 100;
        double closeLimitWidth = 120;
        double closeArea = 79; // without the bid/ask stop-loss row
        double closeAreaPad = 2;
        double bidAskRow = 40;
        double marginRow = 48; // the margins' fields in the close area, without that row
    };
    virtual ColumnMetrics columnMetrics() const { return {}; }
    // The rows of the pair box, top to bottom.
    enum class PairBoxRow { Pair, Cross, Lot, LotPresets, Slip, Spread, End };
    double pairBoxRowY(const ColumnMetrics &m, PairBoxRow row) const;
    struct PairBoxColumns
    {
        double labelX = 4;
        double fieldX = 0;
        double stepX = 0;
        double afterX = 0; // the presets and the default buttons
        double inner = 0;  // the sections' width
    };
    static PairBoxColumns pairBoxColumns(const ColumnMetrics &m);
    // The y of the margins' fields in the close area.
    double closeMarginsY(const ColumnMetrics &m) const;
    // The quick-order settings a new window takes its close area from: shown,
    // and the limit, stop-loss and trail boxes ticked.
    struct CloseAreaDefaults
    {
        bool shown = false;
        bool limit = false;
        bool stopLoss = false;
        bool trail = false;
    };
    virtual CloseAreaDefaults closeAreaDefaults() const;

    void buildLayout() override;
    void layOutDesign() override;
    void buildUIFirstLoad() override;
    void buildDataFirstLoad() override;
    void prepareToShow(bool restored) override;
    void setFocusOrderWinCtr() override;
    // The shown controls in their keyboard order.
    virtual QList<QWidget *> focusChain() const;
    void updateGearPaintButtonFrame() override;

    // The sections of the column design, top to bottom; each answers the y
    // below it.
    double layOutPairBox(const ColumnMetrics &m, double y);
    double layOutPanesAndSummary(const ColumnMetrics &m, double y);
    double layOutSettleButtons(const ColumnMetrics &m, double y);
    double layOutCloseArea(const ColumnMetrics &m, double y);
    void setLotPreset(const QString &lot);
    // The lot presets: the buttons in order (the first entries of the
    // user's list), then the list holds the rest.
    QList<QPushButton *> m_lotPresetButtons;

    double m_designHeight = 640;
    bool m_closeDlgShown = true;
    bool m_dotenShown = false;

    QWidget *m_currencyPairBox = nullptr;
    QPushButton *m_btnLotPlus1 = nullptr;
    QPushButton *m_btnLotPlus5 = nullptr;
    QComboBox *m_pullLotValueList = nullptr;
    QPushButton *m_btnAllowSlipDefault = nullptr;
    QPushButton *m_btnAllowableSpreadDefault = nullptr;
    QWidget *m_summary = nullptr;
    QWidget *m_dotenDlg = nullptr;
    QCheckBox *m_cbDisplayConfirmDotenScreen = nullptr;
    QWidget *m_allCloseDlg = nullptr;
    QCheckBox *m_cbDisplayConfirmAllClosebyCurrency = nullptr;
    QWidget *m_showCloseCheckboxView = nullptr;
    QCheckBox *m_cbCloseDlg = nullptr;
    QWidget *m_closeDlg = nullptr;
    QWidget *m_limitContainerView = nullptr;
    QWidget *m_stopLossTrailContainerView = nullptr;
    QPushButton *m_btnCloseLimitDefault = nullptr;
    QPushButton *m_btnCloseStopLossDefault = nullptr;
    QLabel *m_lblCloseStoplossMargin = nullptr;
    QLabel *m_lblCloseTrailMargin = nullptr;
    QWidget *m_bottomView = nullptr;
    QCheckBox *m_cbDisplayConfirmScreen = nullptr;
};
