// A particle emitter made from a particle plist: particles are born at a rate, live a while,
// move, change colour, size and spin over their life, and each is drawn as its own quad of the
// system's texture.
//
// Read from the plist (others are ignored), each "...Variance" key spreading its value evenly
// by up to that much either way:
// - the system: "duration" (seconds; -1 for ever), "maxParticles", "emissionRate" (particles
//   per second; when absent maxParticles ÷ particleLifespan), "positionType",
//   "textureFileName" (relative to the plist's folder), "blendFuncSource" and
//   "blendFuncDestination" (GL factor values);
// - each particle's birth: "particleLifespan", "sourcePositionVariancex"/"y" (around the
//   emitter), "angle" (degrees, counter-clockwise from +x);
// - "emitterType" 0, gravity: "speed", "gravityx"/"y" (points/s²), "radialAcceleration" (away
//   from the emitter) and "tangentialAcceleration" (counter-clockwise around it);
// - "emitterType" 1, radius: the particle circles the emitter from "maxRadius" to "minRadius"
//   over its life, starting at "angle" and turning "rotatePerSecond" degrees a second;
// - over life, from start to finish by straight lines: colour ("startColorRed"/"Green"/"Blue"/
//   "Alpha" and "finishColor...", 0 to 1, times the emitter's own colour and opacity),
//   size ("startParticleSize", points across; absent: the texture's width; "finishParticleSize"
//   absent or -1: the start size) and spin ("rotationStart", "rotationEnd", degrees clockwise,
//   or the setters below). A colour channel without its key is full, so a plist without
//   colours draws its texture as it is.
//
// Positions: FREE particles stay where they were born in the world when the emitter moves,
// RELATIVE ones stay where they were born in the emitter's parent (they move with the parent,
// not with the emitter), GROUPED ones move with the emitter.
//
// The system emits from the frame after it enters the running scene until its duration is over;
// it is finished once it stopped emitting and its last particle died. `isActive()` is true until
// then. A finished system removes itself from its parent when auto-remove is on.
//
// Chance (variances) comes from the system's own generator, seeded at creation with
// `DEFAULT_SEED` (`setRandomSeed` to change it): the same plist stepped by the same frames
// draws the same particles, and particles never shift the game's own seeded chance.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class PlistValue;
class Texture2D;

class ParticleSystemQuad : public Node {
public:
    static constexpr float DURATION_INFINITY = -1;
    static constexpr uint32_t DEFAULT_SEED = 20240601;
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    enum class Mode { GRAVITY = 0, RADIUS = 1 };

    // Null, with the reason logged, when the plist is missing or not a particle plist.
    static ParticleSystemQuad* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);
    ~ParticleSystemQuad() override;

    bool isActive() const;
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    void setRandomSeed(uint32_t seed) { m_random.seed(seed); }

    // The blend function stays as it is when the texture changes.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    int getTotalParticles() const { return m_totalParticles; }
    void setTotalParticles(int count) { m_totalParticles = count; }
    float getEmissionRate() const { return m_emissionRate; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getLife() const { return m_life.value; }
    void setLife(float seconds) { m_life.value = seconds; }
    Mode getEmitterMode() const { return m_mode; }

    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    // Spin of each particle at birth and death, in degrees clockwise, with their variances.
    void setStartSpin(float degrees) { m_startSpin.value = degrees; }
    float getStartSpin() const { return m_startSpin.value; }
    void setStartSpinVar(float degrees) { m_startSpin.variance = degrees; }
    float getStartSpinVar() const { return m_startSpin.variance; }
    void setEndSpin(float degrees) { m_endSpin.value = degrees; }
    float getEndSpin() const { return m_endSpin.value; }
    void setEndSpinVar(float degrees) { m_endSpin.variance = degrees; }
    float getEndSpinVar() const { return m_endSpin.variance; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    // A setting and how far each particle's draw of it may stray either way.
    struct Spread {
        float value = 0, variance = 0;
    };
    struct ColourSpread {
        Spread r{1, 0}, g{1, 0}, b{1, 0}, a{1, 0};
    };
    struct Particle {
        Vec2 birth;     // the emitter's origin at birth: world, parent or emitter space by position type
        Vec2 source;    // where it was born from that origin, in the emitter's space
        Vec2 position;  // where it is now from that origin, in the emitter's space
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, radiusPerSecond = 0;  // radius mode
        Color4F colour, colourPerSecond;
        float size = 0, sizePerSecond = 0;
        float rotation = 0, rotationPerSecond = 0;
        float timeToLive = 0;
    };

    void readMotion(const PlistValue& root);
    float pick(const Spread& spread);
    void emit(const Vec2& birth);
    void move(Particle& particle, float dt) const;
    Vec2 birthPoint() const;
    Transform birthToNode(const Transform& nodeToWorld) const;

    std::string m_textureName;       // the file asked for, shown when it could not be loaded
    Texture2D* m_texture = nullptr;  // retained
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
    PositionType m_positionType = PositionType::FREE;
    Mode m_mode = Mode::GRAVITY;

    float m_duration = DURATION_INFINITY;
    int m_totalParticles = 0;
    float m_emissionRate = 0;
    Spread m_life;
    Spread m_sourceX, m_sourceY, m_angle;
    Spread m_speed, m_radialAccel, m_tangentialAccel;  // gravity mode
    Vec2 m_gravity;
    Spread m_startRadius, m_endRadius, m_rotatePerSecond;  // radius mode
    ColourSpread m_startColour, m_endColour;
    Spread m_startSize, m_endSize;
    bool m_endSizeIsStart = true;
    bool m_sizeFromTexture = true;
    Spread m_startSpin, m_endSpin;

    std::minstd_rand m_random{DEFAULT_SEED};
    bool m_emitting = true;
    float m_elapsed = 0;
    double m_emitCredit = 0;
    std::vector<Particle> m_particles;
    bool m_autoRemoveOnFinish = false;
};

}  // namespace engine
