// The sun prop a little pharaoh brings: a glowing sun lying on a hole, the only thing that
// kills the pharaoh. Props are kept by hole while they are on the field.
//
// Built here: placing, the queries spawning needs, and taking props off the field. Dragging the
// sun onto a pharaoh is the touch input's work still to come.
#pragma once

#include <map>

#include "engine/Layer.h"

class SunProp : public engine::Layer {
public:
    static SunProp* create(int gridIndex);
    bool init(int gridIndex);
    void onExit() override;

    // Places a sun on hole `gridIndex` (nothing for an index off the holes).
    static void addSunProp(int gridIndex);
    static bool havePropByGrid(int gridIndex);
    static int getPropGridNum() { return static_cast<int>(s_props.size()); }
    static void bossClear(int gridIndex);
    static void clearAll();
    int getGridIndex() const { return m_gridIndex; }

private:
    static std::map<int, SunProp*> s_props;
    int m_gridIndex = -1;
};
