#include "online/FakeWWW.h"

namespace fry {

FakeWWW::FakeWWW(const std::string& url, bool post, const std::string& postData)
    : FakeWWW(url, post, postData, Options{}) {}

// A page must never wait for the network inside a frame, and the browser answers only
// later: a request made whole in a constructor fails at once. The remote log, the one
// user, posts through the browser's fetch instead (web/LogPostQueue.cpp).
FakeWWW::FakeWWW(const std::string& url, bool post, const std::string& postData, const Options& options) {
    error = "a browser page cannot wait for a response; nothing was sent to " + url;
}

std::string FakeWWW::Escape(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace fry
