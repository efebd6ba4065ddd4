// The rules work on "pieces": the quads and text runs of the last frame in the order a backend
// draws them (stably by global z), each with the clip in force and the live node that drew it.
// Only nodes still in the running scene are looked at, so a command of a node gone since the
// frame is never followed.
#include "ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

#include "PictureTable.h"
#include "ScreenCheckGame.h"
#include "ScreenNames.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace screen_check {

namespace {

// Points a text or a button may reach past an edge before it counts: rounding, not layout.
constexpr float kSlack = 1;
// Two texts overlap when they share more than this much of the lower one's line height.
constexpr float kOverlapShare = 0.3f;
// A shadow or a second copy of a label sits within this share of its line height.
constexpr float kShadowShare = 0.2f;
// What must be seen counts as covered when this share of it is hidden.
constexpr float kCoveredShare = 0.5f;
constexpr int kSamplesPerSide = 5;

struct Piece {
    const RenderCommand* command = nullptr;
    const Node* node = nullptr;
    Rect bounds;  // world
    Rect clip;    // world: the window, or the window cut by the clips in force
    bool clipped = false;
    size_t order = 0;
};

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool inside(const Rect& inner, const Rect& outer, float slack = kSlack) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

bool isAncestorOrSelf(const Node* ancestor, const Node* node) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

bool isEngineClass(const Node* node) {
    return std::string(typeid(*node).name()).find("6engine") != std::string::npos;
}

std::string shortened(const std::string& text, size_t most = 48) {
    std::string flat;
    for (char c : text) flat += c == '\n' ? ' ' : c;
    if (flat.size() <= most) return flat;
    size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(flat[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8
    return flat.substr(0, cut) + "...";
}

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class Check {
public:
    Check(std::string screen, const PictureTable& pictures)
        : m_screen(std::move(screen)), m_pictures(pictures) {
        m_window = Rect(Vec2::ZERO, Director::getInstance()->getWinSize());
        if (Scene* scene = Director::getInstance()->getRunningScene()) collectLive(scene);
        collectPieces();
    }

    std::vector<ScreenFinding> run() {
        placeholders();
        texts();
        counters();
        overlappingTexts();
        buttons();
        covered();
        return std::move(m_findings);
    }

private:
    void collectLive(const Node* node) {
        m_live.insert(node);
        for (const Node* child : node->getChildren()) collectLive(child);
    }

    void collectPieces() {
        const std::vector<const RenderCommand*> order = Director::getInstance()->getRenderer()->drawOrder();
        std::vector<Rect> clips{m_window};
        for (const RenderCommand* command : order) {
            if (command->type == RenderCommand::Type::ScissorPush) {
                clips.push_back(intersection(clips.back(), command->scissorRect));
                continue;
            }
            if (command->type == RenderCommand::Type::ScissorPop) {
                if (clips.size() > 1) clips.pop_back();
                continue;
            }
            if (command->type == RenderCommand::Type::Custom || command->opacity == 0) continue;
            if (!m_live.count(command->node)) continue;
            Piece piece;
            piece.command = command;
            piece.node = command->node;
            piece.bounds = command->worldBounds();
            piece.clip = clips.back();
            piece.clipped = clips.size() > 1;
            // A placeholder counts however small: a model without pictures draws one of no size.
            if (!command->placeholder && intersection(piece.bounds, piece.clip).size.width <= 0) continue;
            piece.order = m_pieces.size();
            m_pieces.push_back(piece);
        }
    }

    // --- naming ----------------------------------------------------------------------------
    // A sprite's command names its texture's path; an armature bone's names the frame it shows.
    std::string picturePath(const RenderCommand& command) const {
        if (m_pictures.knows(command.texture)) return command.texture;
        if (const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(command.texture))
            if (frame->getTexture()) return frame->getTexture()->getPath();
        return command.texture;
    }

    std::string frameOf(const Piece& piece) const {
        const RenderCommand& command = *piece.command;
        if (!m_pictures.knows(command.texture) &&
            SpriteFrameCache::getInstance()->getSpriteFrameByName(command.texture))
            return command.texture;
        const std::string frame = m_pictures.frameNameAt(command.texture, command.textureRect.origin);
        return frame.empty() ? fileName(command.texture) : frame;
    }

    std::string pictureOf(const Node* node) const {
        for (const Piece& piece : m_pieces)
            if (piece.node == node && piece.command->type == RenderCommand::Type::SpriteQuad)
                return frameOf(piece);
        return "";
    }

    std::string nodeName(const Node* node) const {
        std::string owner;
        for (const Node* above = node->getParent(); above; above = above->getParent())
            if (!isEngineClass(above)) {
                owner = classNameOf(above) + " > ";
                break;
            }
        std::string name = classNameOf(node);
        if (!node->getName().empty()) name += " '" + node->getName() + "'";
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            name += " \"" + shortened(label->getString()) + "\"";
        } else if (const auto* item = dynamic_cast<const MenuItemSprite*>(node)) {
            if (item->getNormalImage()) name += " " + pictureOf(item->getNormalImage());
        } else if (dynamic_cast<const Sprite*>(node)) {
            name += " " + pictureOf(node);
        }
        return owner + name;
    }

    void report(FindingKind kind, const Node* node, std::string text, std::string detail) {
        m_findings.push_back({m_screen, kind, nodeName(node), std::move(text), std::move(detail)});
    }

    // --- rules -----------------------------------------------------------------------------
    // One finding per model: a model missing its pictures draws a placeholder per bone.
    void placeholders() {
        std::vector<const Node*> owners;
        std::map<const Node*, std::vector<std::string>> textures;
        for (const Piece& piece : m_pieces) {
            if (!piece.command->placeholder) continue;
            const Node* owner = piece.node;
            for (const Node* above = piece.node; above; above = above->getParent())
                if (dynamic_cast<const Armature*>(above)) owner = above;
            std::vector<std::string>& names = textures[owner];
            if (names.empty()) owners.push_back(owner);
            if (std::find(names.begin(), names.end(), piece.command->texture) == names.end())
                names.push_back(piece.command->texture);
        }
        for (const Node* owner : owners) {
            std::string names;
            for (const std::string& name : textures[owner]) names += (names.empty() ? "" : ", ") + name;
            report(FindingKind::Placeholder, owner, names, "drawn as placeholders: " + names);
        }
    }

    std::vector<const Label*> drawnLabels() const {
        std::vector<const Label*> labels;
        std::set<const Node*> seen;
        for (const Piece& piece : m_pieces)
            if (const auto* label = dynamic_cast<const Label*>(piece.node))
                if (seen.insert(label).second) labels.push_back(label);
        return labels;
    }

    void texts() {
        for (const Label* label : drawnLabels()) {
            const Size box = label->getDimensions();
            const float needed = label->getStringNumLines() * label->getLineHeight();
            if (box.height > 0 && needed > box.height + kSlack)
                report(FindingKind::TextPastBox, label, label->getString(),
                       std::to_string(label->getStringNumLines()) + " line(s) of " +
                           std::to_string(int(label->getLineHeight())) + " pt need " +
                           std::to_string(int(needed)) + " pt in a box " + std::to_string(int(box.height)) +
                           " pt high");
            bool pastWindow = false;
            for (const Piece& piece : m_pieces) {
                if (piece.node != label) continue;
                const float width =
                    piece.command->type == RenderCommand::Type::Text ? piece.command->size.width : 0;
                if (box.width > 0 && width > box.width + kSlack) {
                    report(FindingKind::TextPastBox, label, label->getString(),
                           "a line " + std::to_string(int(width)) + " pt wide in a box " +
                               std::to_string(int(box.width)) + " pt wide");
                    break;
                }
                if (!piece.clipped && !inside(piece.bounds, m_window)) pastWindow = true;
            }
            if (pastWindow)
                report(FindingKind::TextPastWindow, label, label->getString(), "reaches past the window");
        }
    }

    void counters() {
        for (const Counter& counter : gameCounters()) {
            Label* label = counter.label;
            if (!m_live.count(label) || !label->isVisible()) continue;
            const std::string shown = label->getString();
            const Size box = label->getDimensions();
            std::string failing;
            for (const std::string& value : counter.values) {
                label->setString(value);
                const bool wraps = label->getStringNumLines() > 1 ||
                                   (box.height > 0 && label->getStringNumLines() * label->getLineHeight() >
                                                          box.height + kSlack);
                if (wraps) {
                    failing = value;
                    break;
                }
            }
            label->setString(shown);
            if (!failing.empty()) {
                report(FindingKind::CounterWraps, label, failing,
                       counter.what + " wraps at " + failing + " in a box " + std::to_string(int(box.width)) +
                           "x" + std::to_string(int(box.height)));
                // Two counters may show the same number: the finding names which one it is.
                m_findings.back().node += " (" + counter.what + ")";
            }
        }
    }

    static float lineHeightOf(const Piece& piece) {
        if (const auto* label = dynamic_cast<const Label*>(piece.node)) return label->getLineHeight();
        return piece.bounds.size.height;
    }

    void overlappingTexts() {
        // Texts in motion (a damage number rising, a card flying in) are judged once they stand.
        std::vector<const Piece*> texts;
        std::map<const Node*, bool> judged;
        for (const Piece& piece : m_pieces) {
            if (!dynamic_cast<const Label*>(piece.node)) continue;
            auto it = judged.find(piece.node);
            if (it == judged.end())
                it = judged.emplace(piece.node, !inMotion(piece.node) && seen(piece.node)).first;
            if (it->second) texts.push_back(&piece);
        }
        std::set<std::pair<const Node*, const Node*>> reported;
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const Piece& a = *texts[i];
                const Piece& b = *texts[j];
                if (a.node == b.node) continue;
                const Rect shared =
                    intersection(intersection(a.bounds, a.clip), intersection(b.bounds, b.clip));
                const float line = std::min(lineHeightOf(a), lineHeightOf(b)) * a.node->getScale();
                if (shared.size.width <= 2 || shared.size.height <= kOverlapShare * line) continue;
                const auto* la = static_cast<const Label*>(a.node);
                const auto* lb = static_cast<const Label*>(b.node);
                const float offset = std::max(std::abs(a.bounds.getMinX() - b.bounds.getMinX()),
                                              std::abs(a.bounds.getMinY() - b.bounds.getMinY()));
                if (la->getString() == lb->getString() && offset <= kShadowShare * std::max(line, 1.0f) + 4)
                    continue;  // a shadow or an outline copy
                const auto key = std::minmax<const Node*>(a.node, b.node);
                if (!reported.insert(key).second) continue;
                report(FindingKind::TextsOverlap, a.node, la->getString(),
                       "overlaps " + nodeName(b.node) + " by " + std::to_string(int(shared.size.width)) +
                           "x" + std::to_string(int(shared.size.height)) + " pt");
            }
    }

    // Moving by an action of its own or of its parent.
    static bool inMotion(const Node* node) {
        return node->getNumberOfRunningActions() > 0 ||
               (node->getParent() && node->getParent()->getNumberOfRunningActions() > 0 &&
                isEngineClass(node->getParent()));
    }

    const Node* ownerOf(const Node* node) const {
        for (const Node* above = node->getParent(); above; above = above->getParent())
            if (!isEngineClass(above)) return above;
        return nullptr;
    }

    void buttons() {
        struct Button {
            const MenuItem* item;
            Rect bounds;
            bool clipped;
        };
        std::vector<Button> shown;
        std::set<const Node*> known;
        for (const Piece& piece : m_pieces)
            for (const Node* node = piece.node; node; node = node->getParent()) {
                const auto* item = dynamic_cast<const MenuItem*>(node);
                if (!item) continue;
                if (known.insert(item).second)
                    shown.push_back(
                        {item,
                         item->getNodeToWorldTransform().applyToRect({Vec2::ZERO, item->getContentSize()}),
                         piece.clipped});
                break;
            }
        // A button hidden under another screen's pictures is not one the player sees.
        shown.erase(
            std::remove_if(shown.begin(), shown.end(), [this](const Button& b) { return !seen(b.item); }),
            shown.end());
        for (const Button& button : shown)
            if (!button.clipped && !inside(button.bounds, m_window))
                report(FindingKind::ButtonPastWindow, button.item, "", "reaches past the window");
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Button& a = shown[i];
                const Button& b = shown[j];
                if (a.clipped || b.clipped || ownerOf(a.item) != ownerOf(b.item)) continue;
                const Rect shared = intersection(a.bounds, b.bounds);
                if (shared.size.width > kSlack && shared.size.height > kSlack)
                    report(FindingKind::ButtonsOverlap, a.item, "",
                           "overlaps " + nodeName(b.item) + " by " + std::to_string(int(shared.size.width)) +
                               "x" + std::to_string(int(shared.size.height)) + " pt");
            }
    }

