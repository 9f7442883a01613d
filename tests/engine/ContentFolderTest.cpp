/*
 * Checks how the content folder is chosen, what the manifest of shipped files holds and how an
 * incomplete folder is refused. Locate picks a path, ShippedFiles gives the files wanted from it,
 * and MissingFiles and Require compare that list with the disk. Open does the same check and then
 * makes the folder the one Resources uses. That setting and the environment variable are shared by
 * the whole process, so the tests change them with care for order.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ContentFolder.h"
#include "engine/ContentManifest.h"
#include "engine/MissingContentError.h"
#include "engine/Resources.h"
#include "engine/headless/TempDir.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

// Needs the variable to name a folder that exists, as canonical throws otherwise. Resolving links
// and ".." gives one spelling that can be compared as text.
std::string SourceContent() {
    return fs::canonical(std::getenv(ContentFolder::kEnvironment)).string();
}

TEST(ContentFolder, TheFolderGivenThenTheEnvironmentThenTheOneBesideTheProgram) {
    // Read before the variable is changed below, since SourceContent depends on it.
    const std::string source = SourceContent();
    // The build tree mirrors the installed layout: bin/../share/fryshop is the source's content.
    EXPECT_EQ(ContentFolder::BesideProgram(), source);
    {
        testing::ScopedEnv env(ContentFolder::kEnvironment, "/elsewhere/content");
        // A folder given by the caller wins over the variable, and neither path has to exist:
        // Locate only chooses.
        EXPECT_EQ(ContentFolder::Locate("/given"), "/given");
        EXPECT_EQ(ContentFolder::Locate(), "/elsewhere/content");
    }
    testing::ScopedEnv unset(ContentFolder::kEnvironment, std::nullopt);
    EXPECT_EQ(ContentFolder::Locate(), source);
    testing::ScopedEnv empty(ContentFolder::kEnvironment, "");
    EXPECT_EQ(ContentFolder::Locate(), source);
}

TEST(ContentFolder, TheManifestListsTheShippedFilesAndNothingElse) {
    const auto files = ContentManifest::Files();
    // Without this, an empty manifest would pass the sorting check and the loop below.
    ASSERT_FALSE(files.empty());
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    const std::string source = SourceContent();
    for (const std::string_view file : files) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(source) / file)) << file;
        EXPECT_FALSE(file.ends_with(".md") || file.ends_with("README") || file.ends_with(".txt")) << file;
    }
    EXPECT_TRUE(ContentFolder::MissingFiles(source, ContentFolder::ShippedFiles()).empty());

    // The names pick top folders, and the paths returned still start with them, relative to the
    // content folder.
    const std::vector<std::string> tables = ContentFolder::ShippedFiles({"csvSheet"});
    EXPECT_NE(std::find(tables.begin(), tables.end(), "csvSheet/ChickenQuestReward.csv"), tables.end());
    for (const std::string& t : tables) {
        EXPECT_TRUE(t.starts_with("csvSheet/")) << t;
    }
    const std::vector<std::string> some = ContentFolder::ShippedFiles({"csvSheet", "fonts"});
    EXPECT_NE(std::find(some.begin(), some.end(), "fonts/NanumGothic.ttf"), some.end());
    EXPECT_EQ(
        std::count_if(some.begin(), some.end(), [](const std::string& f) { return f.starts_with("art/"); }),
        0);
    // A top folder is matched whole, not as the start of another name.
    EXPECT_TRUE(ContentFolder::ShippedFiles({"csv"}).empty());
    EXPECT_EQ(ContentFolder::ShippedFiles().size(), files.size());
}

TEST(ContentFolder, AMissingFolderOrFileIsNamedAndNothingIsOpened) {
    TempDir dir;
    // Kept to show further down that a refused Open leaves the current folder as it was.
    const std::string before = Resources::ContentDir();
    fs::create_directories(dir.File("content/csvSheet"));
    fs::create_directories(dir.File("content/fonts/NanumGothic.ttf"));  // a folder is not the file
    std::ofstream(dir.File("content/csvSheet/A.csv")) << "Key,Value\n";
    const std::vector<std::string> wanted{"csvSheet/A.csv", "csvSheet/B.csv", "fonts/NanumGothic.ttf"};

    // Of the three wanted files only A.csv is there as a regular file. The other two come back in
    // the order they were asked for.
    EXPECT_EQ(ContentFolder::MissingFiles(dir.File("content"), wanted),
              (std::vector<std::string>{"csvSheet/B.csv", "fonts/NanumGothic.ttf"}));
    try {
        ContentFolder::Require(dir.File("content"), wanted);
        FAIL() << "an incomplete folder was accepted";
    } catch (const MissingContentError& e) {
        EXPECT_EQ(e.folder(), dir.File("content"));
        EXPECT_EQ(e.missing().size(), 2U);
        // The message names the first missing file in full and only counts the rest: two are
        // missing, so "1 more".
        EXPECT_NE(
            std::string(e.what()).find(dir.File("content/csvSheet/B.csv") + " is missing (and 1 more file)"),
            std::string::npos)
            << e.what();
    }
    // Something else in a file's place is said to be what it is.
    ASSERT_EQ(::mkfifo(dir.File("content/csvSheet/B.csv").c_str(), 0600), 0);
    // B.csv now exists, but as a pipe. Opening a pipe that nobody writes to would wait, so the
    // file's type has to be looked at first.
    try {
        ContentFolder::Require(dir.File("content"), wanted);
        FAIL() << "a named pipe was taken for a table";
    } catch (const MissingContentError& e) {
        EXPECT_NE(std::string(e.what()).find(dir.File("content/csvSheet/B.csv") +
                                             " is a named pipe, not a regular file (and 1 more file)"),
                  std::string::npos)
            << e.what();
    }
    try {
        ContentFolder::Require(dir.File("nowhere"), wanted);
        FAIL() << "a missing folder was accepted";
    } catch (const MissingContentError& e) {
        // When the folder itself is absent, the error names the folder and lists no files.
        EXPECT_TRUE(e.missing().empty());
        EXPECT_NE(std::string(e.what()).find(dir.File("nowhere") + " was not found"), std::string::npos);
    }
    // With no top folders named, Open wants the whole shipped set, which this folder lacks.
    EXPECT_THROW(ContentFolder::Open(dir.File("content")), MissingContentError);
    EXPECT_EQ(Resources::ContentDir(), before);

    // Only the files asked for count: the pipe and the misplaced folder do no harm here.
    ContentFolder::Require(dir.File("content"), {"csvSheet/A.csv"});
    EXPECT_EQ(ContentFolder::Open(SourceContent(), {"csvSheet"}), SourceContent());
    EXPECT_EQ(Resources::ContentDir(), SourceContent());
    // The folder set by Open would outlive this test, so it is reset for those that run later in
    // the same process.
    Resources::SetContentDir({});
}

}  // namespace
}  // namespace fry
