#pragma once
// The data cache shared by every screen: rates, pair lists, orders,
// positions, the position summary, the account figures and the market state.
//
// Each data set has its own lock object, a calculating copy (written by the
// loaders and the calculation) and, where the screens read it, a copy for the
// screens. Rows are immutable values shared by pointer: a change makes a new
// row and puts it in place of the old one, so a list handed out earlier keeps
// showing the rows it was taken with. Every getter returns a new list; the
// rows in it are shared with the cache, never copied.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>
#include "WebService/CurrentRateProvider.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/MarketStatus.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "platform/Lock.h"
#include "push/cache/DealingHistoryModel.h"
#include "push/cache/PushFastPaths.h"

// The user's stored pair record, defined with the settings records. Its
// elements are edited by the pair-selection dialog, so they are held mutable.
class MarketCondition;

// The copy writableRow makes of a row somebody else holds.
template <class T>
[[gnu::noinline]] void copyRowForWriting(std::shared_ptr<const T> &slot)
{
    slot = std::make_shared<T>(*slot);
}

// The row in a list slot made writable inside one of the cache's edits: the
// row itself while the slot holds the only reference to it (then no screen's
// copy and no snapshot can reach it, and nobody can take one while the set's
// lock is held), otherwise a copy, put in the slot. Rows are always made as
// non-const objects (make_shared<T>), so changing one through the slot is
// sound. The slot must hold a row.
// (Inline: a row nobody else holds, as mostly, is written without a call.)
template <class T>
inline T &writableRow(std::shared_ptr<const T> &slot)
{
    if (slot.use_count() != 1)
        copyRowForWriting(slot);
    return const_cast<T &>(*slot);
}

// Sets each field of the row that differs from from's to from's (a text
// whose characters lie elsewhere, holdsSameText): the row then holds what
// from holds, field by field, and a field that was the same is left as it
// is (its text's count untouched).
void takeDifferingFields(PositionSearchDtos &row, const PositionSearchDtos &from);

// writableRow for a slot whose writer keeps a spare row for it. A row that
// somebody else holds is not copied afresh while the spare is held by
// nobody else: the spare takes the fields of the slot's row that differ
// and goes in the slot, and the slot's row becomes the spare, reused once
// its holders let it go. A row the screens take at every read is so
// written in the row of two reads before, and a write costs the fields
// that changed since, not a whole row made and freed. The spare is
// touched only under the set's lock. The plain path (pushfastpaths off)
// copies as writableRow does and keeps no spare.
template <class T>
inline T &writableRow(std::shared_ptr<const T> &slot, std::shared_ptr<const T> &spare)
{
    if (slot.use_count() == 1)
        return const_cast<T &>(*slot);
    if (!pushfastpaths::enabled()) {
        spare.reset();
        copyRowForWriting(slot);
        return const_cast<T &>(*slot);
    }
    if (spare && spare.use_count() == 1) {
        // Its last holder let it go, maybe on another thread: what that
        // holder did with the row comes before these writes.
        std::atomic_thread_fence(std::memory_order_acquire);
        T &row = const_cast<T &>(*spare);
        takeDifferingFields(row, *slot);
        slot.swap(spare);
        return row;
    }
    spare = slot;
    copyRowForWriting(slot);
    return const_cast<T &>(*slot);
}

// Writes a calculation keeps back from a data set until somebody next reads
// or changes the set (see DataProvider::editPositionListDeferring). apply()
// makes them on the set's calculating copy, under the set's lock, from
// whichever thread reads; pending() says whether any are kept.
template <class T>
class DeferredWrites
{
public:
    virtual void apply(T &calculating) = 0;
    virtual bool pending() const = 0;

protected:
    ~DeferredWrites() = default;
};

// A calculation that values the positions, summary and account later than
// the rates that move them (see Calculation): while it has rates not yet
// valued, every read or change of those sets and of the order list (whose
// lots the account counts), and every change of the rates or the pair list
// they are valued from, brings it up to date first (valueNow, on the thread
// that reads, taking the calculation's lock), so every reader sees the
// figures as if each rate had been valued at once.
class LateValuation
{
public:
    virtual void valueNow() = 0;

protected:
    ~LateValuation() = default;
};

