// The placeholder a used item puts on a hole so that the hole can launch the item's skill as
// the hero's. It leaves on the first tick that finds it without running actions or children.
#pragma once

#include "battle/actors/Persion.h"

class Prop : public Persion {
public:
    static Prop* create();
    bool init() override { return Layer::init(); }

    PersionType getPersionType() const override { return PersionType_Prop; }
    void timer(float dt) override;
};
