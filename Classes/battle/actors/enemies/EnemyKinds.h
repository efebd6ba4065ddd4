// The id -> class table of the monster kinds: a monster's kind is its id divided by 100 (integer
// division, so the desert mage's clone, -46xx, is kind -46). Ids of no listed kind make a plain
// `Enemy`. Bosses and fever boxes are made by `Boss::create` and `Box::create` directly.
#pragma once

class Enemy;

// A new, not yet initialised monster of the class of `id`'s kind.
Enemy* makeEnemyOfKind(int id);
