/*
 * Writes a file by filling a uniquely named temporary beside it and renaming that over the target.
 * Write creates, writes, flushes, closes and renames in that order; a step that fails after the
 * creation removes the temporary and throws Error. RemoveTemporaries finds leftovers by their name
 * prefix, so the naming in both methods has to stay the same.
 */
#include "state/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/FileDescriptor.h"

namespace fry {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw AtomicFileWriter::Error(what + " " + path + ": " + std::strerror(error), error);
}

}  // namespace

void AtomicFileWriter::RemoveTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    // A bare file name has no parent path and means the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = "." + target.filename().string() + ".tmp-";
    std::error_code ec;
    // Cleaning up is best effort: a folder that cannot be listed ends the loop, and a file that
    // cannot be removed is passed over.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

void AtomicFileWriter::Write(const std::string& path, std::string_view content) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Staying in the target's folder keeps the rename within one file system, which it requires.
    // mkstemp replaces the six X in place, so the string must be writable.
    std::string temp = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();

    FileDescriptor fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        Fail("cannot create a temporary file beside", path, errno);
    }
    const auto removeTemp = [&] { ::unlink(temp.c_str()); };
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd.get(), content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // errno is copied first because unlink may overwrite it.
            const int error = errno;
            removeTemp();
            Fail("cannot write", temp, error);
        }
        // write may accept fewer bytes than asked; the next pass goes on from there.
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) {
        const int error = errno;
        removeTemp();
        Fail("cannot flush", temp, error);
    }
    // Releasing the descriptor first leaves its owner nothing to close a second time.
    if (::close(fd.Release()) != 0) {
        const int error = errno;
        removeTemp();
        Fail("cannot close", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        removeTemp();
        Fail("cannot replace", path, error);
    }
    // The new file is in place; flushing the folder makes the rename survive a power loss.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    // The replacement has already succeeded, so a folder that cannot be opened or flushed raises
    // no error.
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

}  // namespace fry
