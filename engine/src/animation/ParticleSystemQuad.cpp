// Particle emitters: the plist reader, births, motion over life and one quad per particle.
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

// The fallback serves a missing key and is also handed to getNumber for a value that is present.
double numberAt(const PlistValue& dict, const char* key, double fallback) {
    const PlistValue* value = dict.find(key);
    return value ? value->getNumber(fallback) : fallback;
}

// Seconds and rates held to what a float can carry, so a huge value reads as "for ever".
float toFloat(double number) {
    // Converting a double beyond float's range is undefined, so the number is limited first; 1e300
    // becomes the largest float.
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::min(limit, std::max(-limit, number)));
}

// Enumerations and GL factors: a value outside [low, high] keeps the fallback rather than
// being cut to some other setting.
template <typename Whole>
Whole wholeAt(const PlistValue& dict, const char* key, Whole fallback, double low, double high) {
    const double number = numberAt(dict, key, fallback);
    // NaN fails both comparisons and so gives the fallback. A fraction inside the range is cut:
    // 1.9 becomes 1.
    return number >= low && number <= high ? static_cast<Whole>(number) : fallback;
}

// Keeps the trailing slash, so a file name can be appended directly: "a/b/c.plist" gives "a/b/". A
// path without a slash gives an empty folder.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

std::string varianceKey(const char* key) {
    return std::string(key) + "Variance";
}

float clampUnit(float value) {
    return std::min(1.0f, std::max(0.0f, value));
}

uint8_t scaledByte(uint8_t byte, float unit) {
    return static_cast<uint8_t>(std::lround(byte * clampUnit(unit)));
}

// A system that could emit more than this many particles at once is refused: it is either a
// broken file or one no phone would draw.
constexpr double MAX_PARTICLES = 100000;

}  // namespace

// The caller gets an autoreleased system, or null when the file cannot be used; a failed system is
// deleted here.
ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    ParticleSystemQuad* system = new ParticleSystemQuad();
    if (system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

// Checks the file and its main numbers before storing any emitter setting. A system that fails
// here has logged the reason, unless Node::init itself failed.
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
    // A missing count reads as -1 and is refused below, as are fractions. Zero is accepted and
    // gives a system that emits nothing.
    const double maxParticles = numberAt(root, "maxParticles", -1);
    const double life = numberAt(root, "particleLifespan", 0);
    const double duration = numberAt(root, "duration", DURATION_INFINITY);
    if (maxParticles < 0 || maxParticles > MAX_PARTICLES || maxParticles != std::floor(maxParticles)) {
        log("ParticleSystemQuad: \"%s\" has no usable \"maxParticles\"", fullPath.c_str());
        return false;
    }
    // A negative duration is refused unless it is the DURATION_INFINITY marker. A lifespan of zero
    // passes, but update then emits nothing.
    if (life < 0 || (duration < 0 && duration != DURATION_INFINITY)) {
        log("ParticleSystemQuad: \"%s\" has a negative lifespan or duration", fullPath.c_str());
        return false;
    }
    m_totalParticles = static_cast<int>(maxParticles);
    m_life.value = toFloat(life);
    m_duration = toFloat(duration);
    // Without a given rate, the births are spread so that a full set is alive at a time: 100
    // particles living 2 seconds give 50 per second. A zero lifespan gives a rate of zero instead
    // of a division by zero.
    m_emissionRate = toFloat(numberAt(root, "emissionRate", life > 0 ? maxParticles / life : 0));
    const double maxFactor = std::numeric_limits<uint32_t>::max();
    m_blend.src = wholeAt<uint32_t>(root, "blendFuncSource", m_blend.src, 0, maxFactor);
    m_blend.dst = wholeAt<uint32_t>(root, "blendFuncDestination", m_blend.dst, 0, maxFactor);
    m_positionType =
        static_cast<PositionType>(wholeAt<int>(root, "positionType", static_cast<int>(m_positionType), 0, 2));
    readMotion(root);

    if (const PlistValue* texture = root.find("textureFileName")) {
        const std::string& name = texture->getString();
        if (!name.empty()) {
            // Relative texture names are taken from the plist's own folder. The name is kept
            // beside the texture because draw puts it in the command when there is no texture.
            m_textureName = files->isAbsolutePath(name) ? name : folderOf(fullPath) + name;
            setTexture(TextureCache::getInstance()->addImage(m_textureName));
        }
    }
    return true;
}

