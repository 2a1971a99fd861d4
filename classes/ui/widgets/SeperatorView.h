#pragma once
// A two-tone separator: the left half dark and the right half light, in the
// shades of the theme.
#include <QWidget>

class SeperatorView : public QWidget
{
    Q_OBJECT
public:
    explicit SeperatorView(QWidget *parent = nullptr);

    // The colours of the halves in the current theme.
    static QColor leftColor();
    static QColor rightColor();

protected:
    void paintEvent(QPaintEvent *e) override;
};