class DataProvider : public CurrentRateProvider
{
public:
    using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;
    using RateList = QList<RateRow>;
    using RateDictionary = QHash<QString, RateRow>;
    using MarketConditionRow = std::shared_ptr<const MarketConditionDtos>;
    using MarketConditionList = QList<MarketConditionRow>;
    using StoredMarketConditionList = QList<std::shared_ptr<MarketCondition>>;
    using OrderRow = std::shared_ptr<const OrderSearchDtos>;
    using OrderList = QList<OrderRow>;
    using PositionRow = std::shared_ptr<const PositionSearchDtos>;
    using PositionList = QList<PositionRow>;
    using OHLCRow = std::shared_ptr<const OHLCData>;
    using OHLCList = QList<OHLCRow>;
    using DealingRow = std::shared_ptr<const DealingHistoryModel>;
    using DealingList = QList<DealingRow>;
    using SummaryRowList = QList<OtcPositionSummaryDtos>;

    // Name of the notification posted when the automatic-settlement setting changed.
    static QString autoSettlementNotificationName();

    // The empty data cache.
    DataProvider();
    ~DataProvider() override;
    DataProvider(const DataProvider &) = delete;
    DataProvider &operator=(const DataProvider &) = delete;

    // Rate dictionary: symbol code → the pair's latest price row.
    // The row of a code, looked up under the dictionary's lock; with isCopy a
    // new row holding the same values, otherwise the shared row; null for an
    // unknown code.
    RateRow getRateBySymbolCode(const QString &symbolCode, bool isCopy) const;
    // Puts a row in place of the code's earlier row (a null row removes it).
    void setRateBySymbolCode(const QString &symbolCode, RateRow row);
    // A snapshot of the whole dictionary.
    RateDictionary rateDic() const;
    // The shared row of the code, for the service client's order operations.
    RateRow currentRate(const QString &symbolCode) const override { return getRateBySymbolCode(symbolCode, false); }
    // Runs f on the dictionary while holding its lock (for a read-modify-write
    // that must not interleave with another writer).
    template <class F>
    auto withRateDic(F &&f)
    {
        valuationFirst();
        platform::Locker locker(m_rateDicLock);
        rateDicMoved(); // f may change it in any way
        return f(m_rateDic);
    }

    // Rate list, one row per pair in the rate list's order.
    void setSoftArrRateListForCalculating(const RateList &rows);
    RateList getSoftArrRateListForCalculating() const;
    RateList getSoftArrRateListForUpdatingUI() const;
    // New rows holding the values of the screens' rows.
    RateList getDeepArrRateListForUpdatingUI() const;
    // Puts the row in place of the row with the same symbolCode: the one at
    // the index when its code matches, else the first with that code; no
    // match (or an index out of range, or no row) replaces nothing. A
    // replaced row is also stored in the rate dictionary. The screens' copy
    // is refreshed in every case.
    void arrRateListForCalculatingReplaceObjectAtIndex(qsizetype index, const RateRow &row);

    // For the calculation: replaces one row of the calculating rate list
    // under the list's lock, without a snapshot of the list. find(list,
    // generation) names the slot (the list's change count so far, see the
    // edits below); -1, a slot out of range or an empty slot changes nothing.
    // make(row) gives the new row for the slot's row (null: nothing changes);
    // it goes in the slot and, when it has a code, in the rate dictionary, as
    // one change. Returns the new row, or null. find and make must not call
    // the cache.
    template <class Find, class Make>
    RateRow replaceRateForCalculating(Find &&find, Make &&make)
    {
        platform::Locker locker(m_rateList.lock);
        const qsizetype index = find(std::as_const(m_rateList.calculating), m_rateList.generationNow());
        if (index < 0 || index >= m_rateList.calculating.size() || !m_rateList.calculating.at(index))
            return nullptr;
        RateRow row = make(*m_rateList.calculating.at(index));
        if (!row)
            return nullptr;
        m_rateList.beginWrite();
        m_rateList.calculating[index] = row;
        if (row->symbolCode) {
            // The rate list's lock is always taken before the dictionary's.
            platform::Locker dicLocker(m_rateDicLock);
            putRateOfSlot(index, *row->symbolCode, row);
        }
        return row;
    }

