#pragma once

#include "AnswerLabels.h"

// Where a student points in the window's client area, the same on every backend.
namespace WindowPlaces {

struct Place {
    int X;
    int Y;
};

// The middle of answer strip Index.
constexpr Place OnStrip(int Index)
{
    return { AnswerLabelLeft + AnswerLabelWidth / 2,
        AnswerLabelTop(Index) + AnswerLabelHeight / 2 };
}

// The window's own surface in the gap below strip Index.
constexpr Place InGapBelow(int Index)
{
    return { 300, AnswerLabelTop(Index) + AnswerLabelHeight + 7 };
}

// On strip Index, near its left end and Down pixels below its top: elsewhere than its middle.
constexpr Place NearStripStart(int Index, int Down)
{
    return { AnswerLabelLeft + 20, AnswerLabelTop(Index) + Down };
}

constexpr Place OnButton() { return { 456 + 108, 400 + 16 }; }

// The window's surface between the question box and the strips.
constexpr Place OnSurface() { return { 10, 160 }; }

constexpr Place OnQuestion() { return { 340, 80 }; }

// The credit line in the bottom left corner.
constexpr Place OnCredit() { return { 20, 438 }; }

// Inside the rectangle of the result screen's pictures, hidden while questions are shown, and on
// no strip.
constexpr Place InHiddenPictures() { return { 300, 160 }; }

}