    // Whether `piece` hides the world point with an opaque part.
    bool hides(const Piece& piece, const Vec2& point) const {
        if (!piece.clip.containsPoint(point) || piece.command->opacity < 250) return false;
        const RenderCommand& command = *piece.command;
        if (command.type == RenderCommand::Type::ColorQuad) return piece.bounds.containsPoint(point);
        if (command.type != RenderCommand::Type::SpriteQuad || command.placeholder ||
            command.textureRotated || !command.clipPolygon.empty())
            return false;
        Vec2 local = command.transform.inverse().apply(point);
        if (local.x < 0 || local.y < 0 || local.x >= command.size.width || local.y >= command.size.height)
            return false;
        if (command.flippedX) local.x = command.size.width - local.x;
        if (command.flippedY) local.y = command.size.height - local.y;
        const Rect& rect = command.textureRect;
        const float x = rect.origin.x + local.x * rect.size.width / command.size.width;
        const float y =
            rect.origin.y + (command.size.height - local.y) * rect.size.height / command.size.height;
        return m_pictures.isOpaqueAt(picturePath(command), x, y);
    }

    // The share of `node`'s drawing hidden by the pieces drawn after it (outside it, no text)
    // that `counts` accepts, and the node that hides the most.
    std::pair<float, const Node*> hiddenShare(
        const Node* node, const std::function<bool(const Node*)>& counts = nullptr) const {
        int samples = 0, hidden = 0;
        std::map<const Node*, int> hiders;
        for (const Piece& piece : m_pieces) {
            if (!isAncestorOrSelf(node, piece.node)) continue;
            const Rect seen = intersection(piece.bounds, piece.clip);
            if (seen.size.width <= 0) continue;
            for (int i = 0; i < kSamplesPerSide; ++i)
                for (int j = 0; j < kSamplesPerSide; ++j) {
                    const Vec2 point(seen.getMinX() + seen.size.width * (i + 0.5f) / kSamplesPerSide,
                                     seen.getMinY() + seen.size.height * (j + 0.5f) / kSamplesPerSide);
                    ++samples;
                    for (size_t k = piece.order + 1; k < m_pieces.size(); ++k) {
                        const Piece& above = m_pieces[k];
                        if (isAncestorOrSelf(node, above.node) || dynamic_cast<const Label*>(above.node) ||
                            (counts && !counts(above.node)))
                            continue;
                        if (hides(above, point)) {
                            ++hidden;
                            ++hiders[above.node];
                            break;
                        }
                    }
                }
        }
        const Node* most = nullptr;
        int mostCount = 0;
        for (const auto& [hider, count] : hiders)
            if (count > mostCount) most = hider, mostCount = count;
        return {samples ? float(hidden) / samples : 0.0f, most};
    }

