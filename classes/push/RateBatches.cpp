#include "push/RateBatches.h"
#include <algorithm>

namespace {

bool sameOwner(const std::weak_ptr<const void> &a, const std::weak_ptr<const void> &b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

std::shared_ptr<RateBatches::Batch> RateBatches::add(const void *queue, const void *receiver, const push::RateRow &row,
                                                     const std::weak_ptr<const void> &owner)
{
    std::lock_guard lock(m_mutex);
    for (const std::shared_ptr<Batch> &open : m_open) {
        if (open->queue == queue && open->receiver == receiver && sameOwner(open->owner, owner)) {
            open->rows.push_back(row);
            return nullptr;
        }
    }
    auto batch = std::make_shared<Batch>();
    batch->queue = queue;
    batch->receiver = receiver;
    batch->owner = owner;
    if (!m_spare.empty()) {
        batch->rows = std::move(m_spare.back());
        m_spare.pop_back();
    }
    batch->rows.push_back(row);
    m_open.push_back(batch);
    return batch;
}

RateBatches::Taken RateBatches::take(const std::shared_ptr<Batch> &batch)
{
    std::lock_guard lock(m_mutex);
    m_open.erase(std::remove(m_open.begin(), m_open.end(), batch), m_open.end());
    return Taken(*this, std::move(batch->rows));
}

void RateBatches::close(const void *queue)
{
    std::lock_guard lock(m_mutex);
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [queue](const std::shared_ptr<Batch> &open) { return open->queue == queue; }),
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
    if (rows.capacity() == 0 || rows.capacity() > LargestSpareRoom)
        return;
    std::lock_guard lock(m_mutex);
    if (m_spare.size() < SpareRooms)
        m_spare.push_back(std::move(rows));
}
