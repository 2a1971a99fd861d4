#pragma once
// A group frame with a drawn title: the text in the application font at 13
// points and the theme's label colour, 20 points from the left, and a
// one-point frame 5 points inside the box whose top edge leaves a gap for the
// text. Without a text the box draws nothing at all.
#include <QFont>
#include <QFrame>
#include <optional>

class CustomNSBox : public QFrame
{
    Q_OBJECT
public:
    explicit CustomNSBox(QWidget *parent = nullptr);

    void setTextString(const std::optional<QString> &text);
    const std::optional<QString> &text() const { return m_text; }

    static double widthOfString(const QString &string, const QFont &font);
    static double heighOfString(const QString &string, const QFont &font);

    // The x where the top edge starts again right of the text (text width + 25.5).
    double titleGapEnd() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
    std::optional<QString> m_text;
};
