#pragma once
// A panel laid over the login window's controls: the progress of the login
// and the initial load, and (as a second instance) the agreement step. It
// fills itself with its background colour and swallows mouse presses so
// that nothing underneath can be clicked.
#include <QColor>
#include <QWidget>

class QLabel;
class QProgressBar;

class LoginProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit LoginProgressView(QWidget *parent = nullptr);

    QColor background() const { return m_background; }
    void setBackground(const QColor &color);

    QLabel *statusTF = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *progressTF = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QColor m_background = Qt::white;
};
