/*
 * Ties each kind of content file to the reader that parses it, so the catalogue can turn a path
 * into a loaded asset without knowing the asset's type.
 */
#include "content/ContentLoaders.h"

#include <memory>

#include "content/AppSettingsReader.h"
#include "content/CurrencyDataReader.h"
#include "content/VectorPictureReader.h"
#include "content/WindowTemplateReader.h"

namespace OrcaWorks::TrailKnot::Content::ContentLoaders {

void Register(Platform::AssetCatalog& catalog) {
    // The std::any holds a shared_ptr to a non-const VectorPicture. std::any_cast matches the type
    // exactly, so changing it here would make the cast in GameContent pass the picture over.
    catalog.RegisterLoader("picture", [](const std::filesystem::path& file) -> std::any {
        return std::make_shared<Platform::VectorPicture>(VectorPictureReader::Load(file));
    });
    catalog.RegisterLoader("window", [](const std::filesystem::path& file) -> std::any {
        return std::make_shared<UI::WindowTemplate>(WindowTemplateReader::Load(file));
    });
    catalog.RegisterLoader("currency", [](const std::filesystem::path& file) -> std::any {
        return std::make_shared<Currencies::CurrencyData>(CurrencyDataReader::Load(file));
    });
    catalog.RegisterLoader("settings", [](const std::filesystem::path& file) -> std::any {
        return std::make_shared<Systems::AppSettings>(AppSettingsReader::Load(file));
    });
}

}  // namespace OrcaWorks::TrailKnot::Content::ContentLoaders
