#pragma once
// The page class of each order type, as the order window creates them the
// first time a tab is chosen (tag = order type):
//   0 NormalOrderTypeViewCtrl       1 OcoOrderTypeViewCtrl
//   2 IfDoneOrderTypeViewCtrl       3 IfOcoOrderTypeViewCtrl
//   4 StreamingOrderTypeViewCtrl    5 TimeSpecifyOrderTypeViewCtrl
#include <memory>

class BaseOrderTypeViewCtrl;

namespace OrderTypePages {

inline constexpr int kNormal = 0;
inline constexpr int kOco = 1;
inline constexpr int kIfDone = 2;
inline constexpr int kIfOco = 3;
inline constexpr int kStreaming = 4;
inline constexpr int kTimeSpecify = 5;

// A new page of the type, its view not loaded; null for a tag outside 0 to 5.
std::unique_ptr<BaseOrderTypeViewCtrl> makeOrderTypeViewCtrl(int tag);
bool hasOrderTypeViewCtrl(int tag);

} // namespace OrderTypePages
