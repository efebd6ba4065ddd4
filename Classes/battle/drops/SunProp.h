// The sun prop a little pharaoh brings: a glowing sun lying on a hole, the only thing that kills
// the pharaoh. The player drags it; let go over a pharaoh it kills it and is used up, anywhere
// else it slides back home.
//
// Props are listed by hole while they are on the field (at most one a hole) and leave the list
// when they leave the screen. The battle controller hands every touch to every prop; a prop's
// handler may take props off the field, so the controller walks `getSunPropsSnapshot()`, which
// holds a reference on each prop and lets it skip one that has left (`isOnField`).
//
// Touch points are world points; a prop lives on the layer that holds the cells and converts
// them into its own space or its parent's as it needs.
#pragma once

#include <map>
#include <vector>

#include "engine/Layer.h"
#include "engine/RefPtr.h"

class SunProp : public engine::Layer {
public:
    static SunProp* create(int gridIndex);
    bool init(int gridIndex);
    void onExit() override;

    // Places a sun on hole `gridIndex` (nothing for an index off the holes or a hole that has one).
    static void addSunProp(int gridIndex);
    static bool havePropByGrid(int gridIndex);
    static int getPropGridNum() { return static_cast<int>(s_props.size()); }
    static const std::map<int, SunProp*>& getSunProps() { return s_props; }
    static std::vector<engine::RefPtr<SunProp>> getSunPropsSnapshot();
    // Takes the prop of the lowest hole off the field (a pharaoh died without the sun).
    static void removeOne();
    // A boss needs the hole: its prop goes, and with it the first pharaoh still alive.
    static void bossClear(int gridIndex);
    // The fight stage changed: every prop goes.
    static void clearAll();

    // Dragging. Began says whether the touch took the prop.
    bool onTouchBegan(const engine::Vec2& worldPoint);
    void onTouchMoved(const engine::Vec2& worldPoint);
    void onTouchEnded(const engine::Vec2& worldPoint);
    void onTouchCancelled(const engine::Vec2& worldPoint) { onTouchEnded(worldPoint); }

    int getGridIndex() const { return m_gridIndex; }
    bool isHeld() const { return m_held; }
    // Still listed on the field (not used up or cleared).
    bool isOnField() const;
    const engine::Vec2& getHomePosition() const { return m_home; }

private:
    static std::map<int, SunProp*> s_props;
    int m_gridIndex = -1;
    bool m_held = false;
    engine::Vec2 m_home;  // in the parent's space
};
