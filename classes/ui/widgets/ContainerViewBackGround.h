#pragma once
// The frame around a group of controls (chiefly the radio groups of the
// order, change, repeat and settlement pages): while enabled, its bounds are
// stroked in the theme's border and line colour; once disabled it draws
// nothing. Enabled from creation.
//
// enabled()/setEnabled() are the frame's drawing flag only: they hide
// QWidget::setEnabled, and do not disable the controls inside (call
// QWidget::setEnabled for that).
#include <QWidget>

class ContainerViewBackGround : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerViewBackGround(QWidget *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_enabled = true;
};
