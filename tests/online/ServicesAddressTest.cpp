#include "online/ServicesAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fry {
namespace {

TEST(ServicesAddress, OnlyHttpsOrTheLoopbackIsTakenAsTheServersAddress) {
    const struct {
        const char* url;
        std::optional<std::string> read;
    } cases[] = {
        {"https://saves.example.org", "https://saves.example.org"},
        {"https://saves.example.org:8443/fryshop/", "https://saves.example.org:8443/fryshop"},
        {"https://[2001:db8::1]:443", "https://[2001:db8::1]:443"},
        {"http://127.0.0.1:8088", "http://127.0.0.1:8088"},
        {"http://localhost:8088/", "http://localhost:8088"},
        {"http://[::1]:8088", "http://[::1]:8088"},
        {"http://saves.example.org", std::nullopt},      // a secret over a plain network
        {"http://127.0.0.1.example.org", std::nullopt},  // not the loopback, though it starts so
        {"http://127.evil.example", std::nullopt},
        {"ftp://saves.example.org", std::nullopt},
        {"saves.example.org", std::nullopt},
        {"https://", std::nullopt},
        {"https://user:pass@saves.example.org", std::nullopt},
        {"https://saves.example.org/?token=1", std::nullopt},
        {"https://saves.example.org/#x", std::nullopt},
        {"https://saves.example.org/a b", std::nullopt},
        {"https://saves example.org", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string why;
        EXPECT_EQ(ServicesAddress::Read(c.url, &why), c.read);
        EXPECT_EQ(why.empty(), c.read.has_value()) << why;
    }
}

}  // namespace
}  // namespace fry
