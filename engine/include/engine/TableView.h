// A scroll view that shows a long list of cells, asking a data source only for the cells in
// sight.
//
// Cells line up along the view's direction: left to right in a horizontal table; in a vertical
// one from the top down or from the bottom up (the fill order; bottom-up unless set). Every
// cell takes the whole cross width of the table and its own extent along the axis from
// `tableCellSizeForIndex`. The data source is first asked when the table enters the scene (or
// at `reloadData`, whichever comes first), so its owner may finish setting up after `create`.
//
// Cells that scroll out of sight leave the container and wait for reuse: a data source that
// calls `dequeueCell` gets one of them back (or null when none waits), one that builds a new
// cell each time simply lets them go. The waiting cells are never more than the most the table
// has shown at once.
//
// A touch that lifts inside the view without having dragged tells the delegate
// `tableCellTouched` with the cell under it. The delegate may reload or even remove the table
// from inside the callback.
//
// `reloadData` asks for the count, the sizes and the visible cells again. The first load shows
// the start of the fill order; later loads keep the view where it was, measured from the edge
// the cells fill from (so a vertical top-down table keeps its top rows in place when a row
// below grows), held inside the new range.
#pragma once

#include <sys/types.h>

#include <map>
#include <vector>

#include "engine/ScrollView.h"
#include "engine/TableCellLayout.h"
#include "engine/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
    // The cell to show at idx: a new one or one from `dequeueCell`. Null shows nothing there.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    // The size of the cell at idx; by default every cell has `cellSizeForTable`.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    TableView() = default;
    ~TableView() override;
    // A vertical table of the given view size; bounce is on.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }

    // Changing the layout of a loaded table reloads it from its start.
    void setDirection(Direction direction) override;
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    void reloadData();
    // Asks the data source again for the cell at idx, when it is in sight (its size stays).
    void updateCellAtIndex(ssize_t idx);
    // The cell shown at idx, or null when that index is not in sight.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // A cell that went out of sight, handed over for reuse; null when none waits.
    TableViewCell* dequeueCell();
    ssize_t getNumberOfCells() const { return static_cast<ssize_t>(m_layout.getCount()); }

    void onEnter() override;
    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    void contentOffsetDidChange() override;

private:
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    // The window of the fill axis the view shows, in fill-axis coordinates.
    TableCellLayout::Range visibleCells() const;
    // A point of the container in fill-axis coordinates.
    float fillPositionOf(const Vec2& containerPoint) const;
    Vec2 cellOrigin(size_t idx) const;
    // The view's distance from the edge the cells fill from.
    float distanceFromFillEdge() const;
    Vec2 offsetForDistanceFromFillEdge(float distance) const;

    void layOutVisibleCells();
    void placeCell(ssize_t idx);
    void moveCellOutOfSight(ssize_t idx);
    void releaseWaitingCells();

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BOTTOM_UP;

    TableCellLayout m_layout;
    bool m_loaded = false;
    bool m_layingOut = false;
    bool m_layoutAgain = false;
    std::map<ssize_t, TableViewCell*> m_cellsInSight;  // children of the container
    std::vector<TableViewCell*> m_cellsWaiting;        // retained, oldest first
    size_t m_mostInSight = 0;
};

}  // namespace engine
