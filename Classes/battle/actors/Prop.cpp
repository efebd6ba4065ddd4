// Item placeholders.
#include "battle/actors/Prop.h"

#include "battle/field/Grid.h"
#include "engine/RefPtr.h"

Prop* Prop::create() {
    return engine::createAutoreleased<Prop>();
}

void Prop::timer(float) {
    if (getNumberOfRunningActions() > 0 || getChildrenCount() > 0) return;
    const engine::RefPtr<Prop> self(this);  // the cell and the parent may hold the last references
    if (m_grid && m_grid->getPersion() == this) m_grid->setPersion(nullptr);
    removeFromParent();
}
