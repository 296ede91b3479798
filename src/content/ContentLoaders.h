// Teaches the asset catalogue the game's kinds of content files.
#pragma once

#include "platform/assets/AssetCatalog.h"

namespace OrcaWorks::TrailKnot::Content::ContentLoaders {

// "picture" (a std::shared_ptr<VectorPicture>), "window" (a std::shared_ptr<UI::WindowTemplate>) and
// "settings" (a std::shared_ptr<Systems::AppSettings>).
void Register(Platform::AssetCatalog& catalog);

}  // namespace OrcaWorks::TrailKnot::Content::ContentLoaders
