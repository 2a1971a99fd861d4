#pragma once
// The buttons of a frame's title bar. Each carries its tag (the menu
// commands read the state from it) and the names of its two images: the
// image it shows and the pressed image it shows while held down. The names
// are the images' base names ("minimize", "minimize_click",
// "minimize_deactive", ...); the pictures are the theme's (frameImageNamed).
// A button without an image draws its text, if any, in the title bar's
// colour.
//
// TitleBarButton is a plain push button (minimise, maximise, close, detach,
// keep on top); TitleBarMenuButton opens its menu on a left click (gear,
// paint, menu and display buttons). GUI thread.
#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include "ui/widgets/LeftMouseContextMenuButton.h"

// The frame's themed picture of a base name (images/frame/<name>_blue.png
// or _white.png by the theme); a null pixmap when there is none.
QPixmap frameImageNamed(const QString &name);

template <class Base>
class FrameImageButton : public Base
{
public:
    explicit FrameImageButton(QWidget *parent = nullptr)
        : Base(parent)
    {
        this->setFocusPolicy(Qt::NoFocus);
    }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QString image() const { return m_image; }
    QString alternateImage() const { return m_alternateImage; }
    void setImage(const QString &name) { m_image = name; this->update(); }
    void setAlternateImage(const QString &name) { m_alternateImage = name; this->update(); }
    // Both at once (the pressed one is the name + "_click" where the frame
    // sets a state's images).
    void setImages(const QString &image, const QString &alternate)
    {
        m_image = image;
        m_alternateImage = alternate;
        this->update();
    }
    // 0 draws nothing (the button still takes clicks), 1 draws it fully.
    double alphaValue() const { return m_alpha; }
    void setAlphaValue(double alpha) { m_alpha = alpha; this->update(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_alpha <= 0.0)
            return;
        const QString name = this->isDown() && !m_alternateImage.isEmpty() ? m_alternateImage : m_image;
        QPainter painter(this);
        painter.setOpacity(m_alpha);
        if (name.isEmpty()) {
            if (!this->text().isEmpty())
                paintTextButton(painter);
            return;
        }
        const QPixmap picture = frameImageNamed(name);
        if (!picture.isNull())
            painter.drawPixmap(this->rect(), picture);
    }

private:
    // A button of text only (the display button): its title in the title
    // bar's colour in a thin outline, filled faintly while held down.
    void paintTextButton(QPainter &painter)
    {
        const QColor ink = this->palette().color(QPalette::WindowText);
        QColor fill = ink;
        fill.setAlphaF(this->isDown() ? 0.25f : 0.08f);
        QColor outline = ink;
        outline.setAlphaF(0.5f);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(this->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.setPen(ink);
        painter.drawText(this->rect(), Qt::AlignCenter, this->text());
    }

    int m_tag = 0;
    double m_alpha = 1.0;
    QString m_image;
    QString m_alternateImage;
};

class TitleBarButton : public FrameImageButton<QAbstractButton>
{
    Q_OBJECT
public:
    using FrameImageButton::FrameImageButton;
};

class TitleBarMenuButton : public FrameImageButton<LeftMouseContextMenuButton>
{
    Q_OBJECT
public:
    using FrameImageButton::FrameImageButton;
};
