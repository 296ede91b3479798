// Builds the snake template of a level: a body of round segments along a spline, the head marker the walk
// moves, the guide the body slides along, the touch collider and the barrel, ice and bomb visuals.
#pragma once

#include <memory>

#include "board/CharacterDatas.h"
#include "elements/Bomb.h"
#include "elements/LevelElementType.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::TrailKnot::Content {

// Object names inside a snake copy and the body's shape, for tools and tests. The element visuals keep the
// names of CharacterTemplateParts.
struct SnakeTemplateParts {
    static constexpr const char* MODEL = "Model";          // the body, hidden under a barrel
    static constexpr const char* BODY = "Body";            // below MODEL: the body spline and its segments
    static constexpr const char* SEGMENT = "Segment {0}";  // below BODY; segment 0 is the head and shows the look
    static constexpr const char* HEAD = "Head";            // the head marker
    static constexpr const char* GUIDE = "Guide";
    static constexpr int JOINT_COUNT = 5;
    // The body lies in its cell along the snake's forward axis, head first, its joints this far apart.
    static constexpr float JOINT_SPACING = 0.2f;
};

class SnakeTemplateBuilder {
public:
    // Without data the default palette is used.
    explicit SnakeTemplateBuilder(std::shared_ptr<Characters::CharacterDatas> characterDatas = {});

    // A snake of `type` that starts under `levelElement` (None and Pipe: no element); its bomb counts
    // `bombTurnCount` moves. Every call makes a distinct template sharing this builder's data.
    Platform::Template Build(int type,
                             LevelElements::LevelElementType levelElement = LevelElements::LevelElementType::None,
                             int bombTurnCount = LevelElements::BombParts::DEFAULT_TURN_COUNT) const;

    const std::shared_ptr<Characters::CharacterDatas>& CharacterDatas() const { return characterDatas; }

private:
    std::shared_ptr<Characters::CharacterDatas> characterDatas;
};

}  // namespace OrcaWorks::TrailKnot::Content
