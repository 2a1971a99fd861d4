#pragma once
// The text of the shared tooltip: centred, not editable, framed by a light
// grey line.
#include <QLabel>

class ToolTipTextField : public QLabel
{
    Q_OBJECT
public:
    explicit ToolTipTextField(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
};
