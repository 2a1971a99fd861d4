#pragma once
// What the chart container asks of the main window: the settlement dialog of
// a position, opened from the chart's position menu. The main window's side
// installs an implementation; until then the base opens nothing. GUI thread.
#include <memory>

class QWidget;
struct PositionSearchDtos;

class ChartMainWindowServices
{
public:
    virtual ~ChartMainWindowServices() = default;

    // The settlement dialog of the position for a close-type code (1 market,
    // 2 limit, 3 stop, 4 trailing, 5 streaming, 6 to 8 time-specified market,
    // limit and stop, 9 OCO, 10 to 12 limit, stop and trailing in trigger
    // mode) over the window.
    virtual void openCloseOrderWithType(int /*closeType*/, const std::shared_ptr<PositionSearchDtos> & /*position*/,
                                        QWidget * /*window*/)
    {
    }
};

ChartMainWindowServices *chartMainWindowServices();
// nullptr restores the base. Not owned.
void setChartMainWindowServices(ChartMainWindowServices *services);
