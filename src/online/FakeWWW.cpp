/*
 * Runs one HTTP request to its end on the calling thread through curl. The constructor first
 * settles whether there is a network, then sets up a handle, lets CollectBody gather the response
 * into a local Body, and turns the outcome into text, status and error. BodyText converts the body
 * on the way out, while Escape is for callers to use on values before they build the form body
 * they pass in.
 */
#include "online/FakeWWW.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/Runtime.h"
#include "online/curl/CurlRules.h"

namespace fry {
namespace {

struct Body {
    std::string bytes;
    bool tooLong = false;
};

// curl calls this for each received chunk, and a return value other than the chunk's size makes it
// give up with a write error. A chunk that would pass the limit is refused whole: a body of
// exactly 8388608 bytes is kept, one byte more ends the transfer.
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t n = size * count;
    if (body->bytes.size() + n > FakeWWW::kMaxResponseBytes) {
        body->tooLong = true;
        return 0;  // aborts the transfer
    }
    body->bytes.append(data, n);
    return n;
}

NetworkReachability CurrentReachability(const FakeWWW::Options& options) {
    if (options.reachability) {
        return *options.reachability;
    }
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        return runtime->platform().InternetReachability();
    }
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// For a type of text/html; charset="ISO-8859-1"; x the text is lowered, the part after "charset="
// loses its quotes and is cut at the first semicolon, space or tab, which leaves iso-8859-1.
std::string FakeWWW::BodyText(const std::string& bytes, const char* contentType) {
    if (contentType == nullptr) {
        return bytes;
    }
    const std::string type = Lower(contentType);
    const auto at = type.find("charset=");
    if (at == std::string::npos) {
        return bytes;
    }
    std::string charset = type.substr(at + 8);
    charset.erase(std::remove(charset.begin(), charset.end(), '"'), charset.end());
    charset = charset.substr(0, charset.find_first_of("; \t"));
    if (charset != "iso-8859-1" && charset != "latin1" && charset != "latin-1") {
        return bytes;
    }
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // A Latin-1 byte is its own code point, so two UTF-8 bytes hold it: 0xE9 gives 0xC0 |
            // 0x03 = 0xC3 and 0x80 | 0x29 = 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

FakeWWW::FakeWWW(const std::string& url, bool post, const std::string& postData)
    : FakeWWW(url, post, postData, Options{}) {}

FakeWWW::FakeWWW(const std::string& url, bool post, const std::string& postData, const Options& options) {
    if (CurrentReachability(options) == NetworkReachability::NotReachable) {
        error = "no network";
        return;
    }
    CurlRules::Start();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        error = "could not start a request";
        return;
    }
    Body body;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    CurlRules::Apply(curl, options.caBundle, options.connectTimeoutSeconds, options.totalTimeoutSeconds,
                     options.cancel);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (post) {
        headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        // No "Expect: 100-continue" round trip before the body.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps this pointer without copying, which is enough because the request ends before
        // postData can go. The explicit size lets the data contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postData.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postData.size()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode result = curl_easy_perform(curl);
    // Asked even after a failure: a transfer that breaks midway can leave a status of 200 beside a
    // non-empty error, so it is the error that tells success.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK) {
        error = body.tooLong ? "response too long"
                             : (errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result));
    } else if (status >= 400) {
        error = "HTTP status " + std::to_string(status);
    } else {
        // The string belongs to the handle, so it must be used before the cleanup below. It stays
        // null when the response names no type.
        char* contentType = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
        text = BodyText(body.bytes, contentType);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

std::string FakeWWW::Escape(const std::string& value) {
    CurlRules::Start();
    // Escaping is byte by byte, so a long text can go through in pieces that fit curl's int.
    constexpr std::size_t kPiece = 1u << 20;
    std::string out;
    for (std::size_t at = 0; at < value.size(); at += kPiece) {
        // n is at least 1 here; a length of 0 would make curl measure the text with strlen.
        const std::size_t n = std::min(kPiece, value.size() - at);
        // curl_easy_escape needs no handle since curl 7.82.
        char* escaped = curl_easy_escape(nullptr, value.data() + at, static_cast<int>(n));
        if (escaped == nullptr) {
            // Pieces already escaped are given up too, so the caller gets the whole text or
            // nothing.
            return {};
        }
        out += escaped;
        curl_free(escaped);
    }
    return out;
}

}  // namespace fry
