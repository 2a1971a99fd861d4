#pragma once
// The sell and buy badge of a side code, for the lists' side-image column.
#include <QImage>
#include "platform/Types.h"

// The list badge for side 1 (buy) or 2 (sell); a null image for any other
// code or no code.
QImage sideImage(const OptionalText &code);

// The image of a cell of the given column type: the side badge for type 8,
// a null image for every other type (those cells are texts, see columnCellText).
QImage columnCellImage(const OptionalText &value, int columnType);
