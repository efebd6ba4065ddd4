// makeassets: draws, renders and synthesises every asset the game names into one folder.
//
//   makeassets <assets.txt> <manifest.txt> <output folder>
//
// The list (assets.txt, see AssetList.h) names the screens' assets; the manifest names what
// the design data points to. The folder is emptied of earlier art first, so a name dropped from
// both leaves no stale file. Jobs run on every core, each thread with faces of its own. Last,
// the table of which parts of each picture are opaque (Coverage.h).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "Artwork.h"
#include "AssetList.h"
#include "Coverage.h"
#include "ModelWriter.h"
#include "SheetWriter.h"
#include "Writers.h"

namespace {

using art::Faces;
using Job = std::function<bool(Faces&, std::string&)>;

// Reads the two input texts, turns them into a plan and the plan into a list of independent jobs,
// then lets a pool of threads work through that list. Everything that can be checked about the
// input is checked before old output is deleted. The threads share the constant job list, an
// atomic index that hands out jobs, a failure flag that stops further ones, and a mutex for error
// messages. The exit code is 2 for wrong usage, 1 for a failure and 0 when all jobs succeed.
std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Taken from the file, not from `text`: inserting an empty file's buffer sets the fail bit of
    // `text`, yet an empty file still counts as read.
    ok = static_cast<bool>(in);
    return text.str();
}

// The first face mapped to the path wins. An empty result means there is none, which main() treats
// as an error.
std::string sourceOf(const art::AssetPlan& plan, const std::string& path) {
    for (const art::FaceSpec& face : plan.faces)
        if (face.path == path) return face.source;
    return "";
}

// Each job captures copies of its spec and of the root, so it depends on neither the plan nor
// another job and can run on any thread in any order. The order here only decides which jobs are
// started first.
std::vector<Job> jobsOf(const art::AssetPlan& plan, const std::string& root) {
    std::vector<Job> jobs;
    for (const std::string& path : plan.pictures) {
        // Every path in `pictures` needs its entry in `pictureSpecs`, because at() does not make
        // one.
        const art::FrameSpec spec = plan.pictureSpecs.at(path);
        jobs.push_back([spec, root](Faces& faces, std::string& error) {
            art::Canvas canvas(spec.width, spec.height);
            art::paintLook(canvas, spec.look, spec.name, spec.words, faces);
            return canvas.writePng(art::prepareFile(root, spec.name), error);
        });
    }
    for (const art::SheetSpec& sheet : plan.sheets) {
        jobs.push_back([sheet, root](Faces& faces, std::string& error) {
            // The writer lives inside the job, so a whole sheet is drawn and packed by one thread
            // and needs no lock.
            art::SheetWriter writer;
            for (const art::FrameSpec& frame : sheet.frames) {
                art::Canvas canvas(frame.width, frame.height);
                art::paintLook(canvas, frame.look, frame.name, frame.words, faces);
                writer.add(frame.name, std::move(canvas));
            }
            return writer.write(root, sheet.plist, error);
        });
    }
    for (const art::AnimationSpec& animation : plan.animations) {
        jobs.push_back([animation, root](Faces& faces, std::string& error) {
            art::SheetWriter writer;
            for (int i = 0; i < animation.frames; ++i) {
                art::Canvas canvas(96, 96);
                // The frame's index and the total go along, so the same look can be drawn at
                // successive stages of its movement.
                art::paintLook(canvas, animation.look, animation.name, "", faces, i, animation.frames);
                writer.add(animation.frameName(i), std::move(canvas));
            }
            return writer.write(root, animation.plist(), error);
        });
    }
    for (const art::ModelSpec& model : plan.models)
        jobs.push_back([model, root](Faces& faces, std::string& error) {
            return art::writeModel(model, root, faces, error);
        });
    for (const art::ParticleSpec& particle : plan.particles)
        jobs.push_back([particle, root](Faces& faces, std::string& error) {
            return art::writeParticle(particle, root, faces, error);
        });
    for (const art::BitmapFontSpec& font : plan.bitmapFonts)
        jobs.push_back([font, root](Faces& faces, std::string& error) {
            // Bitmap fonts are rendered with the latin face only.
            return art::writeBitmapFont(font, root, faces.latin, error);
        });
    for (const art::FaceSpec& face : plan.faces)
        jobs.push_back(
            [face, root](Faces&, std::string& error) { return art::writeFace(face, root, error); });
    for (const art::SoundSpec& sound : plan.sounds)
        jobs.push_back(
            [sound, root](Faces&, std::string& error) { return art::writeSound(sound, root, error); });
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: makeassets <assets.txt> <manifest.txt> <output folder>\n");
        return 2;
    }
    bool listRead = false, manifestRead = false;
    const std::string list = readFile(argv[1], listRead);
    const std::string manifest = readFile(argv[2], manifestRead);
    if (!listRead || !manifestRead) {
        std::fprintf(stderr, "makeassets: cannot read %s\n", listRead ? argv[2] : argv[1]);
        return 1;
    }
    art::AssetPlan plan;
    std::string error;
    if (!art::readAssetPlan(list, manifest, plan, error)) {
        std::fprintf(stderr, "makeassets: %s\n", error.c_str());
        return 1;
    }
    const std::string root = argv[3];
    const std::string latin = sourceOf(plan, "fonts/arialbd.ttf"),
                      chinese = sourceOf(plan, "fonts/china.ttf");
    if (latin.empty() || chinese.empty()) {
        std::fprintf(stderr, "makeassets: the list maps no face to fonts/arialbd.ttf and fonts/china.ttf\n");
        return 1;
    }
    for (const char* folder : {"image", "fonts", "sound"})
        std::filesystem::remove_all(std::filesystem::path(root) / folder);

    const std::vector<Job> jobs = jobsOf(plan, root);
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex report;
    auto work = [&] {
        Faces faces;
        std::string why;
        if (!faces.latin.open(latin, why) || !faces.chinese.open(chinese, why)) {
            std::lock_guard<std::mutex> lock(report);
            std::fprintf(stderr, "makeassets: %s\n", why.c_str());
            failed = true;
            return;
        }
        for (size_t i = next++; i < jobs.size() && !failed; i = next++) {
            if (jobs[i](faces, why)) continue;
            std::lock_guard<std::mutex> lock(report);
            std::fprintf(stderr, "makeassets: %s\n", why.c_str());
            failed = true;
        }
    };
    std::vector<std::thread> threads;
    const unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < count; ++i) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    if (failed) return 1;
    if (!art::writeCoverage(root, error)) {
        std::fprintf(stderr, "makeassets: %s\n", error.c_str());
        return 1;
    }
    std::printf("makeassets: %zu jobs into %s\n", jobs.size(), root.c_str());
    return 0;
}
