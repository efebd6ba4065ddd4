// The built-in point lists the recogniser's templates are made from: the published sample
// gestures, some of them reversed so the challenge patterns match in either drawing direction,
// and a mirrored "V". Each getter returns a fresh list.
#pragma once

#include "gesture/Point2D.h"

namespace DollarRecognizer {

class SampleGestures {
public:
    static Path2D getGestureTriangle();
    static Path2D getGestureTriangle1();
    static Path2D getGestureX();
    static Path2D getGestureRectangle();
    static Path2D getGestureCircle();
    static Path2D getGestureCircle1();
    static Path2D getGestureCheckMark();
    static Path2D getGestureCaret();
    static Path2D getGestureCaret1();
    static Path2D getGestureZigzag();
    static Path2D getGestureZigzag1();
    static Path2D getGestureArrow();
    static Path2D getGestureLeftSquareBracket();
    static Path2D getGestureRightSquareBracket();
    static Path2D getGestureV();
    static Path2D getGestureDelete();
    static Path2D getGestureDelete1();
    static Path2D getGestureLeftCurlyBrace();
    static Path2D getGestureRightCurlyBrace();
    static Path2D getGestureStar();
    static Path2D getGestureStar1();
    static Path2D getGesturePigtail();
    static Path2D getGestureV2();
};

}  // namespace DollarRecognizer
