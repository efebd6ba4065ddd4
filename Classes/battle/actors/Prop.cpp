// Item placeholders.
#include "battle/actors/Prop.h"

#include "battle/field/Grid.h"

Prop* Prop::create() {
    return engine::createAutoreleased<Prop>();
}

void Prop::timer(float) {
    if (getNumberOfRunningActions() > 0 || getChildrenCount() > 0) return;
    // Leaving the cell and the parent may drop the last references; the extra one keeps this
    // object alive until release().
    retain();
    if (m_grid && m_grid->getPersion() == this) m_grid->setPersion(nullptr);
    removeFromParent();
    release();
}
