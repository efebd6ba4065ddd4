// The .fnt text format: one tag per line followed by key=value pairs, values optionally quoted.
#include "engine/BMFontConfiguration.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Fields = std::map<std::string, std::string>;

// Splits `tag key=value key="quoted value" ...`.
bool splitLine(const std::string& line, std::string& tag, Fields& fields) {
    size_t i = 0;
    const size_t n = line.size();
    // Carriage returns count as spaces, so a file with Windows line endings reads the same as one
    // without.
    auto skipSpaces = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpaces();
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tag += line[i++];
    while (true) {
        skipSpaces();
        if (i >= n) return true;
        std::string key;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            key += line[i++];
        // A key must run straight into its equals sign. A bare word or a space before the sign
        // makes the whole line unreadable, and parse then rejects the file.
        if (i >= n || line[i] != '=') return false;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // A quoted value may hold spaces, but a quote left open fails the line rather than
            // swallowing the rest of it.
            if (close == std::string::npos) return false;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value += line[i++];
        }
        fields[key] = value;
    }
}

// A whole-number field; false when absent (and required), not a number, or beyond an int
// (every field is one, and the bound keeps negating a size and narrowing an id defined).
bool number(const Fields& fields, const std::string& key, long& out, bool required) {
    auto found = fields.find(key);
    // An absent optional field succeeds and leaves out untouched, so the caller's initial value is
    // the default.
    if (found == fields.end()) return !required;
    const std::string& text = found->second;
    // Lists such as "padding=0,0,0,0" are read up to their first comma.
    const std::string first = text.substr(0, text.find(','));
    if (first.empty()) return false;
    char* end = nullptr;
    // strtol reports overflow through errno and does not reset it on success, so a stale error
    // would otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(first.c_str(), &end, 10);
    // The end check refuses trailing characters: "12" passes, "12px" does not.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    out = value;
    return true;
}

// Parsed configurations by full path, shared by create and clearCache. Being a function-local
// static, the map is built on first use.
std::map<std::string, std::shared_ptr<const BMFontConfiguration>>& cache() {
    static std::map<std::string, std::shared_ptr<const BMFontConfiguration>> configurations;
    return configurations;
}

}  // namespace

