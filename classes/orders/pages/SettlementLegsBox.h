#pragma once
// The settlement box of the time-specified, streaming and repeat-order
// pages: settlement orders attached to the page's order. A limit at a distance in pips, and a
// stop that is a stop-loss in pips (3), a bid/ask stop-loss in pips (17)
// or a trailing stop with a width in price units (9). With one of them the
// order goes out as an IFD pair, with both as an IFO triple; the legs count
// whether the box is shown or not (its switch only shows it).
//
// Kinds: (0,0) 3 "ORD_Radio_Stoploss", (0,1) 9 "ORD_Radio_Trail", (1,0) 17
// with its caption. The distances are the StepperValue's
// closeLimitMargin*, closeStoplossMargin* (whole pips, 0 to 999,999,999)
// and closeTrailMargin* (0 to 10^(7 - d) - 10^-d; buttons by 100 steps of
// 10^-d, keys by 0.001).
//
// The box also makes the pip line the window shows above the page, the
// settlement legs of the request, its checks, its confirmation rows, its
// memory (the window's settlement memory shared by the pages, and the
// dialog memory), and the change of a pending order's legs (loaded, locked
// to what may change, compared with the order as loaded). GUI thread.
#include <QObject>
#include <memory>

#include "orders/pages/OrderPageParts.h"
#include "platform/Types.h"

class ArrowStepper;
class OrderNumberField;
class OrderParamSetting;
class OrderSettings;
class QCheckBox;
class QPushButton;
class StepperController;
class StepperValue;
class TextFieldCatchScrollWheel;
class ValidateWithCustomeFormat;
struct InputMultiOrderDto;
struct OrderConfirmDlgRows;

class SettlementLegsBox : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStopLoss = 3;
    static constexpr int kTrail = 9;
    static constexpr int kBidAskStopLoss = 17;
    static constexpr double kMaximumPips = 999999999;

    // The box's rows, made in the page (added by the page to its column).
    explicit SettlementLegsBox(QWidget *page);
    ~SettlementLegsBox() override;

    // ---- Controls ----
    QWidget *cbCloseDlgContainerView() const { return m_cbCloseDlgContainerView; }
    QWidget *vLimitStoploss() const { return m_vLimitStoploss; }
    QCheckBox *cbCloseDlg() const { return m_cbCloseDlg; }
    QCheckBox *cbCloseLimit() const { return m_cbCloseLimit; }
    QCheckBox *cbCloseStoplossTrail() const { return m_cbCloseStoplossTrail; }
    RadioMatrix *radioCloseStoplossTrail() const { return m_kind.radio; }
    QLabel *lblBidAskStopLossExecCond() const { return m_kind.caption; }
    TextFieldCatchScrollWheel *tfLimit() const { return m_tfLimit; }
    TextFieldCatchScrollWheel *tfStoploss() const { return m_tfStoploss; }
    TextFieldCatchScrollWheel *tfTrail() const { return m_tfTrail; }
    QPushButton *btnCloseLimitDefault() const { return m_btnCloseLimitDefault; }
    QPushButton *btnLimitPlus100() const { return m_btnLimitPlus100; }
    QPushButton *btnLimitSubtract100() const { return m_btnLimitSubtract100; }
    QPushButton *btnCloseStopLossDefault() const { return m_btnCloseStopLossDefault; }
    QPushButton *btnStoplossTrailPlus100() const { return m_btnStoplossTrailPlus100; }
    QPushButton *btnStoplossTrailSubtract100() const { return m_btnStoplossTrailSubtract100; }
    StepperValue *stepperValue() const { return m_values; }
    OrderNumberField *limitField() const { return m_limit.get(); }
    OrderNumberField *stoplossField() const { return m_stoploss.get(); }
    OrderNumberField *trailField() const { return m_trail.get(); }
    double rateTrailMaximum() const { return m_rateTrailMaximum; }

    // ---- Set-up ----
    // Titles, the kinds, the fields' ranges; every box off; the bid/ask
    // stop-loss kind offered or not.
    void build(bool showBidAskStopLoss);
    // The box stays shown whatever its switch (the repeat-order pages): the
    // switch then only takes the box's inputs into the keyboard loop.
    void setShownWithoutSwitch(bool shown);
    bool isShownWithoutSwitch() const { return m_shownWithoutSwitch; }
    // Shows the box by its switch (or always), and tells the page to lay
    // itself out again.
    void applySwitch();
    void setBidAskStopLossOffered(bool offered);
    // The caption of the bid/ask stop-loss kind.
    void setBidAskCaption(const QString &caption);
    void changeToolTip();
    // The trail input for the pair's digits and format.
    void preparePair(int digits, const QString &format);
    // The pair's default distances (its pip settings; none: 0 without text).
    void loadPipOrderSetting(const std::shared_ptr<OrderSettings> &settings, const QString &symbolCode);

    // ---- State ----
    bool isLimitOn() const;
    bool isStopOn() const;
    // A settlement leg is on: the order goes out as a composite order.
    bool isComposite() const { return isLimitOn() || isStopOn(); }
    int stopKind() const;
    bool usesTrail() const { return stopKind() != kStopLoss && stopKind() != kBidAskStopLoss; }
    // The pip line ("" with neither leg on), the trail width in the format.
    QString pipInfo(const QString &format) const;
    // The first failure of the legs' checks, or nothing.
    OptionalText error() const;

    // ---- The request ----
    // The settlement legs into the second and third legs (both cleared
    // before), and the first leg's sub id: single, with one leg (IFD), with
    // both (IFO). The settlement side is the other of the first leg's.
    void writeLegs(InputMultiOrderDto &first, InputMultiOrderDto &second, InputMultiOrderDto &third,
                   const QString &subIdSingle, const QString &subIdIfd, const QString &subIdIfo) const;
    // The settlement legs of a change carry the first leg's lot and
    // open/close code (the legs the order has only).
    static void carryFirstLegInto(const InputMultiOrderDto &first, InputMultiOrderDto &second,
                                  InputMultiOrderDto &third);

    // ---- The confirmation ----
    // The settlement part of the confirmation for an order of the side (1
    // buy, 2 sell; the legs take the other): one leg as the DONE part, both
    // as the two OCO parts, the second in the right column beside the first.
    void appendConfirmRows(OrderConfirmDlgRows &rows, int side) const;

    // ---- The change of a pending order ----
    // The order's settlement legs as loaded into the box: the switch on,
    // each leg's box ticked with its distance, the stop's kind; the pair's
    // default distances stay for the kinds the order does not have. Nothing
    // for an order without settlement legs.
    void loadOrderLegs(const InputMultiOrderDto &second, const InputMultiOrderDto &third);
    // Locks what a change may not alter: the switch; the leg boxes and the
    // kind when the order has settlement legs (or whatever it has, when
    // evenWithoutLegs: then without legs every distance too); with one leg,
    // the inputs of the kinds it is not.
    void lockForChange(const InputMultiOrderDto &secondLoaded, bool evenWithoutLegs);
    // A distance of a ticked leg on show differs from the legs as loaded
    // (the stop or trail leg is the third with both, else the second).
    bool differsFrom(const InputMultiOrderDto &second, const InputMultiOrderDto &third, int digits) const;

    // ---- Memory ----
    // The window's settlement memory, shared by the time-specified and
    // streaming pages (kind in executeCondition1).
    void saveLSTCompositData(OrderParamSetting &record) const;
    void loadLSTCompositData(const OrderParamSetting &record);
    // The dialog memory: the same keys, the kind under the given key's field.
    void saveOrderParamSetting(OrderParamSetting &record, qint32 OrderParamSetting::*kindKey) const;
    void loadOrderParamSetting(const OrderParamSetting &record, qint32 OrderParamSetting::*kindKey);

    // Shows the legs as given: the switch and the box, each leg's box ticked
    // or not with its distance (the number read from its text), the stop's kind.
    void restore(bool closeDlg, bool limitOn, const OptionalText &pipLimit, bool stopOn,
                 const OptionalText &pipStoploss, const OptionalText &pipTrail, int kind);

    // The controls in the keyboard loop: the switch, and the box's while shown.
    void appendKeyViews(QList<QWidget *> &views) const;

    // ---- Actions ----
    void cbCloseDlg_CheckStateChanged();
    void radioSelected();
    void showHideStoplossTrail();

