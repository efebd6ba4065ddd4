// A particle emitter made from a particle plist.
//
// Read from the plist (others are ignored): "duration" (seconds; -1 for ever), "maxParticles",
// "emissionRate" (particles per second; when absent maxParticles ÷ particleLifespan),
// "particleLifespan" (seconds), "textureFileName" (relative to the plist's folder),
// "blendFuncSource", "blendFuncDestination" (GL factor values), "positionType".
//
// Only counts are simulated: every particle lives exactly the plist's lifespan, emission
// fills up at the rate up to maxParticles, and nothing moves. The system emits from the frame
// after it enters the running scene until its duration is over; it is finished once it stopped
// emitting and its last particle died. `isActive()` is true until then. A finished system
// removes itself from its parent when auto-remove is on. While particles live it issues one
// sprite command of its texture's size, centred on its position.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Texture2D;

class ParticleSystemQuad : public Node {
public:
    static constexpr float DURATION_INFINITY = -1;
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };

    // Null, with the reason logged, when the plist is missing or not a particle plist.
    static ParticleSystemQuad* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);
    ~ParticleSystemQuad() override;

    bool isActive() const;
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    int getParticleCount() const { return static_cast<int>(m_lives.size()); }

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
    float getLife() const { return m_life; }
    void setLife(float seconds) { m_life = seconds; }

    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    // Spin of each particle at birth and death, in degrees, with their variances.
    void setStartSpin(float degrees) { m_startSpin = degrees; }
    float getStartSpin() const { return m_startSpin; }
    void setStartSpinVar(float degrees) { m_startSpinVar = degrees; }
    float getStartSpinVar() const { return m_startSpinVar; }
    void setEndSpin(float degrees) { m_endSpin = degrees; }
    float getEndSpin() const { return m_endSpin; }
    void setEndSpinVar(float degrees) { m_endSpinVar = degrees; }
    float getEndSpinVar() const { return m_endSpinVar; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    std::string m_textureName;       // the file asked for, shown when it could not be loaded
    Texture2D* m_texture = nullptr;  // retained
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
    PositionType m_positionType = PositionType::FREE;

    float m_duration = DURATION_INFINITY;
    int m_totalParticles = 0;
    float m_emissionRate = 0;
    float m_life = 0;
    float m_startSpin = 0, m_startSpinVar = 0, m_endSpin = 0, m_endSpinVar = 0;

    bool m_emitting = true;
    float m_elapsed = 0;
    double m_emitCredit = 0;
    std::vector<float> m_lives;  // seconds left of each living particle
    bool m_autoRemoveOnFinish = false;
};

}  // namespace engine
