#pragma once
// A pop-up button that jumps to the next item whose title begins with the
// typed letter (upper case), wrapping around to the top, as if the user had
// chosen it.
#include <QComboBox>

class QKeyEvent;

class CustomPopupButtonLoop : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomPopupButtonLoop(QWidget *parent = nullptr);

    // The letter search for a key press; true when an item was chosen.
    bool loopKeyboardWithEvent(QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