// Fills the value and variance pairs that emit later draws from. Missing keys are not errors: they
// take the defaults given here, and a missing variance is zero.
void ParticleSystemQuad::readMotion(const PlistValue& root) {
    auto spreadAt = [&root](const char* key, double fallback, const std::string& variance) {
        return Spread{toFloat(numberAt(root, key, fallback)), toFloat(numberAt(root, variance.c_str(), 0))};
    };
    auto spread = [&](const char* key, double fallback = 0) {
        return spreadAt(key, fallback, varianceKey(key));
    };
    m_mode = static_cast<Mode>(wholeAt<int>(root, "emitterType", 0, 0, 1));
    m_life.variance = toFloat(numberAt(root, "particleLifespanVariance", 0));
    // Only the variance of the source position is read; the centre stays at zero, so particles
    // scatter around the emitter's own origin.
    m_sourceX = {0, toFloat(numberAt(root, "sourcePositionVariancex", 0))};
    m_sourceY = {0, toFloat(numberAt(root, "sourcePositionVariancey", 0))};
    m_angle = spread("angle");
    m_speed = spread("speed");
    m_gravity = Vec2(toFloat(numberAt(root, "gravityx", 0)), toFloat(numberAt(root, "gravityy", 0)));
    // The variance keys of the two accelerations do not follow the key plus "Variance" pattern, so
    // they are spelled out.
    m_radialAccel = spreadAt("radialAcceleration", 0, "radialAccelVariance");
    m_tangentialAccel = spreadAt("tangentialAcceleration", 0, "tangentialAccelVariance");
    // In radius mode a particle travels from maxRadius at birth to minRadius at death.
    m_startRadius = spread("maxRadius");
    m_endRadius = spread("minRadius");
    m_rotatePerSecond = spread("rotatePerSecond");
    // The variance word sits before the channel name, as in "startColorVarianceRed". Missing
    // channels default to 1, so a file without colours gives opaque white.
    auto colour = [&](const std::string& stem, ColourSpread& out) {
        Spread* channels[] = {&out.r, &out.g, &out.b, &out.a};
        const char* names[] = {"Red", "Green", "Blue", "Alpha"};
        for (int i = 0; i < 4; ++i) {
            const std::string key = stem + names[i];
            *channels[i] = spreadAt(key.c_str(), 1, stem + "Variance" + names[i]);
        }
    };
    colour("startColor", m_startColour);
    colour("finishColor", m_endColour);
    // The presence of the key decides, not its value: an explicit size of 0 is still an explicit
    // size.
    m_sizeFromTexture = root.find("startParticleSize") == nullptr;
    m_startSize = spread("startParticleSize");
    m_endSize = spread("finishParticleSize", -1);
    // A finish size of -1, which is also the default, means that the particle keeps its birth
    // size. The variance is then ignored.
    m_endSizeIsStart = m_endSize.value == -1;
    m_startSpin = spread("rotationStart");
    m_endSpin = spread("rotationEnd");
}

ParticleSystemQuad::~ParticleSystemQuad() {
    // Gives back the reference taken in setTexture.
    if (m_texture) m_texture->release();
}

bool ParticleSystemQuad::isActive() const {
    // Stays true after emission ends until the last particle has died, so automatic removal does
    // not cut off particles still in flight.
    return m_emitting || !m_particles.empty();
}

// Draws evenly from value - variance to value + variance. For a value of 10 and a variance of 4, a
// unit of 0.25 gives 10 + 4 * -0.5 = 8.
float ParticleSystemQuad::pick(const Spread& spread) {
    if (spread.variance == 0) return spread.value;
    // The generator's smallest number is subtracted so that the unit covers 0 to 1, both ends
    // included.
    const double unit = double(m_random() - std::minstd_rand::min()) /
                        double(std::minstd_rand::max() - std::minstd_rand::min());
    return spread.value + spread.variance * static_cast<float>(unit * 2 - 1);
}

// Gives the emitter's origin in the space where its particles stay put: the world for FREE, the
// parent for RELATIVE, the node itself for GROUPED. birthToNode must undo the same transform for
// each type.
Vec2 ParticleSystemQuad::birthPoint() const {
    switch (m_positionType) {
        case PositionType::FREE:
            return getNodeToWorldTransform().apply(Vec2::ZERO);
        case PositionType::RELATIVE:
            return getNodeToParentTransform().apply(Vec2::ZERO);
        case PositionType::GROUPED:
            break;
    }
    return Vec2::ZERO;
}

