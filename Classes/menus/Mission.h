// The mission panel: the four current missions as four rows, each with its text, progress,
// reward and a stamp that marks it done. The pause dialog adds it only to show the missions
// (show-only: finished ones get their stamp, nothing is paid). The review after a won level adds
// it to pay: finished rows are stamped, and in rounds 1.5 s apart each finished mission's reward
// is paid, its row slides out and the next mission slides in, until a round finds nothing more
// to pay; then the review's continue button shows.
//
// Rules the panel keeps where the mission table runs out:
// - A mission that comes into a place while it is already shown in another place (the last
//   missions of the table) leaves that place empty, so it is paid once, in its own place.
// - A reward and the mission's finished mark are stored in one store transaction: a crash
//   between the two can neither pay a mission twice nor lose its reward.
// - A card reward shows the buddy whose cards it pays (the mission's sub-value × 100), whatever
//   the mission's kind; a picture the sheets lack is left out.
// - Texts are cut to 99 bytes where a character ends.
#pragma once

#include <array>

#include "core/MissionMgr.h"
#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class Mission : public engine::Layer {
public:
    static constexpr int kPlaces = MissionMgr::WINDOW_SIZE;
    // Missions from this id on show their text alone.
    static constexpr int kFirstTextOnlyId = 100101;
    static constexpr size_t kMaxTextBytes = 99;
    // Seconds from the review's first judgement to its first reward round, and between rounds.
    static constexpr float kFirstRoundDelay = 2.0f;
    static constexpr float kRoundInterval = 1.5f;

    static Mission* create(bool showOnly);
    bool init() override;
    // Builds the rows from the current window and starts showing or paying.
    void onEnter() override;

    // One reward round: judges the four places; pays, and replaces, the finished ones unless
    // `showOnly`; runs the next round 1.5 s later while it paid anything.
    void showTaskSchedule(bool showOnly);

    const MissionMgr::Window& getMissionIds() const { return m_ids; }
    bool isDone() const { return m_done; }
    engine::Sprite* getRow(int place) const { return m_rows[place].background; }
    engine::Sprite* getStamp(int place) const { return m_rows[place].stamp; }
    engine::Sprite* getRewardIcon(int place) const { return m_rows[place].icon; }
    engine::Label* getText(int place) const { return m_rows[place].text; }
    engine::Label* getProgress(int place) const { return m_rows[place].progress; }
    engine::Label* getAmount(int place) const { return m_rows[place].amount; }

    // The picture of a mission's reward: a sprite frame name.
    static std::string rewardIconName(const MissionTableDate& mission);

private:
    struct Row {
        engine::Sprite* background = nullptr;
        engine::Label* text = nullptr;
        engine::Label* amount = nullptr;
        engine::Label* progress = nullptr;
        engine::Sprite* stamp = nullptr;
        engine::Sprite* icon = nullptr;
    };

    explicit Mission(bool showOnly) : m_showOnly(showOnly) {}
    void drawRows();
    void drawRow(int place, const engine::Vec2& position);
    void refreshPlace(int place, bool finished);
    void replaceRewardIcon(int place, const MissionTableDate& mission);
    void startReview();
    // Pays the finished mission of `place` and gives the place the mission that comes in.
    void payAndReplace(int place);
    void leaveRow(int place);
    void enterRow(int place);
    void showContinueButton();

    engine::Layer* m_panel = nullptr;
    std::array<Row, kPlaces> m_rows;
    MissionMgr::Window m_ids{-1, -1, -1, -1};
    bool m_showOnly;
    bool m_done = true;
    bool m_anyFinished = false;
};
