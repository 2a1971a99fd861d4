#pragma once
// A text field framed by a 1.5-point line: black in the blue theme, light
// grey in the white theme.
#include <QLineEdit>

class CustomNSTextFieldCellNotification : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomNSTextFieldCellNotification(QWidget *parent = nullptr);

    static QColor frameColor();

protected:
    void paintEvent(QPaintEvent *e) override;
};