    // The service's pair list.
    void setSoftArrMarketConditionServerForCalculating(const MarketConditionList &rows);
    MarketConditionList getSoftArrMarketConditionServerForCalculating() const;
    MarketConditionList getSoftArrMarketConditionServerForUpdatingUI() const;

    // The user's stored pair list. A list obtained by the getter may be
    // changed freely and must be stored back with the setter.
    void setSoftArrMarketConditionStoredForCalculating(const StoredMarketConditionList &rows);
    StoredMarketConditionList getSoftArrMarketConditionStoredForCalculating() const;
    StoredMarketConditionList getSoftArrMarketConditionStoredForUpdatingUI() const;

    // Orders (one row per order leg).
    void setSoftArrOrderListForCalculating(const OrderList &rows);
    OrderList getSoftArrOrderListForCalculating() const;
    OrderList getSoftArrOrderListForUpdatingUI() const;
    // An order is named by orderId and orderSubId together (both equal).
    // Replace by key as for rates.
    void arrOrderListForCalculatingReplaceObjectAtIndex(qsizetype index, const OrderRow &row);
    // Removes the first order with the row's orderId and orderSubId.
    void arrOrderListForCalculatingRemoveObject(const OrderRow &row);
    // Appends the row (a null row appends nothing).
    void arrOrderListForCalculatingAddObject(const OrderRow &row);
    // Every stored order with the orderId and orderSubId of one of the
    // given rows is replaced by that row; one refresh for the whole list.
    void arrOrderListForCalculatingUpdateRelated(const OrderList &rows);

    // Open positions.
    void setSoftArrPositionListForCalculating(const PositionList &rows);
    PositionList getSoftArrPositionListForCalculating() const;
    PositionList getSoftArrPositionListForUpdatingUI() const;
    // Replace by key positionId, as for rates.
    void arrPositionListForCalculatingReplaceObjectAtIndex(qsizetype index, const PositionRow &row);
    // The same for several rows (index hint and row each) with one refresh
    // of the screens' copy.
    void arrPositionListForCalculatingReplaceObjects(const QList<QPair<qsizetype, PositionRow>> &rows);
    void arrPositionListForCalculatingRemoveObject(const PositionRow &row);
    void arrPositionListForCalculatingAddObject(const PositionRow &row);

    // Today's dealings.
    void setSoftArrDealingListForCalculating(const DealingList &rows);
    // Stores copies of the rows, so later changes of the caller's rows never reach the store.
    void setDeepArrDealingListForCalculating(const DealingList &rows);
    DealingList getSoftArrDealingListForCalculating() const;
    DealingList getSoftArrDealingListForUpdatingUI() const;
    void arrDealingListForCalculatingRemoveAllObjects();

    // Account margin figures: the calculating record and the screens' copy.
    void setAccountDetailForCalculating(const AccountMarginInfoDto &account);
    std::optional<AccountMarginInfoDto> getAccountDetailForCalculating() const;
    std::optional<AccountMarginInfoDto> getAccountDetailForUpdatingUI() const;

    // Position summary: the calculating record and the screens' copy.
    void setSoftPositionSummaryForCalculating(const PositionSummaryDto &summary);
    std::optional<PositionSummaryDto> getSoftPositionSummaryForCalculating() const;
    std::optional<PositionSummaryDto> getSoftPositionSummaryForUpdatingUI() const;
    // The rows of the calculating or the screens' summary (empty without a summary).
    SummaryRowList getSoftArrOtcPositionSummaryDtosForCalculating() const;
    SummaryRowList getSoftArrOtcPositionSummaryDtosForUpdatingUI() const;
    // Replace by key symbolCode among the calculating summary's rows.
    void arrOtcPositionSummaryDtosForCalculatingReplaceObjectAtIndex(qsizetype index, const OtcPositionSummaryDtos &row);
    // The same for several rows with one refresh of the screens' copy.
    void arrOtcPositionSummaryDtosForCalculatingReplaceObjects(const QList<QPair<qsizetype, OtcPositionSummaryDtos>> &rows);
    // Removes the row at the index when the index is below the row count.
    void arrOtcPositionSummaryDtosForCalculatingRemoveObjectAtIndex(qsizetype index);
    // Appends the row when a calculating summary exists.
    void arrOtcPositionSummaryDtosForCalculatingAddObject(const OtcPositionSummaryDtos &row);

