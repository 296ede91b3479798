// A character that stays where its walk ends, as a snake does: it keeps its object, reports OnSlot and notes
// every walk it was sent on.
#pragma once

#include <vector>

#include "board/Character.h"
#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"

namespace OrcaWorks::TrailKnot::Slots::Testing {

class StayingCharacter : public Characters::Character {
public:
    struct Walk {
        PointList points;
        int startFrame;
    };

    Platform::Task<void> MovePathAsync(PointList pathPositions) override {
        walks.push_back({pathPositions, Platform::Time::FrameCount()});
        const Platform::CancellationToken token = cts.Token();
        co_await Platform::Wait::NextFrame(token);
        Platform::PathTween walk =
            Platform::Tweens::PathAtSpeed(GetTransform(), pathPositions, characterDatas->RunSpeed);
        co_await walk.AwaitCompletion(token);
        onSlot = true;
    }

    std::vector<Walk> walks;
};

}  // namespace OrcaWorks::TrailKnot::Slots::Testing
