#pragma once
// A button with a coloured gradient bezel (the quick-order windows' settle
// buttons); a standard button until its colours are set.
#include <QPushButton>

#include "ui/widgets/CustomColorButtonCell.h"

class CustomColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomColorButton(const QString &text = QString(), QWidget *parent = nullptr);

    // Moves the button up by one point, keeps the colours and redraws.
    void setBackgroundColorForEnable(const QColor &enable, const QColor &disable, const QColor &highlight);

    const CustomColorButtonCell &cell() const { return m_cell; }
    // The face's colour in the button's state, and the title's on it.
    QColor faceColor() const;
    QColor titleColor() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    CustomColorButtonCell m_cell;
};
