// The asset names the design data points to, grouped by kind: what the placeholder art is
// made from. Rendered as the text of assets/manifest.txt.
#pragma once

#include <map>
#include <set>
#include <string>

#include "ShippedData.h"

namespace shipped {

// Kind heading (with the path pattern the names fill in) → the names, sorted.
using AssetManifest = std::map<std::string, std::set<std::string>>;

AssetManifest gatherAssetManifest(const ShippedData& data);
std::string renderAssetManifest(const AssetManifest& manifest);

}  // namespace shipped
