// The drawing challenge's stroke and trail.
#include "battle/input/ChallengeStroke.h"

#include "engine/DrawPrimitives.h"

using namespace engine;

// Collects a touch twice: as a trail that drawTrail paints and as a stroke for the recogniser.
// touchBegan starts a new stroke, touchMoved extends it, and touchEnded hands it over while the
// trail stays until clearTrail. This value is reserved in the trail, as drawTrail finds breaks by
// comparing points with it.
const Vec2 ChallengeStroke::BREAK(-1, -1);

ChallengeStroke::ChallengeStroke() {
    m_recognizer.loadTemplates();
}

void ChallengeStroke::addStrokePoint(const Vec2& view) {
    const DollarRecognizer::Point2D point{view.x, view.y};
    // Only a repeat of the last point is dropped, so a path may cross itself.
    if (!m_stroke.empty() && m_stroke.back().x == point.x && m_stroke.back().y == point.y) return;
    m_stroke.push_back(point);
}

void ChallengeStroke::touchBegan(const Vec2& world, const Vec2& view) {
    m_trail.push_back(world);
    m_stroke.clear();
    m_moved = false;
    addStrokePoint(view);
}

void ChallengeStroke::touchMoved(const Vec2& world, const Vec2& view) {
    m_trail.push_back(world);
    m_moved = true;
    addStrokePoint(view);
}

DollarRecognizer::Path2D ChallengeStroke::touchEnded(const Vec2&, const Vec2& view) {
    m_trail.push_back(BREAK);
    DollarRecognizer::Path2D stroke;
    if (!m_moved) {
        m_stroke.clear();
        return stroke;
    }
    addStrokePoint(view);
    // The swap hands the points over and leaves m_stroke empty for the next touch.
    stroke.swap(m_stroke);
    m_moved = false;
    return stroke;
}

void ChallengeStroke::touchCancelled() {
    m_trail.push_back(BREAK);
    m_stroke.clear();
    m_moved = false;
}

std::string ChallengeStroke::recognize(const DollarRecognizer::Path2D& stroke) const {
    return m_recognizer.recognize(stroke).name;
}

void ChallengeStroke::drawTrail() {
    for (size_t i = 0; i < m_trail.size(); ++i) {
        const Vec2& point = m_trail[i];
        if (point == BREAK) {
            m_afterBreak = true;
        } else if (m_afterBreak || i == 0) {
            DrawPrimitives::drawPoint(point);
            m_afterBreak = false;
        } else {
            // The previous entry is a real point here, as a point after a break takes the branch
            // above: A, B, BREAK, C gives a dot at A, a line from A to B and a dot at C.
            DrawPrimitives::drawLine(m_trail[i - 1], point);
        }
    }
}
