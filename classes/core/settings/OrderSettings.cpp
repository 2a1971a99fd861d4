#include "core/settings/OrderSettings.h"

namespace {
const QString kQuitSetting = QStringLiteral("quitSettingKey");

template <class T> std::shared_ptr<T> copyOf(const std::shared_ptr<T> &p)
{
    return p ? std::make_shared<T>(*p) : nullptr;
}
} // namespace

OrderSettings::OrderSettings(const OrderSettings &other)
    : platform::ArchivedObject(other), quitSetting(copyOf(other.quitSetting))
{
}

OrderSettings &OrderSettings::operator=(const OrderSettings &other)
{
    if (this != &other)
        quitSetting = copyOf(other.quitSetting);
    return *this;
}

std::shared_ptr<OrderSettings> OrderSettings::initWithDefault()
{
    auto s = std::make_shared<OrderSettings>();
    s->quitSetting = QuitSetting::initWithDefault();
    return s;
}

void OrderSettings::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeObject(quitSetting, kQuitSetting);
}

void OrderSettings::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    quitSetting = coder.decodeObjectForKey<QuitSetting>(kQuitSetting);
}
