// The star template: a root with a Star and a small flat golden sprite above the board.
#pragma once

#include "platform/objects/Template.h"

namespace OrcaWorks::TrailKnot::Content {

class StarTemplateBuilder {
public:
    static Platform::Template Build();
};

}  // namespace OrcaWorks::TrailKnot::Content
