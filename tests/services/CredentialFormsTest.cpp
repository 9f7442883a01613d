/*
 * Checks the text forms of two credentials: the transfer code a player types and the authorization
 * header a device sends, with the hash its secret is compared to. Fresh values go out through the
 * formatter and back through the parser, and fixed strings pin down what the parsers refuse. No
 * server or game runtime takes part.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "services/DeviceCredentials.h"
#include "services/TransferCode.h"

namespace fry {
namespace {

// Spaces and dashes are dropped wherever they stand and small letters become capitals, so "ktma
// qhew" reads as KTMAQHEW. What remains must be eight letters of the alphabet; nullopt stands for
// a refusal. The case with the escaped bytes is eight characters in UTF-8 but nine bytes.
TEST(TransferCode, WhatAPlayerTypesIsReadAsACodeOrRefused) {
    const struct {
        const char* typed;
        std::optional<std::string> code;
    } cases[] = {
        {"KTMA-QHEW", "KTMAQHEW"},         {"ktma qhew", "KTMAQHEW"},
        {" K-T-M-A-Q-H-E-W ", "KTMAQHEW"}, {"KTMAQHE", std::nullopt},  // too short
        {"KTMAQHEWA", std::nullopt},                                   // too long
        {"KTMA-QHE0", std::nullopt},                                   // a look-alike digit
        {"BTMA-QHEW", std::nullopt},                                   // a letter left out of the alphabet
        {"KTMA_QHEW", std::nullopt},                                   // another separator
        {"KTMA\xC3\x84QHE", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TransferCode::Normalize(c.typed), c.code);
    }
}

TEST(TransferCode, FreshCodesUseTheAlphabetAndDifferAndShowInTwoGroups) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string code = TransferCode::Make();
        ASSERT_EQ(code.size(), TransferCode::kLetters);
        EXPECT_EQ(code.find_first_not_of(TransferCode::kAlphabet), std::string::npos) << code;
        // Shown adds the dash and Normalize takes it out again, so the round trip must give the
        // same code.
        EXPECT_EQ(TransferCode::Normalize(TransferCode::Shown(code)), code);
        seen.insert(code);
    }
    // The set drops duplicates: a single repeated code would leave 199.
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(TransferCode::Shown("KTMAQHEW"), "KTMA-QHEW");
}

TEST(DeviceCredentials, TheAuthorizationHeaderIsReadOnlyInItsOneForm) {
    const DeviceCredentials made = DeviceCredentials::Make();
    EXPECT_EQ(made.deviceId.size(), DeviceCredentials::kIdHexDigits);
    EXPECT_EQ(made.secret.size(), DeviceCredentials::kSecretHexDigits);
    const auto back = DeviceCredentials::FromAuthorization(made.Authorization());
    // Stops the test here, as the lines below dereference the optional.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->deviceId, made.deviceId);
    EXPECT_EQ(back->secret, made.secret);

    // Both have the right length and use hex digits, so each header in the second list fails for
    // its one flaw, such as an id of 33 digits.
    const std::string id(32, 'a');
    const std::string secret(64, 'b');
    const char* refused[] = {
        "",
        "Basic abc",
        "bearer ",
    };
    for (const char* header : refused) {
        EXPECT_FALSE(DeviceCredentials::FromAuthorization(header)) << header;
    }
    const std::string malformed[] = {
        "Bearer " + id + secret,                      // no dot
        "Bearer " + id + "." + secret.substr(1),      // a short secret
        "Bearer " + id + "a." + secret,               // a long id
        "Bearer " + id + "." + std::string(64, 'B'),  // capitals
        "Bearer " + id + "." + secret + " ",
        "bearer " + id + "." + secret,
    };
    for (const std::string& header : malformed) {
        EXPECT_FALSE(DeviceCredentials::FromAuthorization(header)) << header;
    }
    // The same id and secret pass in the proper form, which shows that the refusals above come
    // from the form and not the values.
    EXPECT_TRUE(DeviceCredentials::FromAuthorization("Bearer " + id + "." + secret));
}

TEST(DeviceCredentials, OnlyTheSecretMatchesItsHash) {
    const DeviceCredentials device = DeviceCredentials::Make();
    const std::string hash = DeviceCredentials::HashSecret(device.secret);
    EXPECT_NE(hash, device.secret);
    EXPECT_TRUE(DeviceCredentials::Matches(device.secret, hash));
    // A second device's secret is equally well formed, but does not fit the first one's hash.
    EXPECT_FALSE(DeviceCredentials::Matches(DeviceCredentials::Make().secret, hash));
    // A hash cut short or empty matches nothing, even with the right secret.
    EXPECT_FALSE(DeviceCredentials::Matches(device.secret, hash.substr(1)));
    EXPECT_FALSE(DeviceCredentials::Matches(device.secret, ""));
}

}  // namespace
}  // namespace fry
