// Skeletal models (.ExportJson) with the sprite sheet of their parts: monsters (each kind's
// silhouette and colour; wings for sky kinds, a crown and more size for bosses), treasure chests,
// the hero with its dressable parts and variant sheets, and the props of menus and backdrops.
//
// Every movement moves bones between key frames, so a monster rises out of its hole ("duck"),
// bobs ("stand"), lunges ("attack"), swells ("skill"), flinches ("hurt") and falls ("deal",
// with the frame events "1119" and "1120" the dying kinds wait for).
#pragma once

#include <string>

#include "Artwork.h"
#include "AssetList.h"

namespace art {

// Writes the model's .ExportJson and its sheet below `root`.
bool writeModel(const ModelSpec& model, const std::string& root, Faces& faces, std::string& error);

// The hero's dressable image names, each written in the model as "1<name>" with a space before
// its opening quote, so a variant number can be written over the placeholder in the text.
const std::vector<std::string>& heroPartNames();

}  // namespace art