signals:
    // The box shows or hides: the page lays itself out again.
    void layoutChanged();
    // A distance or a leg changed: the page rebuilds its pip line.
    void pipInfoChanged();
    // The switch went off with a leg still on (title, message).
    void warning(const QString &title, const QString &message);
    // A control wants the keyboard focus.
    void focusRequested(QWidget *control);

private:
    QWidget *m_cbCloseDlgContainerView = nullptr;
    QWidget *m_vLimitStoploss = nullptr;
    QCheckBox *m_cbCloseDlg = nullptr;
    QCheckBox *m_cbCloseLimit = nullptr;
    QCheckBox *m_cbCloseStoplossTrail = nullptr;
    orderpage::RadioBlock m_kind;
    TextFieldCatchScrollWheel *m_tfLimit = nullptr;
    TextFieldCatchScrollWheel *m_tfStoploss = nullptr;
    TextFieldCatchScrollWheel *m_tfTrail = nullptr;
    ArrowStepper *m_spLimit = nullptr;
    ArrowStepper *m_spStoploss = nullptr;
    ArrowStepper *m_spTrail = nullptr;
    QPushButton *m_btnCloseLimitDefault = nullptr;
    QPushButton *m_btnLimitPlus100 = nullptr;
    QPushButton *m_btnLimitSubtract100 = nullptr;
    QPushButton *m_btnCloseStopLossDefault = nullptr;
    QPushButton *m_btnStoplossTrailPlus100 = nullptr;
    QPushButton *m_btnStoplossTrailSubtract100 = nullptr;
    StepperValue *m_values = nullptr;
    StepperController *m_binding = nullptr;
    ValidateWithCustomeFormat *m_validateLimitStoplossTf = nullptr;
    ValidateWithCustomeFormat *m_validateTrail = nullptr;
    std::unique_ptr<OrderNumberField> m_limit;
    std::unique_ptr<OrderNumberField> m_stoploss;
    std::unique_ptr<OrderNumberField> m_trail;
    double m_rateTrailMaximum = 9999.999;
    bool m_shownWithoutSwitch = false;
};
