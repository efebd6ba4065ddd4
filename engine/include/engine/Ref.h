// Reference counting for every engine object.
//
// An object starts with a count of one. `autorelease` hands that reference to the
// autorelease pool, which releases it at the end of the frame; whoever wants the object to
// live longer retains it (adding a node to a parent does). `release` at a count of one
// deletes the object. Counts are exact because game code frees by them.
#pragma once

#include <cassert>
#include <new>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }
    // Objects alive now, over every kind: what a test compares before and after a piece of the
    // game has come and gone to prove nothing of it stayed behind.
    static long liveCount();

protected:
    Ref();

private:
    unsigned int m_referenceCount = 1;
};

// The `create()` pattern: allocate, run `init(args...)`, autorelease; null when init fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
