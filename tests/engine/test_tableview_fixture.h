// A table data source and delegate for the table view tests: cells of given extents along the
// axis, built new or reused through `dequeueCell`, with a record of what the table asked and
// which cells were touched. Cells count how many of them are alive.
#pragma once

#include <functional>
#include <vector>

#include "engine/TableView.h"

class CountedCell : public engine::TableViewCell {
public:
    static int& live() {
        static int count = 0;
        return count;
    }
    CountedCell() { ++live(); }
    ~CountedCell() override { --live(); }
    static CountedCell* create() { return engine::createAutoreleased<CountedCell>(); }
};

struct ListSource : engine::TableViewDataSource, engine::TableViewDelegate {
    std::vector<float> extents;  // along the table's axis
    float crossSize = 200;
    bool horizontal = false;
    bool reuse = true;
    int created = 0;
    std::vector<ssize_t> asked;
    std::vector<ssize_t> touched;
    int scrolls = 0;
    std::function<void(engine::TableView*, engine::TableViewCell*)> onTouched;
    std::function<engine::TableViewCell*(engine::TableView*, ssize_t)> makeCell;

    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(extents.size());
    }
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t idx) override {
        const float extent = extents[static_cast<size_t>(idx)];
        return horizontal ? engine::Size(extent, crossSize) : engine::Size(crossSize, extent);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        asked.push_back(idx);
        if (makeCell) return makeCell(table, idx);
        engine::TableViewCell* cell = reuse ? table->dequeueCell() : nullptr;
        if (!cell) {
            cell = CountedCell::create();
            ++created;
        }
        return cell;
    }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override {
        touched.push_back(cell->getIdx());
        if (onTouched) onTouched(table, cell);
    }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }
};
