#pragma once
// What happens when a chart reaches its limit of drawn lines.
#include "platform/KeyedArchive.h"

class DeleteTrendlineSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(DeleteTrendlineSetting)
public:
    // 1 remove the oldest line by itself; 2 and 3 leave the choice to the user.
    enum Method : qint32 { DeletePast = 1, DeleteOld = 2, DeleteNothing = 3 };

    static std::shared_ptr<DeleteTrendlineSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    qint32 deleteMethod = 0;
};
CVN_REGISTER_ARCHIVED(DeleteTrendlineSetting)
