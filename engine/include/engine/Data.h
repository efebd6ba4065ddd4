// A block of bytes with a length: what file reads and the key-value store hand out.
// Nothing is assumed about its contents; it is not zero-terminated, so text readers
// should ask for a string instead.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Data {
public:
    Data() = default;
    Data(const void* bytes, size_t size) { copy(bytes, size); }
    explicit Data(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

    // Null and empty are the same thing: no bytes.
    bool isNull() const { return m_bytes.empty(); }
    const unsigned char* getBytes() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    unsigned char* getBytes() { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    size_t getSize() const { return m_bytes.size(); }

    void copy(const void* bytes, size_t size);
    void clear() { m_bytes.clear(); }

    const std::vector<unsigned char>& bytes() const { return m_bytes; }
    std::string toString() const { return std::string(m_bytes.begin(), m_bytes.end()); }

    bool operator==(const Data& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const Data& other) const { return !(*this == other); }

private:
    std::vector<unsigned char> m_bytes;
};

}  // namespace engine
