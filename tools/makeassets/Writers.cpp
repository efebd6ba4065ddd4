// Particles, bitmap fonts, faces and sounds.
#include "Writers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "SheetWriter.h"

namespace art {

namespace {

// Writes four kinds of asset below the output root, each with one function that builds its data in
// memory and passes it to prepareFile() and writeText(), a canvas or a file copy. Particles and
// bitmap fonts are pairs of a picture and a text that names it; the picture goes first, and its
// failure stops the text from being written. Sounds are computed point by point by sample() and
// packed with put16() and put32(). The functions share no mutable state of their own.
constexpr float kPi = 3.14159265f;

// Low byte first, as WAV files need: 22050 is 0x5622 and becomes 22 56. Masking keeps the two's
// complement bits, so negative samples work too.
void put16(std::string& out, int value) {
    out += char(value & 0xff);
    out += char((value >> 8) & 0xff);
}

void put32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += char((value >> (8 * i)) & 0xff);
}

// A looping tune for music ("music"), a falling or rising sweep ("fall", "rise"), else a blip
// whose pitch follows the name.
float sample(const SoundSpec& sound, float t, float pitch) {
    const float length = sound.seconds;
    // Ramps up over the first 0.01 seconds and down over the last 0.05, because a wave cut off
    // abruptly clicks. At t = 0.005 the factor is 0.5.
    const float fade = std::min(1.0f, std::min(t / 0.01f, (length - t) / 0.05f));
    if (sound.look == "music") {
        static const float notes[] = {262, 330, 392, 523, 392, 330, 294, 349};
        // Four beats a second, so the eight notes repeat every two seconds.
        const int beat = int(t * 4);
        // The name's pitch transposes the melody: 440 leaves the notes as listed, 880 doubles
        // them.
        const float note = notes[beat % 8] * pitch / 440 * 1.0f;
        // Runs from 0 to 1 inside each beat, so the decay below restarts and every note sounds
        // plucked.
        const float within = t * 4 - beat;
        // The second wave is a quiet bass at half a note's frequency. It moves on every four
        // beats, that is once a second: 262 gives 131 Hz first, then 330 gives 165 Hz.
        return fade * 0.25f * std::sin(2 * kPi * note * t) * std::exp(-3 * within) +
               0.08f * std::sin(2 * kPi * notes[(beat / 4) % 8] / 2 * t);
    }
    float frequency = pitch;
    if (sound.look == "fall") frequency = pitch * (1.5f - t / length);
    if (sound.look == "rise") frequency = pitch * (0.6f + t / length);
    // Scaled by the length, so a sound of any duration decays to exp(-4), about 0.02, at its end.
    const float envelope = std::exp(-4 * t / length);
    // Computed from t rather than drawn at random, so a hit comes out the same on each run.
    const float noise = sound.look == "hit" ? float(std::sin(t * 91173.0f) * 0.5f) : 0;
    // The peak is at most 0.4 + 0.5 * 0.3 = 0.55, well inside the range that writeSound() clamps
    // to.
    return fade * envelope * (0.4f * std::sin(2 * kPi * frequency * t) + noise * 0.3f);
}

}  // namespace

// Every effect sprays its texture all around and fades out as it shrinks; smoke and dust
// ("dot", endless) drift upwards, stars fall and turn, bursts and glows fly straight.
bool writeParticle(const ParticleSpec& particle, const std::string& root, Faces& faces, std::string& error) {
    const bool dot = particle.look == "dot", star = particle.look == "star";
    // The sign gives the direction: positive pulls up, negative down.
    const std::string gravity = dot ? "30" : star ? "-90" : "0";
    const std::string spin = star ? "180" : "0";
    Canvas texture(32, 32);
    paintLook(texture, particle.look, particle.texture, "", faces);
    if (!texture.writePng(prepareFile(root, particle.texture), error)) return false;
    // The folder is dropped, so the plist refers to its texture by file name alone.
    const std::string textureName = std::filesystem::path(particle.texture).filename().string();
    // An angle of 90 with a variance of 180 spans -90 to 270, a full circle. Lifespans fall
    // between 0.8 and 1.6. Only the duration, gravity, end rotation and texture name differ
    // between effects.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n"
        "    <key>angle</key><real>90</real>\n    <key>angleVariance</key><real>180</real>\n"
        "    <key>blendFuncDestination</key><integer>1</integer>\n"
        "    <key>blendFuncSource</key><integer>770</integer>\n"
        "    <key>duration</key><real>" +
        std::string(dot ? "-1" : "1.5") +
        "</real>\n"
        "    <key>emitterType</key><real>0</real>\n"
        "    <key>gravityx</key><real>0</real>\n    <key>gravityy</key><real>" +
        gravity +
        "</real>\n"
        "    <key>startColorAlpha</key><real>1</real>\n    <key>finishColorAlpha</key><real>0</real>\n"
        "    <key>rotationStart</key><real>0</real>\n    <key>rotationEnd</key><real>" +
        spin +
        "</real>\n"
        "    <key>maxParticles</key><real>40</real>\n"
        "    <key>particleLifespan</key><real>1.2</real>\n"
        "    <key>particleLifespanVariance</key><real>0.4</real>\n"
        "    <key>speed</key><real>80</real>\n    <key>speedVariance</key><real>30</real>\n"
        "    <key>startParticleSize</key><real>24</real>\n    <key>finishParticleSize</key><real>4</real>\n"
        "    <key>positionType</key><integer>1</integer>\n"
        "    <key>textureFileName</key><string>" +
        textureName +
        "</string>\n"
        "</dict>\n</plist>\n";
    return writeText(prepareFile(root, particle.plist), text, error);
}

