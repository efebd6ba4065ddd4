// Reference counting: retain, release and hand-over to the autorelease pool.
#include "engine/Ref.h"

#include <atomic>

#include "engine/AutoreleasePool.h"

namespace engine {

namespace {
// Atomic: HTTP responses are made on the network worker.
std::atomic<long> s_liveCount{0};
}  // namespace

Ref::Ref() {
    ++s_liveCount;
}

Ref::~Ref() {
    --s_liveCount;
}

long Ref::liveCount() {
    return s_liveCount;
}

void Ref::retain() {
    assert(m_referenceCount > 0 && "retain on a freed object");
    ++m_referenceCount;
}

void Ref::release() {
    assert(m_referenceCount > 0 && "release on a freed object");
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
