#pragma once

#include <string>

namespace fry::testing {

// A certificate authority made at test time and a server certificate it signed for
// 127.0.0.1 and localhost, written as PEM files into a folder. Each instance is a new,
// unrelated authority, so one instance's CA does not trust another's server.
class TestCertificates {
  public:
    TestCertificates(const std::string& folder, const std::string& name);

    std::string caFile;
    std::string certFile;
    std::string keyFile;
};

}  // namespace fry::testing
