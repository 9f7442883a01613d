#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "app/input-recording/DayEndWatch.h"
#include "app/input-recording/InputRecording.h"

namespace fry {

// Writes a recording as the run goes: the header when it opens, each event as it is
// delivered (flushed, so a crash keeps everything up to it), each day's end as the frame
// it ended in closes, and the end line when the run closes.
class InputRecordingWriter {
  public:
    // `header` gives the seed, the screen and the start; its entries are not written, and
    // the members the days' digests cover are this game's.
    // Throws std::runtime_error when the file cannot be written.
    InputRecordingWriter(const std::string& path, const InputRecording& header);

    void Add(std::uint64_t frame, const InputEvent& event);
    void AddScreenSize(std::uint64_t frame, int width, int height);
    // After every frame (`frames`: the frames played so far): writes the day's end when the
    // record's date moved on in it.
    void AfterFrame(std::uint64_t frames);
    // Writes the end line; nothing can be added after it.
    void Finish(std::uint64_t frames);

    const std::string& path() const { return path_; }
    // False once a write failed (the disk is full); the game goes on without recording.
    bool good() const { return static_cast<bool>(out_); }

  private:
    void Write(const std::string& line);

    std::string path_;
    std::ofstream out_;
    DayEndWatch days_;
    bool finished_ = false;
};

}  // namespace fry
