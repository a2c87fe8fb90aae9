#include "LayoutMeasurer.h"

#include "QtText.h"

std::unique_ptr<ITextMeasurer> MakeLayoutMeasurer() { return std::make_unique<QtTextMeasurer>(); }
