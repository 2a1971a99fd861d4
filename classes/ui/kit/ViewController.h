#pragma once
// A view controller whose view is itself: the controls are built on the first
// call of view() (loadView, then awakeFromNib), not in the constructor, so a
// host can set the controller's delegate and flags before the set-up reads
// them. The controller is the widget a host adds to its container.
#include <QString>
#include <QWidget>

class ViewController : public QWidget
{
    Q_OBJECT
public:
    // The layout name is kept as the object name.
    explicit ViewController(const QString &nibName, QWidget *parent = nullptr);

    QString nibName() const { return objectName(); }
    // The view, built on the first call.
    QWidget *view();
    bool isViewLoaded() const { return m_loaded; }

protected:
    // Builds the controls into this widget.
    virtual void loadView() = 0;
    // Runs once, right after loadView.
    virtual void awakeFromNib() {}

private:
    bool m_loaded = false;
};
