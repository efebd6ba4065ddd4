#include "core/Settings.h"

#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

std::optional<std::map<std::string, std::string>> g_fileValues;

std::string trimmed(const std::string& text) {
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

void Settings::reload() {
    g_fileValues.reset();
}
