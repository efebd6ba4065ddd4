// Byte block copies.
#include "engine/Data.h"

namespace engine {

// Replaces the block with a copy of the input; null or zero size empties it.
void Data::copy(const void* bytes, size_t size) {
    const auto* begin = static_cast<const unsigned char*>(bytes);
    if (!begin || size == 0) {
        m_bytes.clear();
        return;
    }
    m_bytes.assign(begin, begin + size);
}

}  // namespace engine
