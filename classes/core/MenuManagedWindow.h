#pragma once
// What the window-management menu does to an order or quick-order window:
// each such window has an entry there (its tag: 5900 to 5902 for the order
// windows, 6200 to 6202 or 99900 for the quick-order windows) with a state
// submenu whose commands minimise, restore, detach, attach, move or close it.
//
// The window offers this interface as a facet of its window registry entry
// (WindowRegistry::open<..., MenuManagedWindow>); the menu finds the window
// of an entry among the registry's order and quick-order windows by index().
// GUI thread.
class QWidget;

class MenuManagedWindow
{
public:
    // The layouts of the quick-order windows, in the order the menu lists
    // them (large first, then standard, then horizontal).
    enum class QuickOrderLayout { None = 0, Large = 1, Standard = 2, Horizontal = 3 };

    virtual ~MenuManagedWindow() = default;

    // The tag of the window's menu entry.
    virtual int index() const = 0;
    // True while the window stands on its own (detached from the main
    // window); false while it is the main window's child window.
    virtual bool isSDI() const = 0;
    // Toggles between detached and attached.
    virtual void swicherButtonClick() = 0;
    // The window itself.
    virtual QWidget *window() = 0;
    virtual void close() = 0;
    // Redraws the title bar as inactive or active.
    virtual void onWindowResignKey() {}
    virtual void onWindowBecomeKey() {}
    // The quick-order layout (None for an order window).
    virtual QuickOrderLayout quickOrderLayout() const { return QuickOrderLayout::None; }
};
