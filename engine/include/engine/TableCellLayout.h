// Where the cells of a table lie along its scrolling axis, and which of them a window of that
// axis shows.
//
// Positions run from the edge the table fills from (the left of a horizontal table, the top or
// the bottom of a vertical one), so one piece of arithmetic serves every direction; the table
// view turns them into container coordinates. Cell i covers [start(i), end(i)); a cell of zero
// extent takes no room and is shown only when its position lies strictly inside the window.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class TableCellLayout {
public:
    // A run of cell indices [first, end).
    struct Range {
        size_t first = 0;
        size_t end = 0;
        bool empty() const { return first >= end; }
        bool contains(size_t index) const { return index >= first && index < end; }
    };
    static constexpr size_t NO_CELL = static_cast<size_t>(-1);

    // Lays the cells out one after the other; a negative or non-finite extent counts as zero.
    void assign(const std::vector<float>& extents);

    size_t getCount() const { return m_starts.size() - 1; }
    float getTotalExtent() const { return m_starts.back(); }
    float getStart(size_t index) const { return m_starts[index]; }
    float getEnd(size_t index) const { return m_starts[index + 1]; }
    float getExtent(size_t index) const { return getEnd(index) - getStart(index); }

    // The cells overlapping the window [from, to); empty when the window is.
    Range cellsOverlapping(float from, float to) const;
    // The cell under a position, edges included (the far edge of the last cell hits it);
    // NO_CELL outside the cells.
    size_t cellAt(float position) const;

private:
    std::vector<float> m_starts{0.0f};  // getCount() + 1 entries; the last is the total
};

}  // namespace engine
