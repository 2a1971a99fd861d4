/*
 * Creates the root of the user's settings with its defaults, and writes it to and reads it from a
 * keyed archive. Every archived member has one key constant, used by both encodeWithCoder and
 * initWithCoder, so the two must be changed together. List members pass through encodeList and
 * decodeList, which keep "none" apart from an empty list across a round trip. Decoding applies no
 * defaults, so callers must expect empty members afterwards.
 */
#include "core/settings/UserSetting.h"

// These strings are the stored format. Changing one makes values saved under the old string
// unreachable, and the member then decodes as if it had never been stored.
const QString UserSetting::kMenuSetting = QStringLiteral("DEF_SI_MENU_SETTING");
const QString UserSetting::kMainWinSetting = QStringLiteral("DEF_SI_MAINWIN_SETTING");
const QString UserSetting::kSoundSetting = QStringLiteral("DEF_SI_SOUND_SETTING");
const QString UserSetting::kAlertData = QStringLiteral("DEF_SI_ALERT_SETTING");
const QString UserSetting::kCommentData = QStringLiteral("DEF_SI_COMMENT_SETTING");
const QString UserSetting::kMarketConditionStored = QStringLiteral("si_market_condition_stored_key");
const QString UserSetting::kTrendlines = QStringLiteral("si_trendlines_array_key");
const QString UserSetting::kOrderSettings = QStringLiteral("si_order_setting_info_key");
const QString UserSetting::kSettingTrendLineTool = QStringLiteral("si_setting_trendlines_tool_dlg_key");
const QString UserSetting::kChartTemplates = QStringLiteral("si_chart_template_management_key");
// The stored string need not resemble the member's name, so look keys up through the constants and
// don't derive them.
const QString UserSetting::kTransferHistorySettingInfo = QStringLiteral("si_param_for_payment_dlg_ctrl_key");
const QString UserSetting::kDesignSettingDataBlue = QStringLiteral("si_design_setting_key_blue");
const QString UserSetting::kDesignSettingDataWhite = QStringLiteral("si_design_setting_key_white");
const QString UserSetting::kCurrentOrders = QStringLiteral("si_current_order_key");
const QString UserSetting::kSettingModalWindowIsHidden = QStringLiteral("si_setting_modal_window_is_hidden_key");
const QString UserSetting::kPositionData = QStringLiteral("DEF_SI_POSITION_DATA_SETTING");
const QString UserSetting::kOrderData = QStringLiteral("DEF_SI_ORDER_DATA_SETTING");
const QString UserSetting::kNewsDetailsPopupRect = QStringLiteral("si_news_details_popup_frame_key");

