// Builds a level's character data from the tuning its file gives: the walking tune and one look per type.
#pragma once

#include <memory>

#include "board/CharacterDatas.h"
#include "content/LevelFile.h"

namespace OrcaWorks::TrailKnot::Content {

class CharacterDatasBuilder {
public:
    CharacterDatasBuilder() = delete;

    // Fresh data for one level. Without colours the types are those of the default palette; with them, type i
    // is drawn in colour i, with the default palette's outline and slot looks.
    static std::shared_ptr<Characters::CharacterDatas> Build(const LevelFile::Tuning& tuning);
};

}  // namespace OrcaWorks::TrailKnot::Content
