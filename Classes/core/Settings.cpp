#include "core/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "tools/Resets.h"

namespace {

// No value means not read yet; an empty map means read with no entries, and is not read again.
std::optional<std::map<std::string, std::string>> g_fileValues;

std::string trimmed(const std::string& text) {
    // Trimming "\r" lets a file with Windows line ends give clean values.
    const char* spaces = " \t\r";
    size_t first = text.find_first_not_of(spaces);
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

std::map<std::string, std::string> parse(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        // Splits at the first '=', so "a = b=c" gives key "a" and value "b=c".
        size_t equals = content.find('=');
        if (equals == std::string::npos) {
            // Only the line number: the line may hold a secret.
            engine::log("settings: line %d of %s has no '=' and is skipped", number, Settings::FILE_NAME);
            continue;
        }
        values[trimmed(content.substr(0, equals))] = trimmed(content.substr(equals + 1));
    }
    return values;
}

}  // namespace

const std::map<std::string, std::string>& Settings::fileValues() {
    if (!g_fileValues) {
        auto* files = engine::FileUtils::getInstance();
        g_fileValues = parse(files->getStringFromFile(files->getWritablePath() + FILE_NAME));
    }
    return *g_fileValues;
}

std::string Settings::get(const SettingDecl& setting) {
    if (const char* fromEnvironment = std::getenv(setting.environment)) return fromEnvironment;
    const auto& values = fileValues();
    auto found = values.find(setting.key);
    return found != values.end() ? found->second : setting.defaultValue;
}

namespace {

bool parseCount(const std::string& text, size_t& count) {
    // Refusing everything but digits matters because strtoull would accept "-1" and wrap it to a
    // huge number.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value == 0 || value > std::numeric_limits<size_t>::max()) return false;
    count = static_cast<size_t>(value);
    return true;
}

}  // namespace

size_t Settings::getCount(const SettingDecl& setting) {
    size_t count = 0;
    if (parseCount(get(setting), count)) return count;
    // The text itself is not logged: it may be a secret put on the wrong line.
    engine::log("settings: %s is not a whole number above 0; using %s", setting.key, setting.defaultValue);
    // A refused text left count at 0, so the declared default must itself pass parseCount, as "15"
    // does.
    parseCount(setting.defaultValue, count);
    return count;
}

void Settings::reload() {
    g_fileValues.reset();
}

const ResetRegistration fileReset("Settings", ResetStage::Core, &Settings::reload);
