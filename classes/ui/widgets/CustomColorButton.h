#pragma once
// A button with a coloured gradient bezel (the quick-order windows' settle
// buttons); a standard button until its colours are set. Enabled, its title
// takes a colour that reads on the bezel's.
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
    // The colour the title is drawn in while enabled: the button's own where
    // it reads on the middle of the bezel's band (its darkest colour, behind
    // the title's middle), else black or white.
    QColor titleColor() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    CustomColorButtonCell m_cell;
};
