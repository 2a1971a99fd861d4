#include "push/cache/RateRowPool.h"
#include <atomic>
#include <cstddef>
#include <new>
#include <vector>
#include "push/cache/PushFastPaths.h"

namespace push {

namespace {

// A free node's place on its list: the next one, and the window of takes
// in which it came back (see RateRowPool::State::endWindowOfTakes).
template <class Node>
struct FreeLink
{
    Node *next;
    quint64 window;
};

struct RowNode
{
    PriceAndQuotationDtos row;
    FreeLink<RowNode> link{};
    size_t kind = 0;
    quint64 mark = 0;
};

// Room for the control block of one pooled row (its size is checked where
// the block is made); while free it holds its link.
constexpr size_t BlockSize = 64;
union BlockNode
{
    FreeLink<BlockNode> link;
    alignas(std::max_align_t) unsigned char storage[BlockSize];
};

// A stack many threads push onto and one thread takes whole (no single pop,
// so no node can come back under a popper's feet).
template <class Node>
void push(std::atomic<Node *> &top, Node *node)
{
    node->link.next = top.load();
    while (!top.compare_exchange_weak(node->link.next, node)) {}
}

} // namespace

struct RateRowPool::State
{
    // What came back, from any thread.
    std::atomic<RowNode *> returnedRows{nullptr};
    std::atomic<BlockNode *> returnedBlocks{nullptr};
    // Set when the pool goes: what comes back later is freed.
    std::atomic<bool> closed{false};
    // The pool's own, one for every node (free or in use), one for every
    // return under way; the last one frees the state.
    std::atomic<qint64> refs{1};
    // The taker's own lists (under the calculation lock): the rows by kind
    // and the blocks, each node put on top as it comes back, marked with the
    // window of takes it came back in; the takes in this window.
    std::vector<RowNode *> freeRows;
    BlockNode *freeBlocks = nullptr;
    quint64 window = 0;
    size_t takesInWindow = 0;

    void release()
    {
        if (refs.fetch_sub(1) == 1)
            delete this;
    }

    template <class Node>
    void putOn(Node *&list, Node *node) const
    {
        node->link = {list, window};
        list = node;
    }
    // What came back, sorted by kind.
    void takeInReturnedRows()
    {
        for (RowNode *node = returnedRows.exchange(nullptr); node;) {
            RowNode *next = node->link.next;
            putOn(freeRows[node->kind], node);
            node = next;
        }
    }
    void takeInReturnedBlocks()
    {
        for (BlockNode *node = returnedBlocks.exchange(nullptr); node;) {
            BlockNode *next = node->link.next;
            putOn(freeBlocks, node);
            node = next;
        }
    }

    template <class Node>
    static Node *pop(Node *&list)
    {
        Node *node = list;
        if (node)
            list = node->link.next;
        return node;
    }
    RowNode *takeRow(size_t kind)
    {
        if (kind >= freeRows.size())
            freeRows.resize(kind + 1, nullptr);
        // What came back first, so a list's rows left over from a burst
        // stay untaken at its bottom.
        if (!freeRows[kind] || returnedRows.load(std::memory_order_relaxed))
            takeInReturnedRows();
        if (RowNode *node = pop(freeRows[kind]))
            return node;
        refs.fetch_add(1);
        auto *node = new RowNode;
        node->kind = kind;
        return node;
    }
    BlockNode *takeBlock()
    {
        if (!freeBlocks || returnedBlocks.load(std::memory_order_relaxed))
            takeInReturnedBlocks();
        if (BlockNode *node = pop(freeBlocks))
            return node;
        refs.fetch_add(1);
        return new BlockNode;
    }

    // Before each take: at the end of a window of takes, the rows and blocks
    // that were free through all of it go. A node comes back on top of its
    // list, marked with the window, and is taken from the top: the nodes
    // under the last one marked with this window have been on the list,
    // untaken, since the window began.
    void countTake()
    {
        if (++takesInWindow == TrimWindow) [[unlikely]]
            endWindowOfTakes();
    }
    [[gnu::noinline]] void endWindowOfTakes()
    {
        takesInWindow = 0;
        takeInReturnedRows();
        takeInReturnedBlocks();
        for (RowNode *&list : freeRows)
            freeIdle(list);
        freeIdle(freeBlocks);
        ++window;
    }
    // Frees the nodes of a list under those that came back in this window.
    template <class Node>
    void freeIdle(Node *&list)
    {
        Node **cut = &list;
        while (*cut && (*cut)->link.window == window)
            cut = &(*cut)->link.next;
        for (Node *node = *cut; node;) {
            Node *next = node->link.next;
            delete node;
            release();
            node = next;
        }
        *cut = nullptr;
    }

