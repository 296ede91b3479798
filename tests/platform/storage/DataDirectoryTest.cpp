/*
 * Checks how the data directory is chosen, created and refused. The fixture strips the process of
 * everything that steers the lookup, and a test then sets an override or environment variables
 * that lead into its own temporary directory before it calls Get or Problem. The override and the
 * environment are shared by the whole process, so they have to be cleared before a test and put
 * back after it, and tests of this fixture must not run at the same time in one process.
 */
#include "platform/storage/DataDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/storage/FileSystem.h"
#include "platform/storage/TemporaryDirectory.h"

namespace OrcaWorks::Platform {
namespace {

// The order matters: the table test pairs index 0, 1 and 2 with its dataDir, xdg and home columns.
constexpr const char* Variables[] = {"TRAILKNOT_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Points every variable the lookup reads at the temporary directory (or nowhere) and restores them after,
// so no test ever resolves the real data directory.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            // Copies the text at once, because the pointer from getenv may no longer be valid
            // after unsetenv. An unset variable is kept as nullopt, apart from one set to an empty
            // text, so that TearDown can restore either.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        DataDirectory::ClearOverride();
    }
    void TearDown() override {
        DataDirectory::ClearOverride();
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    Testing::TemporaryDirectory dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DataDirectoryTest, ResolvesInOrderOverrideVariableConventionAndCreatesTheDirectory) {
    struct Case {
        const char* name;
        const char* overridePath;  // null: none
        const char* dataDir;       // values of the variables; null: unset
        const char* xdg;
        const char* home;
        const char* expected;  // relative to the temporary directory
    };
    // Paths are placed in the temporary directory, except empty values and "./" ones (kept relative).
    const Case cases[] = {
        {"override wins over everything", "flag", "env", "xdg", "home", "flag"},
        {"variable wins over the convention", nullptr, "env", "xdg", "home", "env"},
        {"XDG data home", nullptr, nullptr, "xdg", "home", "xdg/TrailKnot"},
        {"home when XDG is unset", nullptr, nullptr, nullptr, "home", "home/.local/share/TrailKnot"},
        {"empty variables count as unset", nullptr, "", "", "home", "home/.local/share/TrailKnot"},
        {"a relative XDG data home is ignored", nullptr, nullptr, "./xdg", "home", "home/.local/share/TrailKnot"},
    };
    const auto place = [&](const std::string& value) {
        return value.empty() || value.starts_with("./") ? value : dir / value;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An override from the row before would win over this row's variables.
        DataDirectory::ClearOverride();
        if (c.overridePath) DataDirectory::SetOverride(place(c.overridePath));
        const char* values[] = {c.dataDir, c.xdg, c.home};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(Variables[i], place(values[i]).c_str(), 1);
            else
                ::unsetenv(Variables[i]);
        }
        const std::string expected = dir / c.expected;
        EXPECT_EQ(DataDirectory::Get(), expected);
        // Get alone has to create it: nothing in the test makes the directories, not even nested
        // ones such as home/.local/share/TrailKnot.
        EXPECT_TRUE(FileSystem::DirectoryExists(expected));
    }
}

TEST_F(DataDirectoryTest, ClearOverrideFallsBackToTheEnvironment) {
    ::setenv("TRAILKNOT_DATA_DIR", (dir / "env").c_str(), 1);
    DataDirectory::SetOverride(dir / "flag");
    EXPECT_EQ(DataDirectory::Get(), dir / "flag");
    DataDirectory::ClearOverride();
    EXPECT_EQ(DataDirectory::Get(), dir / "env");
}

TEST_F(DataDirectoryTest, RefusesWhenNoLocationIsKnownOrUsable) {
    // SetUp has left no override and none of the variables, so there is nowhere to look.
    EXPECT_THROW(DataDirectory::Get(), std::runtime_error);
    EXPECT_THAT(DataDirectory::Problem().value_or(""), ::testing::HasSubstr("Cannot find the data directory"));
    EXPECT_THROW(DataDirectory::SetOverride(""), std::invalid_argument);

    // A file where the directory should be is reported, not silently used.
    FileSystem::WriteAllBytes(dir / "file", {1});
    DataDirectory::SetOverride(dir / "file");
    EXPECT_THROW(DataDirectory::Get(), std::runtime_error);
    EXPECT_THAT(DataDirectory::Problem().value_or(""), ::testing::HasSubstr(dir / "file"));

    DataDirectory::SetOverride(dir / "fine");
    EXPECT_EQ(DataDirectory::Problem(), std::nullopt);
    // By now the directory must exist although Get was not called for it: is_empty throws on a
    // missing path.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "fine")) << "the trial write leaves nothing behind";
}

}  // namespace
}  // namespace OrcaWorks::Platform
