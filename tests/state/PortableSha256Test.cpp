#include <gtest/gtest.h>

#include <string>

#include "state/PortableSha256.h"
#include "state/Sha256.h"

namespace fry {
namespace {

template <class Digest>
std::string Hex(const Digest& d) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : d) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 0x0F]);
    }
    return out;
}

TEST(PortableSha256Test, KnownDigests) {
    EXPECT_EQ(Hex(PortableSha256::Of("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(PortableSha256::Of("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(PortableSha256::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// The browser build hashes the balance tables with the portable digest; the desktop with
// OpenSSL's: both must name the same tables alike.
TEST(PortableSha256Test, AgreesWithOpenSsl) {
    std::string data;
    for (int n = 0; n <= 200; ++n) {
        EXPECT_EQ(Hex(PortableSha256::Of(data)), Hex(Sha256::Of(data))) << n;
        data.push_back(static_cast<char>(n * 37 + 11));
    }
}

}  // namespace
}  // namespace fry
