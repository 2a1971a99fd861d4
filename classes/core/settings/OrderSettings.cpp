/*
 * Keeps the user's order settings: two tables with one row per currency pair, plus a set of single
 * records, shared through one process-wide instance. The instance is loaded from the settings
 * store on first use, or built from defaults and the service's pair list when nothing is stored.
 * Editing goes through a working copy taken from the instance and written back to it, and saving
 * to the store is a separate step. Each object guards its members with its own lock, while the
 * rows and records behind the pointers are shared with whoever fetched them. Pairs the service
 * adds later are inserted into both tables at matching positions.
 */
#include "core/settings/OrderSettings.h"

#include "core/AppState.h"
#include "core/SettingInfo.h"
#include <limits>

namespace {

// These texts are the archive format, including the two that begin with a capital letter. Tidying
// the spelling would make decoding miss what existing archives hold.
const QString kTableData = QStringLiteral("tableDataKey");
const QString kOrderInitial = QStringLiteral("orderInitialKey");
const QString kOrderOperation = QStringLiteral("orderOperationKey");
const QString kTableDataPip = QStringLiteral("tableDataPipKey");
const QString kLotNumberSetting = QStringLiteral("lotNumberSettingKey");
const QString kRateListSetting = QStringLiteral("rateListSettingKey");
const QString kDeleteSetting = QStringLiteral("DeleteSettingKey");
const QString kRatePanelSetting = QStringLiteral("ratePanelSettingKey");
const QString kQuickOrderSetting = QStringLiteral("quickOrderSettingKey");
const QString kForegroundSetting = QStringLiteral("foregroundSettingKey");
const QString kQuitSetting = QStringLiteral("quitSettingKey");
const QString kAlertSetting = QStringLiteral("alertSettingKey");
const QString kMarginStatusBarSetting = QStringLiteral("MarginStatusBarSettingKey");
const QString kTrendlineSetting = QStringLiteral("trendlineSettingKey");

// Makes a separate object through the type's copy constructor; a null record stays null.
template <class T> std::shared_ptr<T> copyOf(const std::shared_ptr<T> &p)
{
    return p ? std::make_shared<T>(*p) : nullptr;
}

// The service's pair list.
std::mutex g_sourceMutex;
// Empty until setServicePairSource is called, and until then servicePairs returns an empty list.
OrderSettings::ServicePairSource g_servicePairSource;

// The process-wide instance. Created once under the mutex; replaced by restore.
std::recursive_mutex g_instanceMutex;
// Null until the first getOrderSettings. Callers hold shared pointers, so an instance that restore
// replaces lives on for them but is no longer the one that gets saved.
std::shared_ptr<OrderSettings> g_instance;

// An absent code matches nothing, not even another absent code, so a row without a code cannot be
// found by lookup.
bool sameCode(const OptionalText &a, const OptionalText &b)
{
    return a && b && *a == *b;
}

// A new row of the same pair whose steppers are given the source's value texts.
std::shared_ptr<OrderSettingTableData> workingRow(const OrderSettingTableData &source)
{
    // Filled text by text instead of with the row's copy constructor, which goes through numbers
    // and would turn a blank spread into "0". Here a blank spread is passed on as blank.
    auto row = std::make_shared<OrderSettingTableData>();
    row->currencyCode = source.currencyCode;
    row->currencyText = source.currencyText;
    row->lotNum.setValue(source.lotNum.value);
    row->trailMargin.setValue(source.trailMargin.value);
    row->allowedSlip.setValue(source.allowedSlip.value);
    row->allowableSpread.setValue(source.allowableSpread.value);
    row->limitMargin.setValue(source.limitMargin.value);
    row->stoplossMargin.setValue(source.stoplossMargin.value);
    row->closeLimitMargin.setValue(source.closeLimitMargin.value);
    row->closeStoplossMargin.setValue(source.closeStoplossMargin.value);
    return row;
}

std::shared_ptr<PipOrderSettingTableData> workingRow(const PipOrderSettingTableData &source)
{
    auto row = std::make_shared<PipOrderSettingTableData>();
    row->currencyCode = source.currencyCode;
    row->currencyText = source.currencyText;
    row->closePipLimit.setValue(source.closePipLimit.value);
    row->closePipStoploss.setValue(source.closePipStoploss.value);
    row->closePipTrail.setValue(source.closePipTrail.value);
    return row;
}

} // namespace

