// The game's content at start-up: application settings, the asset index, the pictures and the window templates.
#pragma once

#include <filesystem>

namespace OrcaWorks::TrailKnot::Content::GameContent {

// Reads "settings.json" for the application system; a broken file is reported and the defaults stay.
void ApplySettings(const std::filesystem::path& contentDir);
// Opens "assets.json" and teaches the catalogue the game's file kinds; false (reported) when the index is unusable.
bool OpenCatalogue(const std::filesystem::path& contentDir);
// Puts up the opening loading screen from its template, if it loads.
void ShowOpeningScreen();
// Registers the game's model descriptions, loads every picture and window template through the asset loading
// service, ticking frames until done, then registers the pictures and hands the templates to the window system. A file
// that does not load is reported and left out: its window is then simply absent.
void LoadPicturesAndWindows();

}  // namespace OrcaWorks::TrailKnot::Content::GameContent
