// Fever boxes.
#include "battle/actors/Box.h"

Box* Box::create(int id) {
    return createEnemyOfKind(new Box(), id);
}