    // Profit and loss summary of the trading day (nothing clears it).
    void setProfitlossSummary(const std::optional<ProfitLossSummaryResultDto> &summary);
    std::optional<ProfitLossSummaryResultDto> getProfitLossSummary() const;

    // Automatic-settlement setting. The given setting is merged into the
    // calculating one (created empty first when there is none); only when a
    // field differed the screens' copy is refreshed and the notification is
    // posted on the calling thread, while the set's lock is held.
    void setAutoSettlementSettingSearchDtoForCalculating(const AutoSettlementSettingSearchDto &setting);
    std::optional<AutoSettlementSettingSearchDto> getAutoSettlementSettingSearchDtoForUpdatingUI() const;

    // Today's bar of every pair.
    void setSoftChartOHLCDataForCalculating(const OHLCList &rows);
    OHLCList getSoftChartOHLCDataForCalculating() const;
    OHLCList getSoftChartOHLCDataForUpdatingUI() const;
    void chartOHLCDataForCalculatingRemoveAllObjects();
    void chartOHLCDataForCalculatingAddObject(const OHLCData &bar);
    // For the calculation: runs f on one bar of the calculating list, made
    // writable (writableRow), under the list's lock, as one change of the
    // list. find(list, generation) names the slot as for
    // replaceRateForCalculating; false when it names no bar (nothing
    // changes). f must not call the cache.
    template <class Find, class F>
    bool editChartOHLCBarForCalculating(Find &&find, F &&f)
    {
        platform::Locker locker(m_chartOHLC.lock);
        const qsizetype index = find(std::as_const(m_chartOHLC.calculating), m_chartOHLC.generationNow());
        if (index < 0 || index >= m_chartOHLC.calculating.size() || !m_chartOHLC.calculating.at(index))
            return false;
        m_chartOHLC.beginWrite();
        f(writableRow(m_chartOHLC.calculating[index]));
        return true;
    }

