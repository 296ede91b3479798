/*
 * Parses a window template's text up front, so mistakes surface on reading, and leaves building
 * the nodes to the callback handed to Platform::Template.
 */
#include "content/WindowTemplateReader.h"

#include <memory>

#include "content/ContentFile.h"
#include "content/WindowTemplateBuilder.h"
#include "content/WindowTemplateParser.h"

namespace OrcaWorks::TrailKnot::Content {

UI::WindowTemplate WindowTemplateReader::Parse(std::string_view text, const std::string& fileName) {
    // The callback shares ownership of the layout, which therefore outlives this call, and const
    // keeps a build from altering it.
    auto layout = std::make_shared<const WindowTemplateLayout>(WindowTemplateParser::Parse(text, fileName));
    return UI::WindowTemplate{layout->window, Platform::Template(layout->window, [layout](Platform::GameObject& root) {
                                  WindowTemplateBuilder::Build(root, *layout);
                              })};
}

UI::WindowTemplate WindowTemplateReader::Load(const std::filesystem::path& path) {
    return Parse(ContentFile::Read(path), path.string());
}

}  // namespace OrcaWorks::TrailKnot::Content
