#pragma once
// A bevelled panel: a filled inner area, a light line along the left and top
// edges, a dark line along the bottom and right edges and an optional outer
// frame. The background of price and figure boxes (rate panel, margin
// status, histories, quick-order windows); the owner sets its colours.
#include <QColor>
#include <QWidget>
#include <optional>

class MyBevelView;

// For the owner of a bevel view; the view itself sends nothing (the rate
// panel's price buttons do).
class MyBevelViewDelegate
{
public:
    virtual ~MyBevelViewDelegate() = default;
    virtual void leftMouseClicked(QWidget *sender) { (void)sender; }
    virtual void rightMouseClicked(QWidget *sender) { (void)sender; }
};

class MyBevelView : public QWidget
{
    Q_OBJECT
public:
    explicit MyBevelView(QWidget *parent = nullptr);

    // Fill, highlight (left and top), shadow (bottom and right) and outer
    // frame (none: no outer frame); redraws.
    void changeFillColor(const QColor &fill, const QColor &highLight, const QColor &shadow,
                         const std::optional<QColor> &outer);

    QColor fill() const { return m_fill; }
    QColor color1() const { return m_color1; }
    QColor color2() const { return m_color2; }
    std::optional<QColor> color3() const { return m_color3; }
    bool hasBorder() const { return m_hasBorder; }
    void setHasBorder(bool hasBorder) { m_hasBorder = hasBorder; }
    qint64 tagID() const { return m_tagID; }
    void setTagID(qint64 tag) { m_tagID = tag; }
    MyBevelViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(MyBevelViewDelegate *delegate) { m_delegate = delegate; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill{0, 64, 116};
    QColor m_color1{77, 122, 128};
    QColor m_color2{0, 26, 46};
    std::optional<QColor> m_color3 = QColor(0, 5, 53);
    bool m_hasBorder = false;
    qint64 m_tagID = 0;
    MyBevelViewDelegate *m_delegate = nullptr;
};
