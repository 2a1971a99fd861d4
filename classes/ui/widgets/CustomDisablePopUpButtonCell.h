#pragma once
// A pop-up button whose title follows the colours of CustomDisableButtonCell:
// black while enabled, the theme's disabled-button colour while disabled.
#include <QComboBox>

class CustomDisablePopUpButtonCell : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomDisablePopUpButtonCell(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
};
