// What a rewarded video asks of the open shop: the coin effect after free gold and a fresh gold
// label. The shop installs its implementation while it is open and removes it when it closes;
// with none installed the gold is paid all the same and the shop's part is skipped.
#pragma once

class StoreHooks {
public:
    virtual ~StoreHooks() = default;

    // The installed hooks, or null when no shop is open.
    static StoreHooks* get();
    // Installs `hooks` (null removes them). The caller keeps ownership.
    static void install(StoreHooks* hooks);

    virtual void addGoldEffect() = 0;
    virtual void refreshGold() = 0;
};
