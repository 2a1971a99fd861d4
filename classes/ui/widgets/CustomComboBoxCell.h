#pragma once
// A combo box with the theme's arrow: over the standard drawing it places a
// CustomPopUpButton at the right end and a transparent button over the text
// part, so that a click anywhere on the box drops the list down. Both views
// are made on the first drawing and follow the box's size on every drawing.
#include <QAbstractButton>
#include <QComboBox>

class CustomPopUpButton;

class CustomComboBoxCell : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int kArrowSize = 21;

    explicit CustomComboBoxCell(QWidget *parent = nullptr);

    // Null until the first drawing.
    CustomPopUpButton *button() const { return m_button; }
    QAbstractButton *fakeBtn() const { return m_fakeBtn; }

    // The frames of the two views for the box's current size.
    QRect buttonFrame() const;
    QRect fakeButtonFrame() const;

    void hidePopup() override;

public slots:
    // Opens the list, as the arrow does.
    void btnFakeClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutOverlays();

    CustomPopUpButton *m_button = nullptr;
    QAbstractButton *m_fakeBtn = nullptr;
};
