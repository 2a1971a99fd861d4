/*
 * Answers from a replaceable function kept in a function-local static, asked anew at each call.
 */
#include "ui/kit/TooltipSetting.h"

namespace {
std::function<bool()> &source()
{
    static std::function<bool()> s;
    return s;
}
} // namespace

bool TooltipSetting::isShowTooltip()
{
    return source() ? source()() : false;
}

void TooltipSetting::setSource(std::function<bool()> s)
{
    source() = std::move(s);
}
