/*
 * Turns the JSON text of a level file into a LevelFile and stops at the first mistake, with a
 * message tied to the field at fault. Parser works in an order that matters: the colours fix the
 * range of character types, the board is read with that range, the grid scale completes its
 * dimensions, and pipes and slots are then checked against the finished board. The targets come
 * last, because their sum depends on the board, the pipe queues and the slots per group. Optional
 * fields that are left out keep the defaults of LevelFile.
 */
#include "content/LevelFileReader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentFile.h"
#include "content/ContentFileNode.h"
#include "content/LevelBoardReader.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {

using Json = nlohmann::json;
using FieldRule = ContentFileNode::FieldRule;
using LevelElements::PipeFacing;
using Platform::Ease;
using Platform::Vector2Int;

// Every field a level file may have. A field missing from these tables is refused, so that a misspelt name
// never goes unnoticed. 'targets' is required when the level is to be played.
constexpr FieldRule FIELDS[] = {
    {"board", true},    {"gridScaleSize", true},  {"pathOffset", false}, {"timer", false},
    {"targets", false}, {"characterKind", false}, {"pipes", false},      {"slots", false},
    {"drone", false},   {"tuning", false},        {"note", false},
};
// Nothing in here is required, so an empty 'tuning' object is valid and keeps the defaults.
constexpr FieldRule TUNING_FIELDS[] = {{"runSpeed", false}, {"runEase", false}, {"colors", false}};
// A pipe has no defaults: ReadPipes reads all three fields without asking whether they are there.
constexpr FieldRule PIPE_FIELDS[] = {{"cell", true}, {"facing", true}, {"queue", true}};
constexpr FieldRule SLOTS_FIELDS[] = {{"waiting", false},     {"targetSlots", false}, {"waitingRowZ", false},
                                      {"targetRowZ", false},  {"slotSpacing", false}, {"entranceLength", false},
                                      {"groupSpacing", false}};
constexpr FieldRule DRONE_FIELDS[] = {{"parkPoint", true}};

// ReadSlots uses these two limits both for the check and for the text of its messages, so they
// cannot drift apart.
constexpr int MAX_WAITING_SLOTS = 20;
constexpr int MAX_TARGET_SLOTS = 10;

