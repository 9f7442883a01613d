#pragma once

#include <string>

namespace fry {

// A fresh folder, removed with its contents when the object goes: the saves of a headless
// run and of the tests.
class TempDir {
  public:
    enum class Place {
        // Under the system's temporary directory.
        Disk,
        // In memory (/dev/shm) where the system has one that we may write, else on disk: the
        // durable writes of the autosave then cost nothing.
        Memory,
    };

    // The folder is named "<prefix>-<process id>-<random>", so that one left by a killed
    // process can be told from a live one's.
    explicit TempDir(Place place = Place::Disk, const std::string& prefix = "fryshop");
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    // Removes the folders of that place and prefix whose process has ended (killed before
    // it could clean up); folders of live processes stay.
    static void RemoveStale(Place place, const std::string& prefix);

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace fry
