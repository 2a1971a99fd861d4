#pragma once
// One entry of a tab's screen list: the frame of the screen, the tag of its
// item in the Window menu and whether it is attached in the tab. The menu
// sees it as a TabScreen (the public face's view of a tab's screen).
//
// The tab content area (TabContentView) owns its entries; the menu
// controller keeps the chart and history entries it lists and sets their
// menu tag. GUI thread only.
#include <QtGlobal>
#include <memory>
#include "mainwindow/api/TabScreen.h"

class MovableViewCtr;

class ScreenInfo : public TabScreen
{
public:
    // A new entry has no frame, tag 0 and is not attached.
    ScreenInfo() = default;

    // All three at once.
    void setScreen(std::shared_ptr<MovableViewCtr> frame, qint64 tag, bool mdi);

    // The frame (owned: the entry keeps it alive while the tab lists it).
    std::shared_ptr<MovableViewCtr> screen;
    // Tag of the screen's item in the Window menu: the placement record's
    // screenTag when the entry is made, then the menu controller's.
    qint64 screenInMenuTag = 0;
    // True while the frame is attached in the tab, false while detached.
    bool isMDI = false;

    // ---- TabScreen ----
    int tabScreenType() const override;
    QString tabScreenTitle() const override;
    qint64 menuTag() const override { return screenInMenuTag; }
    void setMenuTag(qint64 tag) override { screenInMenuTag = tag; }
    bool isAttached() const override { return isMDI; }
    void bringToFront() override;
    void runCommand(Command command) override;
};

using ScreenInfoPtr = std::shared_ptr<ScreenInfo>;
