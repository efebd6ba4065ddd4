// The smaller kinds of asset: particle definitions with their textures, bitmap fonts (.fnt and
// page) rendered from an installed face, TrueType names mapped to installed faces, and sounds.
#pragma once

#include <string>

#include "Artwork.h"
#include "AssetList.h"

namespace art {

bool writeParticle(const ParticleSpec& particle, const std::string& root, Faces& faces, std::string& error);
bool writeBitmapFont(const BitmapFontSpec& font, const std::string& root, TextPainter& face,
                     std::string& error);
bool writeFace(const FaceSpec& face, const std::string& root, std::string& error);
// Sounds are 16-bit mono WAV data, whatever the name's extension: the players tell the format
// by the file's first bytes, and a few seconds of synthesised sound need no encoder.
bool writeSound(const SoundSpec& sound, const std::string& root, std::string& error);

}  // namespace art
