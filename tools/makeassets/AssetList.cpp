// Reading the tool's list and the data's manifest into one plan.
#include "AssetList.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "engine/CodePoints.h"

namespace art {

namespace {

// Splits a line into words; a double-quoted word may hold spaces.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    // A quote counts only at the start of a word, so a"b stays one plain word, while "" gives an
    // empty word that still counts as a field.
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // A "#" starts a comment only where a word would begin; inside a word or quotes it is
        // kept.
        if (i >= line.size() || line[i] == '#') break;
        if (line[i] == '"') {
            // With no closing quote the word runs to the end of the line.
            const size_t end = line.find('"', i + 1);
            out.push_back(line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
            continue;
        }
        const size_t end = line.find_first_of(" \t", i);
        out.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? line.size() : end;
    }
    return out;
}

bool readSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

// Empty items are dropped, so "stand,,hurt" gives two movements, in the order written.
std::vector<std::string> splitList(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, separator))
        if (!item.empty()) out.push_back(item);
    return out;
}

// Words that are no symbol, or a symbol the tool draws.
bool knownSymbol(const std::string& words) {
    const std::string name = symbolName(words);
    if (name.empty()) return words.empty() || words[0] != '@';
    const std::vector<std::string>& names = symbolNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A "%s" name stands for its "ch" and "en" frames, with the Chinese and English words.
std::vector<FrameSpec> expandLanguages(const FrameSpec& frame) {
    // For example "go_%s.png" with "a|b" becomes go_ch.png with "a" and go_en.png with "b".
    // Without a bar both get the same words; without "%s" the frame passes through whole, any bar
    // included.
    const size_t at = frame.name.find("%s");
    if (at == std::string::npos) return {frame};
    const size_t bar = frame.words.find('|');
    const std::string chinese = frame.words.substr(0, bar);
    const std::string english = bar == std::string::npos ? chinese : frame.words.substr(bar + 1);
    FrameSpec ch = frame, en = frame;
    ch.name.replace(at, 2, "ch");
    en.name.replace(at, 2, "en");
    ch.words = chinese;
    en.words = english;
    return {ch, en};
}

// Sheet, size and look for manifest frames whose name begins with the prefix; the list's own
// frames don't consult it.
struct Route {
    std::string prefix;
    std::string plist;
    int width = 0;
    int height = 0;
    std::string look;
};

class Reader {
public:
    explicit Reader(AssetPlan& plan) : m_plan(plan) {}

    // Stops at the first bad line, leaving in the plan whatever earlier lines added.
    bool readList(const std::string& text, std::string& error) {
        std::stringstream stream(text);
        std::string line;
        int number = 0;
        while (std::getline(stream, line)) {
            // Blank and comment lines count too, so the number in an error matches the text.
            ++number;
            const std::vector<std::string> w = words(line);
            if (w.empty()) continue;
            std::string why = readLine(w);
            if (!why.empty()) {
                error = "assets.txt:" + std::to_string(number) + ": " + why;
                return false;
            }
        }
        return true;
    }

    void readManifest(const std::string& text) {
        std::stringstream stream(text);
        std::string line, heading;
        while (std::getline(stream, line)) {
            if (line.empty() || line[0] == '#') {
                // A heading holds for the names below it until the next "## " line; other "#"
                // lines leave it as it is.
                if (line.rfind("## ", 0) == 0) heading = line.substr(3);
                continue;
            }
            addFromManifest(heading, line);
        }
    }

private:
    std::string readLine(const std::vector<std::string>& w) {
        const std::string& kind = w[0];
        if (kind == "picture" && w.size() >= 4) {
            FrameSpec spec{w[1], 0, 0, w[3], w.size() > 4 ? w[4] : ""};
            if (!readSize(w[2], spec.width, spec.height)) return "a size is written <w>x<h>";
            if (!knownSymbol(spec.words)) return "no symbol is named " + spec.words;
            for (const FrameSpec& one : expandLanguages(spec)) addPicture(one);
            return "";
        }
        if (kind == "sheet" && w.size() == 2) {
            m_sheet = sheetFor(w[1]);
            return "";
        }
        if (kind == "frame" && w.size() >= 4) {
            if (m_sheet < 0) return "a frame before any sheet";
            FrameSpec spec{w[1], 0, 0, w[3], w.size() > 4 ? w[4] : ""};
            if (!readSize(w[2], spec.width, spec.height)) return "a size is written <w>x<h>";
            if (!knownSymbol(spec.words)) return "no symbol is named " + spec.words;
            for (const FrameSpec& one : expandLanguages(spec)) addFrame(m_sheet, one);
            return "";
        }
        if (kind == "route" && w.size() == 5) {
            Route route{w[1], w[2], 0, 0, w[4]};
            if (!readSize(w[3], route.width, route.height)) return "a size is written <w>x<h>";
            m_routes.push_back(route);
            sheetFor(route.plist);
            return "";
        }
        if (kind == "animation" && (w.size() == 4 || w.size() == 5)) {
            AnimationSpec spec{w[1], std::atoi(w[2].c_str()), w.size() == 5 && w[4] == "02", w[3]};
            if (spec.frames <= 0) return "an animation needs a frame count";
            if (m_names.insert("animation " + spec.name).second) m_plan.animations.push_back(spec);
            return "";
        }
        if (kind == "model" && w.size() == 4) {
            ModelSpec spec{w[1], w[2], splitList(w[3], ','), {}};
            if (m_names.insert("model " + spec.name).second) m_plan.models.push_back(spec);
            return "";
        }
        if (kind == "monster" && w.size() >= 4) {
            MonsterLook look{w[2], w[3], false, false};
            for (size_t i = 4; i < w.size(); ++i) {
                if (w[i] == "sky")
                    look.sky = true;
                else if (w[i] == "boss")
                    look.boss = true;
                else
                    return "a monster is sky or boss, not \"" + w[i] + "\"";
            }
            m_monsters[w[1]] = look;
            return "";
        }
        if (kind == "particle" && w.size() == 4) {
            m_plan.particles.push_back({w[1], w[2], w[3]});
            return "";
        }
        if (kind == "bmfont" && w.size() == 5) {
            m_plan.bitmapFonts.push_back({w[1], std::atoi(w[2].c_str()), w[3], w[4]});
            return "";
        }
        if (kind == "face" && w.size() == 3) {
            m_plan.faces.push_back({w[1], w[2]});
            return "";
        }
        if (kind == "sound" && w.size() == 4) {
            addSound({w[1], w[2], static_cast<float>(std::atof(w[3].c_str()))});
            return "";
        }
        return "\"" + kind + "\" with " + std::to_string(w.size() - 1) + " fields is not a line of the list";
    }

    // Headings match by their beginning, so words may follow "armatures" or "pictures". Names
    // under an unknown heading, or before the first one, add nothing.
    void addFromManifest(const std::string& heading, const std::string& name) {
        if (heading.rfind("armatures", 0) == 0) {
            if (!m_names.insert("model " + name).second) return;
            ModelSpec spec{name,
                           name.rfind("baoxiang_", 0) == 0 ? "chest" : "monster",
                           AssetPlan::monsterMovements(),
                           {}};
            // Without a monster line the model keeps the default look, a "blob" in 888888.
            auto look = m_monsters.find(name);
            if (look != m_monsters.end()) spec.monster = look->second;
            m_plan.models.push_back(spec);
        } else if (heading.rfind("frame animations", 0) == 0) {
            // Half the data's animations are numbered with two digits, so both forms are in use.
            const bool twoDigits = m_plan.animations.size() % 2 == 1;
            // The form follows the count of animations so far, the list's included: after three
            // the next has two digits, the one after it doesn't. Adding an animation to the list
            // therefore flips the form of those the manifest adds.
            if (m_names.insert("animation " + name).second)
                m_plan.animations.push_back({name, 6, twoDigits, "burst"});
        } else if (heading.rfind("pictures", 0) == 0) {
            // The name is checked as a full path, so a list line must spell out
            // image/png/<name>.png to take its place.
            addPicture({"image/png/" + name + ".png", 96, 96, "burst", ""});
        } else if (heading.rfind("sprite frames", 0) == 0) {
            // The longest matching prefix wins: with routes "item_" and "item_gold_", the name
            // "item_gold_1.png" takes the second. Between equal prefixes the earlier route stays.
            const Route* best = nullptr;
            for (const Route& route : m_routes)
                if (name.rfind(route.prefix, 0) == 0 && (!best || route.prefix.size() > best->prefix.size()))
                    best = &route;
            if (best)
                addFrame(sheetFor(best->plist), {name, best->width, best->height, best->look, ""});
            else
                addFrame(sheetFor("image/plist/dataFrames.plist"), {name, 96, 96, "icon", ""});
        } else if (heading.rfind("sounds", 0) == 0) {
            addSound({"sound/" + name, name.rfind("bg_", 0) == 0 ? "music" : "blip",
                      name.rfind("bg_", 0) == 0 ? 4.0f : 0.3f});
        }
    }

    // Gives an index, not a pointer, because the vector may move its sheets as it grows. Sheets
    // are appended and never removed, so an index stays valid.
    int sheetFor(const std::string& plist) {
        for (size_t i = 0; i < m_plan.sheets.size(); ++i)
            if (m_plan.sheets[i].plist == plist) return static_cast<int>(i);
        m_plan.sheets.push_back({plist, {}});
        return static_cast<int>(m_plan.sheets.size() - 1);
    }

    void addFrame(int sheet, const FrameSpec& frame) {
        // A frame name is one name in the whole frame cache: the first sheet that lists it has it.
        if (m_names.insert("frame " + frame.name).second) m_plan.sheets[sheet].frames.push_back(frame);
    }

    // The path list and the spec map are filled together, so a path in one has its entry in the
    // other. The first spec for a path wins.
    void addPicture(const FrameSpec& picture) {
        if (!m_names.insert("file " + picture.name).second) return;
        m_plan.pictures.push_back(picture.name);
        m_plan.pictureSpecs[picture.name] = picture;
    }

    void addSound(const SoundSpec& sound) {
        if (m_names.insert("file " + sound.path).second) m_plan.sounds.push_back(sound);
    }

    AssetPlan& m_plan;
    int m_sheet = -1;
    std::vector<Route> m_routes;
    std::map<std::string, MonsterLook> m_monsters;
    // Keys carry a kind before the name, so a model and an animation may share a name, while
    // pictures and sounds share "file " because both are paths.
    std::set<std::string> m_names;
};

}  // namespace