// --- the service's pair list ------------------------------------------------

void OrderSettings::setServicePairSource(ServicePairSource source)
{
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_servicePairSource = std::move(source);
}

QList<OrderSettings::ServicePair> OrderSettings::servicePairs()
{
    // The source is copied under the mutex and called after its release, so a slow source does not
    // block setServicePairSource, and a source that calls back into it does not deadlock.
    ServicePairSource source;
    {
        std::lock_guard<std::mutex> lock(g_sourceMutex);
        source = g_servicePairSource;
    }
    return source ? source() : QList<ServicePair>();
}

// --- construction and copies ------------------------------------------------

OrderSettings::OrderSettings(const OrderSettings &other) : platform::ArchivedObject(other)
{
    *this = other;
}

// The two tables and the single records are treated differently: the row lists are copied as lists
// of pointers, so both objects then share the same rows, while each record is cloned. Use
// copyDataFromInstance when the rows must be separate too.
OrderSettings &OrderSettings::operator=(const OrderSettings &other)
{
    if (this == &other)
        return *this;
    // Take the source's state first, so the two locks are never held together.
    OrderRows rows;
    PipRows pipRows;
// The record list macro expands its argument once per single record. Assignment, reset, working
// copies and accessors all follow that list, but init, encodeWithCoder and initWithCoder name
// their records by hand, so a new record has to be added there as well.
#define CVN_LOCAL(Type, getter, setter) std::shared_ptr<Type> getter;
    CVN_ORDER_SETTINGS_RECORDS(CVN_LOCAL)
#undef CVN_LOCAL
    {
        // One hold of the lock covers both tables and the records, so the snapshot belongs to a
        // single moment.
        platform::Locker l(other.m_lock);
        rows = other.m_tableData;
        pipRows = other.m_tableDataPip;
#define CVN_TAKE(Type, getter, setter) getter = copyOf(other.m_##getter);
        CVN_ORDER_SETTINGS_RECORDS(CVN_TAKE)
#undef CVN_TAKE
    }
    platform::Locker l(m_lock);
    m_tableData = rows;
    m_tableDataPip = pipRows;
#define CVN_PUT(Type, getter, setter) m_##getter = getter;
    CVN_ORDER_SETTINGS_RECORDS(CVN_PUT)
#undef CVN_PUT
    return *this;
}

// Resets this object in place instead of swapping the instance, so code already holding the
// pointer sees the defaults. The records come from a throwaway object and the tables are rebuilt
// from the service's list.
void OrderSettings::resetToDefaults()
{
    auto fresh = init();
    {
        // Holding this lock while the setters take the lock of the object being reset cannot
        // deadlock, because fresh is local and no other thread can reach it. The records are
        // handed over without cloning for the same reason.
        platform::Locker l(fresh->m_lock);
#define CVN_MOVE(Type, getter, setter) setter(fresh->m_##getter);
        CVN_ORDER_SETTINGS_RECORDS(CVN_MOVE)
#undef CVN_MOVE
    }
    createDefaultValues();
}

// Gives every single record its defaults but leaves both tables empty; createDefaultValues fills
// those. The rate list and the rate panel share a type but get separate objects. No lock is taken
// since nobody else has the new object yet.
std::shared_ptr<OrderSettings> OrderSettings::init()
{
    auto s = std::make_shared<OrderSettings>();
    s->m_orderInitial = OrderInitialSettings::initWithDefault();
    s->m_orderOperation = OrderOperationSettings::initWithDefault();
    s->m_lotNumberSetting = LotNumberSetting::initWithDefault();
    s->m_rateListSetting = RateSetting::initWithDefault();
    s->m_DeleteSetting = DeleteTrendlineSetting::initWithDefault();
    s->m_ratePanelSetting = RateSetting::initWithDefault();
    s->m_quickOrderSetting = QuickOrderSetting::initWithDefault();
    s->m_foregroundSetting = ForegroundSetting::initWithDefault();
    s->m_quitSetting = QuitSetting::initWithDefault();
    s->m_alertSetting = AlertSetting::initWithDefault();
    s->m_marginStatusBarSetting = MarginStatusBarSetting::initWithDefault();
    s->m_trendlineSetting = TrendlineSetting::initWithDefault();
    return s;
}

