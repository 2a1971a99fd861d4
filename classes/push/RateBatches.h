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
// Every operation is safe from any thread.
#include <QMutex>
#include <memory>
#include <mutex>
#include <vector>
#include "push/PushReceivers.h"

class RateBatches
{
public:
    using Rows = std::vector<push::RateRow>;
    struct Batch;

    // Adds the row to the open batch of the receiver on the queue (both
    // named by an address). owner: the receiver's owner when it can go and
    // its address be used again (an order window); a batch opened for
    // another owner is not joined. Answers the batch when the row opened
    // it: the caller queues the operation that takes it.
    std::shared_ptr<Batch> add(const void *queue, const void *receiver, const push::RateRow &row,
                               const std::weak_ptr<const void> &owner = {});
    // The batch's rows in order; it is closed first (later rates open another).
    Rows take(const std::shared_ptr<Batch> &batch);
    // Closes the open batches of the queue: another operation follows them.
    void close(const void *queue);

private:
    QMutex m_mutex; // (taken and freed inline when uncontended: each rate takes it)
    std::vector<std::shared_ptr<Batch>> m_open;
};

struct RateBatches::Batch
{
    const void *queue = nullptr;
    const void *receiver = nullptr;
    std::weak_ptr<const void> owner;
    Rows rows;
};
