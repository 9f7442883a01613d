#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"

namespace fry {
namespace {

namespace fs = std::filesystem;

// Gives the message of the refusal, or a marker when the read succeeds. The marker contains none
// of the expected reasons, so an unexpected success fails the search for them.
std::string ErrorOf(const std::string& path, std::size_t maxBytes = WholeFile::kMaxBytes) {
    try {
        WholeFile::Read(path, maxBytes);
    } catch (const WholeFile::Error& e) {
        return e.what();
    }
    return "<read>";
}

TEST(WholeFileTest, ReadsRegularFilesWhole) {
    TempDir dir;
    // The length of 5 is needed because the text contains a zero byte, at which a plain C string
    // would end. Binary mode keeps the line ending as written.
    const std::string bytes = std::string("a\0b\r\n", 5) + std::string(200000, 'x');
    std::ofstream(dir.File("f"), std::ios::binary) << bytes;
    EXPECT_EQ(WholeFile::Read(dir.File("f")), bytes);
    std::ofstream(dir.File("empty"), std::ios::binary).close();
    // An empty file is a valid result and not an error.
    EXPECT_EQ(WholeFile::Read(dir.File("empty")), "");
    // Through a symbolic link to a regular file as well.
    fs::create_symlink(dir.File("f"), dir.File("link"));
    EXPECT_EQ(WholeFile::Read(dir.File("link")), bytes);
}

// A named pipe in a file's place would block the reader for ever; a device such as
// /dev/zero would grow it without end. Both are refused at once, with the reason.
TEST(WholeFileTest, RefusesWhatIsNotARegularFile) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.File("zero"));
    fs::create_directory(dir.File("folder"));
    // The link to /dev/zero is reported as a device, so a link is judged by what it points to,
    // while the message still names the path that was asked for.
    const struct {
        std::string path;
        std::string says;
    } cases[] = {
        {dir.File("pipe"), "it is a named pipe, not a regular file"},
        {dir.File("zero"), "it is a device, not a regular file"},
        {dir.File("folder"), "it is a folder, not a regular file"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.path);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

TEST(WholeFileTest, SaysWhatIsMissingOrTooLarge) {
    TempDir dir;
    try {
        WholeFile::Read(dir.File("nothing"));
        FAIL() << "a missing file was read";
    } catch (const WholeFile::Error& e) {
        EXPECT_TRUE(e.missing());
        EXPECT_NE(std::string(e.what()).find("nothing"), std::string::npos);
    }
    std::ofstream(dir.File("big"), std::ios::binary) << std::string(3u << 20, 'x');
    const std::string error = ErrorOf(dir.File("big"), std::size_t{2} << 20);
    EXPECT_NE(error.find("larger than 2 MB, far more than any file of the game holds"), std::string::npos)
        << error;
    EXPECT_EQ(WholeFile::Read(dir.File("big"), std::size_t{3} << 20).size(), 3u << 20);
    // A cap under a megabyte is said in its own unit (the settings' 64 KB once read "0 MB").
    for (const auto& [cap, says] : {std::pair{std::size_t{64} << 10, "larger than 64 KB,"},
                                    std::pair{std::size_t{1000}, "larger than 1000 bytes,"}}) {
        const std::string small = ErrorOf(dir.File("big"), cap);
        EXPECT_NE(small.find(says), std::string::npos) << small;
    }
    if (::geteuid() != 0) {
        ::chmod(dir.File("big").c_str(), 0);
        try {
            WholeFile::Read(dir.File("big"));
            FAIL() << "an unreadable file was read";
        } catch (const WholeFile::Error& e) {
            EXPECT_FALSE(e.missing());
        }
    }
}

}  // namespace
}  // namespace fry