// With no pair source set, or with an empty service list, the result has default records and empty
// tables.
std::shared_ptr<OrderSettings> OrderSettings::initWithDefault()
{
    auto s = init();
    s->createDefaultValues();
    return s;
}

// A stored record is returned as it is and the prepared defaults are dropped, so its tables may
// lack pairs added since it was saved. updateTableSettingWithNewPairs brings those in. The
// defaults are completed when there is no store or it returns nothing.
std::shared_ptr<OrderSettings> OrderSettings::initAndLoadSettings()
{
    auto s = init();
    if (SettingInfo *store = SettingInfo::getSettingInfo()) {
        if (auto stored = store->getOrderSettingInfoData())
            return stored;
    }
    s->createDefaultValues();
    return s;
}

// --- the process-wide instance ------------------------------------------------

std::shared_ptr<OrderSettings> OrderSettings::getOrderSettings()
{
    // Held for the whole load, so two threads asking first at the same time still end up with one
    // instance.
    std::lock_guard<std::recursive_mutex> lock(g_instanceMutex);
    if (!g_instance)
        g_instance = initAndLoadSettings();
    return g_instance;
}

// Saves the shared instance, not a working copy: edits reach the store after copyDataToInstance
// has been called and then this.
void OrderSettings::save()
{
    if (SettingInfo *store = SettingInfo::getSettingInfo())
        store->saveOrderSettingInfo(getOrderSettings());
}

// Returns to the last saved state. With a stored record the instance pointer is swapped, so
// pointers fetched earlier keep the old object; with none, the current instance is reset in place
// and those pointers see the change.
void OrderSettings::restore()
{
    std::shared_ptr<OrderSettings> stored;
    if (SettingInfo *store = SettingInfo::getSettingInfo())
        stored = store->getOrderSettingInfoData();
    if (stored) {
        std::lock_guard<std::recursive_mutex> lock(g_instanceMutex);
        g_instance = stored;
        return;
    }
    getOrderSettings()->resetToDefaults();
}

// Resets the settings in memory. The store keeps its old contents until save is called.
void OrderSettings::sweepout()
{
    getOrderSettings()->resetToDefaults();
}

// The next getOrderSettings loads or builds the instance again.
void OrderSettings::resetSharedInstanceForTesting()
{
    std::lock_guard<std::recursive_mutex> lock(g_instanceMutex);
    g_instance.reset();
}

// --- rows -----------------------------------------------------------------------

OrderSettings::OrderRows OrderSettings::setDefaultValue2Table()
{
    // Returns a new list in the service's order and leaves the members as they are, whatever the
    // name suggests.
    OrderRows rows;
    for (const ServicePair &pair : servicePairs())
        rows.append(OrderSettingTableData::initDefaultValueWithMarKetConditon(pair.symbolCode, pair.symbolText));
    return rows;
}

OrderSettings::PipRows OrderSettings::setDefaultValue2TablePip()
{
    PipRows rows;
    for (const ServicePair &pair : servicePairs())
        rows.append(PipOrderSettingTableData::initDefaultValueWithMarKetConditon(pair.symbolCode, pair.symbolText));
    return rows;
}

