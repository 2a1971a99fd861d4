#pragma once
// A pop-up button that can stand as a plain area of one colour: while
// backgroundColorCell is set only that colour is drawn, and while disabled
// no title is shown. setHiddenView() switches between the two forms.
#include <QColor>
#include <QComboBox>
#include <optional>

class CustomColorPopUpButtonCell : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomColorPopUpButtonCell(QWidget *parent = nullptr);

    std::optional<QColor> backgroundColorCell() const { return m_backgroundColorCell; }
    void setBackgroundColorCell(const std::optional<QColor> &color);

    // true: disabled and shown as the colour; false: enabled, a normal pop-up again.
    void setHiddenView(bool hidden, const QColor &color);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    std::optional<QColor> m_backgroundColorCell;
};
