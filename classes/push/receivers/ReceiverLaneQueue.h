#pragma once
// A named operation queue that serves several receivers side by side while
// keeping each receiver's operations in order: every receiver has its own
// lane, a lane runs one operation at a time, and up to `width` lanes run at
// once. Lanes take turns, one operation each, so a busy receiver cannot
// starve the others. Its operations are the session's work.
#include <QString>
#include <deque>
#include <functional>
#include <mutex>
#include <unordered_map>
#include "platform/SerialQueue.h"

class ReceiverLaneQueue
{
public:
    ReceiverLaneQueue(const QString &name, int width);
    ~ReceiverLaneQueue();
    ReceiverLaneQueue(const ReceiverLaneQueue &) = delete;
    ReceiverLaneQueue &operator=(const ReceiverLaneQueue &) = delete;

    QString name() const { return m_queue.name(); }
    int width() const { return m_queue.maxConcurrentOperationCount(); }
    // Queues the task on the receiver's lane (the key names the receiver).
    // Without waking, a lane that starts is handed to the queue as
    // OperationQueue::addOperationWithoutWaking hands it.
    void addOperation(const void *receiver, std::function<void()> task, bool wake = true);
    void waitUntilAllOperationsAreFinished();

private:
    void runNext(const void *receiver);

    struct Lane
    {
        std::deque<std::function<void()>> pending;
    };
    std::mutex m_mutex;
    // A lane is present while it has work queued on the operation queue.
    std::unordered_map<const void *, Lane> m_lanes;
    platform::OperationQueue m_queue;
};
