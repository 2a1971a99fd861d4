// The rate batches of the push dispatch: every row added for a receiver
// reaches it once and in order through the batches its operations take,
// while receivers come and go, queues are closed between batches and the
// rooms of taken batches serve later ones; a taken batch lets its rows go.
// The same through slots, a row for several receivers at once, while the
// slots are made again (a new plan) and other threads take and close.
#include <gtest/gtest.h>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <span>
#include <thread>
#include "push/receivers/RateBatches.h"

namespace {

push::RateRow makeRow(int n)
{
    auto row = std::make_shared<PriceAndQuotationDtos>();
    row->seq = QString::number(n);
    return row;
}

int seqOf(const push::RateRow &row)
{
    return row->seq->toInt();
}

// A receiver as the dispatch sees it: a queue and a receiver address, and
// an owner when it can go (an order window). The operations queued for it
// run in the order they were queued.
struct Receiver
{
    const void *queue = nullptr;
    const void *address = nullptr;
    std::shared_ptr<int> owner;
    std::deque<std::shared_ptr<RateBatches::Batch>> queued;
    std::vector<int> added, delivered;
};

Receiver receiver(const void *queue, const void *address, std::shared_ptr<int> owner = {})
{
    Receiver r;
    r.queue = queue;
    r.address = address;
    r.owner = std::move(owner);
    return r;
}

class Dispatch
{
public:
    RateBatches batches;
    std::map<int, Receiver> receivers;

    void add(int who, int seq)
    {
        Receiver &r = receivers.at(who);
        r.added.push_back(seq);
        const std::weak_ptr<const void> owner = r.owner;
        if (auto batch = batches.add(r.queue, r.address, makeRow(seq), owner))
            r.queued.push_back(std::move(batch));
    }
    // Runs the receiver's oldest queued operation.
    void runOne(int who)
    {
        Receiver &r = receivers.at(who);
        if (r.queued.empty())
            return;
        const RateBatches::Taken rows = batches.take(r.queued.front());
        r.queued.pop_front();
        for (const push::RateRow &row : rows)
            r.delivered.push_back(seqOf(row));
    }
    void runAll()
    {
        for (auto &[who, r] : receivers)
            while (!r.queued.empty())
                runOne(who);
    }
};

const char kQueueA = 0, kQueueB = 0, kScreen = 0, kPanel = 0, kWindow = 0;

// Adds, operations run, queues closed and an order window closed and
// opened again at the same address, interleaved at random (a fixed seed):
// each receiver gets exactly its rows, in order, however they were batched.
TEST(RateBatches, EveryReceiverGetsItsRowsOnceAndInOrder)
{
    const void *window = &kWindow; // one address for the windows opened there
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Dispatch d;
        d.receivers[0] = receiver(&kQueueA, &kScreen);
        d.receivers[1] = receiver(&kQueueA, &kPanel);
        d.receivers[2] = receiver(&kQueueB, &kScreen);
        d.receivers[3] = receiver(window, window, std::make_shared<int>(3));
        std::mt19937 random(seed);
        int seq = 0;
        int nextWindow = 4;
        for (int step = 0; step < 4000; ++step) {
            const unsigned what = random() % 100;
            const int who = int(random() % 4);
            if (what < 60) {
                d.add(who < 3 ? who : nextWindow - 1, ++seq);
            } else if (what < 90) {
                d.runOne(who < 3 ? who : nextWindow - 1);
            } else if (what < 95) {
                d.batches.close(who % 2 ? &kQueueA : &kQueueB);
            } else {
                // The window closes (its calls queued still run) and another
                // opens at the same address: it never joins the old batch.
                d.receivers.at(nextWindow - 1).owner.reset();
                d.receivers[nextWindow] = receiver(window, window, std::make_shared<int>(nextWindow));
                ++nextWindow;
            }
        }
        d.runAll();
        for (const auto &[who, r] : d.receivers) {
            SCOPED_TRACE(who);
            EXPECT_EQ(r.delivered, r.added);
        }
        EXPECT_LE(d.batches.spareRooms(), RateBatches::SpareRooms);
    }
}

