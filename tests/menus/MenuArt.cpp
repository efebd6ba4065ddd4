/*
 * Builds the smallest files that the menu tests can load as art, all below one root folder. Sprite
 * sheets, models and lone pictures are put together as strings in memory, and each ends in a
 * single write that creates its folder. A sheet also writes the atlas picture it refers to, so the
 * two always come as a pair. The last method uses these builders to lay out the title, level
 * select and loading art, reading the game's level table for the monster markers.
 */
#include "MenuArt.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameMgr.h"

namespace {

// PNG stores its integers with the highest byte first, whatever the machine's own order: 2048,
// which is 0x800, becomes the bytes 00 00 08 00.
std::string bigEndian(uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
    return bytes;
}

const std::vector<std::string> kLanguages = {"_ch.png", "_en.png"};

// Gives one frame per language ending, both of the same size: the stem skybutton yields
// skybutton_ch.png and skybutton_en.png.
std::vector<MenuArt::Frame> bilingual(const std::string& stem, int width, int height) {
    std::vector<MenuArt::Frame> frames;
    frames.reserve(kLanguages.size());
    for (const std::string& ending : kLanguages) frames.push_back({stem + ending, width, height});
    return frames;
}

void append(std::vector<MenuArt::Frame>& to, const std::vector<MenuArt::Frame>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

// Replaces a file that is already there. The stream is a temporary, so it is flushed and closed by
// the end of its statement and the file can be read as soon as this returns.
void MenuArt::write(const std::string& name, const std::string& contents) const {
    const std::filesystem::path path = std::filesystem::path(m_root) / name;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line-end bytes as they are; a platform that translates them would damage
    // the PNG signature.
    std::ofstream(path, std::ios::binary) << contents;
}

void MenuArt::png(const std::string& name, int width, int height) const {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // 13 is the length of the IHDR data: four bytes of width, four of height and the five added
    // below. The chunk's length does not count its name or its checksum.
    bytes += bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height);
    // The explicit length 5 is needed because the literal holds zero bytes; without it the string
    // would end after two. The checksum is written as zero and no pixel data follows, so this
    // suits only a reader that stops at the header.
    bytes += std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0);
    write(name, bytes);
}

// The name must end in ".plist", since the atlas name is made by cutting that ending off.
void MenuArt::sheet(const std::string& plist, const std::vector<Frame>& frames) const {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>\n";
    // Each frame starts one pixel further into the atlas, so that what a sprite draws tells
    // which frame it shows.
    int corner = 0;
    // The third frame, for example, has its corner at 2,2. The rectangles overlap, which does no
    // harm as the atlas has no pixels, but the order of the list decides each corner.
    for (const Frame& frame : frames) {
        xml << "<key>" << frame.name << "</key><dict><key>frame</key><string>{{" << corner << "," << corner
            << "},{" << frame.width << "," << frame.height
            << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
            << "<key>sourceSize</key><string>{" << frame.width << "," << frame.height
            << "}</string></dict>\n";
        ++corner;
    }
    // Six is the length of ".plist": image/plist/homescene.plist gives image/plist/homescene.png.
    // The metadata then names only homescene.png, without the folder.
    const std::string texture = plist.substr(0, plist.size() - 6) + ".png";
    xml << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
        << "<string>" << std::filesystem::path(texture).filename().string()
        << "</string></dict></dict></plist>\n";
    write(plist, xml.str());
    // The atlas is large enough to hold every rectangle listed here: the biggest, 768 by 1024 in
    // second place, ends at 769,1025.
    png(texture, 2048, 2048);
}

void MenuArt::armature(const std::string& model, const std::string& name,
                       const std::vector<std::string>& looping, const std::vector<std::string>& once,
                       std::vector<std::string> bones, int displays) const {
    // The bone list is taken by value so that this default can be added without touching the
    // caller's list.
    if (bones.empty()) bones.push_back(name);
    std::ostringstream json;
    json << R"({"content_scale":1.0,"armature_data":[{"name":")" << name << R"(","bone_data":[)";
    for (size_t b = 0; b < bones.size(); ++b) {
        json << (b ? "," : "") << R"({"name":")" << bones[b]
             << R"(","parent":"","x":0,"y":0,"z":0,"display_data":[)";
        // The index follows the bone name directly, so bone no1 with ten displays gets no10.png to
        // no19.png, while bone no10 gets no100.png to no109.png.
        for (int d = 0; d < displays; ++d)
            json << (d ? "," : "") << R"({"name":")" << bones[b] << d
                 << R"(.png","displayType":0,"skin_data":[{"x":0,"y":0}]})";
        json << "]}";
    }
    json << R"(]}],"animation_data":[{"name":")" << name << R"(","mov_data":[)";
    // Both loops share this flag, so a comma also falls between the last looping movement and the
    // first one played once, and none is left over when either list is empty.
    bool first = true;
    for (const std::string& movement : looping) {
        json << (first ? "" : ",") << R"({"name":")" << movement << R"(","dr":30,"lp":true,"to":0,"sc":1})";
        first = false;
    }
    for (const std::string& movement : once) {
        json << (first ? "" : ",") << R"({"name":")" << movement << R"(","dr":15,"lp":false,"to":0,"sc":1})";
        first = false;
    }
    json
        << R"(]}],"texture_data":[{"name":"body","width":200,"height":120,"pX":0.5,"pY":0.5}],"frame_rate":30})";
    write(model, json.str());
}

