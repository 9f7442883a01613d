/*
 * Cuts each piece before an unfinished last character and keeps that tail in carry_ for the next
 * Push.
 */
#include "online/Utf8StreamDecoder.h"

#include "engine/Utf8.h"

namespace fry {

std::string Utf8StreamDecoder::Push(std::string_view bytes) {
    std::string chunk = carry_;
    chunk += bytes;
    const std::size_t tail = Utf8::IncompleteTail(chunk);
    // Saved before resize cuts it off; without a tail carry_ becomes empty.
    carry_.assign(chunk, chunk.size() - tail, tail);
    chunk.resize(chunk.size() - tail);
    return Utf8::Encode(Utf8::Decode(chunk));
}

std::string Utf8StreamDecoder::Finish() {
    if (carry_.empty()) {
        return {};
    }
    carry_.clear();
    return Utf8::Encode({U'\uFFFD'});
}

}  // namespace fry
