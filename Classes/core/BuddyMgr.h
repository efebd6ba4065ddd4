// The buddies: the catalogue of "Lua/buddy.lua" joined with the cards and call-up flags kept in
// the key-value store, at most one buddy called up at a time, and the buddy that most recently
// became callable (-1 none; mirrored in "newBuddy") for the HUD's buddy button and the buddy
// screen. A singleton for the whole run; every change is saved at once.
#pragma once

#include <string>
#include <vector>

#include "core/BuddyItem.h"
#include "engine/Ref.h"

class BuddyMgr : public engine::Ref {
public:
    static constexpr int MAX_CARDS = 20;

    static BuddyMgr* getInstance();
    // Drops the singleton (its newly callable buddy) so that the next getInstance() starts
    // afresh; the catalogue stays.
    static void destroyInstance();
    // Forgets the catalogue read, as a launch finds it (for tests; the game keeps it a run).
    static void clearCatalogue();
    ~BuddyMgr() override;

    // Reads the catalogue, then refreshData().
    void parseLua();
    // Cards, call-up flags and the newly callable buddy from the store.
    void refreshData();

    const std::vector<BuddyItem>& getBuddyDatas() const { return m_buddyDatas; }
    // The first record with the id, or null when no record has it.
    const BuddyItem* getBuddyItem(int id) const;

    // Adds cards (never past 20); a buddy that has enough becomes the newly callable one.
    void addBuddy(int id, int count);
    int getNewCanCallUpBuddy() const { return m_newCanCallUpBuddy; }
    void cancelNewCanCallUpBuddy();

    // Calls up this buddy and sends every other to rest (an unknown id rests them all).
    void callUpBuddy(int id);
    // Sends this buddy to rest.
    void cancelBuddy(int id);

    static std::string getIconFileName(int id);   // card picture of the buddy screen
    static std::string getIconFileName2(int id);  // picture of a card drop

private:
    BuddyMgr() = default;
    BuddyItem* findBuddy(int id);
    void setNewCanCallUpBuddy(int id);
    // Attributes, and the partner when the battle scene is up.
    void afterCallUpChange();

    int m_newCanCallUpBuddy = -1;

    static std::vector<BuddyItem> m_buddyDatas;
    static BuddyMgr* m_instance;
};
