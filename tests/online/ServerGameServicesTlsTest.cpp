#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "TestCertificates.h"
#include "engine/headless/TempDir.h"
#include "online/CloudAccount.h"
#include "online/ServerGameServices.h"
#include "support/ServerProcess.h"

namespace fry {
namespace {

// The server with a certificate of its own: the game signs up over HTTPS when it trusts
// the certificate's authority, and sends nothing to a server whose certificate it cannot
// check.
TEST(ServerGameServicesTls, SignsUpOnlyWithAServerWhoseCertificateItTrusts) {
    TempDir folder;
    const testing::TestCertificates server(folder.path(), "services");
    const testing::TestCertificates stranger(folder.path(), "stranger");
    testing::ServerProcess process({"--data", folder.File("data"), "--port", "0", "--tls-cert",
                                    server.certFile, "--tls-key", server.keyFile, "--log-level", "warn"});
    ASSERT_NE(process.Output().find("listening on https://"), std::string::npos) << process.Output();
    const std::string url = "https://127.0.0.1:" + std::to_string(process.port());

    const struct {
        const char* what;
        std::string caBundle;
        bool signsIn;
    } cases[] = {{"trusted", server.caFile, true},
                 {"an authority that did not sign it", stranger.caFile, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file =
            folder.File(std::string(c.what).substr(0, 7) + "-" + CloudAccount::kFileName);
        ServicesHttp::Options options;
        options.caBundle = c.caBundle;
        ServerGameServices services(
            url, file, [] { return std::string("Secure Fry"); }, options);
        bool signedIn = false;
        services.SignIn([&](bool ok) { signedIn = ok; });
        ASSERT_TRUE(services.WaitIdle(std::chrono::seconds(15)));
        EXPECT_EQ(signedIn, c.signsIn);
        EXPECT_EQ(services.IsSignedIn(), c.signsIn);
        EXPECT_EQ(std::filesystem::exists(file), c.signsIn);
        if (c.signsIn) {
            EXPECT_EQ(services.DisplayName(), "Secure Fry");
        }
    }
}

}  // namespace
}  // namespace fry
