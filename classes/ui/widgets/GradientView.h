#pragma once
// A view filled with a vertical linear gradient of the given colours (first at the top).
#include <QColor>
#include <QList>
#include <QWidget>

class GradientView : public QWidget
{
    Q_OBJECT
public:
    explicit GradientView(QWidget *parent = nullptr);

    void setColors(const QList<QColor> &colors);
    const QList<QColor> &colors() const { return m_colors; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QColor> m_colors;
};
