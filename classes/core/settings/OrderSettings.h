#pragma once
// The user's trading preferences: initial order values, operation switches,
// per-pair order and pip rows, lot presets, rate clicks, quick orders,
// foreground, quit, alert, margin bar and drawing defaults.
//
// One process-wide instance (getOrderSettings) is read by the order windows
// and the push layer; windows that need a stable view take a copy, and the
// order settings window edits a working copy (copyDataFromInstance) that it
// copies back (copyDataToInstance). Every member is read and replaced whole
// under its own lock, so readers on other threads (the margin bar on the
// push queue, the lot lookup) never see a half-replaced member.
#include <QList>
#include <functional>
#include <mutex>
#include "core/settings/AlertSetting.h"
#include "core/settings/DeleteTrendlineSetting.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/LotNumberSetting.h"
#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/PipOrderSettingTableData.h"
#include "core/settings/QuickOrderSetting.h"
#include "core/settings/QuitSetting.h"
#include "core/settings/RateSetting.h"
#include "core/settings/TrendlineSetting.h"
#include "platform/KeyedArchive.h"
#include "platform/Lock.h"

// member type, getter, setter
#define CVN_ORDER_SETTINGS_RECORDS(X)                                  \
    X(OrderInitialSettings, orderInitial, setOrderInitial)             \
    X(OrderOperationSettings, orderOperation, setOrderOperation)       \
    X(LotNumberSetting, lotNumberSetting, setLotNumberSetting)         \
    X(RateSetting, rateListSetting, setRateListSetting)                \
    X(DeleteTrendlineSetting, DeleteSetting, setDeleteSetting)         \
    X(RateSetting, ratePanelSetting, setRatePanelSetting)              \
    X(QuickOrderSetting, quickOrderSetting, setQuickOrderSetting)      \
    X(ForegroundSetting, foregroundSetting, setForegroundSetting)      \
    X(QuitSetting, quitSetting, setQuitSetting)                        \
    X(AlertSetting, alertSetting, setAlertSetting)                     \
    X(MarginStatusBarSetting, marginStatusBarSetting, setMarginStatusBarSetting) \
    X(TrendlineSetting, trendlineSetting, setTrendlineSetting)

class OrderSettings : public platform::ArchivedObject
{
    CVN_ARCHIVED(OrderSettings)
public:
    using OrderRows = QList<std::shared_ptr<OrderSettingTableData>>;
    using PipRows = QList<std::shared_ptr<PipOrderSettingTableData>>;

    // A pair of the service's pair list, as far as the rows need it.
    struct ServicePair
    {
        OptionalText symbolCode;
        OptionalText symbolText;
    };
    using ServicePairSource = std::function<QList<ServicePair>()>;
    // The service's pair list (the data cache's calculating copy). Installed
    // by the layer that owns the data cache; without it the list is empty.
    static void setServicePairSource(ServicePairSource source);
    static QList<ServicePair> servicePairs();

    // Zero values: no tables' rows, no member records (decoding starts here).
    OrderSettings() = default;
    // A copy: new lists holding the same row objects; copies of the records.
    OrderSettings(const OrderSettings &other);
    OrderSettings &operator=(const OrderSettings &other);

    // Two empty tables and a new default record of each member kind.
    static std::shared_ptr<OrderSettings> init();
    // As init(), then createDefaultValues(): what the user settings root
    // starts from.
    static std::shared_ptr<OrderSettings> initWithDefault();
    // The stored order settings when the settings store holds some, else a
    // new record with the defaults and a row per service pair.
    static std::shared_ptr<OrderSettings> initAndLoadSettings();

    // --- the process-wide instance ---------------------------------------
    // Created on the first request (initAndLoadSettings), once per process.
    static std::shared_ptr<OrderSettings> getOrderSettings();
    // Hands the instance to the settings store, which keeps a copy.
    static void save();
    // The stored copy becomes the instance, or the instance is reset.
    static void restore();
    // Resets the instance: new default records, rows per service pair.
    static void sweepout();
    // Tests only: forgets the instance.
    static void resetSharedInstanceForTesting();

    // --- instance operations ---------------------------------------------
    // Empties both tables, then a default order row and a default pip row
    // per service pair, in the service's order.
    void createDefaultValues();
    // New lists of default rows per service pair; the receiver is unchanged.
    static OrderRows setDefaultValue2Table();
    static PipRows setDefaultValue2TablePip();

    // The first order row of the pair. A pair without a row first gets the
    // rows of new pairs (updateTableSettingWithNewPairs), then the search is
    // repeated once. No code gives nothing.
    std::shared_ptr<OrderSettingTableData> getSettingsWithCurrencyCode(const OptionalText &currencyCode);
    // The first pip row of the pair; adds no rows.
    std::shared_ptr<PipOrderSettingTableData> getPipSettingsWithCurrencyCode(const OptionalText &currencyCode) const;
    // Adds rows for the pairs the service offers since the settings were
    // saved (the new-pair list of the application state).
    void updateTableSettingWithNewPairs();

    // A new record made a working copy of the instance: copies of every
    // record; new rows with the same pair and new steppers given the
    // instance rows' value texts. Editing it leaves the instance untouched.
    static std::shared_ptr<OrderSettings> copyDataFromInstance();
    // The instance takes copies of the receiver's records; its tables are
    // refilled with the receiver's row objects themselves, in order.
    void copyDataToInstance() const;

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // --- members (each read and replaced whole) --------------------------
    // The tables: a new list holding the current row objects.
    OrderRows tableData() const;
    void setTableData(const OrderRows &rows);
    PipRows tableDataPip() const;
    void setTableDataPip(const PipRows &rows);

#define CVN_DECLARE_MEMBER(Type, getter, setter) \
    std::shared_ptr<Type> getter() const;        \
    void setter(const std::shared_ptr<Type> &value);
    CVN_ORDER_SETTINGS_RECORDS(CVN_DECLARE_MEMBER)
#undef CVN_DECLARE_MEMBER

private:
    void resetToDefaults();
    void insertRows(qsizetype position, const std::shared_ptr<OrderSettingTableData> &row,
                    const std::shared_ptr<PipOrderSettingTableData> &pipRow);

    mutable platform::LockObject m_lock;
    OrderRows m_tableData;
    PipRows m_tableDataPip;
#define CVN_DECLARE_FIELD(Type, getter, setter) std::shared_ptr<Type> m_##getter;
    CVN_ORDER_SETTINGS_RECORDS(CVN_DECLARE_FIELD)
#undef CVN_DECLARE_FIELD
};
CVN_REGISTER_ARCHIVED(OrderSettings)