// Carries the birth points of the position type into the emitter's current space: a particle is
// drawn at that carried birth point plus where it moved from there.
Transform ParticleSystemQuad::birthToNode(const Transform& nodeToWorld) const {
    // If a FREE emitter moves 30 to the right without turning or scaling, an old birth point maps
    // to 30 further left in node space, so the particle does not follow the emitter.
    switch (m_positionType) {
        case PositionType::FREE:
            return nodeToWorld.inverse();
        case PositionType::RELATIVE:
            return getNodeToParentTransform().inverse();
        case PositionType::GROUPED:
            break;
    }
    return Transform::IDENTITY;
}

// Creates one particle with its random start values and the rates that lead to its finish values.
// Positions are relative to the birth point, which is stored separately.
void ParticleSystemQuad::emit(const Vec2& birth) {
    Particle particle;
    particle.birth = birth;
    // A variance larger than the lifespan can give a negative draw; it is held to zero, and the
    // rates are then zero too instead of dividing by zero.
    particle.timeToLive = std::max(0.0f, pick(m_life));
    // Changes over life reach their finish values as the particle dies.
    const float perSecond = particle.timeToLive > 0 ? 1 / particle.timeToLive : 0;
    particle.source = Vec2(pick(m_sourceX), pick(m_sourceY));
    const float angle = pick(m_angle) * kRadiansPerDegree;
    if (m_mode == Mode::GRAVITY) {
        particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(m_speed);
        particle.radialAccel = pick(m_radialAccel);
        particle.tangentialAccel = pick(m_tangentialAccel);
        particle.position = particle.source;
    } else {
        particle.angle = angle;
        particle.degreesPerSecond = pick(m_rotatePerSecond);
        particle.radius = pick(m_startRadius);
        // A radius going from 100 to 20 over 4 seconds changes by -20 per second.
        particle.radiusPerSecond = (pick(m_endRadius) - particle.radius) * perSecond;
        particle.position = particle.source + Vec2(std::cos(angle), std::sin(angle)) * particle.radius;
    }
    // Both end colours are clamped before the rate is taken, so the change between them runs
    // within 0 to 1.
    auto colourOf = [this](const ColourSpread& c) {
        return Color4F(clampUnit(pick(c.r)), clampUnit(pick(c.g)), clampUnit(pick(c.b)),
                       clampUnit(pick(c.a)));
    };
    particle.colour = colourOf(m_startColour);
    const Color4F end = colourOf(m_endColour);
    particle.colourPerSecond =
        Color4F((end.r - particle.colour.r) * perSecond, (end.g - particle.colour.g) * perSecond,
                (end.b - particle.colour.b) * perSecond, (end.a - particle.colour.a) * perSecond);
    const float textureWidth = m_texture ? m_texture->getContentSize().width : 0;
    // When the size comes from the texture but none is set, the particle gets size 0.
    particle.size = std::max(0.0f, m_sizeFromTexture ? textureWidth : pick(m_startSize));
    const float endSize = m_endSizeIsStart ? particle.size : std::max(0.0f, pick(m_endSize));
    particle.sizePerSecond = (endSize - particle.size) * perSecond;
    particle.rotation = pick(m_startSpin);
    particle.rotationPerSecond = (pick(m_endSpin) - particle.rotation) * perSecond;
    m_particles.push_back(particle);
}

// Advances one living particle by dt. Gravity mode integrates velocity, while radius mode
// recomputes the position from angle and radius.
void ParticleSystemQuad::move(Particle& particle, float dt) const {
    if (m_mode == Mode::GRAVITY) {
        const float distance = particle.position.length();
        // At the birth point there is no outward direction; the zero vector avoids a division by
        // zero and switches off the radial and tangential pull for that step.
        const Vec2 outward = distance > 0 ? particle.position * (1 / distance) : Vec2::ZERO;
        // This is outward turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 around(-outward.y, outward.x);
        const Vec2 acceleration =
            m_gravity + outward * particle.radialAccel + around * particle.tangentialAccel;
        // The velocity is updated first, and the position then uses the new velocity; swapping the
        // two lines changes the paths.
        particle.velocity = particle.velocity + acceleration * dt;
        particle.position = particle.position + particle.velocity * dt;
    } else {
        particle.angle += particle.degreesPerSecond * kRadiansPerDegree * dt;
        particle.radius += particle.radiusPerSecond * dt;
        particle.position =
            particle.source + Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.radius;
    }
    particle.colour.r += particle.colourPerSecond.r * dt;
    particle.colour.g += particle.colourPerSecond.g * dt;
    particle.colour.b += particle.colourPerSecond.b * dt;
    particle.colour.a += particle.colourPerSecond.a * dt;
    particle.size = std::max(0.0f, particle.size + particle.sizePerSecond * dt);
    particle.rotation += particle.rotationPerSecond * dt;
}