    // From any thread. The state is held while the node is pushed and the
    // pool is asked whether it has gone: either the pool takes the node
    // when it goes, or the node sees it gone and frees what came back.
    template <class Node>
    void giveBack(std::atomic<Node *> &top, Node *node)
    {
        refs.fetch_add(1);
        push(top, node);
        if (closed.load())
            freeReturned();
        release();
    }

    void freeReturned()
    {
        for (RowNode *node = returnedRows.exchange(nullptr); node;) {
            RowNode *next = node->link.next;
            delete node;
            release();
            node = next;
        }
        for (BlockNode *node = returnedBlocks.exchange(nullptr); node;) {
            BlockNode *next = node->link.next;
            delete node;
            release();
            node = next;
        }
    }
};

namespace {

// Gives a row back instead of destroying it.
struct RowReturn
{
    RateRowPool::State *state;
    RowNode *node;
    void operator()(PriceAndQuotationDtos *) const { state->giveBack(state->returnedRows, node); }
};

// Control blocks from the pool's blocks.
template <class T>
struct BlockAllocator
{
    using value_type = T;
    RateRowPool::State *state;

    explicit BlockAllocator(RateRowPool::State *s)
        : state(s)
    {
    }
    template <class U>
    BlockAllocator(const BlockAllocator<U> &other)
        : state(other.state)
    {
    }
    T *allocate(size_t n)
    {
        static_assert(sizeof(T) <= BlockSize && alignof(T) <= alignof(std::max_align_t));
        if (n != 1)
            throw std::bad_alloc();
        return reinterpret_cast<T *>(state->takeBlock()->storage);
    }
    void deallocate(T *p, size_t) { state->giveBack(state->returnedBlocks, reinterpret_cast<BlockNode *>(p)); }
    template <class U>
    bool operator==(const BlockAllocator<U> &other) const
    {
        return state == other.state;
    }
};

} // namespace

RateRowPool::RateRowPool()
    : m_state(new State)
{
}

RateRowPool::~RateRowPool()
{
    State *s = m_state;
    s->closed.store(true);
    for (RowNode *list : s->freeRows) {
        for (RowNode *node = list; node;) {
            RowNode *next = node->link.next;
            delete node;
            s->release();
            node = next;
        }
    }
    for (BlockNode *node = s->freeBlocks; node;) {
        BlockNode *next = node->link.next;
        delete node;
        s->release();
        node = next;
    }
    s->freeRows.clear();
    s->freeBlocks = nullptr;
    s->freeReturned();
    s->release();
}

std::shared_ptr<PriceAndQuotationDtos> RateRowPool::take(size_t kind, quint64 **mark)
{
    if (!pushfastpaths::enabled()) {
        // The plain path: a new row without fields and a zero mark, freed
        // where it is let go.
        struct PlainRow
        {
            PriceAndQuotationDtos row;
            quint64 mark = 0;
        };
        auto plain = std::make_shared<PlainRow>();
        if (mark)
            *mark = &plain->mark;
        return std::shared_ptr<PriceAndQuotationDtos>(plain, &plain->row);
    }
    m_state->countTake();
    RowNode *node = m_state->takeRow(kind);
    if (mark)
        *mark = &node->mark;
    return std::shared_ptr<PriceAndQuotationDtos>(&node->row, RowReturn{m_state, node},
                                                  BlockAllocator<PriceAndQuotationDtos>(m_state));
}

size_t RateRowPool::freeRowsKept()
{
    m_state->takeInReturnedRows();
    size_t kept = 0;
    for (const RowNode *list : m_state->freeRows)
        for (const RowNode *node = list; node; node = node->link.next)
            ++kept;
    return kept;
}

} // namespace push
