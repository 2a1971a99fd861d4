#pragma once
// The streaming page of the settlement window (page 2): the position is
// settled at the rate streaming when the user clicks the live price panel
// of the closing side (a buy position sells at the bid, any other buys at
// the ask; the other panel is grey and dead). A click asks the window to
// check the page, build the request and send it at once, without the
// confirmation. Its areas, top to bottom: the lot block (with the expected
// profit or loss), the allowed slippage, the allowable spread (when the
// order settings offer it), the two price panels. GUI thread.
#include <optional>
#include "settlement/single/CloseOrderBaseViewCtrl.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "settlement/views/StreamingPricePanels.h"

class ArrowStepper;
class CloseLotViewCtrl;
class QLabel;

class CloseOrderStreamingViewCtrl : public CloseOrderBaseViewCtrl, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    // The field tags the step commands look at.
    static constexpr int kSlipTag = 998;
    static constexpr int kSpreadTag = 999;

    explicit CloseOrderStreamingViewCtrl(QWidget *parent = nullptr);
    ~CloseOrderStreamingViewCtrl() override;

    // ---- Template operations ----
    void setupCloseView() override;
    void refreshExistView() override;
    void refreshViewWithNewRate() override;
    OptionalText validateData() override;
    void buildFirstDto() override;
    void buildParamsForService() override;
    void prepareDateBeforeSwitching() override;
    QWidget *getFirstFocusCtrl() override;
    QWidget *setFocusControl(QWidget *window, QWidget *nextView) override;
    void onLotValueChange(qint32 lot) override;

    // ---- The page ----
    bool isBid() const { return m_isBid; }
    bool showAllowableSpread() const { return m_showAllowableSpread; }
    qint64 allowedSlipValue() const { return m_allowedSlipValue; }
    const QString &allowedSlipValueStr() const { return m_allowedSlipValueStr; }
    qint64 allowableSpreadValue() const { return m_allowableSpreadValue; }
    const QString &allowableSpreadValueStr() const { return m_allowableSpreadValueStr; }
    qint32 orderLotNumber() const { return m_orderLotNumber; }
    double mBIDValue() const { return m_flashView->mBIDValue(); }
    double mASKValue() const { return m_flashView->mASKValue(); }
    // The spread shown to the user: 10^d x |bid - ask|, rounded.
    static qint64 getDisplaySpread(double bidValue, double askValue, int decimal);
    void presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    void applyDesignSetting();

    // ---- Steps of the two fields ----
    void doIncrementStepper(QWidget *sender);
    void doDecrementStepper(QWidget *sender);
    void changeAllowSlip();
    void changeAllowableSpread();

    // A click on the live price panel.
    void mouseLeftClick();

    // ---- Controls ----
    CloseLotViewCtrl *lotCtrl() const { return m_lotCtrl; }
    TextFieldCatchScrollWheel *txtAllowedSlip() const { return m_txtAllowedSlip; }
    TextFieldCatchScrollWheel *txtAllowableSpread() const { return m_txtAllowableSpread; }
    ArrowStepper *stpAllowedSlip() const { return m_stpAllowedSlip; }
    ArrowStepper *stpAllowableSpread() const { return m_stpAllowableSpread; }
    TrackingView *leftFlashView() const { return m_flashView->leftFlashView(); }
    TrackingView *rightFlashView() const { return m_flashView->rightFlashView(); }
    QLabel *labelBIDValue() const { return m_flashView->labelBIDValue(); }
    QLabel *labelASKValue() const { return m_flashView->labelASKValue(); }
    // The three digit labels of a panel (left, middle, right).
    QList<QLabel *> bidDigitLabels() const { return m_flashView->bidDigitLabels(); }
    QList<QLabel *> askDigitLabels() const { return m_flashView->askDigitLabels(); }

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

protected:
    void loadView() override;

private:
    void loadDataToUI();
    int fieldTag(QWidget *sender) const;

    qint32 m_orderExpireType = 0;
    qint32 m_orderLotNumber = 0;
    bool m_isBid = true;
    bool m_showAllowableSpread = false;
    qint64 m_allowedSlipValue = 0;
    QString m_allowedSlipValueStr;
    qint64 m_allowableSpreadValue = 0;
    QString m_allowableSpreadValueStr;
    std::optional<QString> m_currentAllowSlip;
    std::optional<QString> m_currentAllowableSpread;
    bool m_setUp = false;

    CloseLotViewCtrl *m_lotCtrl = nullptr;
    QWidget *m_vCloseLotView = nullptr;
    QLabel *m_lblAllowedSlip = nullptr;
    TextFieldCatchScrollWheel *m_txtAllowedSlip = nullptr;
    ArrowStepper *m_stpAllowedSlip = nullptr;
    QLabel *m_lblAllowableSpread = nullptr;
    TextFieldCatchScrollWheel *m_txtAllowableSpread = nullptr;
    ArrowStepper *m_stpAllowableSpread = nullptr;
    StreamingPricePanels *m_flashView = nullptr;
};
