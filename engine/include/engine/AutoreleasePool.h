// The pool that owns autoreleased references until the end of the frame.
// The director drains it as the last step of every frame; an object autoreleased twice is
// released twice. Objects autoreleased while the pool drains wait for the next drain.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

    void drain();

private:
    std::vector<Ref*> m_objects;
};

}  // namespace engine
