/*
 * Runs command lines through CommandRunner inside the test process and checks the exit status and
 * the text on both streams: 0 for a command that answered, 2 for refused input, 1 for another
 * failure. The tests of real commands go through the fixture's Command, which packs the result
 * into an Answer; the test of thrown errors hands RunParsed an entry of its own. Both ways restart
 * the application after a run, so what passes from one run to the next is what lies on disk, which
 * the save tests at the end rely on.
 */
#include "commands/CommandRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/CommandInputError.h"
#include "commands/CommandTable.h"
#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "content/TextGridReader.h"
#include "drawing/Font.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/InputFile.h"
#include "platform/storage/OutputFile.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// TRAILKNOT_SOURCE_DIR must be a string literal supplied by the build: it is joined to the path by
// literal concatenation.
const std::string LEVEL = TRAILKNOT_SOURCE_DIR "/content/levels/level01.json";
const std::string REPLAY = TRAILKNOT_SOURCE_DIR "/content/replays/level01.replay.json";

// The streams are kept apart so that a test can demand that a refusal leaves the standard output
// empty.
struct Answer {
    int status;
    std::string out;
    std::string err;
};

class CommandRunnerTest : public Testing::FrameworkTest {
protected:
    // The words come without the program name: the first is the command or a top-level flag such
    // as --help.
    Answer Command(const std::vector<std::string>& words) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = CommandRunner::Run(words, out, err);
        RestartApplication();  // every run is a process of its own
        return {status, out.str(), err.str()};
    }
};

TEST_F(CommandRunnerTest, EveryCommandRefusesUnknownFlagsAndExtraWordsWithItsUsage) {
    // Walking the table covers a newly added command without a change here.
    for (const CommandEntry& entry : CommandTable::All()) {
        const std::string name = entry.name;
        std::vector<std::string> base{name};
        // A command with an operand gets one, so that the extra words are what is wrong with the
        // line. The level path serves for any operand, since a usage error is expected and not a
        // complaint about the file.
        if (entry.operand != nullptr) base.push_back(LEVEL);
        for (const std::vector<std::string>& extra :
             std::vector<std::vector<std::string>>{{"--zoom", "2"}, {"-x"}, {"extra"}, {"--help-me"}}) {
            // Skips only the plain word; the three flag cases still run for a command with many
            // operands.
            if (entry.manyOperands && extra[0] == "extra") continue;  // a further operand is welcome there
            std::vector<std::string> words = base;
            words.insert(words.end(), extra.begin(), extra.end());
            SCOPED_TRACE(testing::PrintToString(words));
            const Answer run = Command(words);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("trailknot " + name + ": "), std::string::npos) << run.err;
            // The leading newline demands that the usage starts a line of its own below the
            // message.
            EXPECT_NE(run.err.find("\nusage: trailknot " + name), std::string::npos) << run.err;
        }
    }
}

TEST_F(CommandRunnerTest, HelpAndVersionAnswerWithoutRunningAnything) {
    for (const CommandEntry& entry : CommandTable::All()) {
        for (const std::vector<std::string>& words :
             std::vector<std::vector<std::string>>{{entry.name, "--help"}, {entry.name, "-h"}, {"help", entry.name}}) {
            const Answer run = Command(words);
            EXPECT_EQ(run.status, 0) << entry.name;
            // rfind with position 0 can match only at the start, so a result of 0 means that the
            // output begins with the usage line.
            EXPECT_EQ(run.out.rfind(std::string("usage: trailknot ") + entry.name, 0), 0u) << run.out;
            EXPECT_NE(run.out.find(entry.summary), std::string::npos);
        }
    }
    const Answer usage = Command({"--help"});
    EXPECT_EQ(usage.status, 0);
    // The spaces around the name make it match as a whole word: "  play " would not be found in a
    // line for a longer name starting with "play".
    for (const CommandEntry& entry : CommandTable::All())
        EXPECT_NE(usage.out.find(std::string("  ") + entry.name + " "), std::string::npos) << entry.name;
    const Answer version = Command({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("trailknot ", 0), 0u);
    EXPECT_EQ(Command({"help", "frob"}).status, 2);
    EXPECT_EQ(Command({"frob"}).status, 2);
}

TEST_F(CommandRunnerTest, AnUnusableDataDirectoryIsBadInputWithAMessage) {
    const std::string file = (TempDir() / "a-file").string();
    std::ofstream(file) << "not a folder";
    // Each message is matched as a prefix, so the reason after the last colon is left open. A path
    // that is a file, a path below a file and an empty value are all refused; the empty one is
    // reported as a missing value.
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"demo", "--data-dir", file}, "trailknot demo: --data-dir " + file + ": "},
        {{"demo", "--data-dir", file + "/below"}, "trailknot demo: --data-dir " + file + "/below: "},
        {{"replay", REPLAY, "--data-dir", file}, "trailknot replay: --data-dir " + file + ": "},
        {{"render", LEVEL, "--data-dir", file}, "trailknot render: --data-dir " + file + ": "},
        {{"demo", "--data-dir", ""}, "trailknot demo: --data-dir needs a value"},
    };
    for (const auto& c : cases) {
        const Answer run = Command(c.words);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    }
}

