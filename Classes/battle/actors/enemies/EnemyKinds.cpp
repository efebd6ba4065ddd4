// The kinds table.
#include "battle/actors/enemies/EnemyKinds.h"

#include "battle/actors/enemies/Ciwei.h"
#include "battle/actors/enemies/Gobin.h"
#include "battle/actors/enemies/Kuloubing.h"
#include "battle/actors/enemies/Munaiyi.h"
#include "battle/actors/enemies/Shaguai.h"
#include "battle/actors/enemies/Shamofashi.h"
#include "battle/actors/enemies/Tuzi.h"
#include "battle/actors/enemies/Xianrenzhang.h"
#include "battle/actors/enemies/Xiaofalao.h"
#include "battle/actors/enemies/Xueyuan.h"

namespace {

// Turns a monster id into a new object of the matching class. A template yields one factory
// function per class, the table pairs kinds with those factories, and the lookup walks the table
// until a row fits.
template <typename Kind>
Enemy* make() {
    return new Kind();
}

struct KindRow {
    int kind;
    Enemy* (*make)();
};

// A class without a row here is not made by the lookup. The kinds are distinct, so the order of
// rows does not matter. The clone class has no `KIND` of its own, hence the negated one.
const KindRow KINDS[] = {
    {Tuzi::KIND, make<Tuzi>},
    {Kuloubing::KIND, make<Kuloubing>},
    {Xianrenzhang::KIND, make<Xianrenzhang>},
    {Munaiyi::KIND, make<Munaiyi>},
    {Shaguai::KIND, make<Shaguai>},
    {Xueren::KIND, make<Xueren>},
    {Xueyuan::KIND, make<Xueyuan>},
    {Shamofashi::KIND, make<Shamofashi>},
    {-Shamofashi::KIND, make<Shamofashifenshen>},
    {Shitouguai::KIND, make<Shitouguai>},
    {Xiaofalao::KIND, make<Xiaofalao>},
    {Gobin::KIND, make<Gobin>},
    {Ciwei::KIND, make<Ciwei>},
};

}  // namespace

Enemy* makeEnemyOfKind(int id) {
    for (const KindRow& row : KINDS) {
        // Integer division truncates toward zero: 3201 gives 32 and -4601 gives -46.
        if (row.kind == id / 100) return row.make();
    }
    return new Enemy();
}
