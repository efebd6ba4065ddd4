// The table view: cell positions along the fill axis, the cells in sight, and the waiting
// cells for reuse.
#include "engine/TableView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Touch.h"

namespace engine {

// Shows a long list while only the cells in sight are children of the container. reloadData asks
// the data source for count and sizes, fills m_layout and sets the container's size and offset.
// Offset changes then arrive through contentOffsetDidChange at layOutVisibleCells, which retires
// cells that left the view and requests the missing ones. The container's reference keeps a cell
// in sight alive; a waiting cell is held by the table's own reference, which dequeueCell passes to
// the autorelease pool and the destructor releases.
TableView::~TableView() {
    releaseWaitingCells();
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    TableView* table = new (std::nothrow) TableView();
    if (table && table->initWithViewSize(viewSize, container)) {
        table->setDataSource(dataSource);
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setBounceEnabled(true);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setDirection(Direction direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    if (m_loaded) {
        // A distance measured along the old axis means nothing on the new one. Clearing the flag
        // makes reloadData start at the fill edge.
        m_loaded = false;
        reloadData();
    }
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    if (m_loaded) {
        m_loaded = false;
        reloadData();
    }
}

// --- geometry along the fill axis ------------------------------------------------------------

float TableView::fillPositionOf(const Vec2& containerPoint) const {
    if (isHorizontal()) return containerPoint.x;
    if (m_fillOrder == VerticalFillOrder::BOTTOM_UP) return containerPoint.y;
    // Container y grows upward but this order counts from the top: at height 500, y = 480 is fill
    // position 20.
    return getInnerContainerSize().height - containerPoint.y;
}

TableCellLayout::Range TableView::visibleCells() const {
    // The view's rectangle in container coordinates.
    const Vec2 low = -getContentOffset();
    const Vec2 high = low + Vec2(getViewSize().width, getViewSize().height);
    if (isHorizontal()) return m_layout.cellsOverlapping(low.x, high.x);
    if (m_fillOrder == VerticalFillOrder::BOTTOM_UP) return m_layout.cellsOverlapping(low.y, high.y);
    const float innerHeight = getInnerContainerSize().height;
    // The ends swap along with the direction. Content 500 high in a view of 200 at offset -300
    // covers y 300 to 500, which is fill range 0 to 200.
    return m_layout.cellsOverlapping(innerHeight - high.y, innerHeight - low.y);
}

Vec2 TableView::cellOrigin(size_t idx) const {
    if (isHorizontal()) return {m_layout.getStart(idx), 0};
    if (m_fillOrder == VerticalFillOrder::BOTTOM_UP) return {0, m_layout.getStart(idx)};
    // A cell is placed by its bottom-left corner, hence its end and not its start: the first cell,
    // 50 high in content of 500, sits at 450.
    return {0, getInnerContainerSize().height - m_layout.getEnd(idx)};
}

float TableView::distanceFromFillEdge() const {
    const Vec2 offset = getContentOffset();
    if (isHorizontal()) return -offset.x;
    if (m_fillOrder == VerticalFillOrder::BOTTOM_UP) return -offset.y;
    return getInnerContainerSize().height + offset.y - getViewSize().height;
}

Vec2 TableView::offsetForDistanceFromFillEdge(float distance) const {
    if (isHorizontal()) return {-distance, 0};
    if (m_fillOrder == VerticalFillOrder::BOTTOM_UP) return {0, -distance};
    // Inverse of distanceFromFillEdge. If content grows from 500 to 600 in a view of 200, a
    // distance of 100 changes the offset from -200 to -300, and the same distance from the top
    // stays in view.
    return {0, getViewSize().height - getInnerContainerSize().height + distance};
}

// --- loading ---------------------------------------------------------------------------------

void TableView::onEnter() {
    ScrollView::onEnter();
    if (!m_loaded) reloadData();
}

void TableView::reloadData() {
    // Read before the layout and container size are replaced, since it depends on the old size.
    const float distance = m_loaded ? distanceFromFillEdge() : 0;
    std::vector<ssize_t> shown;
    // The indices are copied first because moveCellOutOfSight erases from the map being walked.
    for (const auto& entry : m_cellsInSight) shown.push_back(entry.first);
    for (ssize_t idx : shown) moveCellOutOfSight(idx);

    const ssize_t count =
        m_dataSource ? std::max<ssize_t>(0, m_dataSource->numberOfCellsInTableView(this)) : 0;
    std::vector<float> extents;
    extents.reserve(static_cast<size_t>(count));
    for (ssize_t idx = 0; idx < count; ++idx) {
        const Size size = m_dataSource->tableCellSizeForIndex(this, idx);
        extents.push_back(isHorizontal() ? size.width : size.height);
    }
    m_layout.assign(extents);
    // Has to be set before the offset below, as contentOffsetDidChange ignores changes until the
    // table is loaded.
    m_loaded = true;

    const float total = m_layout.getTotalExtent();
    resizeInnerContainer(isHorizontal() ? Size(total, getViewSize().height)
                                        : Size(getViewSize().width, total));
    // Needed even when the offset stays the same, because applying it is what places the new
    // cells.
    setContentOffset(clampOffset(offsetForDistanceFromFillEdge(distance)));
}

void TableView::contentOffsetDidChange() {
    if (m_loaded) layOutVisibleCells();
}

void TableView::layOutVisibleCells() {
    // A data source may reload or scroll the table while it builds a cell; the pass under way
    // then stops and starts over on the new state.
    if (m_layingOut) {
        m_layoutAgain = true;
        return;
    }
    m_layingOut = true;
    do {
        m_layoutAgain = false;
        const TableCellLayout::Range range = visibleCells();
        std::vector<ssize_t> leaving;
        for (const auto& entry : m_cellsInSight) {
            if (!range.contains(static_cast<size_t>(entry.first))) leaving.push_back(entry.first);
        }
        // Leaving cells go first, so the data source can dequeue them for the indices placed next.
        // With 2 to 6 in sight and a range of 3 up to but not including 8, cell 2 leaves and 7 is
        // placed.
        for (ssize_t idx : leaving) moveCellOutOfSight(idx);
        for (size_t idx = range.first; idx < range.end && !m_layoutAgain; ++idx) {
            if (!m_cellsInSight.count(static_cast<ssize_t>(idx))) placeCell(static_cast<ssize_t>(idx));
        }
    } while (m_layoutAgain);
    m_layingOut = false;
}

void TableView::placeCell(ssize_t idx) {
    if (!m_dataSource || idx < 0 || idx >= getNumberOfCells()) return;
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (!cell) return;
    // A data source that reloaded the table while building the cell may have shrunk the table
    // below idx or filled idx already; placing this cell too would leave one nobody tracks.
    if (idx >= getNumberOfCells() || m_cellsInSight.count(idx)) return;
    // A node has one position, so a cell already in sight cannot stand for a second index as well.
    for (const auto& entry : m_cellsInSight) {
        if (entry.second == cell) {
            log("TableView: the data source gave the cell shown at %zd again for %zd; left empty",
                entry.first, idx);
            return;
        }
    }
    Node* container = getInnerContainer();
    if (cell->getParent() && cell->getParent() != container) {
        log("TableView: the cell for %zd already belongs to another node; left empty", idx);
        return;
    }
    // A waiting cell handed back without `dequeueCell` stops waiting; its reference passes to
    // the container.
    auto waiting = std::find(m_cellsWaiting.begin(), m_cellsWaiting.end(), cell);
    const bool wasWaiting = waiting != m_cellsWaiting.end();
    if (wasWaiting) m_cellsWaiting.erase(waiting);

    cell->setIdx(idx);
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    cell->setPosition(cellOrigin(static_cast<size_t>(idx)));
    if (!cell->getParent()) container->addChild(cell);
    m_cellsInSight[idx] = cell;
    m_mostInSight = std::max(m_mostInSight, m_cellsInSight.size());
    // The waiting list's reference is dropped only now that the container holds the cell;
    // releasing it earlier could free the cell.
    if (wasWaiting) cell->release();
}

void TableView::moveCellOutOfSight(ssize_t idx) {
    auto found = m_cellsInSight.find(idx);
    if (found == m_cellsInSight.end()) return;
    TableViewCell* cell = found->second;
    m_cellsInSight.erase(found);
    // Taken before the removal below, which drops the container's reference and could otherwise
    // free the cell.
    cell->retain();
    m_cellsWaiting.push_back(cell);
    cell->reset();
    if (cell->getParent() == getInnerContainer()) getInnerContainer()->removeChild(cell, true);
    // No more cells wait than were ever in sight at once, with a minimum of one. The newest is at
    // the back, so trimming from the front cannot release the cell just added.
    const size_t keep = std::max<size_t>(m_mostInSight, 1);
    while (m_cellsWaiting.size() > keep) {
        TableViewCell* oldest = m_cellsWaiting.front();
        m_cellsWaiting.erase(m_cellsWaiting.begin());
        oldest->release();
    }
}

void TableView::releaseWaitingCells() {
    for (TableViewCell* cell : m_cellsWaiting) cell->release();
    m_cellsWaiting.clear();
}

// --- cells -----------------------------------------------------------------------------------

void TableView::updateCellAtIndex(ssize_t idx) {
    if (!m_loaded || idx < 0 || idx >= getNumberOfCells()) return;
    // The old cell is retired before the new one is requested, so the data source may get it back
    // from dequeueCell. An index not in sight is left alone here.
    moveCellOutOfSight(idx);
    if (visibleCells().contains(static_cast<size_t>(idx))) placeCell(idx);
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    auto found = m_cellsInSight.find(idx);
    return found == m_cellsInSight.end() ? nullptr : found->second;
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsWaiting.empty()) return nullptr;
    TableViewCell* cell = m_cellsWaiting.front();
    m_cellsWaiting.erase(m_cellsWaiting.begin());
    // The waiting list's reference passes to the pool, so the caller has to add or retain the cell
    // before the pool drains.
    cell->autorelease();
    return cell;
}

// --- touches ---------------------------------------------------------------------------------

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // Decided before the base class handles the end of the touch, which resets the tracking state.
    const bool tap = isTrackingTap(touch) && containsWorldPoint(touch->getLocation());
    ScrollView::onTouchEnded(touch, event);
    if (!tap || !m_tableDelegate) return;
    // The container's space includes the scroll offset, so the point can be looked up in the
    // layout directly.
    const Vec2 point = getInnerContainer()->convertToNodeSpace(touch->getLocation());
    const size_t idx = m_layout.cellAt(fillPositionOf(point));
    if (idx == TableCellLayout::NO_CELL) return;
    TableViewCell* cell = cellAtIndex(static_cast<ssize_t>(idx));
    if (!cell) return;
    // The delegate may reload the table or remove it; both stay alive until it returns.
    retain();
    cell->retain();
    m_tableDelegate->tableCellTouched(this, cell);
    cell->release();
    release();
}

}  // namespace engine
