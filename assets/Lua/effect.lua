-- Effect scripts by skill id: when each hit lands (hurtTime; play = true also makes the
-- hero briefly untouchable and shakes the screen; a negative first time deals no hit) and
-- the visual steps (action). Step type 0 plays on each target cell, 1 on the attacker's
-- cell, 2 is a projectile, 3 covers the screen, 4 plays on the hero's cell. name is a frame
-- animation under image/frameAnim/. Booleans must be written true or false: 0 counts as true.

effectTable = {
    {
        skillId = 10000,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_bolt1", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 10001,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_bolt2", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 10002,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_bolt3", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 10003,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_bolt4", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 10004,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_bolt5", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30001,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_gold", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30002,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_fire", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30003,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_smoke", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30004,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_storm", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30005,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_phoenix", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30006,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_vampire", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30007,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_energy", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30008,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_sky", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30009,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_earth", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30010,
        hurtTime = {
            { time = 0.2, play = false },
        },
        action = {
            { name = "fz_combo", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "magic.mp3" },
            { name = "hit_spark", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.2, speed = 0.04, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "hit.mp3" },
        },
    },
    {
        skillId = 30036,
        hurtTime = {
            { time = 0.6, play = true },
            { time = 0.9, play = true },
        },
        action = {
            { name = "skill_cast", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
            { name = "screen_fire", type = 3, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "skill_fire.mp3" },
            { name = "hit_big", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
        },
    },
    {
        skillId = 30037,
        hurtTime = {
            { time = 0.6, play = true },
            { time = 0.9, play = true },
        },
        action = {
            { name = "skill_cast", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
            { name = "screen_ice", type = 3, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "skill_ice.mp3" },
            { name = "hit_big", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
        },
    },
    {
        skillId = 30038,
        hurtTime = {
            { time = 0.6, play = true },
            { time = 0.9, play = true },
        },
        action = {
            { name = "skill_cast", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
            { name = "screen_poison", type = 3, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "skill_poison.mp3" },
            { name = "hit_big", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
        },
    },
    {
        skillId = 30039,
        hurtTime = {
            { time = 0.6, play = true },
            { time = 0.9, play = true },
        },
        action = {
            { name = "skill_cast", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
            { name = "screen_thunder", type = 3, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "skill_thunder.mp3" },
            { name = "hit_big", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
        },
    },
    {
        skillId = 30040,
        hurtTime = {
            { time = 0.6, play = true },
            { time = 0.9, play = true },
        },
        action = {
            { name = "skill_cast", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
            { name = "screen_meteor", type = 3, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "skill_meteor.mp3" },
            { name = "hit_big", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = false, sound = "" },
        },
    },
    {
        skillId = 20000,
        hurtTime = {
            { time = 0.3, play = true },
        },
        action = {
            { name = "prop_bomb", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = true, atGridLayer = false, speedUp = true, sound = "prop.mp3" },
        },
    },
    {
        skillId = 20001,
        hurtTime = {
            { time = 0.3, play = true },
        },
        action = {
            { name = "prop_lightning", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = true, atGridLayer = false, speedUp = true, sound = "prop.mp3" },
            { name = "screen_flash", type = 3, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20002,
        hurtTime = {
            { time = 0.3, play = true },
        },
        action = {
            { name = "prop_ice", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = true, atGridLayer = false, speedUp = true, sound = "prop.mp3" },
        },
    },
    {
        skillId = 20003,
        hurtTime = {
            { time = 0.3, play = true },
        },
        action = {
            { name = "prop_fire", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = true, atGridLayer = false, speedUp = true, sound = "prop.mp3" },
        },
    },
    {
        skillId = 20004,
        hurtTime = {
            { time = 0.3, play = true },
        },
        action = {
            { name = "prop_wind", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = true, atGridLayer = false, speedUp = true, sound = "prop.mp3" },
            { name = "screen_flash", type = 3, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10005,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10006,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10007,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10008,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10009,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10010,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10011,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10012,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10013,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10014,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10015,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10017,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10018,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10019,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10020,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10021,
        hurtTime = {
            { time = 0.6, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.3, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_attack.mp3" },
            { name = "monster_hit", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.6, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20005,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20006,
        hurtTime = {
            { time = 2.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 2.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20007,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20008,
        hurtTime = {
            { time = 2.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 2.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20009,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20010,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20011,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20012,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20013,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20014,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20015,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20016,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20017,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20018,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20019,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20020,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 20021,
        hurtTime = {
            { time = 0.9, play = false },
        },
        action = {
            { name = "monster_shot", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.4, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "monster_skill.mp3" },
            { name = "monster_charge", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.06, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = true, speedUp = true, sound = "" },
            { name = "monster_blast", type = 0, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0.9, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10016,
        hurtTime = {
            { time = -1, play = false },
        },
        action = {
            { name = "gebulin_taunt", type = 1, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.08, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "" },
        },
    },
    {
        skillId = 10022,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "dragon.mp3" },
        },
    },
    {
        skillId = 10023,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "dragon.mp3" },
        },
    },
    {
        skillId = 10024,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "dragon.mp3" },
        },
    },
    {
        skillId = 10025,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "dragon.mp3" },
        },
    },
    {
        skillId = 10026,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "dragon.mp3" },
        },
    },
    {
        skillId = 10027,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "dragon.mp3" },
        },
    },
    {
        skillId = 10028,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "dragon.mp3" },
        },
    },
    {
        skillId = 20029,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "dragon.mp3" },
        },
    },
    {
        skillId = 10029,
        hurtTime = {
            { time = 0.5, play = false },
        },
        action = {
            { name = "sky_breath", type = 2, offsetX = 0, offsetY = 0, flipX = false, flipY = false, scale = 1, delayPlay = 0, speed = 0.05, loop = 0, sumTime = 0, atGridPlay = false, atGridLayer = false, speedUp = true, sound = "roar.mp3" },
        },
    },
}
