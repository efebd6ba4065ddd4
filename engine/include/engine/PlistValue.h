// A value read from an XML property list: the tree of <dict>, <array>, <string>, <real>,
// <integer>, <true/> and <false/> that sprite sheets and particle definitions are written in.
//
// Reading is total: a document that is not a plist fails with a reason, and inside a good one
// an element of another kind (<date>, <data>) is kept as a string of its text. Lookups on the
// wrong kind answer "absent" or the given fallback instead of failing, so readers check only
// the values they need.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { NONE, DICT, ARRAY, STRING, REAL, INTEGER, BOOLEAN };

    // Parses a whole document; its root is the single element inside <plist>. False, with a
    // reason in `error`, when the bytes are not such a document.
    static bool parse(const void* bytes, size_t size, PlistValue& root, std::string& error);

    Type getType() const { return m_type; }
    bool isDict() const { return m_type == Type::DICT; }
    bool isArray() const { return m_type == Type::ARRAY; }
    bool isString() const { return m_type == Type::STRING; }
    bool isNumber() const { return m_type == Type::REAL || m_type == Type::INTEGER; }
    bool isBool() const { return m_type == Type::BOOLEAN; }

    // The text of a string; empty for other kinds.
    const std::string& getString() const;
    // A real or integer; `fallback` for other kinds. Integers are exact up to 2^53.
    double getNumber(double fallback = 0) const;
    // A boolean; `fallback` for other kinds.
    bool getBool(bool fallback = false) const;

    // Dictionary entries in document order (a repeated key keeps its first value on lookup).
    const std::vector<std::pair<std::string, PlistValue>>& getEntries() const { return m_entries; }
    // The value under `key` of a dictionary; null when absent or not a dictionary.
    const PlistValue* find(const std::string& key) const;
    // Array items in order.
    const std::vector<PlistValue>& getItems() const { return m_items; }

    // Builders, for the reader and for tests.
    static PlistValue makeString(std::string text);
    static PlistValue makeNumber(Type type, double number);
    static PlistValue makeBool(bool value);
    static PlistValue makeDict();
    static PlistValue makeArray();
    void addEntry(std::string key, PlistValue value);
    void addItem(PlistValue value);

private:
    Type m_type = Type::NONE;
    std::string m_text;
    double m_number = 0;
    bool m_bool = false;
    std::vector<std::pair<std::string, PlistValue>> m_entries;
    std::vector<PlistValue> m_items;
};

}  // namespace engine
