// The drawing state and the recording of primitives into the running custom command.
#include "engine/DrawPrimitives.h"

#include <algorithm>
#include <cmath>

namespace engine::DrawPrimitives {
namespace {

// Keeps one shared drawing state of colour, line width, point size and target list, and turns each
// draw call into a primitive appended to that list. The setters affect later calls alone, because
// every primitive takes its own copy of the colour and width. A target must be set before drawing;
// without one, primitives are dropped.
struct State {
    Color4B color = Color4B::WHITE;
    float lineWidth = 1;
    float pointSize = 1;
    std::vector<DrawPrimitive>* target = nullptr;
};

State& state() {
    static State s;
    return s;
}

// Clamps before scaling, so out-of-range channels saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

void record(DrawPrimitive::Kind kind, const Vec2& from, const Vec2& to, float width) {
    State& s = state();
    if (!s.target) return;
    DrawPrimitive primitive;
    primitive.kind = kind;
    primitive.from = from;
    primitive.to = to;
    primitive.color = s.color;
    primitive.width = width;
    s.target->push_back(primitive);
}

}  // namespace

void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    state().color = Color4B(r, g, b, a);
}

void setDrawColor4F(float r, float g, float b, float a) {
    state().color = Color4B(toByte(r), toByte(g), toByte(b), toByte(a));
}

Color4B getDrawColor() {
    return state().color;
}

void setLineWidth(float width) {
    state().lineWidth = std::max(width, 0.0f);
}

float getLineWidth() {
    return state().lineWidth;
}

void setPointSize(float size) {
    state().pointSize = std::max(size, 0.0f);
}

float getPointSize() {
    return state().pointSize;
}

void drawPoint(const Vec2& point) {
    // A point has equal ends, and its size travels in the width field.
    record(DrawPrimitive::Kind::Point, point, point, state().pointSize);
}

void drawPoints(const Vec2* points, unsigned int count) {
    for (unsigned int i = 0; i < count; ++i) drawPoint(points[i]);
}

void drawLine(const Vec2& from, const Vec2& to) {
    record(DrawPrimitive::Kind::Line, from, to, state().lineWidth);
}

// Returns the previous target so that a caller can put it back afterwards, which lets recordings
// nest. Null stops recording.
std::vector<DrawPrimitive>* setRecordingTarget(std::vector<DrawPrimitive>* target) {
    std::vector<DrawPrimitive>* previous = state().target;
    state().target = target;
    return previous;
}

}  // namespace engine::DrawPrimitives
