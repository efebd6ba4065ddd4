// What the finger draws during a drawing challenge: the trail shown on screen and the stroke the
// recogniser names.
//
// The trail is kept in world points (y up), as the scene draws it; the stroke in the touch's
// view coordinates (y down), the space the recogniser's templates are drawn in. Each touch
// location is taken once, from the engine's touch, in both spaces, so nothing converts between
// them. The stroke is the whole touch path: the point where the finger went down, every move,
// and where it lifted when that differs from the last move.
//
// A trail holds several strokes separated by break markers; each stroke starts a fresh line.
#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"
#include "gesture/GeometricRecognizer.h"

class ChallengeStroke {
public:
    // The trail's break between two strokes.
    static const engine::Vec2 BREAK;

    ChallengeStroke();

    void touchBegan(const engine::Vec2& world, const engine::Vec2& view);
    void touchMoved(const engine::Vec2& world, const engine::Vec2& view);
    // The finger lifted: the trail gets its break, and the stroke, when the finger moved, is
    // handed over (and forgotten) for recognition. Empty when it did not move.
    DollarRecognizer::Path2D touchEnded(const engine::Vec2& world, const engine::Vec2& view);
    // The system took the touch away: the half-drawn stroke is dropped, so it cannot become the
    // start of the next one.
    void touchCancelled();

    // The recogniser's name for `stroke`.
    std::string recognize(const DollarRecognizer::Path2D& stroke) const;

    void clearTrail() { m_trail.clear(); }
    const std::vector<engine::Vec2>& getTrail() const { return m_trail; }
    const DollarRecognizer::Path2D& getStroke() const { return m_stroke; }

    // Draws the trail with the current drawing state: a point at the start of each stroke, then
    // a line to every next point.
    void drawTrail();

private:
    void addStrokePoint(const engine::Vec2& view);

    std::vector<engine::Vec2> m_trail;
    DollarRecognizer::Path2D m_stroke;
    bool m_moved = false;  // the current stroke has a move
    // Carried from one frame to the next, as the trail is walked anew each frame.
    bool m_afterBreak = false;
    DollarRecognizer::GeometricRecognizer m_recognizer;
};
