#pragma once
// The six inputs of a quick-order window (lot, slip, spread and the three
// close margins) tied to the order machine's stepper value: each field's
// format and what typing, its step buttons, the arrow keys and the wheel do,
// the fields following the stepper value, and the close choices and radio
// matrices written into the machine's choices, and the values the pair's
// settings give them. One of the window's
// collaborators, made with it and living as long as it; it reaches the
// window through its public face (controls(), core(), policy()). GUI thread.
#include <optional>
#include "quickorder/QuickOrderInputRules.h"

class QEvent;
class QLineEdit;
class QObject;
class QPushButton;
class QuickOrderWindow;
class QWidget;

class QuickOrderInputs final
{
public:
    explicit QuickOrderInputs(QuickOrderWindow &window)
        : m_window(window)
    {
    }
    QuickOrderInputs(const QuickOrderInputs &) = delete;
    QuickOrderInputs &operator=(const QuickOrderInputs &) = delete;

    // Ties the made controls to the machine (once, at the window's load);
    // the fields send their keys and wheel turns to the window's filter.
    void bindInputs();
    // The input a field is (nothing for another widget).
    std::optional<quickorder::Input> inputOf(const QObject *field) const;
    // A key press or wheel turn on an input field (the window's event
    // filter): true when it stepped the input and the event is taken.
    bool filterFieldEvent(QObject *watched, QEvent *event);
    // A wheel turn over the window steps the focused input: false when no
    // input has the focus.
    bool stepFocusedByWheel(QWidget *focus, int angleDeltaY);

    // The pair's digits and its settings: the trail field's format, the
    // lot's size and the slip, spread and close margins of the pair.
    void setDataComponent(int decimals);
    // The stop-loss or the trail margin shows, by the radio matrix.
    void setDisplayStopLossTrail();
    // The cross-order choice from the order settings (else yes).
    void buildPopupCrossOrder();
    void setLotValueFromInitialLot(int lot);

private:
    QLineEdit *fieldOf(quickorder::Input input) const;
    void showFieldText(quickorder::Input input);
    void bindField(QLineEdit *field, quickorder::Input input);
    void bindStepButtons(QPushButton *up, QPushButton *down, quickorder::Input input);

    QuickOrderWindow &m_window;
};
