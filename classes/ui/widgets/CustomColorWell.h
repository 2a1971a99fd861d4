#pragma once
// The colour well of every colour choice: a flat swatch with a one-point
// border. A click opens the shared colour picker (AlphaColorPanel) modally;
// its OK writes the chosen colour back here. The well never holds a colour
// whose opacity is below 0.3; the swatch shows the colour fully opaque.
// GUI thread only.
#include <QColor>
#include <QPixmap>
#include <QWidget>
#include "appearance/ColorCorvane.h"

class CustomColorWell;

class CustomColorWellDelegate
{
public:
    virtual ~CustomColorWellDelegate() = default;
    // Sent whenever the well's colour is set.
    virtual void colorChanged(CustomColorWell * /*well*/) {}
};

class CustomColorWell : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kMinimumAlpha = 0.3;

    explicit CustomColorWell(QWidget *parent = nullptr);

    // Stores the colour (opacity raised to 0.3 when below), redraws and tells
    // the delegate. An invalid colour is ignored.
    void setColor(const QColor &color);
    void setColor(const OptionalColor &color);
    // The stored colour with its opacity; black while no colour was set.
    QColor color() const;
    bool hasColor() const { return m_hasColor; }
    // The opaque copy the swatch shows.
    QColor bgColor() const { return m_bgColor; }

    void setBorderColor(const QColor &color);
    QColor borderColor() const { return m_borderColor; }

    void setShowAlpha(bool showAlpha) { m_isShowAlpha = showAlpha; }
    bool isShowAlpha() const { return m_isShowAlpha; }

    void setDelegate(CustomColorWellDelegate *delegate) { m_delegate = delegate; }
    CustomColorWellDelegate *delegate() const { return m_delegate; }

    // The theme's border colour of wells made in code.
    static OptionalColor themeBorderColor();
    // The border colour of the wells of settings tables.
    static OptionalColor detailSettingBorderColor();

    // Places the picker's panel centred over the parent window.
    static void setFrameForColorPicker(QWidget *panel, QWidget *parent);

    QSize sizeHint() const override { return QSize(44, 20); }

signals:
    void colorDidChange(CustomColorWell *well);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // A second click of a double click opens nothing.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawSwatch();

    QColor m_color;
    QColor m_bgColor;
    QColor m_borderColor;
    QPixmap m_backgroundLayer;
    bool m_hasColor = false;
    bool m_hasBorder = false;
    bool m_needToRedraw = true;
    bool m_isShowAlpha = false;
    CustomColorWellDelegate *m_delegate = nullptr;
};
