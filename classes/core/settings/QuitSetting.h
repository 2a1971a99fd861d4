#pragma once
#include "platform/KeyedArchive.h"

// Confirmation and saving when the program quits.
class QuitSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(QuitSetting)
public:
    // A record with the defaults (ask before quitting, save at quit). A
    // default-constructed record holds zero values, as decoding starts from.
    static std::shared_ptr<QuitSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    bool confirmQuit = false;
    bool saveSetting = false;
};
CVN_REGISTER_ARCHIVED(QuitSetting)
