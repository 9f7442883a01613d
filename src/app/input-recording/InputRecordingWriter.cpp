/*
 * Turns a running game into a text recording, one line per call. The public methods have
 * InputRecording format the line and pass it to Write, which alone touches the stream. The header
 * goes out during construction, so it precedes everything else.
 */
#include "app/input-recording/InputRecordingWriter.h"

#include <stdexcept>

#include "app/input-recording/DayDigest.h"

namespace fry {

InputRecordingWriter::InputRecordingWriter(const std::string& path, const InputRecording& header)
    : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
    if (!out_) {
        throw std::runtime_error("cannot write the recording " + path);
    }
    InputRecording withMembers = header;
    withMembers.members = DayDigest::MemberNames();
    Write(withMembers.HeaderLine());
    // Write reports no failure, so the stream is checked again to catch a file that opened but
    // could not take the header.
    if (!out_) {
        throw std::runtime_error("cannot write the recording " + path);
    }
}

void InputRecordingWriter::Write(const std::string& line) {
    if (finished_ || !out_) {
        return;
    }
    out_ << line << '\n';
    out_.flush();
}

void InputRecordingWriter::Add(std::uint64_t frame, const InputEvent& event) {
    InputRecording::Entry e;
    e.frame = frame;
    e.event = event;
    Write(InputRecording::EntryLine(e));
}

void InputRecordingWriter::AddScreenSize(std::uint64_t frame, int width, int height) {
    InputRecording::Entry e;
    e.frame = frame;
    e.screenWidth = width;
    e.screenHeight = height;
    Write(InputRecording::EntryLine(e));
}

void InputRecordingWriter::AfterFrame(std::uint64_t frames) {
    if (const auto day = days_.AfterFrame(frames)) {
        Write(InputRecording::DayEndLine(*day));
    }
}

void InputRecordingWriter::Finish(std::uint64_t frames) {
    // The end line must go out before the flag is set, because Write drops lines once it is.
    Write(InputRecording::EndLine(frames));
    finished_ = true;
}

}  // namespace fry
