#pragma once
// The rates the push dispatch hands to one kind of receiver on one queue (or
// to one order window on its lane), gathered into one operation: the first
// rate after the queue took the last ones opens a batch, for which the
// dispatch queues one operation; later rates join that batch until the
// operation takes it. A burst of rates therefore costs each queue one
// operation (and the dispatch one append per rate) instead of one operation
// per rate. Any other operation queued on the same queue closes the open
// batches first, so the calls of the queue keep the order in which they
// were handed over.
//
// The room of a taken batch's rows comes back when its operation is done
// with them (Taken), emptied, and a later batch fills it: in a steady
// stream of rates an append neither allocates nor moves the rows.
//
// A dispatch that hands each rate to several receivers keeps a Slot per
// receiver and adds the rate to all of them at once, under one lock: a
// slot remembers the batch its receiver joined last, and while that batch
// is open the next rate joins it without a search.
//
// Every operation is safe from any thread (a Slot is its caller's own).
#include <QMutex>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>
#include "push/receivers/PushReceivers.h"

class RateBatches
{
public:
    using Rows = std::vector<push::RateRow>;
    struct Batch;
    class Taken;
    struct Slot;

    RateBatches() = default;
    RateBatches(const RateBatches &) = delete;
    RateBatches &operator=(const RateBatches &) = delete;

    // Adds the row to the open batch of the receiver on the queue (both
    // named by an address). owner: the receiver's owner when it can go and
    // its address be used again (an order window); a batch opened for
    // another owner is not joined. Answers the batch when the row opened
    // it: the caller queues the operation that takes it.
    std::shared_ptr<Batch> add(const void *queue, const void *receiver, const push::RateRow &row,
                               const std::weak_ptr<const void> &owner);
    // The same for a receiver without an owner (a screen or a dialog).
    std::shared_ptr<Batch> add(const void *queue, const void *receiver, const push::RateRow &row);
    // Adds the row to the open batch of every wanted slot, in the slots'
    // order, under one lock, and clears their wanted marks. A slot whose
    // last batch has closed joins the receiver's open batch as add() does,
    // or opens one. Answers whether the row opened a batch: each slot it
    // opened is marked opened (the caller queues the operation that takes
    // the slot's batch, and clears the mark).
    bool add(const push::RateRow &row, std::span<Slot> receivers);
    // The batch's rows in order; it is closed first (later rates open
    // another). The rows are let go, and their room handed back, when the
    // answer goes (before these batches go).
    Taken take(const std::shared_ptr<Batch> &batch);
    // Closes the open batches of the queue: another operation follows them.
    void close(const void *queue);

    // Rooms kept for later batches at most, and the largest room kept (a
    // burst's larger ones are freed).
    static constexpr size_t SpareRooms = 16;
    static constexpr size_t LargestSpareRoom = 4096;
    // The rooms kept now (tests).
    size_t spareRooms() const;

private:
    // An open batch with the names it is found by (kept beside it, so that
    // a rate's search reads this list alone).
    struct Open
    {
        const void *queue = nullptr;
        const void *receiver = nullptr;
        bool owned = false; // opened for an owner (in the batch)
        std::shared_ptr<Batch> batch;
    };
    std::shared_ptr<Batch> addRow(const void *queue, const void *receiver, const push::RateRow &row,
                                  const std::weak_ptr<const void> *owner);
    // The receiver's open batch, or a new one (then last in m_open, and
    // *opened set); with the lock held.
    const Open &openBatch(const void *queue, const void *receiver, const std::weak_ptr<const void> *owner,
                          bool *opened);
    // The slot's batch once its last one has closed (see add).
    Batch *joinOrOpen(Slot &slot);
    void giveBack(Rows &&rows);

    mutable QMutex m_mutex; // (taken and freed inline when uncontended: each rate takes it)
    std::vector<Open> m_open;
    std::vector<Rows> m_spare; // empty, with their room
};

struct RateBatches::Batch
{
    std::weak_ptr<const void> owner;
    Rows rows;
    bool open = true; // until taken or closed (under the batches' lock)
};

// One receiver of the rows, as add(row, receivers) reads it: named as add()
// names it, with the batch it joined last (held, so that the next row
// finds it still open or sees that it has closed).
struct RateBatches::Slot
{
    const void *queue = nullptr;
    const void *receiver = nullptr;
    // The receiver's owner, as for add(); empty for a receiver without one.
    std::weak_ptr<const void> owner;
    bool wanted = false; // the next row goes to this receiver
    bool opened = false; // the last row opened the slot's batch
    std::shared_ptr<Batch> batch;
};

// A taken batch's rows, for one operation.
class RateBatches::Taken
{
public:
    Taken(RateBatches &batches, Rows &&rows)
        : m_batches(&batches),
          m_rows(std::move(rows))
    {
    }
    ~Taken()
    {
        if (m_batches)
            m_batches->giveBack(std::move(m_rows));
    }
    Taken(Taken &&other) noexcept
        : m_batches(std::exchange(other.m_batches, nullptr)),
          m_rows(std::move(other.m_rows))
    {
    }
    Taken(const Taken &) = delete;
    Taken &operator=(const Taken &) = delete;
    Taken &operator=(Taken &&) = delete;

    Rows::const_iterator begin() const { return m_rows.cbegin(); }
    Rows::const_iterator end() const { return m_rows.cend(); }
    size_t size() const { return m_rows.size(); }

private:
    RateBatches *m_batches;
    Rows m_rows;
};
