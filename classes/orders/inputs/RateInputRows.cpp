/*
 * Builds the widgets of a two-row rate input and hands them back as a struct of plain pointers.
 * build lays them out in a grid on the owner, using small helpers for the value cells and the
 * buttons, and sets the stepper limits that do not depend on a currency pair. No signals are
 * connected here; the sub-view that calls build does that, and can later ask tagOf which button of
 * a row was clicked.
 */
#include "orders/inputs/RateInputRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

namespace {

// Name of the dynamic property that rowButton writes and tagOf reads; both must use the same key.
const char *const kTagProperty = "rateButtonTag";

// NoFocus keeps a click from taking the keyboard focus out of the field being edited.
QPushButton *rowButton(QWidget *parent, const QString &title, int tag)
{
    auto *button = new QPushButton(title, parent);
    button->setProperty(kTagProperty, tag);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(48);
    return button;
}

QPushButton *swapButton(QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("\u21c4"), parent);
    button->setFixedWidth(24);
    button->setFocusPolicy(Qt::NoFocus);
    // A hidden swap button keeps its space, so the columns to its right do not shift when one
    // row's button is hidden.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

// The pointers come back through the reference parameters. The fixed widths of field and label
// keep the two rows aligned.
QWidget *valueCell(QWidget *owner, TextFieldCatchScrollWheel *&field, ArrowStepper *&stepper, QLabel *&label)
{
    auto *cell = new QWidget(owner);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    field = new TextFieldCatchScrollWheel(cell);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(96);
    stepper = new ArrowStepper(cell);
    label = new QLabel(cell);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(112);
    layout->addWidget(field);
    layout->addWidget(stepper);
    layout->addWidget(label);
    return cell;
}

} // namespace

RateInputRows RateInputRows::build(QWidget *owner, int distanceMaximum)
{
    RateInputRows rows;
    // Passing the owner installs the grid as its layout, so the owner must not have a layout yet.
    rows.grid = new QGridLayout(owner);
    rows.grid->setContentsMargins(6, 3, 6, 3);
    rows.grid->setHorizontalSpacing(4);
    rows.grid->setVerticalSpacing(3);
    rows.radioRate = new RadioMatrix(2, 1, owner);
    // The radio spans both grid rows, which puts its two cells beside the rate row and the
    // distance row.
    rows.grid->addWidget(rows.radioRate, 0, 0, 2, 1);
    rows.grid->addWidget(valueCell(owner, rows.tfRate, rows.stepperRate, rows.lblRate), 0, 1);
    rows.grid->addWidget(valueCell(owner, rows.tfRateSpace, rows.stepperRateSpace, rows.lblRateSpace), 1, 1);
    rows.btnChangeToRateDiff = swapButton(owner);
    rows.btnChangeToRate = swapButton(owner);
    rows.grid->addWidget(rows.btnChangeToRateDiff, 0, 2);
    rows.grid->addWidget(rows.btnChangeToRate, 1, 2);
    rows.btnRateDefault = rowButton(owner, QString(), 0);
    rows.btnRatePlus100 = rowButton(owner, QStringLiteral("+100"), 1);
    rows.btnRateMinus100 = rowButton(owner, QStringLiteral("-100"), 2);
    rows.btnRateSpaceDefault = rowButton(owner, QString(), 0);
    rows.btnRateSpacePlus100 = rowButton(owner, QStringLiteral("+100"), 1);
    rows.btnRateSpaceMinus100 = rowButton(owner, QStringLiteral("-100"), 2);
    rows.grid->addWidget(rows.btnRateDefault, 0, 3);
    rows.grid->addWidget(rows.btnRatePlus100, 0, 4);
    rows.grid->addWidget(rows.btnRateMinus100, 0, 5);
    rows.grid->addWidget(rows.btnRateSpaceDefault, 1, 3);
    rows.grid->addWidget(rows.btnRateSpacePlus100, 1, 4);
    rows.grid->addWidget(rows.btnRateSpaceMinus100, 1, 5);
    // The empty column 6 takes up spare width, so the controls stay packed to the left.
    rows.grid->setColumnStretch(6, 1);
    // The rate stepper gets just its lower limit, as step and maximum depend on the pair's
    // decimals. The distance may be negative, so its range is symmetric: a maximum of 500 gives
    // -500 to 500, in whole pips.
    rows.stepperRate->setMinValue(0);
    rows.stepperRateSpace->setMinValue(-distanceMaximum);
    rows.stepperRateSpace->setMaxValue(distanceMaximum);
    rows.stepperRateSpace->setIncrement(1);
    return rows;
}

// An unset property yields an invalid QVariant, which tells a button without a tag (-1) from the
// first button of a row, whose tag is 0.
int RateInputRows::tagOf(const QAbstractButton *button)
{
    if (!button)
        return -1;
    const QVariant tag = button->property(kTagProperty);
    return tag.isValid() ? tag.toInt() : -1;
}
