// Particle emitters: the plist reader and the counting simulation.
#include "engine/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistValue.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

double numberAt(const PlistValue& dict, const char* key, double fallback) {
    const PlistValue* value = dict.find(key);
    return value ? value->getNumber(fallback) : fallback;
}

// Seconds and rates held to what a float can carry, so a huge value reads as "for ever".
float toFloat(double number) {
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::min(limit, std::max(-limit, number)));
}

// Enumerations and GL factors: a value outside [low, high] keeps the fallback rather than
// being cut to some other setting.
template <typename Whole>
Whole wholeAt(const PlistValue& dict, const char* key, Whole fallback, double low, double high) {
    const double number = numberAt(dict, key, fallback);
    return number >= low && number <= high ? static_cast<Whole>(number) : fallback;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A system that could emit more than this many particles at once is refused: it is either a
// broken file or one no phone would draw.
constexpr double MAX_PARTICLES = 100000;

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    ParticleSystemQuad* system = new ParticleSystemQuad();
    if (system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    if (!Node::init()) return false;
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(plistFile);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        log("ParticleSystemQuad: cannot find \"%s\"", plistFile.c_str());
        return false;
    }
    Data bytes = files->getDataFromFile(fullPath);
    PlistValue root;
    std::string error;
    if (!PlistValue::parse(bytes.getBytes(), bytes.getSize(), root, error) || !root.isDict()) {
        log("ParticleSystemQuad: \"%s\" is not a particle plist (%s)", fullPath.c_str(),
            error.empty() ? "not a dictionary" : error.c_str());
        return false;
    }
    const double maxParticles = numberAt(root, "maxParticles", -1);
    const double life = numberAt(root, "particleLifespan", 0);
    const double duration = numberAt(root, "duration", DURATION_INFINITY);
    if (maxParticles < 0 || maxParticles > MAX_PARTICLES || maxParticles != std::floor(maxParticles)) {
        log("ParticleSystemQuad: \"%s\" has no usable \"maxParticles\"", fullPath.c_str());
        return false;
    }
    if (life < 0 || (duration < 0 && duration != DURATION_INFINITY)) {
        log("ParticleSystemQuad: \"%s\" has a negative lifespan or duration", fullPath.c_str());
        return false;
    }
    m_totalParticles = static_cast<int>(maxParticles);
    m_life = toFloat(life);
    m_duration = toFloat(duration);
    m_emissionRate = toFloat(numberAt(root, "emissionRate", life > 0 ? maxParticles / life : 0));
    const double maxFactor = std::numeric_limits<uint32_t>::max();
    m_blend.src = wholeAt<uint32_t>(root, "blendFuncSource", m_blend.src, 0, maxFactor);
    m_blend.dst = wholeAt<uint32_t>(root, "blendFuncDestination", m_blend.dst, 0, maxFactor);
    m_positionType =
        static_cast<PositionType>(wholeAt<int>(root, "positionType", static_cast<int>(m_positionType), 0, 2));

    if (const PlistValue* texture = root.find("textureFileName")) {
        const std::string& name = texture->getString();
        if (!name.empty()) {
            m_textureName = files->isAbsolutePath(name) ? name : folderOf(fullPath) + name;
            setTexture(TextureCache::getInstance()->addImage(m_textureName));
        }
    }
    return true;
}

ParticleSystemQuad::~ParticleSystemQuad() {
    if (m_texture) m_texture->release();
}

bool ParticleSystemQuad::isActive() const {
    return m_emitting || !m_lives.empty();
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::update(float dt) {
    if (!(dt > 0)) return;
    for (float& left : m_lives) left -= dt;
    m_lives.erase(std::remove_if(m_lives.begin(), m_lives.end(), [](float left) { return left <= 0; }),
                  m_lives.end());

    if (m_emitting) {
        // Only the part of this frame inside the duration emits.
        float emittingTime = dt;
        if (m_duration != DURATION_INFINITY)
            emittingTime = std::min(dt, std::max(0.0f, m_duration - m_elapsed));
        m_elapsed += dt;
        if (m_life > 0 && m_emissionRate > 0) {
            m_emitCredit += static_cast<double>(emittingTime) * m_emissionRate;
            while (m_emitCredit >= 1 && static_cast<int>(m_lives.size()) < m_totalParticles) {
                m_lives.push_back(m_life);
                m_emitCredit -= 1;
            }
            // A full system does not bank births for later.
            if (static_cast<int>(m_lives.size()) >= m_totalParticles)
                m_emitCredit = std::min(m_emitCredit, 1.0);
        }
        if (m_duration != DURATION_INFINITY && m_elapsed >= m_duration) m_emitting = false;
    }

    if (!isActive() && m_autoRemoveOnFinish && getParent()) removeFromParent();
}

void ParticleSystemQuad::draw(Renderer* renderer, const Transform& transform, uint32_t flags) {
    if (m_lives.empty()) return;
    RenderCommand command;
    command.type = RenderCommand::Type::SpriteQuad;
    fillCommand(command, transform);
    command.blend = m_blend;
    if (m_texture) {
        command.texture = m_texture->getPath();
        command.size = m_texture->getContentSize();
        command.textureRect = Rect(Vec2::ZERO, command.size);
    } else {
        command.texture = m_textureName;
        command.placeholder = true;
    }
    command.transform = transform * Transform(1, 0, 0, 1, -command.size.width / 2, -command.size.height / 2);
    renderer->addCommand(std::move(command));
}

}  // namespace engine
