#pragma once
// The titled frame of the sound settings: like CustomViewLikeNSBox with an
// 11-point title and a light grey border. Draws nothing until both the title
// and its colour are set.
#include <QColor>
#include <QWidget>
#include <optional>

class CustomViewSurroundedSoundSetting : public QWidget
{
    Q_OBJECT
public:
    explicit CustomViewSurroundedSoundSetting(QWidget *parent = nullptr);

    std::optional<QString> titleSoundSetting() const { return m_title; }
    std::optional<QColor> colorSoundSetting() const { return m_color; }
    // Each redraws the view only when the value changes.
    void setTitleSoundSetting(const QString &title);
    void setTextColorSoundsetting(const QColor &color);

    static QColor borderColor();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    std::optional<QString> m_title;
    std::optional<QColor> m_color;
};