// A rate joins the open batch; another operation on the queue (close)
// makes the next rate open a new one, which its own operation takes.
TEST(RateBatches, CloseMakesTheNextRateOpenABatchBehindTheOperation)
{
    RateBatches batches;
    const auto first = batches.add(&kQueueA, &kScreen, makeRow(1));
    ASSERT_TRUE(first);
    EXPECT_FALSE(batches.add(&kQueueA, &kScreen, makeRow(2)));
    // Another queue's receiver of the same kind has batches of its own.
    EXPECT_TRUE(batches.add(&kQueueB, &kScreen, makeRow(3)));
    batches.close(&kQueueA);
    const auto second = batches.add(&kQueueA, &kScreen, makeRow(4));
    ASSERT_TRUE(second);
    std::vector<int> got;
    for (const auto &batch : {first, second}) {
        const RateBatches::Taken rows = batches.take(batch);
        for (const push::RateRow &row : rows)
            got.push_back(seqOf(row));
        got.push_back(0);
    }
    EXPECT_EQ(got, (std::vector<int>{1, 2, 0, 4, 0}));
}

// Batches at one queue and address are apart by owner: rows without an
// owner (or with the empty one) share one, each owner has its own, and an
// owner gone keeps its batch from one at the address used again.
TEST(RateBatches, OwnersKeepTheirBatchesApartAtOneAddress)
{
    RateBatches batches;
    auto window = std::make_shared<int>(1);
    auto reopened = std::make_shared<int>(2);
    const std::weak_ptr<const void> none, first = window, second = reopened;
    struct Step
    {
        const std::weak_ptr<const void> *owner; // null: the owner-less add
        int seq;
        bool opens;
    };
    const Step steps[] = {
        {nullptr, 1, true}, {&none, 2, false},  {&first, 3, true}, {nullptr, 4, false},
        {&first, 5, false}, {&second, 6, true}, {&none, 7, false}, {&second, 8, false},
    };
    std::vector<std::shared_ptr<RateBatches::Batch>> opened;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.seq);
        auto batch = step.owner ? batches.add(&kQueueA, &kWindow, makeRow(step.seq), *step.owner)
                                : batches.add(&kQueueA, &kWindow, makeRow(step.seq));
        EXPECT_EQ(bool(batch), step.opens);
        if (batch)
            opened.push_back(std::move(batch));
        if (step.seq == 5)
            window.reset(); // its batch stays its own
    }
    std::vector<std::vector<int>> got;
    for (const auto &batch : opened) {
        got.emplace_back();
        for (const push::RateRow &row : batches.take(batch))
            got.back().push_back(seqOf(row));
    }
    EXPECT_EQ(got, (std::vector<std::vector<int>>{{1, 2, 4, 7}, {3, 5}, {6, 8}}));
}

// A taken batch lets its rows go when its operation is done: a room kept
// for later batches holds no row, and a later batch in that room holds
// only its own rows. A burst's large room is not kept.
TEST(RateBatches, TakenRowsAreLetGoAndTheirRoomServesLaterBatchesEmpty)
{
    RateBatches batches;
    const push::RateRow kept = makeRow(1);
    {
        const auto batch = batches.add(&kQueueA, &kScreen, kept);
        for (int i = 2; i <= 40; ++i)
            batches.add(&kQueueA, &kScreen, makeRow(i));
        const RateBatches::Taken rows = batches.take(batch);
        EXPECT_EQ(rows.size(), 40u);
        EXPECT_EQ(kept.use_count(), 2);
    }
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(batches.spareRooms(), 1u);

    const auto next = batches.add(&kQueueA, &kScreen, makeRow(41));
    EXPECT_EQ(batches.spareRooms(), 0u); // the room serves the new batch
    {
        const RateBatches::Taken rows = batches.take(next);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(seqOf(*rows.begin()), 41);
    }

    const auto burst = batches.add(&kQueueA, &kScreen, makeRow(0));
    for (size_t i = 0; i < RateBatches::LargestSpareRoom; ++i)
        batches.add(&kQueueA, &kScreen, kept);
    EXPECT_EQ(kept.use_count(), qsizetype(RateBatches::LargestSpareRoom) + 1);
    batches.take(burst);
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(batches.spareRooms(), 0u);
}

