// The reset registry.
#include "tools/Resets.h"

#include <algorithm>
#include <cstring>

namespace {

struct Entry {
    const char* name;
    ResetStage stage;
    void (*reset)();
};

// Built on first use: registrations run during static initialisation, in any order.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

std::vector<Entry> inOrder() {
    std::vector<Entry> sorted = entries();
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        if (a.stage != b.stage) return a.stage < b.stage;
        return std::strcmp(a.name, b.name) < 0;
    });
    return sorted;
}

}  // namespace

ResetRegistration::ResetRegistration(const char* name, ResetStage stage, void (*reset)()) {
    entries().push_back({name, stage, reset});
}

namespace resets {

void runAll() {
    for (const Entry& entry : inOrder()) entry.reset();
}

std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const Entry& entry : inOrder()) all.emplace_back(entry.name);
    return all;
}

}  // namespace resets
