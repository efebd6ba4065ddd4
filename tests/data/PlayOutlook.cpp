// The play outlook of the design data; see PlayOutlook.h.
#include "PlayOutlook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/ThingType.h"

namespace shipped {

namespace {

// Sub-values whose "chip" reward pays cards of the buddy sub × 100.
bool paysCards(int sub) {
    // This leaves fifteen sub-values, the same ones kindSubValues lists in ScreenTablesTest.cpp,
    // so keep the two in step.
    return sub >= 30 && sub <= 48 && sub != 33 && sub != 37 && sub != 41 && sub != 45;
}

// Seconds of the level time during which a spawning window is open: spawning turns on when
// the whole seconds left reach `arise` and off when they reach `disappear`.
double windowSeconds(int arise, int disappear, float levelTime) {
    // Both limits count seconds left, so the larger one comes first. With arise 60, disappear 10
    // and a level time of 50, the window is min(60, 50) - 10 = 40 seconds. The outer max keeps a
    // window that never opens from giving negative kills.
    return std::max(0.0, std::min<double>(arise, levelTime) - disappear);
}

// Rates are only divided by 100, not scaled to the part's total, so a part's shares add up to 1
// only when its rates add up to 100.
struct Mix {
    std::map<int, double> ground, sky;  // id -> share of its part, 0..1
};

Mix spawnMix(const ShippedData& data, const GameLevelItem& level) {
    Mix mix;
    for (size_t i = 0; i < level.enemyId.size() && i < level.enemyRate.size(); ++i) {
        const _EnemyAttrItem* monster = data.monster(level.enemyId[i]);
        // An id without a monster row is left out along with its share. levelOutlook relies on
        // this when it dereferences data.monster for the ids in the ground map.
        if (!monster) continue;
        (monster->isFlay == 1 ? mix.sky : mix.ground)[level.enemyId[i]] += level.enemyRate[i] / 100.0;
    }
    return mix;
}

}  // namespace

// Adds up repeated entries: an item listed at 5 and again at 10 gives 15. The result is in
// percent, so callers divide by 100 to get drops per death.
double dropChance(const _EnemyAttrItem& monster, int itemId) {
    double chance = 0;
    for (size_t i = 0; i < monster.dropIds.size() && i < monster.dropRates.size(); ++i)
        if (monster.dropIds[i] == itemId) chance += monster.dropRates[i];
    return chance;
}

int goldValue(const ShippedData& data, int itemId) {
    const ThingItem* item = data.item(itemId);
    return item && item->type == ThingType_GoldBag ? item->addValue : 0;
}

// Works from spawn shares to paces, then to the kills the time allows, and last to the kills the
// win rule needs. The row must exist, since at() throws for one out of range.
LevelOutlook levelOutlook(const ShippedData& data, int row) {
    LevelOutlook outlook;
    const GameLevelItem& level = data.levels.at(row - 1);
    const Mix mix = spawnMix(data, level);

    // Index i stands for i + 1 monsters at once: rates 50, 30 and 20 give 0.5 + 0.6 + 0.6 = 1.7
    // standing on average.
    double standing = 0;
    for (size_t i = 0; i < level.enemyNumRate.size(); ++i)
        standing += (i + 1) * level.enemyNumRate[i] / 100.0;
    outlook.groundPace = standing / (level.enemyCreateDelayTime + kSecondsPerKill);
    // Without flyers or a positive gap the sky pace stays 0, which also avoids dividing by zero.
    if (!mix.sky.empty() && level.skyEnemyGapTime > 0) {
        // A wave makes 1 to this many draws, evenly; the game divides in whole numbers too.
        const int mostDraws = level.skyEnemyRowPercent / 20;
        // The mean of 1 to n is (n + 1) / 2: a percent of 60 gives up to 3 draws, 2 on average,
        // and a gap of 4 seconds makes that 0.5 kills a second.
        outlook.skyPace = (mostDraws + 1) / 2.0 / level.skyEnemyGapTime;
    }
    const double groundKills =
        outlook.groundPace *
        windowSeconds(level.enemyAriseTime, level.enemyDisappearTime, level.gameOverTime);
    const double skyKills = outlook.skyPace * windowSeconds(level.skyEnemyAriseTime,
                                                            level.skyEnemyDisappearTime, level.gameOverTime);
    outlook.capacity = groundKills + skyKills;
    // With no capacity at all the share falls back to 1 instead of 0 / 0.
    outlook.groundShare = outlook.capacity > 0 ? groundKills / outlook.capacity : 1;

    // Kills at the win, and the same converted into kills of the whole field; a goal the field
    // cannot meet takes for ever.
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Stays 0 when no branch below matches, and clearKills then falls back to the third star's
    // kills.
    double fieldKills = 0;
    const auto ground = mix.ground.find(level.winFactor);
    const auto sky = mix.sky.find(level.winFactor);
    if (level.winType == 1 && level.winFactor == -1) {
        outlook.killsAtWin = fieldKills = level.winValue;
        outlook.deterministic = true;
    } else if (level.winType == 1 && ground != mix.ground.end()) {
        // Only this kind counts towards the goal: 20 kills at a share of 0.5 take 40 ground kills,
        // and with a ground share of 0.8 that means 50 kills over the whole field.
        outlook.killsAtWin = level.winValue / ground->second;
        outlook.deterministic = ground->second >= 1.0 && mix.sky.empty();
        fieldKills = outlook.killsAtWin / outlook.groundShare;
    } else if (level.winType == 1 && sky != mix.sky.end()) {
        outlook.killsAtWin = level.winValue / sky->second;
        // A ground share of 1 leaves no kills for the sky, so the goal is out of reach and the
        // division by zero is avoided.
        fieldKills = outlook.groundShare < 1 ? outlook.killsAtWin / (1 - outlook.groundShare) : kNever;
    } else if (level.winType == 3) {
        // Expected number of the wanted item per ground kill. Two kinds at 0.5 each, dropping it
        // at 20 and 10 percent, give 0.15, so a goal of 6 takes 40 ground kills.
        double perKill = 0;
        for (const auto& entry : mix.ground)
            perKill += entry.second * dropChance(*data.monster(entry.first), level.winFactor) / 100.0;
        outlook.killsAtWin = perKill > 0 ? level.winValue / perKill : kNever;
        fieldKills = outlook.killsAtWin / outlook.groundShare;
    }
    outlook.clearKills = std::max<double>(kThirdStarKills, fieldKills);

    const double groundDeaths = outlook.clearKills * outlook.groundShare;
    for (const auto& entry : mix.ground) outlook.groundDeaths[entry.first] += groundDeaths * entry.second;
    // Added on top of any spawned deaths of the same id; the boss is not counted in clearKills.
    if (level.bossId != 0) outlook.groundDeaths[level.bossId] += 1;
    return outlook;
}

// Whole-number division groups variants: ids 3100 and 3105 both belong to kind 31.
double ClearOutlook::kindDeaths(int kind) const {
    double sum = 0;
    for (const auto& entry : deaths)
        if (entry.first / 100 == kind) sum += entry.second;
    return sum;
}

int cardOf(const ShippedData& data, int buddyId) {
    for (const auto& entry : data.items)
        if (entry.second.type == ThingType_BuddyCard && entry.second.addValue == buddyId) return entry.first;
    return 0;
}

// Drops scale with the recorded deaths, 40 deaths at 10 percent giving 4 cards, while mission
// cards are added in full even when deaths is empty.
double ClearOutlook::cards(const ShippedData& data, int buddyId) const {
    const int card = cardOf(data, buddyId);
    double sum = 0;
    for (const auto& entry : deaths)
        if (const _EnemyAttrItem* monster = data.monster(entry.first))
            sum += entry.second * dropChance(*monster, card) / 100.0;
    for (const MissionTableDate& mission : data.missions)
        if (mission.rewardtype == "chip" && paysCards(mission.subValue()) &&
            mission.subValue() * 100 == buddyId)
            sum += mission.reward;
    return sum;
}

ClearOutlook clearOutlook(const ShippedData& data, int firstRow, int lastRow) {
    ClearOutlook clear;
    // At least 1, because it divides the keys below.
    const int keysPerFever = std::max(1, data.config.camboMax);
    // Rows past the end of the table are skipped, but firstRow must be 1 or more because
    // levelOutlook indexes row - 1.
    for (int row = firstRow; row <= lastRow && row <= static_cast<int>(data.levels.size()); ++row) {
        const LevelOutlook level = levelOutlook(data, row);
        clear.kills += level.clearKills;
        double keys = 0;
        for (const auto& entry : level.groundDeaths) {
            clear.deaths[entry.first] += entry.second;
            const _EnemyAttrItem* monster = data.monster(entry.first);
            if (!monster) continue;
            for (size_t i = 0; i < monster->dropIds.size() && i < monster->dropRates.size(); ++i) {
                const double drops = entry.second * monster->dropRates[i] / 100.0;
                clear.dropCoins += drops * goldValue(data, monster->dropIds[i]);
                const ThingItem* item = data.item(monster->dropIds[i]);
                if (item && item->type == ThingType_Key) keys += drops;
            }
        }
        clear.keys += keys;
        // Fractions are kept, not rounded down per level, so keys left over from one level count
        // towards the next bonus stage.
        clear.fevers += keys / keysPerFever;
        // Every hole holds the row's chest during the bonus stage.
        if (row <= static_cast<int>(data.feverBoxIds.size())) {
            if (const _EnemyAttrItem* chest = data.monster(data.feverBoxIds[row - 1])) {
                double perChest = 0;
                for (size_t i = 0; i < chest->dropIds.size() && i < chest->dropRates.size(); ++i)
                    perChest += chest->dropRates[i] / 100.0 * goldValue(data, chest->dropIds[i]);
                // Bonus stages times nine chests times the mean gold of one chest, each chest
                // counted once.
                clear.feverCoins += keys / keysPerFever * 9 * perChest;
            }
        }
    }
    // Every call adds the full mission coins, so summing coins() over several row ranges would
    // count them repeatedly.
    for (const MissionTableDate& mission : data.missions)
        if (mission.rewardtype == "coin") clear.missionCoins += mission.reward;
    return clear;
}

int catalogueTotal(const ShippedData& data) {
    int total = 0;
    for (const ShopItemData& row : data.shop) total += row.price;
    return total;
}

namespace {

// The format must take exactly one double; text beyond 31 characters is cut off.
std::string rounded(double value, const char* format = "%.0f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// OutlookReadmeTest searches the README for this exact string, so a change to wording, spacing or
// rounding here needs the same change there.
std::string renderOutlookTables(const ShippedData& data) {
    const ClearOutlook all = clearOutlook(data);
    std::string text =
        "| a three-star clear | levels 1-20 (forest) | 21-40 (desert) | 41-60 (canyon) | 61-80 (snow) | "
        "levels 1-80 |\n"
        "|---|---|---|---|---|---|\n";
    std::string kills = "| kills |", drops = "| coins from drops of ground monsters |",
                fevers = "| coins from bonus-stage chests |";
    for (int theme = 0; theme < 4; ++theme) {
        // Theme 1, for example, covers rows 21 to 40.
        const ClearOutlook part = clearOutlook(data, theme * 20 + 1, theme * 20 + 20);
        kills += " " + rounded(part.kills) + " |";
        drops += " " + rounded(part.dropCoins) + " |";
        fevers += " " + rounded(part.feverCoins) + " |";
    }
    // The last column comes from the unrounded total, so it can differ slightly from the sum of
    // the four rounded columns.
    text += kills + " " + rounded(all.kills) + " |\n";
    text += drops + " " + rounded(all.dropCoins) + " |\n";
    text += fevers + " " + rounded(all.feverCoins) + " |\n";
    text += "| coins from mission rewards | | | | | " + rounded(all.missionCoins) + " |\n";
    text += "| coins in all | | | | | " + rounded(all.coins()) + " |\n";
    text += "| the shop's catalogue, one of each | | | | | " + std::to_string(catalogueTotal(data)) + " |\n";

    text +=
        "\n| buddy | cards needed | card drop | deaths in a clear | cards from missions | cards in a clear "
        "|\n"
        "|---|---|---|---|---|---|\n";
    for (const BuddyItem& buddy : data.buddies) {
        const _EnemyAttrItem* monster = data.monster(buddy.id);
        const double rate = monster ? dropChance(*monster, cardOf(data, buddy.id)) : 0;
        // With the deaths cleared, cards() returns only the mission part, which fills the column
        // for cards from missions.
        ClearOutlook noDrops = all;
        noDrops.deaths.clear();
        text += "| " + std::to_string(buddy.id) + " " + (monster ? monster->Englishname : std::string("?")) +
                " | " + std::to_string(buddy.needNum) + " | " + rounded(rate) + " % | " +
                rounded(all.kindDeaths(buddy.id / 100)) + " | " + rounded(noDrops.cards(data, buddy.id)) +
                " | " + rounded(all.cards(data, buddy.id), "%.1f") + " |\n";
    }
    return text;
}

}  // namespace shipped
