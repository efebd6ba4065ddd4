// The projectile rows of every skill, by attacker.
#include "battle/effects/MoveTable.h"

#include <algorithm>
#include <utility>

using engine::Vec2;

namespace MoveTable {
namespace {

// Describes how each skill's projectile looks and flies, as one constant list searched by attacker
// and skill id. Three small builders fill in the fields that rows of the same kind share, four
// functions list the rows of one attacker each, and allRows joins them. find gives the effect
// players a pointer into that list, or null when the skill has no projectile. flightAngle and
// turnAngle then work out the rotation that goes into the shot beside the row.
constexpr float kPlayerFlight = 0.2f;
constexpr float kFlight = 0.3f;

// Values are matched to Row's fields by position, so a change in the field order must be repeated
// in all the builders. Animation rows turn, play no row sound and are visible from the start, even
// during a wait.
Row animation(Attacker attacker, int id, float wait, float flight) {
    return {attacker,   id,      Object::Animation,
            nullptr,    nullptr, Vec2(),
            kKeepScale, true,    wait,
            false,      flight,  Vec2(),
            1,          false,   {},
            Twist::None};
}

// Pictures start hidden and are shown after their wait; they lie at z 0, under emitters and
// animations that use z 1.
Row picture(Attacker attacker, int id, const char* file, Vec2 start, float scale, bool turn, float wait,
            bool sound, float flight, Vec2 end, Growth growth = {}, Twist twist = Twist::None) {
    return {attacker, id,    Object::Picture, file, nullptr, start, scale,  turn,
            wait,     sound, flight,          end,  0,       true,  growth, twist};
}

// Emitters never turn and keep the scale of their own file. Like pictures they stay hidden until
// the wait is over.
Row emitter(Attacker attacker, int id, const char* plist, const char* texture, Vec2 start, float wait,
            bool sound, float flight, Vec2 end, int z = 1, Twist twist = Twist::None) {
    return {attacker, id,    Object::Emitter, plist, texture, start, kKeepScale, false,
            wait,     sound, flight,          end,   z,       true,  {},         twist};
}

std::vector<Row> playerRows() {
    const Attacker p = Attacker::Player;
    std::vector<Row> rows;
    for (int id : {10000, 10001, 10002, 10003, 10004, 30001, 30004, 30006, 30007, 30008}) {
        rows.push_back(animation(p, id, kNoWait, kPlayerFlight));
    }
    // With a flight of 0 no move is added, so the 0.2 wait is the whole time this one stays on
    // screen.
    Row standing = animation(p, 30005, 0.2f, 0);
    standing.twist = Twist::ScaleByDistance;
    rows.push_back(standing);
    rows.push_back(emitter(p, 30002, "image/particle/ttzgj.plist", "image/particle/particle-fire.png", {},
                           kNoWait, false, kPlayerFlight, {}));
    Row smoke = emitter(p, 30003, "image/particle/yun_shi.plist", "image/particle/particle_smoke.png", {},
                        kNoWait, false, kPlayerFlight, {});
    // Applies on the ground only; launchOne skips the scale of 30003 for shots marked skySide.
    smoke.scale = 1.1f;
    rows.push_back(smoke);
    Row spinning = picture(p, 30009, "image/frameAnim/ftgj.png", {}, 0.5f, false, kNoWait, false,
                           kPlayerFlight, {}, {}, Twist::QuarterTurn);
    // The file here only fills the field, as createObject picks the picture by combo count when
    // the row has this twist.
    Row combo = picture(p, 30010, "image/frameAnim/bsgj1.png", {}, kKeepScale, true, kNoWait, false,
                        kPlayerFlight, {}, {}, Twist::ComboPicture);
    // The player's pictures have no step that shows them, so they are never hidden.
    spinning.hidden = combo.hidden = false;
    rows.push_back(spinning);
    rows.push_back(combo);
    return rows;
}

// In each row the first offset shifts the start and the second the landing point, both in
// fight-layer units. The emitter 10008 starts 50 below the buddy's point, waits 0.4, then sounds
// and flies 0.3 to 40 above the target's point, and is gone after 0.7 seconds.
std::vector<Row> buddyRows() {
    const Attacker b = Attacker::Buddy;
    const float no = kNoWait;
    const float keep = kKeepScale;
    const Vec2 up(0, 40);
    const Vec2 below(0, -50);
    // A start scale of 0, as for 10019 and 10020, is a real value that leaves the picture
    // invisible until its growth takes effect. kKeepScale therefore has to be a different number.
    return {
        picture(b, 10005, "image/png/qingwa.png", {-40, 0}, 0.8f, true, no, true, kFlight, {-40, 40}),
        picture(b, 10006, "image/png/laoshu.png", {}, 0.8f, true, 0.2f, false, kFlight, up, {},
                Twist::TrailEmitter),
        picture(b, 10007, "image/png/tuzi.png", up, keep, true, no, true, kFlight, up),
        emitter(b, 10008, "image/particle/jlgj.plist", "image/particle/tuowei.png", below, 0.4f, true,
                kFlight, up),
        picture(b, 10009, "image/png/kuloubing.png", {}, 0.5f, true, 0.1f, true, kFlight, {-50, 0},
                {0.1f, 1, 0.3f}),
        picture(b, 10010, "image/png/xianrenzhang.png", below, 1, true, 0.1f, true, kFlight, {0, 50}),
        emitter(b, 10011, "image/particle/jsgj.plist", "image/particle/bomb1.png", below, 0.2f, true, kFlight,
                up),
        emitter(b, 10012, "image/particle/flgj.plist", "image/particle/datuowei.png", below, 0.4f, true,
                kFlight, up),
        emitter(b, 10013, "image/particle/xsggj.plist", "image/particle/bar_get.png", below, no, true,
                kFlight, up),
        emitter(b, 10014, "image/particle/sggj.plist", "image/particle/shazili.png", {30, -50}, 0.2f, true,
                kFlight, up),
        emitter(b, 10015, "image/particle/srgj.plist", "image/particle/quanpin.png", {}, 0.4f, true, kFlight,
                up),
        picture(b, 10017, "image/png/xueguai.png", below, 0.8f, true, 0.2f, true, kFlight, up),
        emitter(b, 10018, "image/particle/bggj.plist", "image/particle/pao1.png", below, 0.3f, true, kFlight,
                up),
        picture(b, 10019, "image/png/xuewang.png", {}, 0, true, no, true, kFlight, {-10, 40},
                {0, 0.8f, 0.3f}),
        picture(b, 10020, "image/png/xuewang.png", {}, 0, true, no, true, kFlight, up, {0, 0.8f, 0.3f}),
        emitter(b, 10021, "image/particle/smfsgj.plist", "image/particle/bar_fs.png", below, 0.3f, true,
                kFlight, {}),
    };
}

// Many skill ids repeat those of the buddy with other offsets and waits: 10005 flies at once for
// the buddy but waits 0.2 here. A change to one table does not reach the other, so edit both if
// they should match.
std::vector<Row> holeRows() {
    const Attacker h = Attacker::HoleMonster;
    const float no = kNoWait;
    const float keep = kKeepScale;
    const Vec2 up(0, 40);
    // Long waits delay the whole shot: 20006 stays hidden for 2.4 seconds, flies 0.3 and is gone
    // after 2.7. 20021 sounds at once and only then waits its 0.4, because of its SoundFirst
    // twist, while the other sounding rows are heard as the object appears.
    return {
        picture(h, 10005, "image/png/qingwa.png", {-40, 0}, 0.8f, true, 0.2f, true, kFlight, {-40, 40}),
        emitter(h, 20005, "image/particle/qwgj.plist", "image/particle/datuowei.png", {}, no, true, kFlight,
                up, 0),
        picture(h, 10006, "image/png/laoshu.png", {35, 140}, 0.8f, true, 0.2f, false, kFlight, up, {},
                Twist::TrailEmitter),
        emitter(h, 20006, "image/particle/laoshudazhao.plist", "image/particle/baozhu.png", {95, 80}, 2.4f,
                false, kFlight, up),
        picture(h, 10007, "image/png/tuzi.png", up, keep, true, no, true, kFlight, up),
        picture(h, 20007, "image/png/hac.png", {-5, 0}, keep, true, no, true, kFlight, {-5, 40}, {},
                Twist::FadeIn),
        emitter(h, 10008, "image/particle/jlgj.plist", "image/particle/tuowei.png", {85, 150}, 0.2f, true,
                kFlight, up),
        emitter(h, 20008, "image/particle/jlgj.plist", "image/particle/tuowei.png", {95, 80}, 2.4f, true,
                kFlight, up),
        picture(h, 10009, "image/png/kuloubing.png", {-5, 0}, 0.5f, true, 0.1f, true, kFlight, {-50, 0},
                {0.1f, 1, 0.3f}),
        picture(h, 20009, "image/png/kuloubing.png", {-5, 0}, 0.5f, true, no, false, kFlight, {-50, 0},
                {0, 1.2f, 0.3f}),
        picture(h, 10010, "image/png/xianrenzhang.png", {}, 1, true, 0.1f, true, kFlight, {}),
        picture(h, 20010, "image/png/xianrenzhang.png", {}, 1, true, no, true, kFlight, {}),
        emitter(h, 10011, "image/particle/jsgj.plist", "image/particle/bomb1.png", {-10, -20}, 0.2f, true,
                kFlight, up),
        emitter(h, 20011, "image/particle/jsgj.plist", "image/particle/bomb1.png", {10, 90}, no, true,
                kFlight, up),
        emitter(h, 10012, "image/particle/flgj.plist", "image/particle/datuowei.png", {120, 0}, 0.4f, true,
                kFlight, up),
        picture(h, 20012, "image/png/falao.png", {}, 2, true, 0.2f, true, 0.5f, up),
        emitter(h, 10013, "image/particle/xsggj.plist", "image/particle/bar_get.png", {-5, 0}, no, true,
                kFlight, up),
        emitter(h, 20013, "image/particle/xsggj.plist", "image/particle/bar_get.png", {20, 25}, 0, true,
                kFlight, {20, 40}),
        emitter(h, 10014, "image/particle/sggj.plist", "image/particle/shazili.png", {2, -20}, 0.2f, true,
                kFlight, up),
        emitter(h, 20014, "image/particle/sggj.plist", "image/particle/shazili.png", {0, -20}, no, true,
                kFlight, up),
        emitter(h, 10015, "image/particle/srgj.plist", "image/particle/quanpin.png", {40, 130}, 0.2f, true,
                kFlight, up),
        emitter(h, 20015, "image/particle/srgj.plist", "image/particle/quanpin.png", {2, -20}, no, false,
                kFlight, up),
        picture(h, 20016, "image/png/xuewang.png", {-10, -20}, 0, true, no, false, kFlight, up,
                {0, 1.3f, 0.3f}),
        picture(h, 10017, "image/png/xueguai.png", {2, -20}, 0.8f, true, 0.2f, true, kFlight, up),
        emitter(h, 20017, "image/particle/xuegj.plist", "image/particle/xuehua.png", {0, -20}, no, true,
                kFlight, {0, -40}),
        emitter(h, 10018, "image/particle/bggj.plist", "image/particle/pao1.png", {20, -20}, 0.2f, true,
                kFlight, up),
        emitter(h, 20018, "image/particle/bggj.plist", "image/particle/pao1.png", {0, -20}, 0.3f, true,
                kFlight, up),
        picture(h, 10019, "image/png/xuewang.png", {40, -20}, 0, true, no, true, kFlight, {-10, 40},
                {0, 0.8f, 0.3f}),
        picture(h, 20019, "image/png/xuewang.png", {0, -20}, 0, true, no, true, kFlight, up, {0, 1.3f, 0.3f}),
        picture(h, 10020, "image/png/xuewang.png", {40, -20}, 0, true, no, true, kFlight, up,
                {0, 0.8f, 0.3f}),
        picture(h, 20020, "image/png/xuewang.png", {0, -20}, 0, true, no, true, kFlight, up, {0, 1.3f, 0.3f}),
        emitter(h, 10021, "image/particle/smfsgj.plist", "image/particle/bar_fs.png", {65, 100}, no, true,
                kFlight, {}),
        emitter(h, 20021, "image/particle/smfsgj.plist", "image/particle/bar_fs.png", {60, 120}, 0.4f, true,
                kFlight, {}, 1, Twist::SoundFirst),
    };
}

std::vector<Row> skyRows() {
    const Attacker s = Attacker::SkyMonster;
    // Visible while it waits its 0.5 seconds. As a sky monster's row it turns after the wait, just
    // before the flight.
    Row swoop = animation(s, 10022, 0.5f, kFlight);
    std::vector<Row> rows{swoop};
    for (auto [id, file] :
         {std::pair{10023, "image/frameAnim/bfgj.png"}, {10024, "image/frameAnim/xqlgj.png"}}) {
        rows.push_back(picture(s, id, file, {}, 0.5f, true, 0.5f, true, kFlight, {}));
    }
    // Only the id, plist and texture differ between these rows. The paths are string literals, so
    // the pointers stay valid after this local list is gone.
    struct Dragon {
        int id;
        const char* plist;
        const char* texture;
    };
    for (const Dragon& dragon :
         {Dragon{10025, "image/particle/lanzilonggjact.plist", "image/particle/lanzilong.png"},
          Dragon{10026, "image/particle/lvlonggjact.plist", "image/particle/syc.png"},
          Dragon{10027, "image/particle/huilonggjact.plist", "image/particle/particle-snow2.png"},
          Dragon{10028, "image/particle/chenglonggjact.plist", "image/particle/1w_circle.png"}}) {
        // Each is hidden for 0.2, then flies 0.3 with its sound, with no offset at either end.
        rows.push_back(emitter(s, dragon.id, dragon.plist, dragon.texture, {}, 0.2f, true, kFlight, {}));
    }
    // These rows draw nothing. They must still exist, because Grude::playMoveEffect stops when
    // find returns null, and it takes from them the 0.2 wait before the step's sound.
    for (int id : {10029, 20029}) {
        rows.push_back({s,
                        id,
                        Object::None,
                        nullptr,
                        nullptr,
                        Vec2(),
                        kKeepScale,
                        false,
                        0.2f,
                        true,
                        0,
                        Vec2(),
                        0,
                        false,
                        {},
                        Twist::None});
    }
    return rows;
}

std::vector<Row> allRows() {
    std::vector<Row> rows;
    // Each function uses a single attacker, so the order of the four parts does not affect a
    // lookup. Within one part ids should stay unique, as find stops at the first match.
    for (std::vector<Row> (*table)() : {playerRows, buddyRows, holeRows, skyRows}) {
        std::vector<Row> part = table();
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

}  // namespace

// The list is built on the first call and is constant afterwards, so pointers handed out by find
// stay valid for as long as the program runs.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = allRows();
    return table;
}

// Both keys must match: 10001 is found for the player but gives null for the buddy. Null is an
// ordinary answer that callers have to check before they launch anything.
const Row* find(Attacker attacker, int skillId) {
    const std::vector<Row>& table = rows();
    auto row = std::find_if(table.begin(), table.end(), [&](const Row& candidate) {
        return candidate.attacker == attacker && candidate.skillId == skillId;
    });
    return row == table.end() ? nullptr : &*row;
}

// Approximates the lean from the vertical in degrees as 45 times the sideways distance over the
// height. From (100, 100) to (200, 500) it gives 45 × -100 / -400 = 11.25, where the exact angle
// is about 14; the two agree at 0 and 45.
float flightAngle(const Vec2& start, const Vec2& end) {
    const float rise = start.y - end.y;
    // Points at equal height would divide by zero, so a level shot gets no turn.
    if (rise == 0) return 0;
    // The result has no limit and grows as the height shrinks: 100 sideways over a rise of 10
    // gives 450.
    return 45 * (start.x - end.x) / rise;
}

// Fits the angle to the attacker's kind. `hole` is read only for hole monsters, so other callers
// may pass any value.
float turnAngle(Attacker attacker, int hole, float angle) {
    switch (attacker) {
        case Attacker::Player:
            return angle;
        case Attacker::Buddy:
            // The buddy's objects get an extra half turn, so 11.25 becomes 191.25.
            return angle + 180;
        case Attacker::HoleMonster:
            // Cells whose index leaves 1 when divided by 3, such as 1, 4 and 7, shoot without a
            // turn, however far sideways the target is.
            return hole % 3 == 1 ? 0 : angle;
        case Attacker::SkyMonster:
            // Steep values are moved 90 toward zero once: 120 becomes 30 and -120 becomes -30,
            // while exactly 90 stays. A value such as 450 still ends at 360.
            if (angle > 90) return angle - 90;
            if (angle < -90) return angle + 90;
            return angle;
    }
    // Reached only by a value outside the listed attackers, which leaves the angle unchanged.
    return angle;
}

}  // namespace MoveTable