std::string SheetSpec::picture() const {
    const size_t dot = plist.rfind('.');
    return plist.substr(0, dot) + ".png";
}

std::vector<BitmapFontSpec::Glyph> BitmapFontSpec::glyphs() const {
    const std::u32string text = engine::decodeUtf8(characters);
    std::vector<Glyph> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size() && text[i + 1] == U'=') {
            out.push_back({text[i], text[i + 2]});
            i += 2;
        } else {
            out.push_back({text[i], text[i]});
        }
    }
    return out;
}

// Index 3 of "fire" gives fire_03.png with two digits and fire_3.png without; index 12 gives
// fire_12.png either way.
std::string AnimationSpec::frameName(int index) const {
    char number[16];
    std::snprintf(number, sizeof number, twoDigits && index < 10 ? "%02d" : "%d", index);
    return name + "_" + number + ".png";
}

const std::vector<std::string>& AssetPlan::monsterMovements() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good.
    static const std::vector<std::string> movements = {"duck", "stand", "attack", "attackfast", "skill",
                                                       "hurt", "deal",  "open",   "revived"};
    return movements;
}

const std::vector<std::string>& symbolNames() {
    static const std::vector<std::string> names = {"gear", "hourglass", "cross",  "tick",
                                                   "play", "cart",      "upload", "trophy"};
    return names;
}

std::string symbolName(const std::string& words) {
    if (words.size() < 2 || words[0] != '@') return "";
    return words.substr(1, words.size() - (words.back() == '<' ? 2 : 1));
}

const char* faceForWords(const std::string& words) {
    for (unsigned char ch : words)
        if (ch >= 0x80) return "fonts/china.ttf";
    return "fonts/arialbd.ttf";
}

bool readAssetPlan(const std::string& list, const std::string& manifest, AssetPlan& plan,
                   std::string& error) {
    // Clears what an earlier call left, so two lists never mix in one plan.
    plan = AssetPlan();
    Reader reader(plan);
    if (!reader.readList(list, error)) return false;
    reader.readManifest(manifest);
    return true;
}

}  // namespace art
