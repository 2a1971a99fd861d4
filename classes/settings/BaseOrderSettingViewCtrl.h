#pragma once
// A page of the order settings window. Every page is made with the window's
// working copy of the order settings and keeps it; its controls are built
// and filled from the copy the first time the window shows the page
// (ViewController::view, then awakeFromNib), never before, so a page that is
// never shown is never loaded and never writes.
//
// updateSettings writes the state of every control into the working copy
// (never into the shared order settings); the window sends it when the user
// leaves the page and at OK, and it may come any number of times: a page
// whose controls were not touched writes back what it loaded. What a page
// keeps outside the order settings it applies itself.
//
// viewIsAddedToSuperView comes each time the window has placed the page's
// view; superViewDidResize (operation and quick-order pages) and
// resetFrameTable (currency-pair and pip pages) while the window is resized.
// GUI thread only.
#include <memory>
#include "ui/kit/ViewController.h"

class OrderSettings;

class BaseOrderSettingViewCtrl : public ViewController
{
    Q_OBJECT
public:
    BaseOrderSettingViewCtrl(const QString &nibName, const std::shared_ptr<OrderSettings> &orderSettings,
                             QWidget *parent = nullptr);

    const std::shared_ptr<OrderSettings> &orderSettings() const { return m_orderSettings; }

    virtual void updateSettings() = 0;
    virtual void viewIsAddedToSuperView() {}
    virtual void superViewDidResize() {}
    virtual void resetFrameTable() {}

    // The page's title key in the window's list.
    virtual const char *titleKey() const = 0;

protected:
    // The group box every page frames itself with, titled with titleKey.
    class QGroupBox *makeGroupBox(const char *titleKey);

private:
    std::shared_ptr<OrderSettings> m_orderSettings;
};