    // What the player sees at all: not mostly hidden by anything drawn above.
    bool seen(const Node* node) const { return hiddenShare(node).first < kCoveredShare; }

    // The child of `owner` on the way up from `node`.
    static const Node* branchOf(const Node* node, const Node* owner) {
        while (node && node->getParent() != owner) node = node->getParent();
        return node;
    }

    // Whether `coverer` belongs to the same panel as `node`: the same game object, and not a
    // layer of its own that it puts over the rest (a dialog of a screen, a page over a page).
    bool samePanel(const Node* node, const Node* coverer) const {
        const Node* owner = ownerOf(node);
        if (owner != ownerOf(coverer)) return false;
        if (!owner) owner = Director::getInstance()->getRunningScene();
        const Node* coverBranch = branchOf(coverer, owner);
        return coverBranch == branchOf(node, owner) || !dynamic_cast<const Layer*>(coverBranch);
    }

    void covered() {
        for (const Label* label : drawnLabels()) {
            if (inMotion(label)) continue;
            // A picture in motion over it (a glow blinking, a card flying past) hides it only for a while.
            const auto [share, hider] = hiddenShare(
                label, [&](const Node* coverer) { return !inMotion(coverer) && samePanel(label, coverer); });
            if (share >= kCoveredShare && hider)
                report(FindingKind::Covered, label, label->getString(),
                       "a text, " + std::to_string(std::lround(share * 100)) + "% hidden under " +
                           nodeName(hider));
        }
        for (const MustSee& item : gameMustSee()) {
            if (!m_live.count(item.node)) continue;
            const auto [share, hider] = hiddenShare(item.node, item.hiddenBy);
            if (share >= kCoveredShare && hider)
                report(FindingKind::Covered, item.node, item.what,
                       item.what + ", " + std::to_string(std::lround(share * 100)) + "% hidden under " +
                           nodeName(hider));
        }
    }

