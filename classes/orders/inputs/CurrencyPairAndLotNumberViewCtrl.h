#pragma once
// The top block of every order page: the pair pop-up, the sell/buy radio,
// the cross-order radio and the order size (a field with a stepper, four
// preset buttons, a list of further presets and the amount of one trading
// unit). It keeps only the size holder: every change goes to the delegate
// (the owning page), which reads the controls when it builds the order.
//
// The host creates it, sets itself as the delegate, then asks for the view
// (the set-up reads the delegate). GUI thread.
#include <QStringList>
#include <memory>
#include "core/Notifications.h"
#include "platform/Types.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "ui/kit/ViewController.h"

class ArrowStepper;
class ContainerViewBackGround;
class QAbstractButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RadioMatrix;
class StepperController;
class StepperValue;
class ValidateWithCustomeFormat;
struct InputMultiOrderDto;
struct OpenOrderParam;

// The view sends every operation without asking: a delegate answers all nine.
class CurrencyPairAndLotNumberViewCtrlDelegate
{
public:
    virtual ~CurrencyPairAndLotNumberViewCtrlDelegate() = default;
    // The host's current pair text, or nothing.
    virtual OptionalText getCurrencyPairIsSelected() = 0;
    virtual void setCurrencyPairIsSelected(const OptionalText &pairText) = 0;
    // The host's first request leg (its symbolCode gives the starting pair).
    virtual InputMultiOrderDto *getDtoFirst() = 0;
    // The window's opening parameters, or null.
    virtual std::shared_ptr<OpenOrderParam> getOpenOrderParam() = 0;
    // A processed pair choice (not the silent one after a pair-list change).
    virtual void selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect) = 0;
    virtual void selectSellBuyWithObject(RadioMatrix *radioSellBuy) = 0;
    virtual void selectCrossOrderWithObject(RadioMatrix *radioCrossOrder) = 0;
    virtual void changeLotNumberAt(QLineEdit *lotField, qint32 lotNumber) = 0;
    virtual void makeFirstResponderWithObject(QWidget *object) = 0;
};

