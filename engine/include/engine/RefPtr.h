// One counted reference on an engine object, given back when the holder goes. A holder of a cell's
// actor, a record under way or a closure an action runs later keeps one of these, so what it
// touches stays alive until the holder is destroyed, whether the closure ran or its action was
// dropped with a leaving node.
//
// Constructing from a pointer (and `reset`) takes a new reference; `adopt` takes over the one
// reference the caller already owns (a freshly `new`ed object) without adding another.
#pragma once

#include <utility>

namespace engine {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    RefPtr& operator=(RefPtr other) {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~RefPtr() {
        if (m_object) m_object->release();
    }

    static RefPtr adopt(T* object) {
        RefPtr held;
        held.m_object = object;
        return held;
    }

    // Holds `object` instead; the old one is given back after the new one is taken, so resetting
    // to the object already held never frees it.
    void reset(T* object = nullptr) { *this = RefPtr(object); }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

}  // namespace engine
