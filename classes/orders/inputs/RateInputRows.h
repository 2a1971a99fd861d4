#pragma once
// The two rows of a rate input that the order-rate and second-leg rate
// sub-views share: a two-cell mode radio (rate, pip distance), per row a
// field with a stepper and a label that shows the value the other mode
// enters, a mode-switch button, and the Current/Default, +100 and -100
// buttons (their tags 0, 1, 2). Only the controls; each sub-view wires them.
class ArrowStepper;
class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class RadioMatrix;
class TextFieldCatchScrollWheel;

struct RateInputRows
{
    QGridLayout *grid = nullptr;
    RadioMatrix *radioRate = nullptr;
    TextFieldCatchScrollWheel *tfRate = nullptr;
    TextFieldCatchScrollWheel *tfRateSpace = nullptr;
    ArrowStepper *stepperRate = nullptr;
    ArrowStepper *stepperRateSpace = nullptr;
    QLabel *lblRate = nullptr;
    QLabel *lblRateSpace = nullptr;
    QPushButton *btnChangeToRateDiff = nullptr;
    QPushButton *btnChangeToRate = nullptr;
    QPushButton *btnRateDefault = nullptr;
    QPushButton *btnRatePlus100 = nullptr;
    QPushButton *btnRateMinus100 = nullptr;
    QPushButton *btnRateSpaceDefault = nullptr;
    QPushButton *btnRateSpacePlus100 = nullptr;
    QPushButton *btnRateSpaceMinus100 = nullptr;

    // The controls laid out in a grid on the owner (rows 0 and 1, columns 0 to 5).
    static RateInputRows build(QWidget *owner, int distanceMaximum);
    // The tag of a row button (-1 for anything else).
    static int tagOf(const QAbstractButton *button);
};
