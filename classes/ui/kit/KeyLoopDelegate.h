#pragma once
// Told by a control of the keyboard focus loop: Tab, Shift-Tab, and gaining
// or losing the focus. Every operation is optional.
class QWidget;

class KeyLoopDelegate
{
public:
    virtual ~KeyLoopDelegate() = default;
    virtual void nextTab(QWidget *sender) { (void)sender; }
    virtual void backTab(QWidget *sender) { (void)sender; }
    virtual void becomeFocus(QWidget *sender) { (void)sender; }
    virtual void resignFocus(QWidget *sender) { (void)sender; }
};
