/*
 * Checks Base64 both ways: known texts and all 256 byte values must survive the round trip, and
 * malformed texts must give no value at all.
 */
#include <gtest/gtest.h>

#include "core/Base64.h"

namespace fry {
namespace {

TEST(Base64, EncodesTheRfcVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), std::string(plain));
    }
    // Every byte value, and the two characters beyond the letters and digits.
    std::string all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<char>(i));
    }
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    // The bits 11111011 11111111 split into 62, 63 and, filled up with two zeros, 60: "+", "/" and
    // "8".
    EXPECT_EQ(Base64::Encode("\xfb\xff"), "+/8=");
}

TEST(Base64, StrictDecodeRejectsBadText) {
    // "Zm9=" fails as "Zh==" does: "9" stands for 61, 111101, whose last two bits are not zero.
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm 9v", "Zm9v\n", "Zm-v", "Zm_v",
                            "Zh==",  // non-zero bits after the last byte
                            "Zm9=", "=Zm9"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace fry