void OrderSettings::createDefaultValues()
{
    // One reading of the service's list for both tables, so they stay parallel.
    const QList<ServicePair> pairs = servicePairs();
    // Both lists are complete before the lock is taken, so the pair source runs without it and
    // readers do not see one table replaced without the other.
    OrderRows rows;
    PipRows pipRows;
    for (const ServicePair &pair : pairs)
        rows.append(OrderSettingTableData::initDefaultValueWithMarKetConditon(pair.symbolCode, pair.symbolText));
    for (const ServicePair &pair : pairs)
        pipRows.append(PipOrderSettingTableData::initDefaultValueWithMarKetConditon(pair.symbolCode, pair.symbolText));
    platform::Locker l(m_lock);
    m_tableData = rows;
    m_tableDataPip = pipRows;
}

// Returns the live row, not a copy, so a change to it is a change to these settings. A miss may
// insert rows, which is why this lookup is not const.
std::shared_ptr<OrderSettingTableData> OrderSettings::getSettingsWithCurrencyCode(const OptionalText &currencyCode)
{
    if (!currencyCode)
        return nullptr;
    // Works on a fresh copy of the list each time it is called, so the second search sees rows
    // inserted in between. The lock is not held during the scan.
    auto find = [&]() -> std::shared_ptr<OrderSettingTableData> {
        for (const auto &row : tableData())
            if (row && sameCode(row->currencyCode, currencyCode))
                return row;
        return nullptr;
    };
    if (auto row = find())
        return row;
    // The pair may be one the service has just added. If the update inserts nothing for it, the
    // second search returns null, so callers must expect that.
    updateTableSettingWithNewPairs();
    return find();
}

// Unlike the order-row lookup, a miss here does not trigger an update. A newly added pair is found
// once updateTableSettingWithNewPairs has inserted it.
std::shared_ptr<PipOrderSettingTableData> OrderSettings::getPipSettingsWithCurrencyCode(
    const OptionalText &currencyCode) const
{
    if (!currencyCode)
        return nullptr;
    for (const auto &row : tableDataPip())
        if (row && sameCode(row->currencyCode, currencyCode))
            return row;
    return nullptr;
}

void OrderSettings::insertRows(qsizetype position, const std::shared_ptr<OrderSettingTableData> &row,
                               const std::shared_ptr<PipOrderSettingTableData> &pipRow)
{
    // Both inserts happen under one hold so the tables grow together. The position is limited to
    // each table's own size: position 4 with 5 pip rows and 3 order rows inserts at 4 and at 3.
    platform::Locker l(m_lock);
    m_tableDataPip.insert(qBound<qsizetype>(0, position, m_tableDataPip.size()), pipRow);
    m_tableData.insert(qBound<qsizetype>(0, position, m_tableData.size()), row);
}

// Adds rows with default values for pairs AppState reports as new, at the place the service's list
// gives them. Existing rows keep their values and just move down. Nothing happens unless AppState
// has its flag set and its list is not empty.
void OrderSettings::updateTableSettingWithNewPairs()
{
    if (!AppState::getIsHadNewCurrencyPair())
        return;
    const auto newPairs = AppState::getArrNewCurrencyPairIsUpdated();
    if (newPairs.isEmpty())
        return;
    const auto instance = getOrderSettings();
    const QList<ServicePair> service = servicePairs();
    for (const auto &newPair : newPairs) {
        if (!newPair)
            continue;
        // The instance's pip table decides, read afresh for every new pair
        // (the rows go into this record, which may be the instance itself).
        const PipRows instancePip = instance->tableDataPip();
        // If this record is the instance, a pair listed twice is recognised on its second turn,
        // because the first turn has already inserted it.
        bool known = false;
        for (const auto &pip : instancePip)
            if (pip && sameCode(pip->currencyCode, newPair->symbolCode)) {
                known = true;
                break;
            }
        if (known)
            continue;
        // Walks the service's list beside the instance's pip rows. With service A, B, C, D and
        // rows A, B, D, new pair C matches at index 2, where D now stands, and goes in there,
        // giving A, B, C, D. With rows A, B, C and new pair D, index 3 is past the rows, so D is
        // appended. An empty service list inserts nothing.
        for (qsizetype i = 0; i < service.size(); ++i) {
            auto newRow = [&] {
                return OrderSettingTableData::initDefaultValueWithMarKetConditon(newPair->symbolCode,
                                                                                 newPair->symbolText);
            };
            auto newPip = [&] {
                return PipOrderSettingTableData::initDefaultValueWithMarKetConditon(newPair->symbolCode,
                                                                                    newPair->symbolText);
            };
            if (i < instancePip.size()) {
                const auto &pipHere = instancePip.at(i);
                const bool otherPairHere = !(pipHere && sameCode(pipHere->currencyCode, newPair->symbolCode));
                if (sameCode(service.at(i).symbolCode, newPair->symbolCode) && otherPairHere) {
                    insertRows(i, newRow(), newPip());
                    break;
                }
                continue;
            }
            // The walk has run past the existing rows, so the pair goes last. insertRows cuts the
            // huge position down to the end of each table, and the break keeps the pair from being
            // added again on the next index.
            insertRows(std::numeric_limits<qsizetype>::max(), newRow(), newPip());
            break;
        }
    }
}