TEST_F(CommandRunnerTest, InputFilesThatCannotBeReadAreNamedInTheError) {
    const std::string folder = TRAILKNOT_SOURCE_DIR "/content";
    const std::string overflow = (TempDir() / "overflow.replay.json").string();
    // 1e999 is beyond the largest double, about 1.8e308, so the text is well formed but the number
    // cannot be held. Its first digit is the 30th character of the line, hence ":1:30:" in the
    // expected message.
    std::ofstream(overflow) << R"({"level": "x.json", "until": 1e999})";
    // /dev/zero never ends, so these rows pass only if reading stops at the size limit. The play
    // row names levels/levels because the command looks for a levels folder below the content
    // folder it is given.
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"replay", folder}, folder + ": is a directory, not a file\n"},
        {{"replay", "/dev/zero"}, "/dev/zero: the file is larger than 1024 KiB\n"},
        {{"replay", overflow}, overflow + ":1:30: not valid JSON: number overflow parsing '1e999'\n"},
        {{"render", "/dev/zero"}, "/dev/zero: the file is larger than 1024 KiB\n"},
        {{"demo", "--replay", folder}, folder + ": is a directory, not a file\n"},
        {{"play", "--content", folder + "/levels"}, folder + "/levels/levels: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const Answer run = Command(c.words);
        EXPECT_EQ(run.status, 2) << c.message;
        // Compared in full: neither the command's name nor its usage may be added to an error that
        // already names the file.
        EXPECT_EQ(run.err, c.message);
    }
}

// Has the signature of a command handler, so each instantiation can stand in the table below as a
// plain function. Thrown must be constructible from a string literal.
template <typename Thrown>
int Throws(const CommandArgs&, std::ostream&, std::ostream&) {
    throw Thrown("input.json:3:4: what is wrong");
}

TEST_F(CommandRunnerTest, EveryReadersRefusalIsBadInputAndAnyOtherFailureIsNamedAfterTheCommand) {
    // The thrown text is the same in each row, so the type alone decides the outcome. The reader
    // and input errors give status 2 and print their text as it is; std::runtime_error gives
    // status 1 and gets "trailknot probe: " in front.
    const struct {
        CommandHandler handler;
        int status;
        std::string err;
    } cases[] = {
        {Throws<Content::LevelFileReader::Error>, 2, "input.json:3:4: what is wrong\n"},
        {Throws<Content::ReplayFileError>, 2, "input.json:3:4: what is wrong\n"},
        {Throws<Content::TextGridReader::ParseError>, 2, "input.json:3:4: what is wrong\n"},
        {Throws<Content::LevelLoader::ListError>, 2, "input.json:3:4: what is wrong\n"},
        {Throws<Platform::InputFile::Error>, 2, "input.json:3:4: what is wrong\n"},
        {Throws<Platform::OutputFile::Refused>, 2, "input.json:3:4: what is wrong\n"},
        {Throws<Drawing::Font::Error>, 2, "input.json:3:4: what is wrong\n"},
        {Throws<CommandInputError>, 2, "input.json:3:4: what is wrong\n"},
        {Throws<std::runtime_error>, 1, "trailknot probe: input.json:3:4: what is wrong\n"},
    };
    for (const auto& c : cases) {
        // This entry is not in the CommandTable; its name is what the prefix of the last row is
        // made of.
        const CommandEntry entry{"probe", "throws", nullptr, false, {}, c.handler};
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(CommandRunner::RunParsed(entry, CommandArgs{}, out, err), c.status) << c.err;
        EXPECT_EQ(err.str(), c.err);
        RestartApplication();
    }
}

TEST_F(CommandRunnerTest, DemoPlaysAShippedReplayAndPrintsItsSummaryAsJson) {
    // The quotes and spaces must be escaped in the printed JSON, or parsing it would fail or give
    // back another path.
    const std::string dataDir = (TempDir() / "a \"quoted\" folder").string();
    const Answer run = Command({"demo", "--data-dir", dataDir});
    // Stops here on failure, as the output of a failed run need not be JSON and parse would throw.
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json summary = nlohmann::json::parse(run.out);
    EXPECT_EQ(summary["dataDir"], dataDir);
    EXPECT_EQ(summary["firstRun"], true);
    EXPECT_EQ(summary["result"], "won");
    EXPECT_EQ(summary["saved"], true);
    EXPECT_GT(summary["frames"].get<int>(), 0);
    EXPECT_EQ(nlohmann::json::parse(Command({"demo", "--data-dir", dataDir, "--seconds", "1"}).out)["firstRun"], false)
        << "the second run reads the save the first one wrote";
}

// "saved" tells what this run wrote: a folder in the data directory named as the old write probe kept progress in
// memory only while an earlier run's file still said "saved".
TEST_F(CommandRunnerTest, DemoSavesBesideAFolderNamedAsTheWriteProbeAndSaysWhatItWrote) {
    const std::filesystem::path dataDir = TempDir() / "data";
    ASSERT_EQ(Command({"demo", "--data-dir", dataDir.string(), "--seconds", "1"}).status, 0);
    // create_directory makes only the last part of a path, so this also needs the first run to
    // have created the data folder.
    std::filesystem::create_directory(dataDir / ".write-test");
    // Read before the second run, to tell a fresh save from one left over. This works only while
    // the second run's save differs in its bytes from the first one's.
    const auto earlier = Platform::FileSystem::ReadAllBytes((dataDir / "Save.dat").string());
    const Answer run = Command({"demo", "--data-dir", dataDir.string(), "--seconds", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["saved"], true);
    EXPECT_NE(Platform::FileSystem::ReadAllBytes((dataDir / "Save.dat").string()), earlier) << "written anew";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
