#pragma once
// The sound track's position bar: the elapsed part in the foreground colour
// over the rest in the background colour. While dragging is enabled, a
// press and every drag report the fraction under the pointer (0 to 1) to
// the delegate (selectBar); the bar's own fraction changes only when the
// dialog sets it.
#include <QColor>
#include <QWidget>
#include <functional>

class CustomViewSoundRemainBar : public QWidget
{
    Q_OBJECT
public:
    explicit CustomViewSoundRemainBar(QWidget *parent = nullptr);

    double percent() const { return m_percent; }
    void setPercent(double percent);
    void setFGColor(const QColor &foreground, const QColor &background);
    bool isEnableScrollBar() const { return m_isEnableScrollBar; }
    void setEnableScrollBar(bool enable) { m_isEnableScrollBar = enable; }
    void setSelectBarHandler(std::function<void(double percent)> handler) { m_handler = std::move(handler); }
    // The fraction at a horizontal position in the bar, kept within 0 to 1.
    double fractionAt(double x) const;

    QSize sizeHint() const override { return {260, 10}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void updatePercent(QMouseEvent *event);

    double m_percent = 0;
    QColor m_foregroundColor;
    QColor m_backgroundColor;
    bool m_isEnableScrollBar = false;
    std::function<void(double)> m_handler;
};
