#pragma once
// The kinds of screen the main window's tabs hold, declared once, here: one
// line per kind, its name and its number. The number is the screen type the
// layouts store (an int in the settings file: screenType), so a kind keeps
// its number for good and a new kind takes the next free one; 13 is no
// screen and stays free.
//
// From this list come the enum ScreenKind, kScreenKinds (every kind, by
// number), each screen's kScreenType (int(ScreenKind::...)) and the rows of
// the screen-type table (mainwindow/api/ScreenTypes.cpp), whose switch does
// not build while a kind has no row.
#include <iterator>

#define CVN_SCREEN_KINDS(KIND)    \
    KIND(OrderList, 0)            \
    KIND(PositionAndOrderList, 1) \
    KIND(Chart, 2)                \
    KIND(RateList, 3)             \
    KIND(RatePanel, 4)            \
    KIND(MarginStatus, 5)         \
    KIND(DealingHistory, 6)       \
    KIND(OrderHistory, 7)         \
    KIND(TransferHistory, 8)      \
    KIND(PositionSummary, 9)      \
    KIND(News, 10)                \
    KIND(SwapPointList, 11)       \
    KIND(TradingConditions, 12)   \
    KIND(DealingAuto, 14)

#define CVN_SCREEN_KIND_ENUMERATOR(name, number) name = number,
enum class ScreenKind : int { CVN_SCREEN_KINDS(CVN_SCREEN_KIND_ENUMERATOR) };
#undef CVN_SCREEN_KIND_ENUMERATOR

#define CVN_SCREEN_KIND_ITEM(name, number) ScreenKind::name,
inline constexpr ScreenKind kScreenKinds[] = {CVN_SCREEN_KINDS(CVN_SCREEN_KIND_ITEM)};
#undef CVN_SCREEN_KIND_ITEM

// The number no screen has: a layout record of it holds no screen.
inline constexpr int kNoScreenType = 13;
// One past the last kind's number: no kind has it or a higher one.
inline constexpr int kScreenKindsEnd = int(kScreenKinds[std::size(kScreenKinds) - 1]) + 1;

namespace screenkind_detail {

// The numbers rise down the list (so kScreenKinds is by number, with no
// number twice) and none is the no-screen number.
constexpr bool numbersRiseAndSkipNoScreen()
{
    int previous = -1;
    for (ScreenKind kind : kScreenKinds) {
        if (int(kind) <= previous || int(kind) == kNoScreenType)
            return false;
        previous = int(kind);
    }
    return true;
}

} // namespace screenkind_detail

static_assert(screenkind_detail::numbersRiseAndSkipNoScreen(),
              "CVN_SCREEN_KINDS: numbers rise down the list, each once, and 13 stays free");
