#pragma once
// A button with a coloured gradient bezel (the quick-order windows' settle
// buttons); a standard button until its colours are set. Its title takes a
// colour that reads on the bezel's: enabled the button's own where it reads
// (else black or white), disabled a dimmed shade of the faded bezel.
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
    // The colour the title is drawn in, in the button's state. Enabled: the
    // button's own where it reads on the middle of the bezel's band (its
    // darkest colour, behind the title's middle), else black or white.
    // Disabled: the band's middle taken toward black or white just far
    // enough to read. Without bezel colours the button's own.
    QColor titleColor() const;
    // The colour behind the button that a disabled bezel fades into.
    QColor behindColor() const;
    // The size of the title's line in the button's font.
    QSizeF titleSize() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    CustomColorButtonCell m_cell;
};
