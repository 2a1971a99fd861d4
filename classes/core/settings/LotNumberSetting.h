#pragma once
// The lot-quantity presets the quick-order windows and the order window's
// pair-and-lot input offer, in on-screen order.
#include <QStringList>
#include "platform/KeyedArchive.h"

class LotNumberSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(LotNumberSetting)
public:
    // "1", "5", "10", "50", "100", "500".
    static std::shared_ptr<LotNumberSetting> initWithDefault();

    void updateLotNumberArrayWithArray(const QStringList &entries) { lotNumberArray = entries; }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    QStringList lotNumberArray;
};
CVN_REGISTER_ARCHIVED(LotNumberSetting)
