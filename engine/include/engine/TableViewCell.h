// One row (or column) of a table view: a plain node that remembers which index it shows.
//
// The table sets the index when it places the cell and resets it when the cell scrolls out of
// sight and waits for reuse (`TableView::dequeueCell`).
#pragma once

#include <sys/types.h>

#include "engine/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr ssize_t INVALID_INDEX = -1;

    TableViewCell() = default;
    static TableViewCell* create();

    ssize_t getIdx() const { return m_idx; }
    void setIdx(ssize_t idx) { m_idx = idx; }
    // Forgets the index; the table calls it when the cell goes out of use.
    void reset() { m_idx = INVALID_INDEX; }

private:
    ssize_t m_idx = INVALID_INDEX;
};

}  // namespace engine
