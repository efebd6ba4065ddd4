// Sun props on the holes.
#include "battle/drops/SunProp.h"

#include "battle/field/Grid.h"
#include "core/GameMgr.h"

using namespace engine;

std::map<int, SunProp*> SunProp::s_props;

SunProp* SunProp::create(int gridIndex) {
    return createAutoreleased<SunProp>(gridIndex);
}

bool SunProp::init(int gridIndex) {
    if (!Layer::init()) return false;
    m_gridIndex = gridIndex;
    return true;
}

void SunProp::onExit() {
    Layer::onExit();
    const auto found = s_props.find(m_gridIndex);
    if (found != s_props.end() && found->second == this) s_props.erase(found);
}

void SunProp::addSunProp(int gridIndex) {
    if (gridIndex < 0 || gridIndex >= GameMgr::getEnemyNumMax() || !GameMgr::isInstance()) return;
    Grid* hole = GameMgr::getInstance()->getGrid(gridIndex);
    SunProp* prop = create(gridIndex);
    const Size size = hole->getContentSize();
    prop->setPosition(size.width / 2, size.height / 2);
    hole->addChild(prop, 1);
    s_props[gridIndex] = prop;
}

bool SunProp::havePropByGrid(int gridIndex) {
    return s_props.count(gridIndex) > 0;
}

void SunProp::bossClear(int gridIndex) {
    const auto found = s_props.find(gridIndex);
    if (found == s_props.end()) return;
    SunProp* prop = found->second;
    s_props.erase(found);
    prop->removeFromParent();
}

void SunProp::clearAll() {
    // Removing a prop erases it from the table: take the table first.
    std::map<int, SunProp*> props;
    props.swap(s_props);
    for (auto& entry : props) entry.second->removeFromParent();
}
