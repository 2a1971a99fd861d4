#pragma once
// What a click on a rate does (rate list and rate panels have one each).
#include "platform/KeyedArchive.h"

class RateSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(RateSetting)
public:
    enum OrderMethod : qint32 { NewOrderWindow = 1, StreamingWindow = 2, OneClickOrder = 3, QuickOrderWindow = 4 };

    static std::shared_ptr<RateSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    bool limitPip = false;      // one-click orders carry the pip-table settlement limit
    bool stopLossPip = false;
    bool trailPip = false;
    qint32 orderMethod = 0;     // OrderMethod
};
CVN_REGISTER_ARCHIVED(RateSetting)

