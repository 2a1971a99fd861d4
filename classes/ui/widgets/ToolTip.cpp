/*
 * Manages a single tooltip through static functions. setString creates the shared object on first
 * use and hands it the text and position; close hides the window and destroys the object, so the
 * next setString builds a new one. The object owns its top-level window, and the text field
 * belongs to that window through its layout and parent.
 */
#include "ui/widgets/ToolTip.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

#include "ui/widgets/ToolTipTextField.h"
#include "appearance/UiSettingsHooks.h"

namespace {
std::unique_ptr<ToolTip> &sharedToolTip()
{
    static std::unique_ptr<ToolTip> tip;
    return tip;
}
} // namespace

QColor ToolTip::backgroundColor()
{
    return QColor::fromRgbF(1.0f, 0.96f, 0.76f, 1.0f);
}

ToolTip *ToolTip::shared()
{
    return sharedToolTip().get();
}

// Without an event the point is (0, 0).
void ToolTip::setString(const QString &text, const QMouseEvent *event)
{
    setString(text, event ? event->globalPosition().toPoint() : QPoint());
}

void ToolTip::setString(const QString &text, const QPoint &globalPoint)
{
    // Only new text is held back here; a tooltip already on screen stays as it is.
    if (QApplication::activeModalWidget())
        return;
    if (!sharedToolTip())
        sharedToolTip() = std::make_unique<ToolTip>();
    sharedToolTip()->showString(text, globalPoint);
}

void ToolTip::close()
{
    if (sharedToolTip())
        sharedToolTip()->closeToolTipWindow();
    sharedToolTip().reset();
}

ToolTip::ToolTip()
{
    // The flags and the attribute below keep the tooltip from taking the keyboard focus when it
    // appears.
    auto *window = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                            Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, backgroundColor());
    palette.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(palette);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_textField = new ToolTipTextField(window);
    m_textField->setFont(UiSettings::appFontWithSize(12));
    layout->addWidget(m_textField);
    window->setGeometry(100, 100, 10, 10);
    m_window = window;
    window->show();
}

ToolTip::~ToolTip()
{
    // The window has no parent, so it is deleted here and takes the text field with it. The
    // QPointer is null if the window is already gone, and deleting null does nothing.
    delete m_window.data();
}

void ToolTip::showString(const QString &text, const QPoint &globalPoint)
{
    if (!m_window)
        return;
    // The window is sized from the text: one measuring 80.2 by 15 gives a window of 91 by 16.
    const QSizeF size = QFontMetricsF(m_textField->font()).size(Qt::TextSingleLine, text);
    m_textField->setText(text);
    // The top-left corner 10 points below the pointer.
    m_window->setGeometry(globalPoint.x(), globalPoint.y() + 10, int(std::ceil(size.width() + 10)),
                          int(std::ceil(size.height() + 1)));
    m_window->show();
    m_window->raise();
}

void ToolTip::closeToolTipWindow()
{
    if (m_window)
        m_window->close();
}
