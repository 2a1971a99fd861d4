#pragma once
// What the window of a detached screen tells the tab that holds the screen.
// GUI thread only.
class NSBaseWindowController;

class TabContentViewDelegate
{
public:
    virtual ~TabContentViewDelegate() = default;
    // The detached window became the active window.
    virtual void windowDidFocused(NSBaseWindowController *windowController) = 0;
};
