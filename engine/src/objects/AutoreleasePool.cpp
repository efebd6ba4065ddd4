// The end-of-frame release of autoreleased references.
#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Ref.h"

namespace engine {

// Holds references whose release is put off until drain, which the director calls at the end of a
// frame. An object added twice is released twice.
AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    m_objects.push_back(object);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // Releasing may run destructors that add objects; they land in the emptied list and wait for
    // the next drain, leaving this loop undisturbed.
    draining.swap(m_objects);
    for (Ref* object : draining) object->release();
}

}  // namespace engine
