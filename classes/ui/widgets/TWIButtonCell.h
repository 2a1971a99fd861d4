#pragma once
// The bezel of TWIButton: once a background colour is set, the button is a
// solid area of the fixed frame colour (96, 140, 146); the given colour only
// switches that on.
#include <QColor>
#include <QRectF>
#include <optional>

class QPainter;

class TWIButtonCell
{
public:
    TWIButtonCell() = default;
    explicit TWIButtonCell(const QColor &style) { initWithStype(style); }
    void initWithStype(const QColor &color) { m_BGColor = color; }

    std::optional<QColor> BGColor() const { return m_BGColor; }
    void setBGColor(const std::optional<QColor> &color) { m_BGColor = color; }
    std::optional<QColor> frameColor() const { return m_frameColor; }
    void setFrameColor(const std::optional<QColor> &color) { m_frameColor = color; }

    static QColor solidFrameColor() { return QColor(96, 140, 146); }

    // Draws the solid bezel and answers true, or answers false when the
    // standard bezel is to be drawn.
    bool drawBezelWithFrame(QPainter *painter, const QRectF &frame);

private:
    std::optional<QColor> m_BGColor;
    std::optional<QColor> m_frameColor;
};
