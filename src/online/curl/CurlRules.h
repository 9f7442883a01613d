#pragma once

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <string>

namespace fry {

// What every request of the game's over libcurl keeps to, in one place (the desktop's; the
// browser asks its fetch): web schemes only and no redirect to another, certificates and
// host names checked (against a bundle of its own when given), bounded waits, no signals on
// worker threads, and an abort the moment `cancel` is set.
class CurlRules {
  public:
    // libcurl's global start, once for the process.
    static void Start() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    static void Apply(CURL* curl, const std::string& caBundle, long connectTimeoutSeconds,
                      long totalTimeoutSeconds, const std::atomic<bool>* cancel) {
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caBundle.empty()) {
            curl_easy_setopt(curl, CURLOPT_CAINFO, caBundle.c_str());
            curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
        }
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, totalTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        if (cancel != nullptr) {
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Cancelled);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        }
    }

  private:
    // Asked by curl several times a second while a transfer runs or waits; a non-zero answer
    // aborts it.
    static int Cancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
    }
};

}  // namespace fry