bool writeBitmapFont(const BitmapFontSpec& font, const std::string& root, TextPainter& face,
                     std::string& error) {
    const Rgba colour = parseColour(font.colour);
    const int outline = std::max(1, font.pixels / 14);
    struct Placed {
        char32_t character;
        TextPainter::Glyph glyph;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = 1, y = 1, row = 0;
    const int pageWidth = 512;
    for (const BitmapFontSpec::Glyph& wanted : font.glyphs()) {
        const char32_t character = wanted.character;
        TextPainter::Glyph glyph;
        if (!face.glyph(wanted.look, font.pixels, glyph)) continue;
        const int width = glyph.bitmap.width() + 2 * outline, height = glyph.bitmap.height() + 2 * outline;
        if (x + width + 1 > pageWidth) x = 1, y += row + 1, row = 0;
        placed.push_back({character, glyph, x, y});
        x += width + 1;
        row = std::max(row, height);
    }
    Canvas page(pageWidth, y + row + 1);
    const int ascender = face.ascender(font.pixels);
    std::string chars;
    for (const Placed& p : placed) {
        const Canvas& bitmap = p.glyph.bitmap;
        for (int dy = -outline; dy <= outline; ++dy)
            for (int dx = -outline; dx <= outline; ++dx)
                for (int gy = 0; gy < bitmap.height(); ++gy)
                    for (int gx = 0; gx < bitmap.width(); ++gx)
                        page.blend(p.x + outline + gx + dx, p.y + outline + gy + dy, colour.shaded(-0.7f),
                                   bitmap.at(gx, gy).a / 255.0f);
        // The face's colour, lighter towards the top.
        for (int gy = 0; gy < bitmap.height(); ++gy)
            for (int gx = 0; gx < bitmap.width(); ++gx)
                page.blend(p.x + outline + gx, p.y + outline + gy,
                           colour.shaded(0.35f - 0.5f * gy / std::max(1, bitmap.height())),
                           bitmap.at(gx, gy).a / 255.0f);
        chars += "char id=" + std::to_string(uint32_t(p.character)) + " x=" + std::to_string(p.x) +
                 " y=" + std::to_string(p.y) + " width=" + std::to_string(bitmap.width() + 2 * outline) +
                 " height=" + std::to_string(bitmap.height() + 2 * outline) +
                 " xoffset=" + std::to_string(p.glyph.left - outline) +
                 " yoffset=" + std::to_string(ascender - p.glyph.top - outline) +
                 " xadvance=" + std::to_string(p.glyph.advance + outline) + " page=0 chnl=15\n";
    }
    const std::filesystem::path fnt(font.path);
    const std::string pageName = fnt.stem().string() + ".png";
    const std::string text =
        "info face=\"" + fnt.stem().string() + "\" size=" + std::to_string(font.pixels) +
        " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 "
        "spacing=1,1\ncommon lineHeight=" +
        std::to_string(face.lineHeight(font.pixels)) + " base=" + std::to_string(ascender) +
        " scaleW=" + std::to_string(page.width()) + " scaleH=" + std::to_string(page.height()) +
        " pages=1 packed=0\npage id=0 file=\"" + pageName +
        "\"\nchars count=" + std::to_string(placed.size()) + "\n" + chars;
    const std::string fntFull = prepareFile(root, font.path);
    return page.writePng((std::filesystem::path(fntFull).parent_path() / pageName).string(), error) &&
           writeText(fntFull, text, error);
}

bool writeFace(const FaceSpec& face, const std::string& root, std::string& error) {
    std::error_code failed;
    // prepareFile() makes the target folder before the copy starts. With the error code passed in,
    // a failed copy is reported through `error` instead of an exception.
    std::filesystem::copy_file(face.source, prepareFile(root, face.path),
                               std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) error = "cannot copy " + face.source + " to " + face.path + ": " + failed.message();
    return !failed;
}

bool writeSound(const SoundSpec& sound, const std::string& root, std::string& error) {
    constexpr int kRate = 22050;
    // At least one sample, so a very short sound still has data.
    const int count = std::max(1, int(sound.seconds * kRate));
    // A whole number from 300 to 899 taken from the path, so different names tend to sound
    // different. std::hash may differ between standard libraries, and the pitch with it.
    const float pitch = 300 + float(std::hash<std::string>()(sound.path) % 600);
    std::string data;
    data.reserve(size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
        const float value = std::clamp(sample(sound, float(i) / kRate, pitch), -1.0f, 1.0f);
        // Scaling by 32000 stays below the 16-bit limit of 32767 after rounding.
        put16(data, int(std::lround(value * 32000)));
    }
    std::string file = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header, then the samples. One second has 44100 bytes of samples and gives 44136.
    put32(file, uint32_t(36 + data.size()));
    file += "WAVEfmt ";
    // Length of the format fields that follow, up to the bits per sample. Their order and widths
    // are fixed by the format.
    put32(file, 16);
    put16(file, 1);  // PCM
    put16(file, 1);  // mono
    put32(file, kRate);
    // Bytes per second: each mono sample takes two bytes.
    put32(file, kRate * 2);
    // Bytes per sample frame, then bits per sample; both must change with put16() if the sample
    // width does.
    put16(file, 2);
    put16(file, 16);
    file += "data";
    put32(file, uint32_t(data.size()));
    file += data;
    return writeText(prepareFile(root, sound.path), file, error);
}

}  // namespace art
