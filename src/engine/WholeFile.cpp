/*
 * Opens a path, checks through the open descriptor what it is and how large, then reads it in
 * blocks until the end. Checking the descriptor and not the path means the checks and the reads
 * concern the same file. Failures leave as WholeFile::Error, and only a failed open can mark the
 * file as missing.
 */
#include "engine/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/FileDescriptor.h"
#include "engine/FileKind.h"

namespace fry {
namespace {

// A cap in words: "64 MB", "64 KB", "500 bytes".
std::string SizeText(std::size_t bytes) {
    // Only exact multiples get the larger unit: 65536 gives "64 KB", while 1536 stays "1536
    // bytes".
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) {
        return std::to_string(bytes >> 20) + " MB";
    }
    if (bytes >= (std::size_t{1} << 10) && bytes % (std::size_t{1} << 10) == 0) {
        return std::to_string(bytes >> 10) + " KB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string WholeFile::Read(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer that never comes.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // errno is copied at once, since building the message may change it before it is compared
        // with ENOENT.
        const int error = errno;
        throw Error("cannot open " + path + ": " + std::strerror(error), error == ENOENT);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        throw Error("cannot read " + path + ": " + std::strerror(errno), false);
    }
    if (!S_ISREG(info.st_mode)) {
        const std::string kind = FileKind::Of(info.st_mode);
        throw Error("cannot read " + path + ": it is " + kind + ", not a regular file", false);
    }
    const std::string tooLarge = "cannot read " + path + ": it is larger than " + SizeText(maxBytes) +
                                 ", far more than any file of the game holds";
    // A negative size is ruled out first, as the cast would turn it into a huge number.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        throw Error(tooLarge, false);
    }
    std::string content;
    // The reported size is only a hint for the allocation; the loop below reads until read returns
    // 0, so a file that shrank just gives a shorter string.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before any byte arrived, so the read is simply tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            throw Error("cannot read " + path + ": " + std::strerror(errno), false);
        }
        if (n == 0) {
            break;
        }
        // The file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
            throw Error(tooLarge, false);
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

}  // namespace fry
