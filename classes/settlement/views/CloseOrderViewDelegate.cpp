/*
 * Fixed empty answer for the change-settlement window; std::optional needs the complete record
 * type here.
 */
#include "settlement/views/CloseOrderViewDelegate.h"

#include "WebService/dto/PositionSearchDtos.h"

std::optional<PositionSearchDtos> ChangeCloseOrderViewDelegate::getCurrentPositionSearchDtos()
{
    return std::nullopt;
}
