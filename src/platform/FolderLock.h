#pragma once

#include <string>

namespace fry {

// One running copy of the game per folder: an flock(2) on a small file in the folder, held for
// as long as this object lives (the system lets it go when the process ends, however it
// ends). The holder writes its process id into the file, so that a second copy can tell it to
// come to the front.
class FolderLock {
  public:
    static constexpr const char* kFileName = "fryshop.lock";

    // Tries the lock of `folder` (which must exist). Throws std::runtime_error when the lock
    // file cannot be opened; held() says whether this process has it now.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return held_; }
    // The process id the holder wrote, when another process holds the lock; 0 when not known.
    int holder() const { return holder_; }
    const std::string& file() const { return file_; }

  private:
    std::string file_;
    int fd_ = -1;
    bool held_ = false;
    int holder_ = 0;
};

}  // namespace fry
