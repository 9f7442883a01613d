#pragma once

#include <SDL.h>

namespace fry {

// Holds one SDL subsystem initialised for as long as the object lives. SDL counts the
// users of a subsystem, so the window, the input pump and the mixer can each hold what
// they need and the last one out shuts it down.
class SdlSubsystem {
  public:
    explicit SdlSubsystem(Uint32 flags);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    // False when SDL could not start it (for instance no audio device driver).
    bool ok() const { return ok_; }

  private:
    Uint32 flags_;
    bool ok_;
};

}  // namespace fry