// Holds one reference to the current texture. The new one is retained before the old one is
// released, and null simply drops the texture.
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
    // Zero, negative and NaN steps are ignored.
    if (!(dt > 0)) return;
    // Ageing comes first, so a particle that dies in this step is not moved, and its slot is free
    // for the births below. New particles are first moved in the next update.
    for (Particle& particle : m_particles) {
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0) move(particle, dt);
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& particle) { return particle.timeToLive <= 0; }),
                      m_particles.end());

    if (m_emitting) {
        // Only the part of this frame inside the duration emits.
        float emittingTime = dt;
        // With a duration of 1, 0.95 elapsed and a step of 0.1, only 0.05 seconds emit.
        if (m_duration != DURATION_INFINITY)
            emittingTime = std::min(dt, std::max(0.0f, m_duration - m_elapsed));
        m_elapsed += dt;
        if (m_life.value > 0 && m_emissionRate > 0) {
            // Fractions of a birth carry over between frames: at 50 per second and steps of 0.016
            // the credit goes to 0.8 and then 1.6, which gives one birth and leaves 0.6.
            m_emitCredit += static_cast<double>(emittingTime) * m_emissionRate;
            const Vec2 birth = birthPoint();
            while (m_emitCredit >= 1 && getParticleCount() < m_totalParticles) {
                emit(birth);
                m_emitCredit -= 1;
            }
            // A full system does not bank births for later.
            if (getParticleCount() >= m_totalParticles) m_emitCredit = std::min(m_emitCredit, 1.0);
        }
        if (m_duration != DURATION_INFINITY && m_elapsed >= m_duration) m_emitting = false;
    }

    // This has to stay the last statement: the parent may hold the last reference, so the object
    // can be gone after the call.
    if (!isActive() && m_autoRemoveOnFinish && getParent()) removeFromParent();
}

// Fills one command with what all particles share, then copies and adjusts it for each particle.
void ParticleSystemQuad::draw(Renderer* renderer, const Transform& transform, uint32_t flags) {
    if (m_particles.empty()) return;
    RenderCommand quad;
    quad.type = RenderCommand::Type::SpriteQuad;
    fillCommand(quad, transform);
    quad.blend = m_blend;
    if (m_texture) {
        quad.texture = m_texture->getPath();
        quad.size = m_texture->getContentSize();
        quad.textureRect = Rect(Vec2::ZERO, quad.size);
    } else {
        quad.texture = m_textureName;
        quad.placeholder = true;
    }
    const Transform births = birthToNode(transform);
    // The node's own colour and opacity are kept as the base that each particle's colour scales.
    const Color3B colour = quad.color;
    const uint8_t opacity = quad.opacity;
    for (const Particle& particle : m_particles) {
        RenderCommand command = quad;
        // Without a texture the quad itself takes the particle's size and the scale below stays 1;
        // with a texture the quad keeps the texture's size and is scaled.
        if (!m_texture) command.size = Size(particle.size, particle.size);
        // Particles of the texture's own size keep it when the texture changes after their birth.
        const bool naturalSize = m_sizeFromTexture && m_endSizeIsStart;
        // The width sets one scale for both axes, so the texture keeps its proportions: size 16 on
        // a texture 64 wide gives 0.25.
        const float scale =
            m_texture && !naturalSize && command.size.width > 0 ? particle.size / command.size.width : 1;
        // The sign is flipped so that a positive rotation turns clockwise with y up.
        const float radians = -particle.rotation * kRadiansPerDegree;
        const float cosine = std::cos(radians) * scale, sine = std::sin(radians) * scale;
        const Vec2 at = births.apply(particle.birth) + particle.position;
        // The last factor shifts the quad by half its size, so it scales and turns about its
        // centre; a 64 by 32 quad is shifted by (-32, -16).
        command.transform = transform * Transform(cosine, sine, -sine, cosine, at.x, at.y) *
                            Transform(1, 0, 0, 1, -command.size.width / 2, -command.size.height / 2);
        command.color =
            Color3B(scaledByte(colour.r, particle.colour.r), scaledByte(colour.g, particle.colour.g),
                    scaledByte(colour.b, particle.colour.b));
        command.opacity = scaledByte(opacity, particle.colour.a);
        renderer->addCommand(std::move(command));
    }
}

}  // namespace engine