namespace {

// An empty list is still written, as an entry with no elements, so it comes back as an empty list.
// Only none leaves the key out, which decodeList turns back into none.
template <class T>
void encodeList(platform::KeyedArchiver &coder, const std::optional<QList<std::shared_ptr<T>>> &list,
                const QString &key)
{
    if (list) // none: no entry
        coder.encodeArray(*list, key);
}

// None when the key is missing or holds no list; elements of another class
// are skipped.
template <class T>
std::optional<QList<std::shared_ptr<T>>> decodeList(const platform::KeyedUnarchiver &coder, const QString &key)
{
    // The stored type is tested before the array is read, because this is the point where a
    // missing key is told from a stored empty list.
    if (coder.decodeVariantForKey(key).typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return coder.decodeArrayForKey<T>(key);
}

// For lists whose elements may be of any archived class. A call without a template argument lands
// here, since T can't be deduced from the parameters; a call such as decodeList<MarketCondition>
// takes the template.
ArchivedObjectList decodeList(const platform::KeyedUnarchiver &coder, const QString &key)
{
    return decodeList<platform::ArchivedObject>(coder, key);
}

} // namespace

std::shared_ptr<UserSetting> UserSetting::initWithDefault()
{
    // Members not assigned below keep their initial state: the pointers are null and the optional
    // lists are none.
    auto s = std::make_shared<UserSetting>();
    s->menuSetting = MenuSetting::initWithDefault();
    s->mainWinSetting = MainWinSetting::initWithDefault();
    s->soundSetting = SoundSetting::initWithDefault();
    // An empty list and not none, so encodeWithCoder writes an entry for it from the first save
    // on.
    s->alertData = QList<platform::ObjectPtr>();
    s->commentData = QList<platform::ObjectPtr>();
    s->arrMarketConditionStored = QList<std::shared_ptr<MarketCondition>>();
    s->orderSettings = OrderSettings::initWithDefault();
    s->settingModalWindowIsHidden = QList<platform::ObjectPtr>();
    s->positionData = QList<platform::ObjectPtr>();
    s->orderData = QList<platform::ObjectPtr>();
    // A rectangle has no "none" state, so the zero rectangle stands for a popup frame that hasn't
    // been stored yet.
    s->newsDetailsPopupRect = QRectF();
    return s;
}

void UserSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    // Values are found by key and not by position, so the order of these calls need not match the
    // one in initWithCoder; the keys must.
    coder.encodeObject(menuSetting, kMenuSetting);
    coder.encodeObject(mainWinSetting, kMainWinSetting);
    coder.encodeObject(soundSetting, kSoundSetting);
    encodeList(coder, alertData, kAlertData);
    encodeList(coder, commentData, kCommentData);
    encodeList(coder, arrMarketConditionStored, kMarketConditionStored);
    encodeList(coder, arrTrendlines, kTrendlines);
    coder.encodeObject(orderSettings.get(), kOrderSettings);
    coder.encodeObject(settingTrendLineTool, kSettingTrendLineTool);
    encodeList(coder, chartTemplates, kChartTemplates);
    coder.encodeObject(transferHistorySettingInfo, kTransferHistorySettingInfo);
    // Both themes' colours are always written, whichever theme is current.
    coder.encodeObject(designSettingDataBlue, kDesignSettingDataBlue);
    coder.encodeObject(designSettingDataWhite, kDesignSettingDataWhite);
    encodeList(coder, currentOrders, kCurrentOrders);
    encodeList(coder, settingModalWindowIsHidden, kSettingModalWindowIsHidden);
    encodeList(coder, positionData, kPositionData);
    encodeList(coder, orderData, kOrderData);
    // Written on every save, the zero rectangle included, unlike a list that is none.
    // orderTriggerData is left out on purpose, as it lives for the run only.
    coder.encodeRect(newsDetailsPopupRect, kNewsDetailsPopupRect);
}

void UserSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // No defaults here: a key an older archive lacks leaves its member empty.
    menuSetting = coder.decodeObjectForKey<MenuSetting>(kMenuSetting);
    mainWinSetting = coder.decodeObjectForKey<MainWinSetting>(kMainWinSetting);
    soundSetting = coder.decodeObjectForKey<SoundSetting>(kSoundSetting);
    alertData = decodeList(coder, kAlertData);
    commentData = decodeList(coder, kCommentData);
    // The element type is named here because this member is typed; the lists read without one
    // accept whatever archived class was stored.
    arrMarketConditionStored = decodeList<MarketCondition>(coder, kMarketConditionStored);
    arrTrendlines = decodeList(coder, kTrendlines);
    orderSettings = coder.decodeObjectForKey<OrderSettings>(kOrderSettings);
    // Read without a class, so the object keeps the type it was stored with and users of the
    // member must cast it.
    settingTrendLineTool = coder.decodeObjectForKey(kSettingTrendLineTool);
    chartTemplates = decodeList(coder, kChartTemplates);
    transferHistorySettingInfo = coder.decodeObjectForKey<TransferHistorySettingInfo>(kTransferHistorySettingInfo);
    designSettingDataBlue = coder.decodeObjectForKey(kDesignSettingDataBlue);
    designSettingDataWhite = coder.decodeObjectForKey(kDesignSettingDataWhite);
    currentOrders = decodeList(coder, kCurrentOrders);
    settingModalWindowIsHidden = decodeList(coder, kSettingModalWindowIsHidden);
    positionData = decodeList(coder, kPositionData);
    orderData = decodeList(coder, kOrderData);
    // Nothing in the archive can set this, so it is cleared by hand. Otherwise an object that is
    // decoded into a second time would keep the trigger data of its earlier use.
    orderTriggerData = std::nullopt;
    newsDetailsPopupRect = coder.decodeRectForKey(kNewsDetailsPopupRect);
}