    // ---- Changes in place, for the calculation ----
    //
    // Each runs f(calculating, generation) under the set's lock as one change
    // of the calculating copy, after which the screens see the new state.
    // generation is the set's change count after this change (every change
    // of a set adds one, so the count before it is generation - 1): a caller
    // that keeps facts about a set can tell whether anybody else changed it
    // since its own last change. Rows are changed through writableRow(). f
    // must not take another set's lock except the rate dictionary's, and
    // must not wait for another thread.
    template <class F>
    decltype(auto) editPositionListForCalculating(F &&f)
    {
        valuationFirst();
        return m_positionList.edit(std::forward<F>(f));
    }
    // The same change, whose writes to the rows the owner may keep back
    // (DeferredWrites): they are made before anybody else reads or changes
    // the list (the screens' copy, a snapshot, a replace, a loader's list),
    // so every reader sees the list as if they had been made at once. One
    // owner keeps writes at a time: another owner's are made first. The owner
    // touches what it keeps only inside f or apply, and calls
    // stopDeferringPositionList before it goes.
    template <class F>
    decltype(auto) editPositionListDeferring(DeferredWrites<PositionList> &owner, F &&f)
    {
        valuationFirst();
        return m_positionList.editDeferring(owner, std::forward<F>(f));
    }
    void stopDeferringPositionList(DeferredWrites<PositionList> &owner) { m_positionList.stopDeferring(owner); }
    // The same for the account record's texts.
    template <class F>
    decltype(auto) editAccountDetailDeferring(DeferredWrites<std::optional<AccountMarginInfoDto>> &owner, F &&f)
    {
        valuationFirst();
        return m_account.editDeferring(owner, std::forward<F>(f));
    }
    void stopDeferringAccountDetail(DeferredWrites<std::optional<AccountMarginInfoDto>> &owner)
    {
        m_account.stopDeferring(owner);
    }
    template <class F>
    decltype(auto) editOrderListForCalculating(F &&f)
    {
        valuationFirst();
        return m_orderList.edit(std::forward<F>(f));
    }
    // The same for the order list, as for the position list above.
    template <class F>
    decltype(auto) editOrderListDeferring(DeferredWrites<OrderList> &owner, F &&f)
    {
        valuationFirst();
        return m_orderList.editDeferring(owner, std::forward<F>(f));
    }
    void stopDeferringOrderList(DeferredWrites<OrderList> &owner) { m_orderList.stopDeferring(owner); }
    template <class F>
    decltype(auto) editPositionSummaryForCalculating(F &&f)
    {
        valuationFirst();
        return m_positionSummary.edit(std::forward<F>(f));
    }
    // The same for the summary, as for the position list above.
    template <class F>
    decltype(auto) editPositionSummaryDeferring(DeferredWrites<std::optional<PositionSummaryDto>> &owner, F &&f)
    {
        valuationFirst();
        return m_positionSummary.editDeferring(owner, std::forward<F>(f));
    }
    void stopDeferringPositionSummary(DeferredWrites<std::optional<PositionSummaryDto>> &owner)
    {
        m_positionSummary.stopDeferring(owner);
    }
    template <class F>
    decltype(auto) editAccountDetailForCalculating(F &&f)
    {
        valuationFirst();
        return m_account.edit(std::forward<F>(f));
    }
    // The change counts of the sets (see above).
    quint64 positionListGeneration() const { return m_positionList.currentGeneration(); }
    quint64 orderListGeneration() const { return m_orderList.currentGeneration(); }
    quint64 positionSummaryGeneration() const { return m_positionSummary.currentGeneration(); }
    quint64 accountDetailGeneration() const { return m_account.currentGeneration(); }
    quint64 rateListGeneration() const { return m_rateList.currentGeneration(); }
    quint64 marketConditionServerGeneration() const { return m_marketConditionServer.currentGeneration(); }

    // Market state.
    void setMarketStatus(const MarketStatus &status);
    std::optional<MarketStatus> marketStatus() const;

    // ---- Valuation kept back (LateValuation) ----
    // The owner has rates not yet valued: it is brought up to date before
    // the sets it values are next read or changed. One owner at a time:
    // another owner's are valued first. Called under the owner's lock.
    void valuationPending(LateValuation &owner);
    // The owner valued them all (under its lock).
    void valuationDone(LateValuation &owner);
    // The owner goes: it values what it kept first.
    void stopLateValuation(LateValuation &owner);

private:
    // One data set: its lock, the calculating copy and the screens' copy.
    //
    // Every change of the calculating copy refreshes the screens' copy, so
    // the two are equal whenever the lock is free. The screens' copy is
    // therefore taken from the calculating one when a screen first asks for
    // it after a change (an implicitly shared copy), and dropped when a
    // change begins: a change made while no screen holds the copy writes in
    // place instead of copying the whole list.
    template <class T>
    struct DataSet
    {
        mutable platform::LockObject lock;
        T calculating{};
        // Valid while uiStale is false (under the lock).
        mutable T ui{};
        mutable bool uiStale = false;
        // Counts the changes of the calculating copy: changed only under the
        // lock, read without it (a reader that checks the count before it
        // takes the set sees at worst an older count, and reads the set).
        std::atomic<quint64> generation{1};
        // Under the lock.
        quint64 generationNow() const { return generation.load(std::memory_order_relaxed); }
        // The owner of writes kept back from the calculating copy, and
        // whether it keeps any (then uiStale is true as well).
        DeferredWrites<T> *deferred = nullptr;
        bool deferredPending = false;

