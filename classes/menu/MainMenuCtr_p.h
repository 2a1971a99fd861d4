#pragma once
// The rows of the menu table (MainMenuCtr.cpp): one fixed item each.
#include <QList>
#include "menu/MainMenuCtr.h"

struct MainMenuCtr::Row
{
    enum Kind : quint8 {
        Item,            // an item with its command
        Separator,       // a separator line (tag 0)
        Spacer,          // the empty item after which the history entries follow (tag 0)
        FontSizes,       // the item holding the font-size submenu (no command)
        AllWindowsState, // the item holding the all-windows state submenu (no command)
    };
    // What the command needs before its item is enabled.
    enum class Needs : quint8 {
        Nothing,             // built here
        RegisteredCommand,   // setCommandHandler, by the area that builds it
        OrderSettingsWindow, // the settings family can open it
        MainWindowClose,     // the shell family has a main window
    };

    Kind kind = Item;
    qint64 tag = 0;
    const char *titleKey = nullptr;
    const char *tooltipKey = nullptr;
    Handler handler = nullptr;
    // The firms that carry the item (a set of Firm bits).
    quint8 firms = 7;
    // The key equivalent in QKeySequence's portable text; none when null.
    const char *keyEquivalent = nullptr;
    Needs needs = Needs::Nothing;
    // What the command opens, named in the tooltip while it is missing.
    const char *opens = nullptr;
    // The item shows a check mark (validateMenuItem).
    bool checkable = false;
    // The item keeps the title and tooltip it was built with.
    bool fixedLabel = false;
};

struct MainMenuCtr::MenuTable
{
    qint64 tag;
    // The title of the bar's item, which is the menu's own title too.
    const char *titleKey;
    QList<Row> rows;
};
