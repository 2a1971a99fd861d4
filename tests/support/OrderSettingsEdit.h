#pragma once
// Edits of the shared order settings for tests: a copy of one group of
// settings is changed and put in place of the one in use.
#include <functional>
#include <memory>
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"

namespace testsupport {

inline void editOrderOperation(const std::function<void(OrderOperationSettings &)> &edit)
{
    auto settings = OrderSettings::getOrderSettings();
    auto op = std::make_shared<OrderOperationSettings>(*settings->orderOperation());
    edit(*op);
    settings->setOrderOperation(op);
}

inline void editOrderInitial(const std::function<void(OrderInitialSettings &)> &edit)
{
    auto settings = OrderSettings::getOrderSettings();
    auto in = std::make_shared<OrderInitialSettings>(*settings->orderInitial());
    edit(*in);
    settings->setOrderInitial(in);
}

} // namespace testsupport
