#pragma once
// A button that can be switched to a solid bezel with a white title
// (setBackgroundColor); until then it is a standard button.
#include <QPushButton>
#include <memory>

#include "ui/widgets/TWIButtonCell.h"

class TWIButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TWIButton(QWidget *parent = nullptr);
    // The colour is not used further.
    TWIButton(const QString &title, const QColor &colorStyle, QWidget *parent = nullptr);
    ~TWIButton() override;

    void setBackgroundColor(const QColor &color);
    void setBackgroundColor(const QColor &color, const QString &title);

    TWIButtonCell *cell() const { return m_cell.get(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    std::unique_ptr<TWIButtonCell> m_cell;
};
