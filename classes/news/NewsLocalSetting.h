#pragma once
// The news screen's own setting, saved with the window layout: its columns,
// the pane heights and split ratio, the search mode, the last searched and
// shown days, the vendor choice, the time label and the page choice.
#include <QStringList>
#include "core/settings/LocalScreenSetting.h"
#include "core/settings/OrderListSettingInfo.h"
#include "platform/Types.h"

class NewsLocalSetting : public LocalScreenSetting
{
    CVN_ARCHIVED(NewsLocalSetting)
public:
    NewsLocalSetting() = default;
    // Column settings copied; texts and lists shared as values.
    NewsLocalSetting(const NewsLocalSetting &other);
    NewsLocalSetting &operator=(const NewsLocalSetting &) = delete;

    // Fresh column settings, everything else zero, off or absent.
    static std::shared_ptr<NewsLocalSetting> initNeswLocalSetting();
    static std::shared_ptr<NewsLocalSetting> initWithDefault() { return initNeswLocalSetting(); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // Vendor ids stored in older archives become names; a single text
    // becomes a one-name list; missing split values are 404 and 0.633663;
    // no current vendor choice gives both lists the four all-vendors names.
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<NewsLocalSetting> copyValues() const { return std::make_shared<NewsLocalSetting>(*this); }

    std::shared_ptr<OrderListSettingInfo> orderSettingInfo;
    std::shared_ptr<OrderListSettingInfo> orderSettingInfo1;
    double newsListHeight = 0;
    double detailViewHeight = 0;
    bool isAutoUpdate = false;
    OptionalText lastDateSearch; // "yyyy/MM/dd"
    OptionalText currentDate;    // "yyyy/MM/dd"
    QStringList lastDeliveriesSearch;
    QStringList currentDeliveries;
    OptionalText lastDateLblSearch;
    OptionalText quantity;
    double heightSplitView = 0;
    double heightRatio = 0;
};
CVN_REGISTER_ARCHIVED(NewsLocalSetting)
