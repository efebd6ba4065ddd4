// Every screen a player reaches, in Chinese and in English, looked at by the screen check: the
// screens of the tour (ScreenTour.h) and every screen the scripted player passes on its way
// between them. Nothing may be found. While the layouts are being mended, the findings still
// expected are listed one by one below, each where it is found first in its language's run;
// one that no longer occurs fails as well as a new one, so the list can only shrink.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "PlayTest.h"
#include "ScreenCheck.h"
#include "ScreenNames.h"
#include "ScreenTour.h"

namespace {

using screen_check::ScreenFinding;

// Where a finding was met first, what kind it is and what node; numbers in the node's name
// (a count, a grade) read as '#', since they vary with play.
struct Seen {
    std::string screen, kind, node;
    bool operator<(const Seen& o) const {
        return std::tie(screen, kind, node) < std::tie(o.screen, o.kind, o.node);
    }
};

std::string withoutNumbers(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (digit && !out.empty() && out.back() == '#') continue;
        out += digit ? '#' : c;
    }
    return out;
}

// Findings by kind and node, each kept with the first screen it was met on.
class FindingLog {
public:
    void add(const std::vector<ScreenFinding>& findings) {
        for (const ScreenFinding& finding : findings) {
            const std::string kind = screen_check::kindName(finding.kind);
            const std::string node = withoutNumbers(finding.node);
            std::string key = kind;
            key += "|" + node;
            if (m_first.emplace(key, Seen{finding.screen, kind, node}).second)
                m_descriptions.push_back(finding.description());
        }
    }
    std::set<Seen> seen() const {
        std::set<Seen> all;
        for (const auto& [key, first] : m_first) all.insert(first);
        return all;
    }
    const std::vector<std::string>& descriptions() const { return m_descriptions; }

private:
    std::map<std::string, Seen> m_first;
    std::vector<std::string> m_descriptions;
};

// Found by the check and not mended yet: (where first seen, kind, node).
const std::set<Seen> kStillExpected = {};

class ScreenTour : public PlayTest, public ::testing::WithParamInterface<LanguageIndex> {
protected:
    LanguageIndex deviceLanguage() const override { return GetParam(); }
    std::string language() const { return GetParam() == LANGUAGE_CHINESE ? "zh" : "en"; }

    void look(const std::string& screen) { log.add(screen_check::checkScreen(language() + " " + screen)); }

    FindingLog log;
};

TEST_P(ScreenTour, TheCheckFindsOnlyWhatIsStillExpectedOnEveryScreen) {
    launchToTitle();
    player->seedEachBattle(randomSeed());
    player->watchScreens([this](const std::string& screen) { look(screen); });
    for (const ScreenVisit& visit : screenTour()) {
        ASSERT_TRUE(visit.bringThere(*player))
            << "could not reach " << visit.screen << "; in front: " << screenInFront() << "\n"
            << ScriptedPlayer::describeScreen();
        look(visit.screen);
    }
    player->watchScreens(nullptr);

    std::string found;
    for (const std::string& line : log.descriptions()) found += "\n  " + line;
    const std::set<Seen> seen = log.seen();
    std::string unexpected, gone;
    for (const Seen& s : seen)
        if (!kStillExpected.count(s))
            unexpected += "\n    {\"" + s.screen + "\", \"" + s.kind + "\", R\"(" + s.node + ")\"},";
    for (const Seen& s : kStillExpected)
        if (s.screen.rfind(language() + " ", 0) == 0 && !seen.count(s))
            gone += "\n    {\"" + s.screen + "\", \"" + s.kind + "\", R\"(" + s.node + ")\"},";
    EXPECT_TRUE(unexpected.empty()) << "found and not expected:" << unexpected << "\nevery finding:" << found;
    EXPECT_TRUE(gone.empty()) << "expected and no longer found (take them off the list):" << gone;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScreenTour, ::testing::Values(LANGUAGE_CHINESE, LANGUAGE_ENGLISH),
                         [](const ::testing::TestParamInfo<LanguageIndex>& info) {
                             return std::string(info.param == LANGUAGE_CHINESE ? "Chinese" : "English");
                         });

}  // namespace
