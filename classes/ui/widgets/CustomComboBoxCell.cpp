/*
 * Lays two child buttons over an editable combo box so that clicks on the text part or the arrow
 * open the list. Painting drives the layout: each paintEvent() draws the standard box, then
 * layoutOverlays() creates the children if needed and fits them to the current size. Until the
 * first paint both pointers are null, which the mouse and popup handlers allow for.
 */
#include "ui/widgets/CustomComboBoxCell.h"

#include <QMouseEvent>

#include "ui/widgets/CustomPopUpButton.h"

namespace {

// A button that draws nothing: it only catches clicks.
class TransparentButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override {}
};

} // namespace

CustomComboBoxCell::CustomComboBoxCell(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
}

QRect CustomComboBoxCell::buttonFrame() const
{
    // In a box of 100 x 26 the arrow is at x 78, y 1, and the transparent button spans x 0 to 79,
    // so they overlap by one point.
    return QRect(width() - 22, (height() - kArrowSize) / 2 - 1, kArrowSize, kArrowSize);
}

QRect CustomComboBoxCell::fakeButtonFrame() const
{
    return QRect(0, (height() - kArrowSize) / 2, width() - kArrowSize, kArrowSize);
}

void CustomComboBoxCell::layoutOverlays()
{
    if (!m_button) {
        m_button = new CustomPopUpButton(this);
        m_button->setObjectName(QStringLiteral("button"));
        m_button->show();
    }
    if (!m_fakeBtn) {
        m_fakeBtn = new TransparentButton(this);
        m_fakeBtn->setObjectName(QStringLiteral("fakeBtn"));
        m_fakeBtn->setFocusPolicy(Qt::NoFocus);
        connect(m_fakeBtn, &QAbstractButton::clicked, this, &CustomComboBoxCell::btnFakeClicked);
        m_fakeBtn->show();
    }
    // Geometry is set only when it differs, since this runs within a paint and a needless change
    // could cause more painting.
    if (m_button->geometry() != buttonFrame())
        m_button->setGeometry(buttonFrame());
    if (m_fakeBtn->geometry() != fakeButtonFrame())
        m_fakeBtn->setGeometry(fakeButtonFrame());
    // Above the text editor of the box.
    m_fakeBtn->raise();
    // Raised last, so the arrow gets the clicks in the overlapping column.
    m_button->raise();
}

void CustomComboBoxCell::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    layoutOverlays();
}

void CustomComboBoxCell::mousePressEvent(QMouseEvent *event)
{
    // A press on the arrow comes on from the arrow itself.
    if (m_button && event->button() == Qt::LeftButton && m_button->geometry().contains(event->position().toPoint())) {
        showPopup();
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void CustomComboBoxCell::hidePopup()
{
    QComboBox::hidePopup();
    // The list took the release of a press on the arrow.
    if (m_button)
        m_button->mouseUp();
}

void CustomComboBoxCell::btnFakeClicked() { showPopup(); }
