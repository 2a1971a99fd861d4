#pragma once
// A toolbar button of the main window with three looks: 1 normal, 2 mouse
// over, 3 pressed. Every change of look asks the look handler (the main
// window's changeBgButton) to show the images of the new look. The action
// is sent on mouse up inside the button: once per click, and for the later
// clicks of a multiple click only while they come within the double-click
// interval of the last action. GUI thread.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPixmap>
#include <functional>

class HoverButton : public QAbstractButton
{
    Q_OBJECT
    // The font the title is drawn in: the button's font, made smaller (down
    // to 8 pixels) while the title is wider than the button.
    Q_PROPERTY(QFont drawnFont READ titleFont)
public:
    explicit HoverButton(QWidget *parent = nullptr);

    int mouseInMode() const { return m_mouseInMode; }
    bool isHovering() const { return m_isHovering; }
    bool isClicking() const { return m_isClicking; }
    // The image base name of the button's images ("toolbar_sell"...).
    QString imageBaseName() const { return m_imageBaseName; }
    void setImageBaseName(const QString &name) { m_imageBaseName = name; }
    void setImage(const QPixmap &image);
    QPixmap image() const { return m_image; }
    void setLookHandler(std::function<void(HoverButton *, int mode)> handler) { m_lookHandler = std::move(handler); }

    QSize sizeHint() const override;
    QFont titleFont() const;

signals:
    // The button's action (the click, with the rules above).
    void action(HoverButton *button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void changeLook();

    int m_mouseInMode = 1;
    bool m_isHovering = false;
    bool m_isClicking = false;
    int m_clickCount = 0;
    QElapsedTimer m_lastClick;
    QString m_imageBaseName;
    QPixmap m_image;
    std::function<void(HoverButton *, int)> m_lookHandler;
};