class CurrencyPairAndLotNumberViewCtrl : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    static constexpr qint32 kMaximumLot = 999999999;

    // Observes the pair-list and preset notifications.
    explicit CurrencyPairAndLotNumberViewCtrl(QWidget *parent = nullptr);
    ~CurrencyPairAndLotNumberViewCtrl() override;

    CurrencyPairAndLotNumberViewCtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(CurrencyPairAndLotNumberViewCtrlDelegate *delegate) { m_delegate = delegate; }
    // Size holder: lotValue and lotValueStr (the size field's text).
    StepperValue *stepperValue() const { return m_stepperValue; }
    const QStringList &currencyPairList() const { return m_currencyPairList; }
    // The pair text processed last; nothing until the first selection.
    const OptionalText &currentCPairIsSelectedInOneTab() const { return m_currentCPairIsSelectedInOneTab; }
    bool returnFromSetting() const { return m_returnFromSetting; }
    bool isHiddenContainerViewSellBuy() const { return m_isHiddenContainerViewSellBuy; }
    // Before the set-up: the side radio is left untitled and untagged.
    void setIsHiddenContainerViewSellBuy(bool hidden) { m_isHiddenContainerViewSellBuy = hidden; }

    // ---- Controls ----
    QComboBox *popupCurrencyPair() const { return m_popupCurrencyPair; }
    ContainerViewBackGround *containerViewSellBuy() const { return m_containerViewSellBuy; }
    // Column 0 "ORD_Sell" tag 2, column 1 "ORD_Buy" tag 1.
    RadioMatrix *radioSellBuy() const { return m_radioSellBuy; }
    QAbstractButton *buffSellCheck() const { return m_buffSellCheck; }
    QAbstractButton *buffBuyCheck() const { return m_buffBuyCheck; }
    ContainerViewBackGround *containerViewCrossOrder() const { return m_containerViewCrossOrder; }
    QLabel *lblCrossOrder() const { return m_lblCrossOrder; }
    // Column 0 "ORD_STG_CrossOrderYes" tag 1, column 1 "ORD_STG_CrossOrderNo" tag 2.
    RadioMatrix *radioCrossOrder() const { return m_radioCrossOrder; }
    QLabel *lblLotNumberTitle() const { return m_lblLotNumberTitle; }
    QLabel *lblLotNumberTitleStreaming() const { return m_lblLotNumberTitleStreaming; }
    // "1Lot=" and the amount of one trading unit.
    QLabel *lblLotNumber() const { return m_lblLotNumber; }
    TextFieldCatchScrollWheel *tfLotNumber() const { return m_tfLotNumber; }
    ValidateWithCustomeFormat *lotNumberValidation() const { return m_lotNumberValidation; }
    ArrowStepper *spLot() const { return m_spLot; }
    QPushButton *btnLotNumber1() const { return m_btnLotNumber[0]; }
    QPushButton *btnLotNumber2() const { return m_btnLotNumber[1]; }
    QPushButton *btnLotNumber3() const { return m_btnLotNumber[2]; }
    QPushButton *btnLotNumber4() const { return m_btnLotNumber[3]; }
    QWidget *moreLotContainerView() const { return m_moreLotContainerView; }
    // Presets from the fifth on, after an untitled first item.
    QComboBox *stpValueList() const { return m_stpValueList; }
    QToolButton *btnMore() const { return m_btnMore; }
    QToolButton *btnSetMore() const { return m_btnSetMore; }
    QToolButton *btnDisClosure() const { return m_btnDisClosure; }
    QFrame *bottomLine() const { return m_bottomLine; }

    // ---- Set-up ----
    void buildUIFirstLoad();
    void changeToolTip();

    // ---- Pair pop-up ----
    // The shown pairs in the user's order, the host's current pair first
    // when the user no longer shows it.
    void getCurrencyPairsList();
    void buildPopupCurrencyPairFirstLoad();
    void buildPopupCurrencyPair();
    // The user picked an item.
    void doSelectionPopupCurrencyPair(QComboBox *popup);
    void doSelectionPopupCurrencyPair(QComboBox *popup, bool isChoiceDirect);
    // The user's pair list changed.
    void doUpdateCurrencyPairPopup();

    // ---- Side and cross order ----
    void buildSellBuyView();
    void doSelectionRadioSellBuy(RadioMatrix *radio);
    void selectRadioSellBuy();
    void buildCrossOrderView();
    void doSelectionCrossOrder(RadioMatrix *radio);
    // Hides the side radio (the streaming page has its own buttons).
    void adjustGuiForStreamingTab();

    // ---- Order size ----
    void buildLotNumberView();
    // Lays out the presets of the order settings.
    void updateLotNumberFromSetting();
    // The selected pair's default size from the order settings.
    void setDefaultLotNumberFromSetting();
    // A preset button: the size becomes its title.
    void setLotValueByBtn(QAbstractButton *button);
    // The further-presets list: the size becomes the chosen item's title.
    void setLotValue(QComboBox *list);
    // The stepper changed lotValue (the binding did so first).
    void clickLotStepper(ArrowStepper *stepper);
    // The size field's text changed (other fields are ignored).
    void controlTextDidChange(QLineEdit *field);
    // A key command in the size field; true when it is handled.
    bool control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command);
    // The wheel over the size field (vertical delta, negative adds).
    void onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender);
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;
    bool isMinimumLot(qint64 lot) const { return lot == 0; }
    bool isMaximumLot(qint64 lot) const { return lot == kMaximumLot; }

    // ---- Filling from a request leg ----
    // Pair, side (reported to the delegate), cross order and size of the leg.
    void buildCurrencyPairAndLotNumberData(const InputMultiOrderDto &dto);

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    QStringList shownPairTexts() const;
    void setLotFromText(const QString &text);
    void tellLotChanged();

    CurrencyPairAndLotNumberViewCtrlDelegate *m_delegate = nullptr;
    StepperValue *m_stepperValue = nullptr;
    StepperController *m_stepperController = nullptr;
    QStringList m_currencyPairList;
    OptionalText m_currentCPairIsSelectedInOneTab;
    bool m_returnFromSetting = false;
    bool m_isHiddenContainerViewSellBuy = false;

    QComboBox *m_popupCurrencyPair = nullptr;
    ContainerViewBackGround *m_containerViewSellBuy = nullptr;
    RadioMatrix *m_radioSellBuy = nullptr;
    QAbstractButton *m_buffSellCheck = nullptr;
    QAbstractButton *m_buffBuyCheck = nullptr;
    ContainerViewBackGround *m_containerViewCrossOrder = nullptr;
    QLabel *m_lblCrossOrder = nullptr;
    RadioMatrix *m_radioCrossOrder = nullptr;
    QLabel *m_lblLotNumberTitle = nullptr;
    QLabel *m_lblLotNumberTitleStreaming = nullptr;
    QLabel *m_lblLotNumber = nullptr;
    TextFieldCatchScrollWheel *m_tfLotNumber = nullptr;
    ValidateWithCustomeFormat *m_lotNumberValidation = nullptr;
    ArrowStepper *m_spLot = nullptr;
    QPushButton *m_btnLotNumber[4] = {nullptr, nullptr, nullptr, nullptr};
    QWidget *m_moreLotContainerView = nullptr;
    QComboBox *m_stpValueList = nullptr;
    QToolButton *m_btnMore = nullptr;
    QToolButton *m_btnSetMore = nullptr;
    QToolButton *m_btnDisClosure = nullptr;
    QFrame *m_bottomLine = nullptr;
};
