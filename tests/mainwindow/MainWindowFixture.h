#pragma once
// A main window for the tests of its tabs and layout: built from a layout
// record (shown, offscreen) with its tab view of a chosen size, and small
// helpers to add screens and read what the tabs hold. The screens are the
// screen-type table's placeholders.
#include <QApplication>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <memory>

#include "core/SettingInfo.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/SettingScreen.h"
#include "core/settings/TabSetting.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/TabContentView.h"

namespace tabtest {

inline std::shared_ptr<SettingScreen> screenRecord(int type, const QRectF &rect = QRectF(0, 0, 300, 200),
                                                   bool attached = true)
{
    auto record = SettingScreen::initWithDefault();
    record->screenType = type;
    record->rectMDI = rect;
    record->isMDI = attached;
    return record;
}

inline std::shared_ptr<TabSetting> tabRecord(quint64 slot, const QString &name,
                                             const QList<std::shared_ptr<SettingScreen>> &screens = {})
{
    auto tab = TabSetting::initWithDefault();
    tab->tabIndex = slot;
    tab->tabName = name;
    tab->arrayScreen = screens;
    return tab;
}

// A layout of empty tabs in slots 0, 1, ... with the first selected.
inline std::shared_ptr<MainWinSetting> emptyLayout(int tabs = 1)
{
    auto layout = MainWinSetting::initWithDefault();
    layout->arrayTab.clear();
    for (int i = 0; i < tabs; ++i)
        layout->arrayTab.append(tabRecord(quint64(i), QStringLiteral("T%1").arg(i)));
    layout->selectedTabIndex = 0;
    return layout;
}

// The frames' rectangles in their tab.
inline QList<QRect> geometries(const QList<MovableViewCtr *> &frames)
{
    QList<QRect> out;
    for (MovableViewCtr *frame : frames)
        out << frame->view()->geometry();
    return out;
}

struct MainWindowFixture
{
    explicit MainWindowFixture(const std::shared_ptr<MainWinSetting> &layout = emptyLayout(),
                               QSize tabSize = QSize(1300, 700), bool keepDefaultRequest = false)
        : window(MainWinCtr::Dependencies{})
    {
        // A new settings store asks for the default layout; these windows
        // are built from the given record unless a test asks otherwise.
        if (SettingInfo *store = SettingInfo::getSettingInfo(); store && !keepDefaultRequest)
            store->setIsDefaultSetting(false);
        layout->mainRect = QRectF(20, 20, tabSize.width(), tabSize.height() + 200);
        window.setMainWinSetting(layout);
        window.showWindow();
        setTabViewSize(tabSize);
        if (window.tabs().customSegmentCtr())
            window.tabs().customSegmentCtr()->selectedTabAtIndexOnLoad(window.mainSetting()->selectedTabIndex);
    }

    ~MainWindowFixture()
    {
        window.close();
    }

    // The main window resized so that its tab view (and every tab content
    // area) has the size.
    void setTabViewSize(QSize size)
    {
        const QSize now = window.tabView()->size();
        window.resize(window.size() + (size - now));
        for (int i = 0; i < window.tabView()->count(); ++i)
            window.tabView()->widget(i)->setGeometry(QRect(QPoint(0, 0), window.tabView()->size()));
    }

    TabContentView *tab(quint64 slot) const { return window.tabs().getTabContentByIndex(slot); }

    // A new placeholder screen of the type in the tab with the record (a
    // default one when none), as the layout builders add screens.
    void add(quint64 slot, const std::shared_ptr<SettingScreen> &record)
    {
        window.tabs().addChildScreen(ScreenTypes::make(record->screenType), slot, record);
    }
    void add(quint64 slot, int type, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            add(slot, screenRecord(type));
    }

    // The types of a tab's screens, bottom-most first.
    QList<int> typesIn(quint64 slot) const
    {
        QList<int> out;
        if (TabContentView *content = tab(slot))
            for (const ScreenInfoPtr &info : content->arrScreenInfo())
                out << info->screen->screenSetting()->screenType;
        return out;
    }
    // The frame of the first screen of the type in the tab.
    MovableViewCtr *frameOf(quint64 slot, int type) const
    {
        if (TabContentView *content = tab(slot))
            for (const ScreenInfoPtr &info : content->arrScreenInfo())
                if (info->screen->screenSetting()->screenType == type)
                    return info->screen.get();
        return nullptr;
    }
    QList<MovableViewCtr *> framesIn(quint64 slot) const
    {
        QList<MovableViewCtr *> out;
        if (TabContentView *content = tab(slot))
            for (const ScreenInfoPtr &info : content->arrScreenInfo())
                out << info->screen.get();
        return out;
    }

    MainWinCtr window;
};

} // namespace tabtest
