#pragma once
// The settings that belong to one screen of the main window (columns, sort,
// search condition, chart settings, pair list). Saved inside the screen's
// frame record with the window layout; the class stored comes back on reading.
#include <memory>
#include "platform/KeyedArchive.h"

class LocalScreenSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(LocalScreenSetting)
public:
    static std::shared_ptr<LocalScreenSetting> initWithDefault()
    { return std::make_shared<LocalScreenSetting>(); }

    // The base setting holds nothing: it writes no key and reads none.
    void encodeWithCoder(platform::KeyedArchiver &) const override {}
    void initWithCoder(const platform::KeyedUnarchiver &) override {}
};
CVN_REGISTER_ARCHIVED(LocalScreenSetting)
