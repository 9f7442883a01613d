#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fry {

// SHA-1 (FIPS 180-4) in portable C++, for the key derivation of builds without OpenSSL
// (the browser). Feed bytes with Update, then take the 20-byte digest with Finish.
class Sha1 {
  public:
    static constexpr std::size_t kDigestSize = 20;
    static constexpr std::size_t kBlockSize = 64;
    using Digest = std::array<unsigned char, kDigestSize>;

    Sha1();
    void Update(std::string_view bytes);
    // The digest of everything fed; the hasher starts over afterwards.
    Digest Finish();

    static Digest Of(std::string_view bytes);

  private:
    void Compress(const unsigned char* block);

    std::array<std::uint32_t, 5> state_{};
    std::array<unsigned char, kBlockSize> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;  // bytes fed so far
};

}  // namespace fry
