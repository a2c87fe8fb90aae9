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

constexpr Place OnButton() { return { 456 + 108, 400 + 16 }; }

// The window's surface between the question box and the strips.
constexpr Place OnSurface() { return { 10, 160 }; }

constexpr Place OnQuestion() { return { 340, 80 }; }

}
