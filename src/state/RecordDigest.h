#pragma once

#include <string>
#include <string_view>

namespace fry {

// The save file's own integrity check, kept inside its JSON so that the file form stays
// as it is: the last member, "recordDigest", holds the SHA-256 (hex) of the JSON text
// without that member. The cipher of the save has no check of its own, so a flipped bit
// can otherwise turn into a quietly changed record. Other readers of the form ignore the
// member as an unknown one; a text without it is read as before.
class RecordDigest {
  public:
    static constexpr std::string_view kMember = "recordDigest";

    // The JSON object text with a fresh digest as its last member (a digest already there
    // is replaced). A text that is not an object comes back as it is.
    static std::string Append(std::string_view jsonText);
    // The text as it was before Append: without its digest member, which must match the
    // rest. A text without the member comes back as it is. Throws SaveFileError when the
    // digest does not match, or when the member stands in another place or form than
    // Append writes.
    static std::string Verify(std::string_view jsonText);

  private:
    static std::string Of(std::string_view body);
};

}  // namespace fry
