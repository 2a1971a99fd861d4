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
#include "settlement/CloseOrderBaseViewCtrl.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "ui/widgets/TrackingView.h"

class ArrowStepper;
class CloseLotViewCtrl;
class QLabel;

class CloseOrderStreamingViewCtrl : public CloseOrderBaseViewCtrl,
                                    public TextFieldCatchScrollWheelDelegate,
                                    public FlashViewDelegate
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
    double mBIDValue() const { return m_mBIDValue; }
    double mASKValue() const { return m_mASKValue; }
    // The spread shown to the user: 10^d x |bid - ask|, rounded.
    static qint64 getDisplaySpread(double bidValue, double askValue, int decimal);
    void presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    void applyDesignSetting();

    // ---- Steps of the two fields ----
    void doIncrementStepper(QWidget *sender);
    void doDecrementStepper(QWidget *sender);
    void changeAllowSlip();
    void changeAllowableSpread();

    // ---- FlashViewDelegate ----
    void mouseLeftClick() override;
    using FlashViewDelegate::mouseLeftClick;
    void flashViewFinishedAnimating(TrackingView *view) override;

    // ---- Controls ----
    CloseLotViewCtrl *lotCtrl() const { return m_lotCtrl; }
    TextFieldCatchScrollWheel *txtAllowedSlip() const { return m_txtAllowedSlip; }
    TextFieldCatchScrollWheel *txtAllowableSpread() const { return m_txtAllowableSpread; }
    ArrowStepper *stpAllowedSlip() const { return m_stpAllowedSlip; }
    ArrowStepper *stpAllowableSpread() const { return m_stpAllowableSpread; }
    TrackingView *leftFlashView() const { return m_leftFlashView; }
    TrackingView *rightFlashView() const { return m_rightFlashView; }
    QLabel *labelBIDValue() const { return m_labelBIDValue; }
    QLabel *labelASKValue() const { return m_labelASKValue; }
    // The three digit labels of a panel (left, middle, right).
    QList<QLabel *> bidDigitLabels() const { return {m_bidDigits[0], m_bidDigits[1], m_bidDigits[2]}; }
    QList<QLabel *> askDigitLabels() const { return {m_askDigits[0], m_askDigits[1], m_askDigits[2]}; }

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

protected:
    void loadView() override;

private:
    void loadDataToUI();
    void setThemeForFlashView();
    void showDigits(bool bidSide, const OptionalText &rateText);
    // A change of one side: 0 BID rise, 1 BID fall, 2 ASK rise, 3 ASK fall.
    void changeStreamingView(int change, const OptionalText &rateText);
    void paintPanel(bool bidSide, const OptionalColor &colour);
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
    double m_mBIDValue = 0;
    double m_mASKValue = 0;
    bool m_setUp = false;

    CloseLotViewCtrl *m_lotCtrl = nullptr;
    QWidget *m_vCloseLotView = nullptr;
    QLabel *m_lblAllowedSlip = nullptr;
    TextFieldCatchScrollWheel *m_txtAllowedSlip = nullptr;
    ArrowStepper *m_stpAllowedSlip = nullptr;
    QLabel *m_lblAllowableSpread = nullptr;
    TextFieldCatchScrollWheel *m_txtAllowableSpread = nullptr;
    ArrowStepper *m_stpAllowableSpread = nullptr;
    QWidget *m_flashView = nullptr;
    TrackingView *m_leftFlashView = nullptr;
    TrackingView *m_rightFlashView = nullptr;
    QLabel *m_labelBIDFrameTitle = nullptr;
    QLabel *m_labelASKFrameTitle = nullptr;
    QLabel *m_bidDigits[3] = {nullptr, nullptr, nullptr};
    QLabel *m_askDigits[3] = {nullptr, nullptr, nullptr};
    QLabel *m_labelBIDValue = nullptr;
    QLabel *m_labelASKValue = nullptr;
};
