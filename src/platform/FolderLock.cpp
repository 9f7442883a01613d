#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fry {

FolderLock::FolderLock(const std::string& folder)
    : file_((std::filesystem::path(folder) / kFileName).string()) {
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO put in its place is refused, not followed or
    // waited on.
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) {
        throw std::runtime_error("Cannot open the lock file " + file_ + ": " + std::strerror(errno));
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        const std::string pid = std::to_string(::getpid()) + "\n";
        // The id is only a help for the copies that come second: the lock holds without it.
        [[maybe_unused]] const bool written =
            ::ftruncate(fd_, 0) == 0 &&
            ::pwrite(fd_, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
        return;
    }
    const int error = errno;
    if (error != EWOULDBLOCK) {
        ::close(fd_);
        fd_ = -1;
        throw std::runtime_error("Cannot lock " + file_ + ": " + std::strerror(error));
    }
    char text[32] = {};
    const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
    int pid = 0;
    if (n > 0 && std::from_chars(text, text + n, pid).ec == std::errc{} && pid > 0) {
        holder_ = pid;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace fry