    std::string m_screen;
    const PictureTable& m_pictures;
    Rect m_window;
    std::set<const Node*> m_live;
    std::vector<Piece> m_pieces;
    std::vector<ScreenFinding> m_findings;
};

}  // namespace

const char* kindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::Placeholder:
            return "placeholder";
        case FindingKind::TextPastBox:
            return "text-past-box";
        case FindingKind::TextPastWindow:
            return "text-past-window";
        case FindingKind::CounterWraps:
            return "counter-wraps";
        case FindingKind::TextsOverlap:
            return "texts-overlap";
        case FindingKind::ButtonPastWindow:
            return "button-past-window";
        case FindingKind::ButtonsOverlap:
            return "buttons-overlap";
        case FindingKind::Covered:
            return "covered";
    }
    return "?";
}

std::string ScreenFinding::description() const {
    return screen + ": " + kindName(kind) + ": " + node + ": " + detail;
}

std::vector<ScreenFinding> checkScreen(const std::string& screenName, const PictureTable& pictures) {
    return Check(screenName, pictures).run();
}

std::vector<ScreenFinding> checkScreen(const std::string& screenName) {
    return checkScreen(screenName, PictureTable::madeArt());
}

std::string describeAll(const std::vector<ScreenFinding>& findings) {
    std::string text;
    for (const ScreenFinding& finding : findings) text += "\n  " + finding.description();
    return text;
}

::testing::AssertionResult screenIsClean(const std::string& screenName) {
    const std::vector<ScreenFinding> findings = checkScreen(screenName);
    if (findings.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << findings.size() << " findings on " << screenName << ":" << describeAll(findings);
}

}  // namespace screen_check
