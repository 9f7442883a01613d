/*
 * Pairs each successful start of an SDL subsystem with exactly one shutdown.
 */
#include "platform/SdlSubsystem.h"

namespace fry {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (ok_) {
        SDL_QuitSubSystem(flags_);
    }
}

}  // namespace fry
