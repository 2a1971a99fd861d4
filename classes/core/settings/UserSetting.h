#pragma once
// The root of every per-user setting kept between runs. It only holds,
// archives and restores its members; each member's content belongs to its
// own record type. Members whose record types belong to the chart, the
// theme and the order windows are held as archived objects of whatever class
// was stored (the chart objects, templates, design colours and order-window
// records).
//
// Copies of a root share its members; the settings store hands out copies of
// the members themselves.
#include <QList>
#include <QRectF>
#include <optional>
#include "core/settings/MainWinSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/SoundSetting.h"
#include "core/settings/TransferHistorySettingInfo.h"
#include "platform/KeyedArchive.h"

// A list member: std::nullopt is "none", which differs from an empty list.
using ArchivedObjectList = std::optional<QList<platform::ObjectPtr>>;
using MarketConditionList = std::optional<QList<std::shared_ptr<MarketCondition>>>;

class UserSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(UserSetting)
public:
    // A root with the defaults: default menu, main-window and sound
    // settings, empty lists for the chart data, the stored pair list and the
    // hidden-modal-window list, default order settings with a row per
    // service pair, the zero rectangle; every other member none.
    static std::shared_ptr<UserSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // Decoding reads every key of the root; a key an older archive lacks (or
    // one holding something else) leaves its member none.
    std::shared_ptr<MenuSetting> menuSetting;
    std::shared_ptr<MainWinSetting> mainWinSetting;
    std::shared_ptr<SoundSetting> soundSetting;
    ArchivedObjectList alertData;
    ArchivedObjectList commentData;
    MarketConditionList arrMarketConditionStored;
    ArchivedObjectList arrTrendlines;
    std::shared_ptr<OrderSettings> orderSettings;
    platform::ObjectPtr settingTrendLineTool;
    ArchivedObjectList chartTemplates;
    std::shared_ptr<TransferHistorySettingInfo> transferHistorySettingInfo;
    platform::ObjectPtr designSettingDataBlue;
    platform::ObjectPtr designSettingDataWhite;
    ArchivedObjectList currentOrders;
    ArchivedObjectList settingModalWindowIsHidden;
    ArchivedObjectList positionData;
    ArchivedObjectList orderData;
    ArchivedObjectList orderTriggerData; // for the run only, never archived
    QRectF newsDetailsPopupRect;

    // Archive keys, shared with readers of older files.
    static const QString kMenuSetting;
    static const QString kMainWinSetting;
    static const QString kSoundSetting;
    static const QString kAlertData;
    static const QString kCommentData;
    static const QString kMarketConditionStored;
    static const QString kTrendlines;
    static const QString kOrderSettings;
    static const QString kSettingTrendLineTool;
    static const QString kChartTemplates;
    static const QString kTransferHistorySettingInfo;
    static const QString kDesignSettingDataBlue;
    static const QString kDesignSettingDataWhite;
    static const QString kCurrentOrders;
    static const QString kSettingModalWindowIsHidden;
    static const QString kPositionData;
    static const QString kOrderData;
    static const QString kNewsDetailsPopupRect;
};
CVN_REGISTER_ARCHIVED(UserSetting)
