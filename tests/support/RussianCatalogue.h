#pragma once

// The program's texts in Russian, from the catalogue quizpack speaks through (CATALOGUE_DIR, the
// build's locale folder), for as long as it lives: a fixture's first base, made before any window.
#include "MoCatalogue.h"
#include "Translate.h"
#include "WholeFiles.h"

#include <filesystem>
#include <memory>

class RussianCatalogue {
protected:
    RussianCatalogue()
    {
        UseCatalogue(std::make_unique<MoCatalogue>(
            ReadWholeFile(std::filesystem::path(CATALOGUE_DIR) / "ru/LC_MESSAGES/quizpack.mo"),
            RussianPluralForm));
    }
    ~RussianCatalogue() { UseCatalogue(nullptr); }
};
