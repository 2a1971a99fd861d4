/*
 * Gathers rate rows into open batches, with the lists guarded by one mutex. The add that opens a
 * batch returns it, and the caller must see that it is taken; an add that joins one returns null.
 * Once take or close has removed a batch from the open list, no row can join it. Row vectors
 * handed to giveBack lend their room to later batches.
 */
#include "push/RateBatches.h"
#include <algorithm>

namespace {

// Compares control blocks, not objects, so it still works once an owner has expired; two empty
// owners are equal.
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
    const bool owned = owner != nullptr;
    Batch *joined = nullptr;
    for (const Open &open : m_open) {
        // The batch's weak pointer keeps its owner's control block alive, so a new owner at a
        // reused address still differs.
        if (open.queue == queue && open.receiver == receiver && open.owned == owned
            && (!owned || sameOwner(open.batch->owner, *owner))) {
            joined = open.batch.get();
            break;
        }
    }
    std::shared_ptr<Batch> opened;
    if (!joined) {
        opened = std::make_shared<Batch>();
        if (owned)
            opened->owner = *owner;
        if (!m_spare.empty()) {
            opened->rows = std::move(m_spare.back());
            m_spare.pop_back();
        }
        m_open.push_back(Open{queue, receiver, owned, opened});
        joined = opened.get();
    }
    joined->rows.push_back(row);
    return opened;
}

RateBatches::Taken RateBatches::take(const std::shared_ptr<Batch> &batch)
{
    std::lock_guard lock(m_mutex);
    // Erases nothing if close came first; the caller's pointer still reaches the rows gathered
    // until then.
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [&](const Open &open) { return open.batch == batch; }),
                 m_open.end());
    return Taken(*this, std::move(batch->rows));
}

void RateBatches::close(const void *queue)
{
    std::lock_guard lock(m_mutex);
    m_open.erase(
        std::remove_if(m_open.begin(), m_open.end(), [queue](const Open &open) { return open.queue == queue; }),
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
    // Very large room is not kept, so one burst does not hold its memory on.
    if (rows.capacity() == 0 || rows.capacity() > LargestSpareRoom)
        return;
    std::lock_guard lock(m_mutex);
    if (m_spare.size() < SpareRooms)
        m_spare.push_back(std::move(rows));
}