void MenuArt::writeMenus() const {
    std::vector<Frame> title = {{"logo.png", 300, 200},
                                {"homescene_bg.png", 768, 1024},
                                {"hs_bellow_bg.png", 768, 300},
                                {"hs_syy1.png", 200, 80},
                                {"hs_syy2.png", 160, 60},
                                {"homescene_left_down.png", 100, 100},
                                {"homescene_left_up.png", 100, 100},
                                {"homescene_right_down.png", 100, 100},
                                {"homescene_right_up.png", 100, 100},
                                {"homescene_left_guai.png", 150, 150},
                                {"homescene_right_guai.png", 150, 150},
                                {"hs_SetUp.png", 90, 90},
                                {"hs_ShowLeaderboard.png", 90, 90}};
    // Three stems in two languages add six button frames.
    for (const char* stem : {"hs_Button_NewGame", "hs_Button_Restroe", "hs_Button_Help"})
        append(title, bilingual(stem, 200, 80));
    sheet("image/plist/homescene.plist", title);

    std::vector<Frame> select = {
        {"back.png", 120, 80}, {"selectBg1.png", 120, 100}, {"selectBg.png", 120, 100},
        {"lock.png", 40, 40},  {"bossUnLock.png", 80, 80},  {"bossLock.png", 80, 80},
        {"star1.png", 30, 30}, {"star2.png", 30, 30},       {"star3.png", 30, 30},
        {"Y.png", 40, 40},     {"N.png", 40, 40},           {"gs_introductBg.png", 500, 80}};
    for (const char* frame : {"introduct_senlinCH.png", "introduct_shamoCH.png", "introduct_xiaguCH.png",
                              "introduct_xueshanCH.png", "introduct_skyCH.png", "gs_introductBg_MF.png",
                              "gs_introductBg_DCOL.png", "gs_introductBg_DC.png", "gs_introductBg_DOMA.png",
                              "gs_introductBg_TK.png"})
        select.push_back({frame, 400, 60});
    append(select, bilingual("skybutton", 240, 90));
    sheet("image/plist/selectLevel.plist", select);

    // The new-monster markers the map table names.
    GameMgr::parseLua();
    // The rows can be looked up only after the tables have been parsed, so the parse above has to
    // come first.
    std::vector<Frame> heads;
    for (int level = 1; level <= 80; ++level) {
        const GameLevelItem* row = GameMgr::getGameHaveNewMonst(level);
        // A level without a row, or whose row marks no new monster, adds no frames; the others add
        // an open and a locked picture.
        if (!row || !row->haveNewmonst) continue;
        heads.push_back({row->MonstName, 80, 80});
        heads.push_back({row->LockMonstName, 80, 80});
    }
    sheet("image/plist/monstHead.plist", heads);

    sheet("image/plist/accountDialog.plist", {{"success_dialog_bg.png", 500, 500},
                                              {"accountDialog_con_chinese.png", 200, 50},
                                              {"accountDialog_con_eng.png", 200, 50},
                                              {"accountDialog_bestScore.png", 300, 60},
                                              {"accountDialog_start_chinese.png", 200, 80},
                                              {"accountDialog_start_eng.png", 200, 80}});

    // The loop bounds make initmap1.png to initmap4.png.
    for (int map = 1; map <= 4; ++map) png("image/png/initmap" + std::to_string(map) + ".png", 640, 960);
    png("image/png/skyiland_bj.png", 640, 960);
    png("image/png/skyland_wu.png", 400, 200);
    png("image/png/skyiland_cloud.png", 300, 300);

    // Here stand loops and duck plays once; for yunduo below, duck is the looping movement.
    armature("image/anim/logo.ExportJson", "logo", {"stand"}, {"duck"});
    armature("image/anim/elogo.ExportJson", "elogo", {"stand"}, {"duck"});
    armature("image/anim/yunduo.ExportJson", "yunduo", {"duck"}, {});
    armature("image/anim/loading.ExportJson", "loading", {"Animation1"}, {});
    armature("image/anim/baowuxiang.ExportJson", "baowuxiang", {"stand"}, {"open", "jingzhi"});
    armature("image/anim/stars.ExportJson", "stars", {"star1", "star2", "star3"}, {});
    // Three bones with ten displays each give thirty pictures, one for each digit in each place.
    armature("image/anim/skyiland.ExportJson", "skyiland", {"stand"}, {}, {"no100", "no10", "no1"}, 10);
}
