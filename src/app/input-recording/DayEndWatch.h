#pragma once

#include <cstdint>
#include <optional>

#include "app/input-recording/InputRecording.h"

namespace fry {

// Sees the days of a run end, for its recording and its replay alike: asked after every
// frame, it tells when the record's date has moved on since it last looked, with the
// record's digests then. It starts looking once the save manager holds the run's record.
class DayEndWatch {
  public:
    // `frames`: the frames played so far (the runtime's frame count after the frame).
    std::optional<InputRecording::DayEnd> AfterFrame(std::uint64_t frames);

  private:
    std::optional<std::int32_t> date_;
};

}  // namespace fry
