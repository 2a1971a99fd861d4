#pragma once
// The positions area's face to the composition root: its screens of the
// screen-type table (0 order list, 1 positions and orders, 5 margin status,
// 9 position summary) and its answer of the positions family (the package
// order window, the automatic settlement window's state and setting, the
// order-cancel confirmation on show). GUI thread.
class PositionRequests;

namespace positionscreens {

// Registers the four screens' factories in the screen-type table.
void registerScreenTypes();
PositionRequests &positionRequestsAnswer();

} // namespace positionscreens
