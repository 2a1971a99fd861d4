#include "mainwindow/ScreenInfo.h"

void ScreenInfo::setScreen(std::shared_ptr<MovableViewCtr> frame, qint64 tag, bool mdi)
{
    screen = std::move(frame);
    screenInMenuTag = tag;
    isMDI = mdi;
}