RateBatches::Slot slot(const void *queue, const void *address, const std::shared_ptr<int> &owner = {})
{
    RateBatches::Slot s;
    s.queue = queue;
    s.receiver = address;
    s.owner = owner;
    return s;
}

// The batches the row opened, by slot (their marks cleared), as the
// dispatch queues their operations.
std::vector<std::shared_ptr<RateBatches::Batch>> takeOpened(std::span<RateBatches::Slot> receivers)
{
    std::vector<std::shared_ptr<RateBatches::Batch>> opened(receivers.size());
    for (size_t i = 0; i < receivers.size(); ++i)
        if (std::exchange(receivers[i].opened, false))
            opened[i] = receivers[i].batch;
    return opened;
}

std::vector<int> seqsOf(RateBatches &batches, const std::shared_ptr<RateBatches::Batch> &batch)
{
    std::vector<int> seqs;
    for (const push::RateRow &row : batches.take(batch))
        seqs.push_back(seqOf(row));
    return seqs;
}

// A slot joins its batch while it is open and opens the next once it is
// taken or its queue closed; a batch open for the receiver is joined by a
// new slot (a plan made again) and by the plain add, but not by the slot
// of another owner at the same address.
TEST(RateBatches, SlotsJoinTheOpenBatchOfTheirReceiverAndOpenTheNextOnce)
{
    RateBatches batches;
    auto window = std::make_shared<int>(1);
    std::vector<RateBatches::Slot> receivers{slot(&kQueueA, &kScreen), slot(&kQueueB, &kScreen),
                                             slot(&kWindow, &kWindow, window)};
    enum { A, B, W };
    auto addTo = [&](int seq, std::initializer_list<int> who) {
        for (int w : who)
            receivers[size_t(w)].wanted = true;
        const bool opened = batches.add(makeRow(seq), receivers);
        for (const RateBatches::Slot &s : receivers)
            EXPECT_FALSE(s.wanted);
        return opened;
    };

    EXPECT_TRUE(addTo(1, {A, B, W}));
    const auto first = takeOpened(receivers);
    ASSERT_TRUE(first[A] && first[B] && first[W]);
    EXPECT_FALSE(addTo(2, {A, W}));
    EXPECT_EQ(seqsOf(batches, first[A]), (std::vector<int>{1, 2}));

    EXPECT_TRUE(addTo(3, {A, B}));
    const auto second = takeOpened(receivers);
    ASSERT_TRUE(second[A]);
    EXPECT_FALSE(second[B] || second[W]);
    batches.close(&kQueueB);
    EXPECT_TRUE(addTo(4, {B}));
    const auto third = takeOpened(receivers);
    ASSERT_TRUE(third[B]);

    EXPECT_FALSE(batches.add(&kQueueA, &kScreen, makeRow(5)));
    std::vector<RateBatches::Slot> remade{slot(&kQueueA, &kScreen), slot(&kWindow, &kWindow, window)};
    remade[0].wanted = remade[1].wanted = true;
    EXPECT_FALSE(batches.add(makeRow(6), remade));
    auto reopened = std::make_shared<int>(2);
    std::vector<RateBatches::Slot> other{slot(&kWindow, &kWindow, reopened)};
    other[0].wanted = true;
    EXPECT_TRUE(batches.add(makeRow(7), other));
    ASSERT_TRUE(other[0].opened);

    EXPECT_EQ(seqsOf(batches, second[A]), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(seqsOf(batches, first[B]), (std::vector<int>{1, 3}));
    EXPECT_EQ(seqsOf(batches, third[B]), (std::vector<int>{4}));
    EXPECT_EQ(seqsOf(batches, first[W]), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(seqsOf(batches, other[0].batch), (std::vector<int>{7}));
}

// Rows for several receivers at once, from one thread, while a thread per
// receiver takes its batches and another closes the queues: every
// receiver gets its rows once and in order, and each opened batch once.
TEST(RateBatches, RowsAddedThroughSlotsWhileOtherThreadsTakeAndCloseArriveOnceInOrder)
{
    RateBatches batches;
    constexpr int Rows = 20000;
    auto window = std::make_shared<int>(1);
    std::vector<RateBatches::Slot> receivers{slot(&kQueueA, &kScreen), slot(&kQueueA, &kPanel),
                                             slot(&kQueueB, &kScreen), slot(&kWindow, &kWindow, window)};
    struct Taker
    {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::shared_ptr<RateBatches::Batch>> queued;
        bool done = false;
        std::vector<int> added, delivered;
    };
    std::vector<Taker> takers(receivers.size());
    std::vector<std::thread> threads;
    for (Taker &t : takers) {
        threads.emplace_back([&batches, &t] {
            for (;;) {
                std::shared_ptr<RateBatches::Batch> batch;
                {
                    std::unique_lock lock(t.mutex);
                    t.wake.wait(lock, [&] { return t.done || !t.queued.empty(); });
                    if (t.queued.empty())
                        return;
                    batch = std::move(t.queued.front());
                    t.queued.pop_front();
                }
                for (const push::RateRow &row : batches.take(batch))
                    t.delivered.push_back(seqOf(row));
            }
        });
    }
    std::atomic<bool> adding{true};
    std::thread closer([&] {
        for (unsigned n = 0; adding.load(); ++n)
            batches.close(n % 3 == 0 ? static_cast<const void *>(&kWindow) : n % 3 == 1 ? &kQueueA : &kQueueB);
    });
    std::mt19937 random(7);
    for (int seq = 1; seq <= Rows; ++seq) {
        const unsigned who = random() % 15 + 1; // a non-empty set of receivers
        for (size_t i = 0; i < receivers.size(); ++i) {
            receivers[i].wanted = who & (1u << i);
            if (receivers[i].wanted)
                takers[i].added.push_back(seq);
        }
        if (!batches.add(makeRow(seq), receivers))
            continue;
        const auto opened = takeOpened(receivers);
        for (size_t i = 0; i < receivers.size(); ++i) {
            if (!opened[i])
                continue;
            std::lock_guard lock(takers[i].mutex);
            takers[i].queued.push_back(opened[i]);
            takers[i].wake.notify_one();
        }
    }
    adding = false;
    closer.join();
    for (Taker &t : takers) {
        std::lock_guard lock(t.mutex);
        t.done = true;
        t.wake.notify_one();
    }
    for (std::thread &thread : threads)
        thread.join();
    for (size_t i = 0; i < takers.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(takers[i].delivered, takers[i].added);
    }
}

// Rows added on one thread while another takes the batches (the receive
// queue and a screen queue): every row arrives once and in order.
TEST(RateBatches, RowsAddedWhileAnotherThreadTakesArriveOnceInOrder)
{
    RateBatches batches;
    constexpr int Rows = 20000;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<RateBatches::Batch>> queued;
    bool done = false;
    std::vector<int> delivered;
    std::thread taker([&] {
        for (;;) {
            std::shared_ptr<RateBatches::Batch> batch;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return done || !queued.empty(); });
                if (queued.empty())
                    return;
                batch = std::move(queued.front());
                queued.pop_front();
            }
            const RateBatches::Taken rows = batches.take(batch);
            for (const push::RateRow &row : rows)
                delivered.push_back(seqOf(row));
        }
    });
    for (int i = 1; i <= Rows; ++i) {
        if (auto batch = batches.add(&kQueueA, &kScreen, makeRow(i))) {
            std::lock_guard lock(mutex);
            queued.push_back(std::move(batch));
            wake.notify_one();
        }
    }
    {
        std::lock_guard lock(mutex);
        done = true;
        wake.notify_one();
    }
    taker.join();
    ASSERT_EQ(delivered.size(), size_t(Rows));
    for (int i = 0; i < Rows; ++i)
        ASSERT_EQ(delivered[size_t(i)], i + 1);
}

} // namespace
