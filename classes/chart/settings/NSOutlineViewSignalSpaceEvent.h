#pragma once
// The outline of the indicator settings window: a tree view that, after its
// own handling of a key, reports the space bar to its delegate.
//
// GUI thread.
#include <QTreeView>

class NSOutlineViewSignalSpaceEvent;

class NSOutlineViewSignalSpaceEventDelegate
{
public:
    virtual ~NSOutlineViewSignalSpaceEventDelegate() = default;
    virtual void spaceDownOnOutlineView(NSOutlineViewSignalSpaceEvent *outlineView) = 0;
};

class NSOutlineViewSignalSpaceEvent : public QTreeView
{
    Q_OBJECT
public:
    explicit NSOutlineViewSignalSpaceEvent(QWidget *parent = nullptr);

    // The window, which outlives its outline (not owned).
    NSOutlineViewSignalSpaceEventDelegate *spaceDownDelegate() const { return m_spaceDownDelegate; }
    void setSpaceDownDelegate(NSOutlineViewSignalSpaceEventDelegate *delegate) { m_spaceDownDelegate = delegate; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    NSOutlineViewSignalSpaceEventDelegate *m_spaceDownDelegate = nullptr;
};
