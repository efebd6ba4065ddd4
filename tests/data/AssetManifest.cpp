// Gathers and renders the asset manifest; see AssetManifest.h.
#include "AssetManifest.h"

#include "core/ThingType.h"

namespace shipped {

namespace {

// Headings sort in this order by their leading number.
const char* const kArmatures =
    "1 armatures: image/anim/<name>.ExportJson (monster and partner animName, chest modelID)";
const char* const kFrameAnimations =
    "2 frame animations: image/frameAnim/<name>.plist, frames <name>_<n>.png (monster soleEffect, effect "
    "step name)";
const char* const kPictures = "3 pictures: image/png/<name>.png (the effect step \"fhz\")";
// Unlike kinds 1 to 3, these names fill in no pattern: each is a whole sprite frame name and is
// looked up exactly as the data spells it.
const char* const kFrames =
    "4 sprite frames (map MonstName and LockMonstName, tips name, shop position, help name)";
const char* const kIdFrames =
    "5 sprite frames named by ids (item icons thingItem_<id>.png, buddy cards buddy_<id>.png and "
    "buddy2_<id>.png)";
const char* const kSounds = "6 sounds: sound/<name> (configuration, item useSound, effect step sound)";

// An empty field means no asset and is skipped before the lookup. Since manifest[kind] creates the
// kind on its first insert, a kind without names gets no heading at all. The set folds repeated
// names into one line.
void add(AssetManifest& manifest, const char* kind, const std::string& name) {
    if (!name.empty()) manifest[kind].insert(name);
}

}  // namespace

// The order of the loops has no effect on the result, because the map sorts the kinds and the set
// sorts the names; the same data therefore renders to the same text.
AssetManifest gatherAssetManifest(const ShippedData& data) {
    AssetManifest manifest;
    for (const auto& entry : data.monsters) {
        add(manifest, kArmatures, entry.second.animName);
        add(manifest, kFrameAnimations, entry.second.soleEffect);
    }
    for (const PartnerAttrItem& partner : data.partners) add(manifest, kArmatures, partner.animName);
    for (const auto& entry : data.effects) {
        for (const EffectAction& step : entry.second.actions) {
            // "fhz" is the shield's pulse picture, not an animation.
            add(manifest, step.name == "fhz" ? kPictures : kFrameAnimations, step.name);
            add(manifest, kSounds, step.sound);
        }
    }
    for (const GameLevelItem& level : data.levels) {
        add(manifest, kFrames, level.MonstName);
        add(manifest, kFrames, level.LockMonstName);
    }
    for (const TipsItem& tips : data.tips) add(manifest, kFrames, tips.name);
    for (const ShopItemData& row : data.shop) add(manifest, kFrames, row.position);
    for (const HelpPage& page : data.helpPages) add(manifest, kFrames, page.name);
    add(manifest, kIdFrames, "thingItem_0.png");  // the icon of an item without its own
    for (const auto& entry : data.items) {
        add(manifest, kIdFrames, "thingItem_" + std::to_string(entry.first) + ".png");
        add(manifest, kSounds, entry.second.useSound);
    }
    for (const BuddyItem& buddy : data.buddies) {
        add(manifest, kIdFrames, "buddy_" + std::to_string(buddy.id) + ".png");
        add(manifest, kIdFrames, "buddy2_" + std::to_string(buddy.id) + ".png");
    }
    const GameConfig& config = data.config;
    // Pointers spare copying the strings into the list; they point into data, which outlives the
    // loop.
    for (const std::string* sound : {&config.bgSound_gaming, &config.bgSound_pause, &config.commonButton,
                                     &config.closeButton, &config.skillButton})
        add(manifest, kSounds, *sound);
    return manifest;
}

std::string renderAssetManifest(const AssetManifest& manifest) {
    std::string text =
        "# Asset names the design data points to, one per line, sorted within each kind.\n"
        "# Written by the design-data test: LANTERN_WRITE_MANIFEST=1 build/test_data "
        "--gtest_filter='*Manifest*'\n";
    for (const auto& kind : manifest) {
        // Drops the sorting number up to the first space, so "3 pictures: ..." becomes "##
        // pictures: ...". A heading without a space would stay whole, since npos + 1 wraps to 0.
        text += "\n## " + kind.first.substr(kind.first.find(' ') + 1) + "\n";
        // Names sort by character, not by number: thingItem_10.png comes before thingItem_2.png.
        for (const std::string& name : kind.second) text += name + "\n";
    }
    return text;
}

}  // namespace shipped
