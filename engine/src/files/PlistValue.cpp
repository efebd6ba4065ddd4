// The XML property-list reader, over pugixml.
#include "engine/PlistValue.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace engine {

namespace {

// Deeper trees than this are refused rather than read by unbounded recursion.
constexpr int MAX_DEPTH = 64;

// Turns one element into a value, calling itself with depth + 1 for the children of dict and
// array. The top element has depth 0, so depth 64 is still read and 65 is refused. On false, error
// is set and out may hold a partly filled container, which parse discards.
bool readElement(const pugi::xml_node& element, int depth, PlistValue& out, std::string& error) {
    if (depth > MAX_DEPTH) {
        error = "nested too deeply";
        return false;
    }
    const char* name = element.name();
    if (std::strcmp(name, "dict") == 0) {
        out = PlistValue::makeDict();
        for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling()) {
            if (key.type() != pugi::node_element) continue;
            // Children come in pairs, a key element and then its value; nodes that are not
            // elements are skipped around both.
            if (std::strcmp(key.name(), "key") != 0) {
                error = std::string("<") + key.name() + "> where a <key> was expected";
                return false;
            }
            pugi::xml_node value = key.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            // Two key elements in a row mean that the first has no value.
            if (!value || std::strcmp(value.name(), "key") == 0) {
                error = std::string("the key \"") + key.child_value() + "\" has no value";
                return false;
            }
            PlistValue child;
            if (!readElement(value, depth + 1, child, error)) return false;
            out.addEntry(key.child_value(), std::move(child));
            // Moves on to the value so that the loop's next_sibling lands on the following key
            // instead of taking the value for one.
            key = value;
        }
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        out = PlistValue::makeArray();
        for (pugi::xml_node item = element.first_child(); item; item = item.next_sibling()) {
            if (item.type() != pugi::node_element) continue;
            PlistValue child;
            if (!readElement(item, depth + 1, child, error)) return false;
            out.addItem(std::move(child));
        }
        return true;
    }
    if (std::strcmp(name, "real") == 0 || std::strcmp(name, "integer") == 0) {
        const char* text = element.child_value();
        char* end = nullptr;
        double number = std::strtod(text, &end);
        while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) ++end;
        // The whole text must be one finite number: "12 " passes, "12px" stops at 'p', "1e999" and
        // "inf" fail the isfinite test, and empty text leaves end at text.
        if (end == text || *end != '\0' || !std::isfinite(number)) {
            error = std::string("<") + name + "> holds \"" + text + "\"";
            return false;
        }
        // Only real and integer elements get here, so the first letter decides the type.
        out = PlistValue::makeNumber(name[0] == 'r' ? PlistValue::Type::REAL : PlistValue::Type::INTEGER,
                                     number);
        return true;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out = PlistValue::makeBool(name[0] == 't');
        return true;
    }
    // Elements with other names, not just string, are kept as their text.
    out = PlistValue::makeString(element.child_value());
    return true;
}

}  // namespace

bool PlistValue::parse(const void* bytes, size_t size, PlistValue& root, std::string& error) {
    root = PlistValue();
    if (!bytes || size == 0) {
        error = "empty";
        return false;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(bytes, size);
    if (!parsed) {
        error = parsed.description();
        return false;
    }
    pugi::xml_node plist = document.child("plist");
    // A null pugixml node answers with null nodes, so a missing plist element ends in the same
    // error as an empty one.
    pugi::xml_node top = plist.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        error = "no <plist> element with a value";
        return false;
    }
    if (readElement(top, 0, root, error)) return true;
    // A failed read leaves no half-built tree in root.
    root = PlistValue();
    return false;
}

const std::string& PlistValue::getString() const {
    // The static string outlives the call, so a reference to it can be returned for values of
    // other types.
    static const std::string empty;
    return m_type == Type::STRING ? m_text : empty;
}

double PlistValue::getNumber(double fallback) const {
    return isNumber() ? m_number : fallback;
}

bool PlistValue::getBool(bool fallback) const {
    return m_type == Type::BOOLEAN ? m_bool : fallback;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    // Entries keep insertion order and duplicates, so the first of two equal keys is found. The
    // pointer refers into this value and must not outlive it.
    for (const auto& entry : m_entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

PlistValue PlistValue::makeString(std::string text) {
    PlistValue value;
    value.m_type = Type::STRING;
    value.m_text = std::move(text);
    return value;
}

PlistValue PlistValue::makeNumber(Type type, double number) {
    PlistValue value;
    // A type other than INTEGER becomes REAL, so the result is a number whatever is passed in.
    value.m_type = type == Type::INTEGER ? Type::INTEGER : Type::REAL;
    value.m_number = number;
    return value;
}

PlistValue PlistValue::makeBool(bool flag) {
    PlistValue value;
    value.m_type = Type::BOOLEAN;
    value.m_bool = flag;
    return value;
}

PlistValue PlistValue::makeDict() {
    PlistValue value;
    value.m_type = Type::DICT;
    return value;
}

PlistValue PlistValue::makeArray() {
    PlistValue value;
    value.m_type = Type::ARRAY;
    return value;
}

void PlistValue::addEntry(std::string key, PlistValue value) {
    m_entries.emplace_back(std::move(key), std::move(value));
}

void PlistValue::addItem(PlistValue value) {
    m_items.push_back(std::move(value));
}

}  // namespace engine