// --- working copies ---------------------------------------------------------------

std::shared_ptr<OrderSettings> OrderSettings::copyDataFromInstance()
{
    // Starts from a bare object, not from init, because each record is set from the instance
    // below. Rows and records are new objects, so edits to the working copy stay out of the
    // instance until copyDataToInstance. Null rows are dropped.
    const auto instance = getOrderSettings();
    auto working = std::make_shared<OrderSettings>();
    OrderRows rows;
    for (const auto &row : instance->tableData())
        if (row) rows.append(workingRow(*row));
    PipRows pipRows;
    for (const auto &row : instance->tableDataPip())
        if (row) pipRows.append(workingRow(*row));
#define CVN_COPY_IN(Type, getter, setter) working->setter(copyOf(instance->getter()));
    CVN_ORDER_SETTINGS_RECORDS(CVN_COPY_IN)
#undef CVN_COPY_IN
    working->setTableData(rows);
    working->setTableDataPip(pipRows);
    return working;
}

void OrderSettings::copyDataToInstance() const
{
    // Updates the instance in place, so every holder of its pointer sees the new settings. When
    // this object is the instance itself there is nothing to copy.
    const auto instance = getOrderSettings();
    if (instance.get() == this)
        return;
// Records are cloned, but the row lists that follow hand over their pointers, so afterwards this
// object and the instance share the same rows. Take a new working copy for another round of edits.
#define CVN_COPY_OUT(Type, getter, setter) instance->setter(copyOf(getter()));
    CVN_ORDER_SETTINGS_RECORDS(CVN_COPY_OUT)
#undef CVN_COPY_OUT
    instance->setTableData(tableData());
    instance->setTableDataPip(tableDataPip());
}

// --- archive ------------------------------------------------------------------------

void OrderSettings::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    // Held until the last key is written, so both tables and all records in the archive come from
    // the same moment.
    platform::Locker l(m_lock);
    coder.encodeArray(m_tableData, kTableData);
    coder.encodeObject(m_orderInitial, kOrderInitial);
    coder.encodeObject(m_orderOperation, kOrderOperation);
    coder.encodeArray(m_tableDataPip, kTableDataPip);
    coder.encodeObject(m_lotNumberSetting, kLotNumberSetting);
    coder.encodeObject(m_rateListSetting, kRateListSetting);
    coder.encodeObject(m_DeleteSetting, kDeleteSetting);
    coder.encodeObject(m_ratePanelSetting, kRatePanelSetting);
    coder.encodeObject(m_quickOrderSetting, kQuickOrderSetting);
    coder.encodeObject(m_foregroundSetting, kForegroundSetting);
    coder.encodeObject(m_quitSetting, kQuitSetting);
    coder.encodeObject(m_alertSetting, kAlertSetting);
    coder.encodeObject(m_marginStatusBarSetting, kMarginStatusBarSetting);
    coder.encodeObject(m_trendlineSetting, kTrendlineSetting);
}