struct EaseName {
    const char* name;
    Ease ease;
};
// The size must equal the number of entries. A larger one would compile and leave entries with a
// null name, which ReadTuning would then compare and append as text. The order here is the order
// in which the message about an unknown ease lists them.
constexpr std::array<EaseName, 31> EASES{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

// The names are lower case and ReadFacing compares them exactly, so "Up" is refused.
struct FacingName {
    const char* name;
    PipeFacing facing;
};
constexpr std::array<FacingName, 4> FACINGS{
    {{"up", PipeFacing::Up}, {"down", PipeFacing::Down}, {"left", PipeFacing::Left}, {"right", PipeFacing::Right}}};

// Written like 'cell' of a pipe in the file, with x from the left and y from the bottom, both from
// 0. LevelBoardReader::Place names the same cell by its text row, counted from 1 at the top.
std::string CellText(Vector2Int cell) { return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]"; }

// Stream output drops trailing zeros, so 3600 prints as "3600" and 0.1f as "0.1", where
// std::to_string would give "3600.000000".
std::string Decimal(float number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

// How every position and distance of the level's space is bounded, for messages.
const std::string WITHIN_DISTANCE =
    " from -" + Decimal(LevelFile::MAX_DISTANCE) + " to " + Decimal(LevelFile::MAX_DISTANCE);

// Adds a plain "s" for any count but 1, so 0 gives "0 characters"; it suits words with a regular
// plural.
std::string Plural(int count, const std::string& word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// "#rrggbb", or none.
std::optional<Platform::Color> ParseColor(const std::string& text) { return ContentFile::ParseColor(text, false); }

// Holds what reading one file needs: the text, the source that errors refer to, and the range of
// character types. Made for a single call of Parse, which sets that range before anything uses it.
class Parser {
public:
    Parser(std::string_view text, const std::string& fileName, int paletteTypeCount, LevelFileReader::Purpose purpose)
        : text(text), source(text, fileName), paletteTypeCount(paletteTypeCount), purpose(purpose) {}

    // Reads the fields in order of dependence, not in the order of the file. Moving a step is only
    // possible if what it checks against has still been read before it.
    LevelFile Parse() {
        const Json document = ContentFile::Parse(text, source);
        const ContentFileNode root(source, document, source.Positions().DocumentOffset());
        if (!document.is_object()) root.Fail("a level file is one JSON object");
        // After this, the required fields can be read without asking Has; the optional ones are
        // each guarded by it.
        const ContentFileNode::Fields fields = root.ReadFields(FIELDS, "");
        // The table cannot express this rule, because it depends on the purpose. A level read for
        // another purpose may leave out 'targets', but if it has them they are checked just the
        // same.
        if (purpose == LevelFileReader::Purpose::Play && !fields.Has("targets"))
            root.Fail("missing field 'targets'; a level that is played needs its target groups");

        LevelFile level;
        // "levels/level07.json" gives the name "level07".
        level.name = std::filesystem::path(source.FileName()).stem().string();
        // The colours decide which character types the rest of the file may use.
        if (fields.Has("tuning")) ReadTuning(fields["tuning"], level.tuning);
        // Three colours allow types 0-2, whatever the size of the palette. Without colours the
        // caller's palette decides. The board, the pipe queues and the targets are all held to
        // this one count.
        types.count = level.tuning.colors.empty() ? paletteTypeCount : static_cast<int>(level.tuning.colors.size());

        // Comes before pipes and slots, which look up cells and measure from the grid size set
        // here.
        LevelBoardReader::Read(fields["board"], types, level);
        const std::string spacingShape = "'gridScaleSize' must be two numbers from " +
                                         Decimal(LevelFile::MIN_GRID_SCALE) + " to " +
                                         Decimal(LevelFile::MAX_GRID_SCALE) + ", like [1, 1]";
        // Must be read before 'slots': the top edge that ReadSlots compares with is scaled by the
        // y component.
        const std::vector<float> spacing =
            fields["gridScaleSize"].Numbers(2, LevelFile::MIN_GRID_SCALE, LevelFile::MAX_GRID_SCALE, spacingShape);
        level.gridScaleSize = {spacing[0], spacing[1]};
        if (fields.Has("pathOffset")) {
            const std::vector<float> offset = fields["pathOffset"].Numbers(
                3, -LevelFile::MAX_DISTANCE, LevelFile::MAX_DISTANCE,
                "'pathOffset' must be three numbers" + WITHIN_DISTANCE + ", like [0, 0, 0]");
            level.pathOffset = {offset[0], offset[1], offset[2]};
        }
        if (fields.Has("timer"))
            level.timer = Positive(fields["timer"], LevelFile::MAX_TIMER,
                                   "'timer' must be a number of seconds above 0 and at most " +
                                       Decimal(LevelFile::MAX_TIMER) + ", like 120");
        if (fields.Has("characterKind")) level.characterKind = ReadCharacterKind(fields["characterKind"]);
        if (fields.Has("pipes")) ReadPipes(fields["pipes"], level);
        if (fields.Has("slots")) ReadSlots(fields["slots"], level);
        if (fields.Has("drone")) level.drone = ReadDrone(fields["drone"]);
        // The designer's own words: kept for the tools, never shown in play.
        if (fields.Has("note")) level.note = fields["note"].Text("'note' must be a text, like \"teaches ice\"");
        // Stays behind 'pipes' and 'slots'. Summing earlier would miss the queued characters and
        // use the default number of slots per group instead of the file's.
        if (fields.Has("targets")) {
            level.targets = ReadTypeList(fields["targets"],
                                         "'targets' must be a list of one character type per "
                                         "target group, like [0, 1]",
                                         "target ");
            CheckTargetsAddUp(fields["targets"], level);
        }
        return level;
    }

private:
    // `owner` names the object in the messages, and `example` shows a valid one to whoever wrote
    // something other than an object.
    static ContentFileNode::Fields ObjectFields(const ContentFileNode& node, std::span<const FieldRule> rules,
                                                const std::string& owner, const std::string& example) {
        if (!node.Value().is_object()) node.Fail(owner + " must be an object, like " + example);
        return node.ReadFields(rules, owner);
    }

    int ReadType(const ContentFileNode& node, const std::string& place) const {
        // A number written with a fraction, such as 2.0, is not an integer to the JSON library and
        // is refused here, even though its value is whole.
        if (!node.Value().is_number_integer()) node.Fail(place + " must be " + types.Expected());
        // Unsigned numbers beyond the signed range turn negative here, which is out of range as well.
        if (!types.Contains(node.Value().get<long long>()))
            node.Fail("character type " + node.Value().dump() + " of " + place + " is out of range; expected " +
                      types.Expected());
        // Read as int only after the range check: the value is now below types.count, an int
        // itself, so nothing is cut off.
        return node.Value().get<int>();
    }

    // A non-empty array of character types; `entry` names one of them with its number from 1 ("target 2").
    std::vector<int> ReadTypeList(const ContentFileNode& node, const std::string& shape,
                                  const std::string& entry) const {
        // An empty list is refused here for targets and for queues alike, which is what keeps a
        // pipe's queue from ever being empty.
        if (!node.Value().is_array() || node.Value().empty()) node.Fail(shape);
        // The subject of the message is cut out of `shape`: "pipe 2 'queue' must be a list..."
        // gives "pipe 2 'queue'". A shape passed in therefore has to contain " must ", or the
        // whole sentence ends up in front of the count.
        if (node.Value().size() > static_cast<std::size_t>(LevelFile::MAX_QUEUE_LENGTH))
            node.Fail(shape.substr(0, shape.find(" must ")) + " has " + std::to_string(node.Value().size()) +
                      " entries; at most " + std::to_string(LevelFile::MAX_QUEUE_LENGTH) + " are allowed");
        std::vector<int> list;
        const std::vector<ContentFileNode> elements = node.Elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            list.push_back(ReadType(elements[i], entry + std::to_string(i + 1)));
        return list;
    }

    static LevelFile::CharacterKind ReadCharacterKind(const ContentFileNode& node) {
        const std::string shape = "'characterKind' must be \"base\" or \"snake\"";
        const std::string kind = node.Text(shape);
        if (kind == "base") return LevelFile::CharacterKind::Base;
        if (kind == "snake") return LevelFile::CharacterKind::Snake;
        // No return follows, so this relies on Fail not coming back. The same holds throughout the
        // reader, where the lines after a check take it as passed.
        node.Fail(shape);
    }

    // 'parkPoint' is required, so an empty 'drone' object is refused; a level without a drone
    // leaves the whole field out, and level.drone stays empty.
    static LevelFile::Drone ReadDrone(const ContentFileNode& node) {
        const ContentFileNode::Fields fields =
            ObjectFields(node, DRONE_FIELDS, "'drone'", "{\"parkPoint\": [0, 0, 6]}");
        const std::vector<float> park = fields["parkPoint"].Numbers(
            3, -LevelFile::MAX_DISTANCE, LevelFile::MAX_DISTANCE,
            "'parkPoint' in 'drone' must be three numbers" + WITHIN_DISTANCE + ", like [0, 0, 6]");
        return {{park[0], park[1], park[2]}};
    }

    // Writes straight into the level's tuning, field by field, so whatever the file leaves out
    // keeps its default.
    static void ReadTuning(const ContentFileNode& node, LevelFile::Tuning& tuning) {
        const ContentFileNode::Fields fields = ObjectFields(node, TUNING_FIELDS, "'tuning'", "{\"runSpeed\": 10}");
        if (fields.Has("runSpeed"))
            tuning.runSpeed = Positive(fields["runSpeed"], LevelFile::MAX_RUN_SPEED,
                                       "'runSpeed' in 'tuning' must be a number above 0 and at most " +
                                           Decimal(LevelFile::MAX_RUN_SPEED) + ", like 10");
        if (fields.Has("runEase")) {
            // Collects the names from the table, so that the message lists exactly the eases that
            // are accepted.
            std::string names;
            for (const EaseName& ease : EASES) names += std::string(names.empty() ? "" : ", ") + ease.name;
            const std::string name =
                fields["runEase"].Text("'runEase' in 'tuning' must be the name of an ease, like \"OutQuad\"");
            // Exact comparison: "outquad" does not match "OutQuad".
            const auto found =
                std::find_if(EASES.begin(), EASES.end(), [&](const EaseName& e) { return name == e.name; });
            if (found == EASES.end())
                fields["runEase"].Fail("unknown ease '" + name + "' in 'tuning'; the eases are " + names);
            tuning.runEase = found->ease;
        }
        if (fields.Has("colors")) {
            const ContentFileNode& colors = fields["colors"];
            // An empty list is refused because empty colours in Tuning mean the default palette; a
            // file asks for that by leaving the field out.
            if (!colors.Value().is_array() || colors.Value().empty())
                colors.Fail(
                    "'colors' in 'tuning' must be a list of one colour per character type, like "
                    "[\"#ff4040\", \"#4080ff\"]");
            const std::vector<ContentFileNode> entries = colors.Elements();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // Messages count colours from 1 while types count from 0, so "colour 3" is the
                // colour of type 2.
                const std::string shape =
                    "colour " + std::to_string(i + 1) + " in 'colors' must be a text \"#rrggbb\", like \"#ff4040\"";
                const std::optional<Platform::Color> color = ParseColor(entries[i].Text(shape));
                if (!color) entries[i].Fail(shape);
                // Appended in file order, which makes the position of a colour its character type.
                tuning.colors.push_back(*color);
            }
        }
    }

    // A number above 0 and at most `max`.
    static float Positive(const ContentFileNode& node, float max, const std::string& shape) {
        // The range given to Number starts at 0, and the check after it refuses 0 itself. Both
        // failures use the same `shape`, so the author of the level reads one rule.
        const float number = node.Number(0.0f, max, shape);
        if (number <= 0.0f) node.Fail(shape);
        return number;
    }

    // Reads after the board: the rows' default places and their limits follow from it.
    static void ReadSlots(const ContentFileNode& node, LevelFile& level) {
        // The limits of the two rows build on each other, from the board's top edge to the waiting
        // row to the target row, so they are read in that order.
        const ContentFileNode::Fields fields = ObjectFields(node, SLOTS_FIELDS, "'slots'", "{\"waiting\": 5}");
        LevelFile::Slots& slots = level.slots;
        if (fields.Has("waiting"))
            slots.waiting = fields["waiting"].WholeNumber(
                1, MAX_WAITING_SLOTS,
                "'waiting' in 'slots' must be a whole number from 1 to " + std::to_string(MAX_WAITING_SLOTS));
        if (fields.Has("targetSlots"))
            slots.targetSlots = fields["targetSlots"].WholeNumber(
                1, MAX_TARGET_SLOTS,
                "'targetSlots' in 'slots' must be a whole number from 1 to " + std::to_string(MAX_TARGET_SLOTS));
        // Leaves `value` alone when the field is absent, which keeps the default of a plain float.
        const auto positive = [&](const char* name, float& value) {
            if (fields.Has(name))
                value = Positive(fields[name], LevelFile::MAX_DISTANCE,
                                 std::string("'") + name + "' in 'slots' must be a number above 0 and at most " +
                                     Decimal(LevelFile::MAX_DISTANCE) + ", like 1");
        };
        positive("slotSpacing", slots.slotSpacing);
        positive("entranceLength", slots.entranceLength);
        // Needs its own Has check: emplace creates the value, as 0, before the lambda looks for
        // the field. Without the check, an absent 'groupSpacing' would count as set, and
        // GroupSpacing would return 0 instead of working out its default.
        if (fields.Has("groupSpacing")) positive("groupSpacing", slots.groupSpacing.emplace());
        if (fields.Has("waitingRowZ")) {
            slots.waitingRowZ =
                fields["waitingRowZ"].Number(-LevelFile::MAX_DISTANCE, LevelFile::MAX_DISTANCE,
                                             "'waitingRowZ' in 'slots' must be a number" + WITHIN_DISTANCE);
            // With 5 rows and a scale of 1, the top row's centre lies at z = 2 and its edge at
            // 2.5, so 2.5 is refused and 3 is accepted. A default waiting row needs no check,
            // since it lies two rows beyond that centre.
            if (*slots.waitingRowZ <= level.TopEdgeZ())
                fields["waitingRowZ"].Fail("'waitingRowZ' in 'slots' must lie beyond the board's top edge at z = " +
                                           Decimal(level.TopEdgeZ()));
        }
        if (fields.Has("targetRowZ")) {
            slots.targetRowZ =
                fields["targetRowZ"].Number(-LevelFile::MAX_DISTANCE, LevelFile::MAX_DISTANCE,
                                            "'targetRowZ' in 'slots' must be a number" + WITHIN_DISTANCE);
            // WaitingRowZ gives the value just read or, without one, the default: 4 for those 5
            // rows, so a target row at 4 is refused and one at 5 is accepted. A target row left
            // out follows the waiting row at a fixed gap.
            if (*slots.targetRowZ <= level.WaitingRowZ())
                fields["targetRowZ"].Fail("'targetRowZ' in 'slots' must lie beyond the waiting row at z = " +
                                          Decimal(level.WaitingRowZ()));
        }
    }

    // Needs the finished board, since a pipe's place is judged by the cells on and in front of it.
    // Pipes are added one at a time, so that ReadPipeCell can compare a new one with those before
    // it.
    void ReadPipes(const ContentFileNode& node, LevelFile& level) const {
        if (!node.Value().is_array())
            node.Fail("'pipes' must be a list of pipes, like [{\"cell\": [0, 0], \"facing\": \"up\", \"queue\": [1]}]");
        const std::vector<ContentFileNode> entries = node.Elements();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string name = "pipe " + std::to_string(i + 1);
            if (!entries[i].Value().is_object())
                entries[i].Fail(name + " must be an object with 'cell', 'facing' and 'queue'");
            const ContentFileNode::Fields fields = entries[i].ReadFields(PIPE_FIELDS, name);
            LevelFile::Pipe pipe;
            pipe.cell = ReadPipeCell(fields["cell"], name, level);
            pipe.facing = ReadFacing(fields["facing"], name);
            // Uses the cell and the facing together, so both must be set by now. The error is
            // reported at 'facing'.
            CheckSpawnCell(fields["facing"], name, pipe, level);
            pipe.queue = ReadTypeList(fields["queue"],
                                      name + " 'queue' must be a list of at least one character type, like [2, 0]",
                                      name + " queue entry ");
            // Added after all its checks, so the list never holds the pipe being read, which would
            // otherwise clash with itself.
            level.pipes.push_back(std::move(pipe));
        }
        // Closed until the pipe has emptied; only now, so that two pipes on one cell are told apart above.
        for (const LevelFile::Pipe& pipe : level.pipes) level.At(pipe.cell).walkable = false;
    }

    static Vector2Int ReadPipeCell(const ContentFileNode& node, const std::string& name, const LevelFile& level) {
        const std::string shape = name + " 'cell' must be two whole numbers [x, y], like [0, 2]";
        constexpr int FAR = 1 << 20;  // beyond any board; the message below still prints it plainly
        const std::vector<int> xy = node.WholeNumbers(2, -FAR, FAR, shape);
        const Vector2Int cell{xy[0], xy[1]};
        const std::string at = name + " cell " + CellText(cell);
        // Must come before At, which turns the coordinates into an index without checking them.
        if (!level.Contains(cell))
            node.Fail(at + " is off the board; x runs 0-" + std::to_string(level.gridSize.x - 1) +
                      " from the left, y 0-" + std::to_string(level.gridSize.y - 1) + " from the bottom");
        const LevelFile::Cell& description = level.At(cell);
        const std::string where = at + " (" + LevelBoardReader::Place(level, cell) + ")";
        if (description.characterType) node.Fail(where + " holds a character; a pipe stands on a '.' cell");
        // While pipes are being read, a closed cell can only come from a '#', because ReadPipes
        // closes the cells of the pipes after its loop.
        if (!description.walkable) node.Fail(where + " is a hole; a pipe stands on a '.' cell");
        // Pipes are numbered from 1 in the messages, in file order, hence other + 1.
        for (std::size_t other = 0; other < level.pipes.size(); ++other)
            if (level.pipes[other].cell == cell) node.Fail(at + " already holds pipe " + std::to_string(other + 1));
        return cell;
    }

    static PipeFacing ReadFacing(const ContentFileNode& node, const std::string& name) {
        const std::string shape = name + " 'facing' must be \"up\", \"down\", \"left\" or \"right\"";
        const std::string facing = node.Text(shape);
        const auto found =
            std::find_if(FACINGS.begin(), FACINGS.end(), [&](const FacingName& f) { return facing == f.name; });
        // Checked before `found` is used: the end of the table is not an entry.
        if (found == FACINGS.end()) node.Fail(shape);
        return found->facing;
    }

    // A pipe releases when the character in front of its mouth leaves, so one must stand there.
    static void CheckSpawnCell(const ContentFileNode& facing, const std::string& name, const LevelFile::Pipe& pipe,
                               const LevelFile& level) {
        const Vector2Int spawn = pipe.SpawnCell();
        const std::string from = name + " at " + CellText(pipe.cell) + " faces ";
        // Again the bounds come first, because At relies on them.
        if (!level.Contains(spawn)) facing.Fail(from + "off the board; its mouth must point at a cell of the board");
        // Since a pipe's own cell holds no character, this also rules out a pipe whose mouth
        // points at another pipe.
        if (!level.At(spawn).characterType)
            facing.Fail(from + CellText(spawn) + " (" + LevelBoardReader::Place(level, spawn) +
                        "), which holds no character; a pipe releases when the character in front of it leaves");
    }

    // Every character must end in a target group: per type, the board and the pipes hold exactly as many as the
    // groups of that type take.
    void CheckTargetsAddUp(const ContentFileNode& node, const LevelFile& level) const {
        // Both lists are indexed by character type. That is within bounds because the board reader
        // and ReadType have already refused types outside the range. A character in ice, in a
        // barrel or with a bomb counts like any other.
        std::vector<int> held(static_cast<std::size_t>(types.count), 0);
        std::vector<int> groups(held.size(), 0);
        for (const LevelFile::Cell& cell : level.cells)
            if (cell.characterType) ++held[static_cast<std::size_t>(*cell.characterType)];
        for (const LevelFile::Pipe& pipe : level.pipes)
            for (int type : pipe.queue) ++held[static_cast<std::size_t>(type)];
        for (int type : level.targets) ++groups[static_cast<std::size_t>(type)];
        for (std::size_t type = 0; type < held.size(); ++type) {
            // With 3 slots per group and targets [0, 1, 0], type 0 has two groups and needs
            // exactly 6 characters, type 1 needs 3. A type with neither characters nor groups
            // passes as 0 against 0, and one with characters but no group fails. The lowest type
            // that does not match is the one reported.
            const int taken = groups[type] * level.slots.targetSlots;
            if (held[type] != taken)
                node.Fail("'targets' do not add up: the board and the pipes hold " + Plural(held[type], "character") +
                          " of type " + std::to_string(type) + ", its target groups take " + std::to_string(taken) +
                          " (" + Plural(groups[type], "group") + " of " + std::to_string(level.slots.targetSlots) +
                          ")");
        }
    }

    // A view of the caller's text, which must outlive the parser.
    std::string_view text;
    ContentFileSource source;
    // Used only when the file brings no colours of its own.
    int paletteTypeCount;
    LevelFileReader::Purpose purpose;
    // Count 0, which admits no type at all, until Parse has dealt with 'tuning'.
    CharacterTypeRange types;
};

}  // namespace

LevelFile LevelFileReader::Parse(std::string_view text, const std::string& fileName, int paletteTypeCount,
                                 Purpose purpose) {
    // A new parser for each text, so no range or position carries over from one file to the next.
    return Parser(text, fileName, paletteTypeCount, purpose).Parse();
}

LevelFile LevelFileReader::Load(const std::filesystem::path& path, int paletteTypeCount, Purpose purpose) {
    // The text that was read is a temporary that lives until this statement ends, long enough for
    // the views the parser takes of it. The path serves twice, in the messages and as the source
    // of the level's name.
    return Parse(ContentFile::Read(path, Platform::InputFile::Accept::AnyFile), path.string(), paletteTypeCount,
                 purpose);
}

}  // namespace OrcaWorks::TrailKnot::Content
