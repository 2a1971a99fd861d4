#pragma once
// The accessory under the colour picker: the colour the well had when the
// picker opened and the newly chosen one (or one swatch alone while nothing
// new has been chosen), three sample labels, and OK, Cancel and Reset.
#include <QWidget>

class CustomColorWell;
class QGroupBox;
class QLabel;
class QPushButton;

class ActionDelegate
{
public:
    virtual ~ActionDelegate() = default;
    virtual void actionOkClicked() = 0;
    virtual void actionCancelClicked() = 0;
    virtual void actionResetClicked() = 0;
};

class ColorPanelCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit ColorPanelCtrl(QWidget *parent = nullptr);

    void setDelegate(ActionDelegate *delegate) { m_delegate = delegate; }
    ActionDelegate *delegate() const { return m_delegate; }

    QGroupBox *boxContainer() const { return m_boxContainer; }
    CustomColorWell *currentColor() const { return m_currentColor; }
    CustomColorWell *selectedColor() const { return m_selectedColor; }
    CustomColorWell *commonColor() const { return m_commonColor; }
    QLabel *lbCurrentColor() const { return m_lbCurrentColor; }
    QLabel *lbBetween() const { return m_lbBetween; }
    QLabel *lbSelectedColor() const { return m_lbSelectedColor; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QPushButton *btnReset() const { return m_btnReset; }

public slots:
    void actBtnOkClicked();
    void actBtnCancelClicked();
    void actBtnResetClicked();

private:
    ActionDelegate *m_delegate = nullptr;
    QGroupBox *m_boxContainer = nullptr;
    CustomColorWell *m_currentColor = nullptr;
    CustomColorWell *m_selectedColor = nullptr;
    CustomColorWell *m_commonColor = nullptr;
    QLabel *m_lbCurrentColor = nullptr;
    QLabel *m_lbBetween = nullptr;
    QLabel *m_lbSelectedColor = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnReset = nullptr;
};
