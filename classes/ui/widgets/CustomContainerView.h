#pragma once
// The page area and the footer of an order window: thin two-tone lines along
// the edges the window switches on (an outer grey line, an inner black one),
// and a top line that can leave a gap under the selected tab, so that the
// tab and its page read as one shape. The flags only go from off to on.
#include <QColor>
#include <QRectF>
#include <QWidget>

class CustomContainerView : public QWidget
{
    Q_OBJECT
public:
    explicit CustomContainerView(QWidget *parent = nullptr);

    // Each switches its edge on; none redisplays.
    void drawLeftLine() { m_isDrawLeftLine = true; }
    void drawRightLine() { m_isDrawRightLine = true; }
    void drawLeftLinePlus1PixelAtBottom() { m_isDrawLeftLinePlus1PixelAtBottom = true; }
    void drawRightLinePlus1PixelAtBottom() { m_isDrawRightLinePlus1PixelAtBottom = true; }
    void drawLeftLinePlus1PixelAtTop() { m_isDrawLeftLinePlus1PixelAtTop = true; }
    void drawRightLinePlus1PixelAtTop() { m_isDrawRightLinePlus1PixelAtTop = true; }
    void drawTopLine() { m_isDrawTopLine = true; }
    void drawBottomLine() { m_isDrawBottomLine = true; }
    // The top line with a gap over the rectangle's horizontal span (the
    // selected tab's frame, in this view's coordinates); replaces the last one.
    void redrawTopLine(const QRectF &frame);
    // No effect (the windows call it after every page change).
    void refreshLayer() {}

    const QColor &strokeColor1() const { return m_strokeColor1; }
    const QColor &strokeColor2() const { return m_strokeColor2; }
    bool isRedrawTopLine() const { return m_isRedrawTopLine; }
    const QRectF &frameRedraw() const { return m_frameRedraw; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_strokeColor1;
    QColor m_strokeColor2;
    bool m_isDrawLeftLine = false;
    bool m_isDrawRightLine = false;
    bool m_isDrawLeftLinePlus1PixelAtBottom = false;
    bool m_isDrawRightLinePlus1PixelAtBottom = false;
    bool m_isDrawLeftLinePlus1PixelAtTop = false;
    bool m_isDrawRightLinePlus1PixelAtTop = false;
    bool m_isDrawTopLine = false;
    bool m_isDrawBottomLine = false;
    bool m_isRedrawTopLine = false;
    QRectF m_frameRedraw;
};
