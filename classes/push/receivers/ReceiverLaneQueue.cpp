/*
 * Runs tasks in order for each receiver, and side by side across receivers, on one operation
 * queue. While a lane is in m_lanes, one runNext() for it is queued, about to be queued or
 * running: addOperation() starts that chain only when it creates the lane, and runNext() runs one
 * task, then queues its successor or removes the lane. The mutex is not held while a task runs.
 */
#include "push/receivers/ReceiverLaneQueue.h"

ReceiverLaneQueue::ReceiverLaneQueue(const QString &name, int width)
    : m_queue(name, width > 0 ? width : 1, platform::OperationQueue::Tasks::SessionWork)
{
}

ReceiverLaneQueue::~ReceiverLaneQueue()
{
    m_queue.waitUntilAllOperationsAreFinished();
}

void ReceiverLaneQueue::addOperation(const void *receiver, std::function<void()> task, bool wake)
{
    if (!task)
        return;
    bool start = false;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_lanes.find(receiver);
        if (it == m_lanes.end()) {
            it = m_lanes.emplace(receiver, Lane{}).first;
            start = true;
        }
        it->second.pending.push_back(std::move(task));
    }
    if (!start)
        return;
    if (wake)
        m_queue.addOperation([this, receiver] { runNext(receiver); });
    else
        m_queue.addOperationWithoutWaking([this, receiver] { runNext(receiver); });
}

void ReceiverLaneQueue::runNext(const void *receiver)
{
    std::function<void()> task;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_lanes.find(receiver);
        if (it == m_lanes.end() || it->second.pending.empty())
            return;
        task = std::move(it->second.pending.front());
        it->second.pending.pop_front();
    }
    try {
        task();
    } catch (...) {
        // The lane goes on with the receiver's next operation.
    }
    // Lets go of what the task captured before the lane moves on, and outside the lock, so a
    // destructor may queue work here.
    task = nullptr;
    bool more = false;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_lanes.find(receiver);
        if (it != m_lanes.end()) {
            // The lane stayed in the map during the task, so a task added meanwhile is found here
            // instead of starting a second, parallel chain.
            if (it->second.pending.empty())
                m_lanes.erase(it);
            else
                more = true;
        }
    }
    // Behind the other lanes' turns; queued before this operation ends, so
    // waiting for the queue also waits for the rest of the lane.
    if (more)
        m_queue.addOperation([this, receiver] { runNext(receiver); });
}

void ReceiverLaneQueue::waitUntilAllOperationsAreFinished()
{
    m_queue.waitUntilAllOperationsAreFinished();
}
