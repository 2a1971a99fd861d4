#pragma once
// The lot field of a rate panel cell: its own border in its own colour, the
// selection colour of the theme while edited, a report to its key delegate
// when it takes the focus (its whole text then becomes selected), and
// scroll-wheel steps handed to its target instead of scrolling the panel.
// A zero frame hides it. GUI thread.
#include <QColor>
#include <QLineEdit>
#include <functional>
#include <optional>

class KeyLoopDelegate;

class RatePanelColorTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit RatePanelColorTextField(QWidget *parent = nullptr);

    bool isBordered() const { return m_hasBorder; }
    void setBordered(bool bordered);
    QColor borderColor() const { return m_borderColor; }
    // Redraws only when the colour changes.
    void setBorderColor(const QColor &color);
    void setBorderedColor(const QColor &color) { m_borderColor = color; }
    std::optional<QColor> selectedColor() const { return m_selectedColor; }
    // The background of the selected text (the whole lot once the field has
    // the focus); the selected text is the field's text colour while that
    // reads on it, else black or white.
    void setSelectedColor(const std::optional<QColor> &color);
    // The text and background colours.
    void setColors(const QColor &text, const QColor &background);

    // The receiver of scroll-wheel steps: the wheel's vertical delta in
    // lines (positive away from the user). Unset: the wheel does nothing.
    void setScrollAction(std::function<void(double delta)> action) { m_scrollAction = std::move(action); }
    bool hasScrollAction() const { return bool(m_scrollAction); }
    KeyLoopDelegate *keyDelegate() const { return m_keyDelegate; }
    void setKeyDelegate(KeyLoopDelegate *delegate) { m_keyDelegate = delegate; }

    // The frame (a zero rectangle hides the field, any other shows it).
    void setFrame(const QRect &frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    static void makeSelectionReadable(QPalette &palette);

    bool m_hasBorder = false;
    QColor m_borderColor = Qt::black;
    std::optional<QColor> m_selectedColor;
    std::function<void(double)> m_scrollAction;
    KeyLoopDelegate *m_keyDelegate = nullptr;
};
