// Prefix sums of cell extents and binary searches over them.
#include "engine/TableCellLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TableCellLayout::assign(const std::vector<float>& extents) {
    m_starts.assign(1, 0.0f);
    m_starts.reserve(extents.size() + 1);
    // Summed in double so that long tables do not drift from what a caller adds up itself.
    double position = 0;
    for (float extent : extents) {
        if (std::isfinite(extent) && extent > 0) position += extent;
        m_starts.push_back(static_cast<float>(position));
    }
}

TableCellLayout::Range TableCellLayout::cellsOverlapping(float from, float to) const {
    if (!(from < to)) return {};
    size_t count = getCount();
    auto starts = m_starts.begin();
    // The first cell whose end lies beyond `from`, and the first whose start reaches `to`.
    size_t first = static_cast<size_t>(std::upper_bound(starts + 1, starts + 1 + count, from) - (starts + 1));
    size_t end = static_cast<size_t>(std::lower_bound(starts, starts + count, to) - starts);
    if (first >= end) return {};
    return {first, end};
}

size_t TableCellLayout::cellAt(float position) const {
    size_t count = getCount();
    if (count == 0 || !(position >= 0) || position > getTotalExtent()) return NO_CELL;
    auto starts = m_starts.begin();
    size_t index = static_cast<size_t>(std::upper_bound(starts, starts + count, position) - starts) - 1;
    return index;
}

}  // namespace engine
