#pragma once
// A label whose highlight (background, and frame when bordered) covers only
// its text plus 5 points, not the whole field; the text is centred
// vertically. Placed by window layouts.
#include <QColor>
#include <QLabel>
#include <optional>

class CustomHighlightCell : public QLabel
{
    Q_OBJECT
public:
    explicit CustomHighlightCell(QWidget *parent = nullptr);
    explicit CustomHighlightCell(const QString &text, QWidget *parent = nullptr);

    bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered);
    // Nothing: no fill.
    const std::optional<QColor> &backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const std::optional<QColor> &colour);
    // The frame colour of a bordered cell; the theme's border and line colour
    // when none is set.
    std::optional<QColor> borderColor() const;
    void setBorderColor(const std::optional<QColor> &colour);

    // The drawn width: the text's width plus 5, whatever the field's width.
    double drawnWidth() const;
    // Where the highlight is filled: outer (the frame colour when bordered,
    // else the background) and, when bordered, inner (the background).
    QRectF outerRect() const;
    std::optional<QRectF> innerRect() const;
    // The text's rectangle: the standard one of the drawn area, centred
    // vertically.
    QRectF titleRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bordered = false;
    std::optional<QColor> m_backgroundColor;
    std::optional<QColor> m_borderColor;
};
