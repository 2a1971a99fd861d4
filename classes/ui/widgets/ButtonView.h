#pragma once
// The push button shown in one list row (hosted by a ButtonCell).
#include <QWidget>
#include "platform/Types.h"

class ButtonViewDelegate;
class QPushButton;

class ButtonView : public QWidget
{
    Q_OBJECT
public:
    // Without a title the button reads the settle text.
    explicit ButtonView(const OptionalText &buttonTitle = std::nullopt, QWidget *parent = nullptr);

    QPushButton *button() const { return m_button; }
    int rowNumber() const { return m_rowNumber; }
    void setRowNumber(int row) { m_rowNumber = row; }
    const OptionalText &buttonTitle() const { return m_buttonTitle; }
    void setButtonTitle(const OptionalText &title);
    void setDelegate(ButtonViewDelegate *delegate) { m_delegate = delegate; }
    ButtonViewDelegate *delegate() const { return m_delegate; }

    void enable();
    void disable();
    // The button's action.
    void buttonClicked();

private:
    void awakeFromNib();

    QPushButton *m_button = nullptr;
    int m_rowNumber = 0;
    OptionalText m_buttonTitle;
    ButtonViewDelegate *m_delegate = nullptr;
};
