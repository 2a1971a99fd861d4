#pragma once
// The rate rows the rate chain makes for the data cache. A row nobody holds
// any more (its last holder may be a screen queue or the GUI thread) is not
// freed there: it goes back to the pool, with its control block, and the
// chain's next row reuses it. Rows are therefore made, changed and in the
// end freed on the chain's side, and a reused row still holds the texts of
// the row it was, so the chain sets only the fields that differ (for a row
// of the same pair most of them stay).
//
// Its plain path (pushfastpaths switched off) makes a new row every time.
//
// take() is called by one thread at a time (the chain's, under the
// calculation lock); rows come back from any thread, without a lock. Rows
// may outlive the pool: one let go after the pool has gone is freed where it
// is let go.
//
// The pool keeps what its takes need: rows of a kind (and control blocks)
// that stayed free through a whole window of TrimWindow takes are freed at
// its end, so a burst (the screens holding their rows longer on a busy
// machine) leaves no rows behind that the stream no longer uses.
#include <memory>
#include "WebService/dto/PriceAndQuotationDtos.h"

namespace push {

class RateRowPool
{
public:
    RateRowPool();
    ~RateRowPool();
    RateRowPool(const RateRowPool &) = delete;
    RateRowPool &operator=(const RateRowPool &) = delete;

    // A row to fill in, for rows of one kind (the caller's choice: the
    // rate list's slot of its pair): one of that kind that came back,
    // holding the fields it had, or a new one without fields. mark, when
    // given, is set to the row's mark: a number the taker keeps with the
    // row (what it last wrote there; zero for a new row), which stays with
    // the row while it is out and when it comes back.
    std::shared_ptr<PriceAndQuotationDtos> take(size_t kind, quint64 **mark = nullptr);

    // A window's length in takes: at its end the rows free all through it
    // are freed.
    static constexpr size_t TrimWindow = size_t(1) << 16;
    // The free rows held for reuse now (the taker's thread; tests).
    size_t freeRowsKept();

    struct State;

private:
    State *m_state;
};

} // namespace push
