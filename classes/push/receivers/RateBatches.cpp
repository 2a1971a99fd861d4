/*
 * Gathers rate rows into one open batch per queue, receiver and owner, and hands a batch's rows
 * out whole when its operation takes them. m_open lists the batches that rows may still join;
 * take() and close() remove a batch from it and clear its open flag, which the slot path reads
 * instead of searching. One mutex covers the list, the flags and the spare row vectors, which
 * travel from a taken batch through giveBack() to a later openBatch().
 */
#include "push/receivers/RateBatches.h"
#include <algorithm>

namespace {

// Compares ownership rather than addresses, so an expired owner still differs from a new one at
// the same address. Two empty pointers count as the same owner, which is how the callers recognise
// "no owner".
bool sameOwner(const std::weak_ptr<const void> &a, const std::weak_ptr<const void> &b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

std::shared_ptr<RateBatches::Batch> RateBatches::add(const void *queue, const void *receiver, const push::RateRow &row,
                                                     const std::weak_ptr<const void> &owner)
{
    // (An owner without ownership, as the empty one, is no owner.)
    return addRow(queue, receiver, row, sameOwner(owner, std::weak_ptr<const void>()) ? nullptr : &owner);
}

std::shared_ptr<RateBatches::Batch> RateBatches::add(const void *queue, const void *receiver, const push::RateRow &row)
{
    return addRow(queue, receiver, row, nullptr);
}

std::shared_ptr<RateBatches::Batch> RateBatches::addRow(const void *queue, const void *receiver,
                                                        const push::RateRow &row,
                                                        const std::weak_ptr<const void> *owner)
{
    std::lock_guard lock(m_mutex);
    bool opened = false;
    // The reference points into m_open, so it holds only until that list next changes; it is used
    // up under this lock.
    const Open &open = openBatch(queue, receiver, owner, &opened);
    open.batch->rows.push_back(row);
    return opened ? open.batch : nullptr;
}

// (Flattened, so that the append of a row, what every rate does here, is
// inline rather than a call per receiver.)
[[gnu::flatten]] bool RateBatches::add(const push::RateRow &row, std::span<Slot> receivers)
{
    bool anyOpened = false;
    std::lock_guard lock(m_mutex);
    for (Slot &slot : receivers) {
        if (!slot.wanted)
            continue;
        slot.wanted = false;
        Batch *batch = slot.batch.get();
        // A closed batch must get no more rows: after take() its rows have already been moved out,
        // and after close() a new row would run ahead of the operation that closed it.
        if (!batch || !batch->open) [[unlikely]] {
            batch = joinOrOpen(slot);
            anyOpened = anyOpened || slot.opened;
        }
        batch->rows.push_back(row);
    }
    return anyOpened;
}

RateBatches::Batch *RateBatches::joinOrOpen(Slot &slot)
{
    // (An owner without ownership, as the empty one, is no owner.)
    const bool owned = !sameOwner(slot.owner, std::weak_ptr<const void>());
    bool opened = false;
    slot.batch = openBatch(slot.queue, slot.receiver, owned ? &slot.owner : nullptr, &opened).batch;
    if (opened)
        slot.opened = true;
    return slot.batch.get();
}

const RateBatches::Open &RateBatches::openBatch(const void *queue, const void *receiver,
                                                const std::weak_ptr<const void> *owner, bool *opened)
{
    const bool owned = owner != nullptr;
    for (const Open &open : m_open) {
        if (open.queue == queue && open.receiver == receiver && open.owned == owned
            && (!owned || sameOwner(open.batch->owner, *owner)))
            return open;
    }
    auto batch = std::make_shared<Batch>();
    if (owned)
        batch->owner = *owner;
    if (!m_spare.empty()) {
        batch->rows = std::move(m_spare.back());
        m_spare.pop_back();
    }
    m_open.push_back(Open{queue, receiver, owned, std::move(batch)});
    *opened = true;
    return m_open.back();
}

RateBatches::Taken RateBatches::take(const std::shared_ptr<Batch> &batch)
{
    std::lock_guard lock(m_mutex);
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [&](const Open &open) { return open.batch == batch; }),
                 m_open.end());
    batch->open = false;
    // The answer is built directly in the caller's object, so its destructor, which locks again
    // through giveBack(), runs after this lock is released.
    return Taken(*this, std::move(batch->rows));
}

void RateBatches::close(const void *queue)
{
    std::lock_guard lock(m_mutex);
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [queue](const Open &open) {
                                    if (open.queue != queue)
                                        return false;
                                    // The rows stay in the batch for the operation already queued
                                    // to take it; a slot still holding the batch sees the flag and
                                    // moves on.
                                    open.batch->open = false;
                                    return true;
                                }),
                 m_open.end());
}

size_t RateBatches::spareRooms() const
{
    std::lock_guard lock(m_mutex);
    return m_spare.size();
}

void RateBatches::giveBack(Rows &&rows)
{
    // The rows are let go outside the lock (the last holder of a row hands
    // it back to the chain's pool).
    rows.clear();
    // A vector without room would only use up a spare place. A capacity of 4096 is kept, 4097 is
    // not.
    if (rows.capacity() == 0 || rows.capacity() > LargestSpareRoom)
        return;
    std::lock_guard lock(m_mutex);
    if (m_spare.size() < SpareRooms)
        m_spare.push_back(std::move(rows));
}