// Resolves the name first, so two names that lead to one file share a configuration. Failures are
// not cached: a missing or malformed file is looked up, and logged, again on each call.
std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::create(const std::string& fntFile) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fntFile);
    if (fullPath.empty()) {
        log("BMFont: cannot find \"%s\"", fntFile.c_str());
        return nullptr;
    }
    auto cached = cache().find(fullPath);
    if (cached != cache().end()) return cached->second;
    const std::string text = FileUtils::getInstance()->getStringFromFile(fullPath);
    std::string error;
    // The folder keeps its trailing slash, since parse joins page names straight onto it:
    // "fonts/a.fnt" gives "fonts/". Without a slash, find_last_of returns npos, adding one wraps
    // to 0, and the folder is empty.
    auto configuration = parse(text, fullPath.substr(0, fullPath.find_last_of('/') + 1), &error);
    if (!configuration) {
        log("BMFont: \"%s\" is malformed: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    cache()[fullPath] = configuration;
    return configuration;
}

// Drops just the cache's own references. A label that holds a configuration keeps it alive, while
// the next create parses the file anew.
void BMFontConfiguration::clearCache() {
    cache().clear();
}

// Reads line by line and gives up at the first bad one, returning null with the reason and line
// number in error, if given. Blank lines and unknown tags are skipped, but their fields must still
// split cleanly. Tags may come in any order, because checks between them wait until the end.
std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::parse(const std::string& text,
                                                                      const std::string& folder,
                                                                      std::string* error) {
    auto fail = [error](const std::string& why, int lineNumber) {
        if (error) *error = why + " (line " + std::to_string(lineNumber) + ")";
        return nullptr;
    };
    auto configuration = std::make_shared<BMFontConfiguration>();
    bool sawCommon = false;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::string tag;
        Fields fields;
        if (!splitLine(line, tag, fields)) return fail("unreadable fields", lineNumber);
        if (tag == "info") {
            long size = 0;
            if (!number(fields, "size", size, false)) return fail("bad size", lineNumber);
            configuration->m_faceName = fields["face"];
            // The size may be written negative, and its magnitude is kept: -32 is stored as 32.
            configuration->m_fontSize = static_cast<float>(size < 0 ? -size : size);
        } else if (tag == "common") {
            long lineHeight = 0, base = 0;
            // Labels stack their lines by this height, so zero or less is refused along with a
            // missing value.
            if (!number(fields, "lineHeight", lineHeight, true) || lineHeight <= 0)
                return fail("no line height", lineNumber);
            if (!number(fields, "base", base, false)) return fail("bad base", lineNumber);
            configuration->m_lineHeight = static_cast<float>(lineHeight);
            configuration->m_base = static_cast<float>(base);
            sawCommon = true;
        } else if (tag == "page") {
            long id = 0;
            if (!number(fields, "id", id, true)) return fail("page without id", lineNumber);
            const std::string file = fields["file"];
            if (file.empty()) return fail("page without file", lineNumber);
            configuration->m_pages[static_cast<int>(id)] = folder + file;
        } else if (tag == "char") {
            long id = 0, x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0,
                 page = 0;
            // 0x10FFFF is the last Unicode code point, so an id that passes always fits a char32_t
            // key.
            if (!number(fields, "id", id, true) || id < 0 || id > 0x10FFFF)
                return fail("char without id", lineNumber);
            // Missing fields stay 0. Offsets and advance may be negative, but a negative width or
            // height is refused.
            if (!number(fields, "x", x, false) || !number(fields, "y", y, false) ||
                !number(fields, "width", width, false) || !number(fields, "height", height, false) ||
                !number(fields, "xoffset", xOffset, false) || !number(fields, "yoffset", yOffset, false) ||
                !number(fields, "xadvance", xAdvance, false) || !number(fields, "page", page, false) ||
                width < 0 || height < 0)
                return fail("bad char fields", lineNumber);
            Glyph glyph;
            glyph.rect = Rect(float(x), float(y), float(width), float(height));
            glyph.xOffset = float(xOffset);
            glyph.yOffset = float(yOffset);
            glyph.xAdvance = float(xAdvance);
            glyph.page = static_cast<int>(page);
            // A repeated id replaces the earlier glyph.
            configuration->m_glyphs[static_cast<char32_t>(id)] = glyph;
        } else if (tag == "kerning") {
            long first = 0, second = 0, amount = 0;
            if (!number(fields, "first", first, true) || !number(fields, "second", second, true) ||
                !number(fields, "amount", amount, true))
                return fail("bad kerning", lineNumber);
            // The pair is ordered: a kerning for "AV" says nothing about "VA".
            configuration->m_kernings[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] =
                float(amount);
        }
    }
    if (!sawCommon) return fail("no common line", lineNumber);
    // Checked after the whole text is read, so a page line may follow the chars that use it. Label
    // relies on this when it looks up a glyph's page with at(), which would throw for an
    // undeclared one. The line number reported here is that of the last line.
    for (const auto& entry : configuration->m_glyphs)
        if (configuration->m_pages.count(entry.second.page) == 0)
            return fail("char " + std::to_string(entry.first) + " on an undeclared page", lineNumber);
    return configuration;
}

// The pointer leads into this configuration's own map, so the caller must keep the configuration
// alive while using it. Null means the font lacks the character.
const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(char32_t codepoint) const {
    auto found = m_glyphs.find(codepoint);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BMFontConfiguration::kerning(char32_t left, char32_t right) const {
    auto found = m_kernings.find({left, right});
    return found == m_kernings.end() ? 0 : found->second;
}

}  // namespace engine
