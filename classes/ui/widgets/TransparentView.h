#pragma once
// The corner view of tables: the theme colour, one point short of the right
// edge and of the top and bottom edges.
#include <QWidget>

class TransparentView : public QWidget
{
    Q_OBJECT
public:
    explicit TransparentView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
};
