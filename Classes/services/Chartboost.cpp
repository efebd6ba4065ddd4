// The rewarded-video layer's readiness.
#include "services/Chartboost.h"

Chartboost* Chartboost::s_chartboost = nullptr;

Chartboost* Chartboost::create() {
    return engine::createAutoreleased<Chartboost>();
}

Chartboost::Chartboost() {
    s_chartboost = this;
}

Chartboost::~Chartboost() {
    if (s_chartboost == this) s_chartboost = nullptr;
}
