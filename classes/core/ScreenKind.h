#pragma once
// The kinds of screen the main window's tabs hold. The number is the screen
// type the layouts store (an int in the settings file: screenType); 13 is no
// screen.
enum class ScreenKind : int {
    OrderList = 0,
    PositionAndOrderList = 1,
    Chart = 2,
    RateList = 3,
    RatePanel = 4,
    MarginStatus = 5,
    DealingHistory = 6,
    OrderHistory = 7,
    TransferHistory = 8,
    PositionSummary = 9,
    News = 10,
    SwapPointList = 11,
    TradingConditions = 12,
    DealingAuto = 14,
};