        // Under the lock: the kept writes made. They complete a change
        // already counted, so the change count stays.
        void settle() const
        {
            if (deferredPending) {
                auto *self = const_cast<DataSet *>(this);
                self->deferredPending = false;
                self->deferred->apply(self->calculating);
            }
        }
        void markChanged()
        {
            if (!uiStale) {
                ui = T{};
                uiStale = true;
            }
            generation.store(generation.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        }
        // Called under the lock before the calculating copy is changed.
        void beginWrite()
        {
            settle();
            markChanged();
        }
        // The screens' copy, under the lock.
        const T &uiView() const
        {
            if (uiStale) {
                settle();
                ui = calculating;
                uiStale = false;
            }
            return ui;
        }
        void set(const T &value)
        {
            platform::Locker locker(lock);
            beginWrite();
            calculating = value;
        }
        template <class F>
        decltype(auto) edit(F &&f)
        {
            platform::Locker locker(lock);
            beginWrite();
            return f(calculating, generationNow());
        }
        template <class F>
        decltype(auto) editDeferring(DeferredWrites<T> &owner, F &&f)
        {
            platform::Locker locker(lock);
            if (deferred != &owner) {
                settle();
                deferred = &owner;
            }
            markChanged();
            struct Note
            {
                DataSet &set;
                DeferredWrites<T> &owner;
                ~Note() { set.deferredPending = owner.pending(); }
            } note{*this, owner};
            return f(calculating, generationNow());
        }
        void stopDeferring(DeferredWrites<T> &owner)
        {
            platform::Locker locker(lock);
            if (deferred != &owner)
                return;
            settle();
            deferred = nullptr;
        }
        quint64 currentGeneration() const { return generation.load(std::memory_order_acquire); }
        T getCalculating() const
        {
            platform::Locker locker(lock);
            settle();
            return calculating;
        }
        T getUi() const
        {
            platform::Locker locker(lock);
            return uiView();
        }
    };

    // Brings the late valuation up to date when it has rates not yet
    // valued: called before the lock of a set it values or reads from.
    void valuationFirst() const
    {
        if (m_valuationPending.load(std::memory_order_acquire))
            valueLateNow();
    }
    void valueLateNow() const;
    std::atomic<bool> m_valuationPending{false};
    std::atomic<LateValuation *> m_lateValuation{nullptr};

    // m_rateDic.insert(code, row) for the row of a rate list slot, under the
    // dictionary's lock: where the slot's last row went while the entries
    // stay where they are (no key added or removed since, nor the dictionary
    // shared), else an insert.
    void putRateOfSlot(qsizetype slot, const QString &code, const RateRow &row);
    // Every kept place of a slot's row is out of date (the dictionary's
    // entries may have moved), under the dictionary's lock.
    void rateDicMoved() { ++m_rateDicLayout; }

    mutable platform::LockObject m_rateDicLock;
    RateDictionary m_rateDic;
    // The dictionary's value of a slot's code as putRateOfSlot last found it
    // (the code held, so its characters stay), and the layout it is of.
    struct RateDicPlace
    {
        QString code;
        RateRow *value = nullptr;
        quint64 layout = 0;
    };
    std::vector<RateDicPlace> m_rateDicPlaces;
    quint64 m_rateDicLayout = 1;

    DataSet<RateList> m_rateList;
    DataSet<MarketConditionList> m_marketConditionServer;
    DataSet<StoredMarketConditionList> m_marketConditionStored;
    DataSet<OrderList> m_orderList;
    DataSet<PositionList> m_positionList;
    DataSet<std::optional<AccountMarginInfoDto>> m_account;
    DataSet<std::optional<PositionSummaryDto>> m_positionSummary;
    DataSet<std::optional<ProfitLossSummaryResultDto>> m_profitLossSummary;
    DataSet<OHLCList> m_chartOHLC;
    DataSet<std::optional<MarketStatus>> m_marketStatus;
    DataSet<DealingList> m_dealingList;
    DataSet<std::optional<AutoSettlementSettingSearchDto>> m_autoSettlement;
};

// The process-wide data cache: the one the application delegate installed,
// or an empty cache until then. Never null.
DataProvider *dataProvider();
// Installs the data cache (nullptr restores the empty default), and with it
// the current rates the service client's orders read. Not owned.
void setDataProvider(DataProvider *provider);
