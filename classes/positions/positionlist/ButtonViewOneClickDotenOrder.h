#pragma once
// The close-and-reverse button of a position row: a view holding one push
// button with a yellow face in a grey border, titled "PSU_processOneClickDotenOrder",
// that tells its delegate which row was clicked. The position table gives
// the view its row number each time the rows move under it, and disables
// the button while the position is locked.
//
// GUI thread.
#include <QPushButton>
#include <QWidget>

// Told of a click on a row's close-and-reverse button.
class ButtonViewOneClickDotenOrderDelegate
{
public:
    virtual ~ButtonViewOneClickDotenOrderDelegate() = default;
    virtual void onButtonOneClickDotenOrderClick(int rowNumber) = 0;
};

// The button face: a one-colour yellow fill inside a one-point grey border
// (no bezel of the style), the title as a standard button draws it.
class CustomButtonOneClickDoten : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ButtonViewOneClickDotenOrder : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonViewOneClickDotenOrder(QWidget *parent = nullptr);

    QPushButton *button() const { return m_button; }
    int rowNumber() const { return m_rowNumber; }
    void setRowNumber(int row) { m_rowNumber = row; }
    void setDelegate(ButtonViewOneClickDotenOrderDelegate *delegate) { m_delegate = delegate; }
    ButtonViewOneClickDotenOrderDelegate *delegate() const { return m_delegate; }

    void enable();
    void disable();
    // The button's action.
    void buttonClick();

private:
    void awakeFromNib();

    CustomButtonOneClickDoten *m_button = nullptr;
    int m_rowNumber = 0;
    ButtonViewOneClickDotenOrderDelegate *m_delegate = nullptr;
};
