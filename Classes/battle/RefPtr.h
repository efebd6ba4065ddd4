// One counted reference on an engine object, given back when the holder goes. Closures that an
// action runs later capture one of these, so what they touch stays alive until the closure is
// destroyed, whether it ran or its action was dropped with a leaving node.
#pragma once

#include <utility>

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

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};
