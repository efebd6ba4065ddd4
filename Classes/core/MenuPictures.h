// Placing the menus' pictures: a sprite frame or an image file made and added to a parent at a
// position and z order in one call. A picture the assets lack has been logged by the engine and
// gives null, with nothing added; callers that go on using it check.
#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

engine::Sprite* addFramePicture(engine::Node* parent, const std::string& frameName,
                                const engine::Vec2& position, int zOrder = 0);
engine::Sprite* addFilePicture(engine::Node* parent, const std::string& fileName,
                               const engine::Vec2& position, int zOrder = 0);
// `stem` with the ending of the current language: ("skybutton", "_ch.png", "_en.png") gives
// "skybutton_ch.png" in Chinese and "skybutton_en.png" in English.
std::string languageVariant(const std::string& stem, const std::string& chinese, const std::string& english);
