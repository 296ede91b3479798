/*
 * Turns the JSON text of a picture file into a VectorPicture. Load reads the file and hands its
 * text to Parse, which checks the outer object and sends the elements of 'shapes' one by one to
 * ReadShape, keeping their order. ReadShape settles the shape's kind first, since that decides how
 * the geometry is read and which other fields are allowed. Mistakes leave through
 * ContentFileNode::Fail, which throws, so a picture is returned complete or not at all.
 */
#include "content/VectorPictureReader.h"

#include <array>

#include <nlohmann/json.hpp>

#include "content/ContentFile.h"
#include "content/ContentFileNode.h"

namespace OrcaWorks::TrailKnot::Content {

using Platform::VectorShape;
using Platform::VectorShapeKind;

namespace {

// A shape may reach a little past its picture's square (a shadow, a glow), never far.
constexpr float COORDINATE_LIMIT = 4.0f;

constexpr std::array<ContentFileNode::FieldRule, 1> PICTURE_FIELDS{{{"shapes", true}}};
constexpr std::array<ContentFileNode::FieldRule, 9> SHAPE_FIELDS{{{"rectangle", false},
                                                                  {"ellipse", false},
                                                                  {"polygon", false},
                                                                  {"stroke", false},
                                                                  {"cornerRadius", false},
                                                                  {"width", false},
                                                                  {"fill", false},
                                                                  {"outline", false},
                                                                  {"outlineWidth", false}}};
// The order decides which kind a message names first when a shape gives two. The names double as
// field names, so each must also stand in SHAPE_FIELDS.
constexpr std::array<const char*, 4> KINDS{"rectangle", "ellipse", "polygon", "stroke"};

// ParseColor gives an empty result for text that is no colour. Fail throws, so the dereference
// below it is reached with a value.
Platform::Color ReadColor(const ContentFileNode& node, const std::string& field) {
    const std::string mistake = "'" + field + "' must be a colour like \"#ffcc00\" or \"#ffcc0080\"";
    const auto color = ContentFile::ParseColor(node.Text(mistake), true);
    if (!color) node.Fail(mistake);
    return *color;
}

float ReadLength(const ContentFileNode& node, const std::string& field) {
    return node.Number(0.0f, 1.0f, "'" + field + "' must be a number from 0 to 1 (of the picture's side)");
}

std::vector<Platform::Vector2> ReadPoints(const ContentFileNode& node, const std::string& field, std::size_t least) {
    const std::string mistake =
        "'" + field + "' must be a list of at least " + std::to_string(least) + " points like [0.5, 0.5]";
    // The array test has to come first: size() on a JSON object counts its members, so an object
    // with three entries would pass the length test alone.
    if (!node.Value().is_array() || node.Value().size() < least) node.Fail(mistake);
    std::vector<Platform::Vector2> points;
    for (const ContentFileNode& point : node.Elements()) {
        const std::vector<float> xy =
            point.Numbers(2, -COORDINATE_LIMIT, COORDINATE_LIMIT, "a point must be two numbers like [0.5, 0.5]");
        points.emplace_back(xy[0], xy[1]);
    }
    return points;
}

// Messages count shapes from 1, so index 0 is reported as "shape 1".
VectorShape ReadShape(const ContentFileNode& node, std::size_t index) {
    const std::string owner = "shape " + std::to_string(index + 1);
    if (!node.Value().is_object()) node.Fail(owner + " must be an object");
    const ContentFileNode::Fields fields = node.ReadFields(SHAPE_FIELDS, owner);
    const char* kind = nullptr;
    // Goes through the whole list even after a match, to catch a second kind. With both
    // 'rectangle' and 'stroke' given, kind is "rectangle" when 'stroke' comes up, and the mistake
    // is reported at the 'stroke' field.
    for (const char* candidate : KINDS) {
        if (!fields.Has(candidate)) continue;
        if (kind != nullptr)
            fields[candidate].Fail(owner + " is both a " + kind + " and a " + candidate + "; give one kind per shape");
        kind = candidate;
    }
    if (kind == nullptr) node.Fail(owner + " needs one of 'rectangle', 'ellipse', 'polygon' or 'stroke'");
    // Copied into a string so that the == tests below compare text and not pointers.
    const std::string kindName = kind;
    VectorShape shape;
    const ContentFileNode& geometry = fields[kindName];
    if (kindName == "rectangle" || kindName == "ellipse") {
        shape.kind = kindName == "rectangle" ? VectorShapeKind::Rectangle : VectorShapeKind::Ellipse;
        const std::vector<float> box = geometry.Numbers(
            4, -COORDINATE_LIMIT, COORDINATE_LIMIT, "'" + kindName + "' must be four numbers [x, y, width, height]");
        // Numbers lets through values down to -4, so zero and negative sizes have to be refused
        // here: [0.1, 0.1, 0, 0.5] fails on its width.
        if (box[2] <= 0.0f || box[3] <= 0.0f) geometry.Fail("'" + kindName + "' needs a width and a height above 0");
        shape.bounds = Platform::Rect(box[0], box[1], box[2], box[3]);
    } else {
        const bool stroke = kindName == "stroke";
        shape.kind = stroke ? VectorShapeKind::Stroke : VectorShapeKind::Polygon;
        // A line needs two points, an area three.
        shape.points = ReadPoints(geometry, kindName, stroke ? 2 : 3);
    }
    if (fields.Has("cornerRadius")) {
        if (shape.kind != VectorShapeKind::Rectangle)
            fields["cornerRadius"].Fail("'cornerRadius' belongs to a rectangle");
        shape.cornerRadius = ReadLength(fields["cornerRadius"], "cornerRadius");
    }
    // A stroke has no default width: leaving it out is a mistake, reported at the shape because
    // there is no field to point to.
    if (fields.Has("width")) {
        if (shape.kind != VectorShapeKind::Stroke) fields["width"].Fail("'width' belongs to a stroke");
        shape.strokeWidth = ReadLength(fields["width"], "width");
    } else if (shape.kind == VectorShapeKind::Stroke) {
        node.Fail(owner + " is a stroke and needs a 'width'");
    }
    // Fields left out keep the defaults of VectorShape.
    if (fields.Has("fill")) shape.fill = ReadColor(fields["fill"], "fill");
    if (fields.Has("outline")) shape.outline = ReadColor(fields["outline"], "outline");
    if (fields.Has("outlineWidth")) shape.outlineWidth = ReadLength(fields["outlineWidth"], "outlineWidth");
    return shape;
}

}  // namespace

Platform::VectorPicture VectorPictureReader::Parse(std::string_view text, const std::string& fileName) {
    // Made before parsing because a syntax mistake, too, is reported through it.
    const ContentFileSource source(text, fileName);
    const nlohmann::json document = ContentFile::Parse(text, source);
    const ContentFileNode root(source, document, source.Positions().DocumentOffset());
    if (!document.is_object()) root.Fail("a picture file is one JSON object");
    const ContentFileNode::Fields fields = root.ReadFields(PICTURE_FIELDS, "");
    const ContentFileNode& shapes = fields["shapes"];
    // An empty list is refused as well, so a returned picture has at least one shape.
    if (!shapes.Value().is_array() || shapes.Value().empty()) shapes.Fail("'shapes' must be a list of shapes");
    Platform::VectorPicture picture;
    // stem() drops the folders and the last extension: "ui/play.json" gives "play",
    // "play.big.json" gives "play.big".
    picture.name = std::filesystem::path(fileName).stem().string();
    const std::vector<ContentFileNode> elements = shapes.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) picture.shapes.push_back(ReadShape(elements[i], i));
    return picture;
}

Platform::VectorPicture VectorPictureReader::Load(const std::filesystem::path& path) {
    return Parse(ContentFile::Read(path), path.string());
}

}  // namespace OrcaWorks::TrailKnot::Content