void OrderSettings::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    platform::Locker l(m_lock);
    // The element type must match what encodeWithCoder wrote under the key. The tables are taken
    // as stored, without comparing them with the service's present pair list.
    m_tableData = coder.decodeArrayForKey<OrderSettingTableData>(kTableData);
    m_orderInitial = coder.decodeObjectForKey<OrderInitialSettings>(kOrderInitial);
    m_orderOperation = coder.decodeObjectForKey<OrderOperationSettings>(kOrderOperation);
    m_tableDataPip = coder.decodeArrayForKey<PipOrderSettingTableData>(kTableDataPip);
    m_lotNumberSetting = coder.decodeObjectForKey<LotNumberSetting>(kLotNumberSetting);
    m_rateListSetting = coder.decodeObjectForKey<RateSetting>(kRateListSetting);
    m_DeleteSetting = coder.decodeObjectForKey<DeleteTrendlineSetting>(kDeleteSetting);
    // Covers an archive that yields no such record; without it the getter would return null. The
    // margin status bar and trendline records get the same treatment.
    if (!m_DeleteSetting)
        m_DeleteSetting = DeleteTrendlineSetting::initWithDefault();
    m_ratePanelSetting = coder.decodeObjectForKey<RateSetting>(kRatePanelSetting);
    m_quickOrderSetting = coder.decodeObjectForKey<QuickOrderSetting>(kQuickOrderSetting);
    m_foregroundSetting = coder.decodeObjectForKey<ForegroundSetting>(kForegroundSetting);
    m_quitSetting = coder.decodeObjectForKey<QuitSetting>(kQuitSetting);
    // Decided by whether the key is present, not by the decoded result, so a key that is there but
    // decodes to null is left null.
    m_alertSetting = coder.containsValueForKey(kAlertSetting) ? coder.decodeObjectForKey<AlertSetting>(kAlertSetting)
                                                              : AlertSetting::initWithDefault();
    m_marginStatusBarSetting = coder.decodeObjectForKey<MarginStatusBarSetting>(kMarginStatusBarSetting);
    if (!m_marginStatusBarSetting)
        m_marginStatusBarSetting = MarginStatusBarSetting::initWithDefault();
    m_trendlineSetting = coder.decodeObjectForKey<TrendlineSetting>(kTrendlineSetting);
    if (!m_trendlineSetting)
        m_trendlineSetting = TrendlineSetting::initWithDefault();
}

// --- accessors ------------------------------------------------------------------------

OrderSettings::OrderRows OrderSettings::tableData() const
{
    // Returns a copy of the list, so callers can loop over it without the lock while rows are
    // inserted elsewhere. The rows themselves are the live ones.
    platform::Locker l(m_lock);
    return m_tableData;
}

void OrderSettings::setTableData(const OrderRows &rows)
{
    // Replaces the list but keeps the caller's row objects. Positions in the two tables are meant
    // to correspond, so set the pip table along with this one.
    platform::Locker l(m_lock);
    m_tableData = rows;
}

OrderSettings::PipRows OrderSettings::tableDataPip() const
{
    platform::Locker l(m_lock);
    return m_tableDataPip;
}

void OrderSettings::setTableDataPip(const PipRows &rows)
{
    platform::Locker l(m_lock);
    m_tableDataPip = rows;
}

// Defines the getter and setter of each single record. The member name is formed from the
// getter's, so getter DeleteSetting needs a member m_DeleteSetting. The lock covers the pointer: a
// getter returns the live record, and the setter stores the pointer it is given without cloning,
// which is why the working-copy methods wrap it in copyOf.
#define CVN_DEFINE_MEMBER(Type, getter, setter)                        \
    std::shared_ptr<Type> OrderSettings::getter() const                \
    {                                                                  \
        platform::Locker l(m_lock);                                    \
        return m_##getter;                                             \
    }                                                                  \
    void OrderSettings::setter(const std::shared_ptr<Type> &value)     \
    {                                                                  \
        platform::Locker l(m_lock);                                    \
        m_##getter = value;                                            \
    }
CVN_ORDER_SETTINGS_RECORDS(CVN_DEFINE_MEMBER)
#undef CVN_DEFINE_MEMBER
