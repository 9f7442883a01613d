#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fry {

// Rijndael with a 256-bit block and a 256-bit key (14 rounds). This is not AES: AES is
// Rijndael fixed to 128-bit blocks. The save file's cipher needs the 32-byte block, which
// no maintained library offers, so it lives here, table-driven.
class Rijndael256 {
  public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;
    using Key = std::array<std::uint8_t, kKeySize>;

    explicit Rijndael256(const Key& key);
    // Clears the expanded key from memory.
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    // CBC with PKCS#7 padding (always 1 to 32 bytes of padding). Bytes travel in strings.
    static std::string EncryptCbc(const Key& key, const Block& iv, std::string_view plaintext);
    // nullopt when the ciphertext is empty, not whole blocks, or its padding is not valid
    // (the usual sign of a wrong key or of another cipher).
    static std::optional<std::string> DecryptCbc(const Key& key, const Block& iv,
                                                 std::string_view ciphertext);

  private:
    static constexpr int kRounds = 14;
    static constexpr int kColumns = 8;
    std::array<std::uint32_t, kColumns*(kRounds + 1)> encryptKeys_{};
    std::array<std::uint32_t, kColumns*(kRounds + 1)> decryptKeys_{};
};

}  // namespace fry
