#pragma once
// A button of the sound track (play, stop, pause) drawn from three images:
// on (pressed in), off (out) and the highlight of a press. A temporary-on
// mark lights an out button until it is next drawn pressed in, a
// temporary-off mark darkens a pressed-in button until it is next drawn
// out. A release inside an out button tells the delegate (setOnAtView).
#include <QPixmap>
#include <QWidget>
#include <functional>

class CustomViewSoundButton : public QWidget
{
    Q_OBJECT
public:
    explicit CustomViewSoundButton(QWidget *parent = nullptr);

    void setOnImage(const QPixmap &on, const QPixmap &off, const QPixmap &highlight);
    bool isON() const { return m_isON; }
    void setOn(bool on);
    bool isOnTemporary() const { return m_isOnTemporary; }
    void setOnTemporary(bool on);
    bool isOffTemporary() const { return m_isOffTemporary; }
    void setOffTemporary(bool off);
    bool isHighLight() const { return m_isHighLight; }
    void disableHighLight(bool disable);
    bool isDisableHighLight() const { return m_isDisableHighLight; }
    bool mouseInView(const QPoint &localPosition) const { return rect().contains(localPosition); }

    // The delegate's setOnAtView.
    void setOnAtViewHandler(std::function<void(CustomViewSoundButton *)> handler) { m_handler = std::move(handler); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_onImage;
    QPixmap m_offImage;
    QPixmap m_highlightImage;
    bool m_isON = false;
    bool m_isOnTemporary = false;
    bool m_isOffTemporary = false;
    bool m_isHighLight = false;
    bool m_isDisableHighLight = false;
    std::function<void(CustomViewSoundButton *)> m_handler;
};
