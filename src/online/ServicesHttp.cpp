/*
 * Queues calls and makes them one at a time on a single worker thread. Send appends an item, Run
 * takes the oldest and hands it to Perform, and the item's done gets the reply on that worker.
 * mutex_ guards the queue, busy_ and stopping_, and is free while a transfer or a done runs;
 * cancel_ is atomic because the worker reads it without the lock.
 */
#include "online/ServicesHttp.h"

#include <curl/curl.h>

#include <memory>

#include "online/curl/CurlRules.h"

namespace fry {
namespace {

// A reply larger than this is no answer of our server's (a slot is at most 256 KiB).
constexpr std::size_t kMaxReplyBytes = 2u * 1024u * 1024u;

// libcurl may call this many times for one reply. Returning fewer bytes than it offered makes the
// transfer fail, and Perform then drops what was collected.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const std::size_t n = size * count;
    if (body->size() + n > kMaxReplyBytes) {
        return 0;  // aborts the transfer
    }
    body->append(data, n);
    return n;
}

}  // namespace

ServicesHttp::ServicesHttp(std::string baseUrl, Options options)
    : baseUrl_(std::move(baseUrl)), options_(std::move(options)) {
    CurlRules::Start();
    // Started in the body, when the members Run uses have all been constructed.
    worker_ = std::thread([this] { Run(); });
}

ServicesHttp::~ServicesHttp() {
    WaitIdle(kExitWait);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // The wait may have run out, so what is still queued is dropped here; the worker sees
        // stopping_ before it takes another item.
        items_.clear();
    }
    cancel_ = true;
    wake_.notify_all();
    worker_.join();
}

void ServicesHttp::Send(ServicesCall call, Done done) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        items_.push_back(Item{std::move(call), std::move(done)});
    }
    wake_.notify_one();
}

bool ServicesHttp::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the item under way has already left it. Called from inside a
    // done, this can only time out, as busy_ is still set.
    return idle_.wait_for(lock, timeout, [&] { return items_.empty() && !busy_; });
}

void ServicesHttp::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !items_.empty(); });
        if (stopping_) {
            return;
        }
        Item item = std::move(items_.front());
        items_.pop_front();
        busy_ = true;
        lock.unlock();
        // Without a method the done gets a default reply: status 0 and no error text.
        const ServicesReply reply = item.call.method.empty() ? ServicesReply{} : Perform(item.call);
        if (item.done && !cancel_) {
            item.done(reply);
        }
        lock.lock();
        busy_ = false;
        if (items_.empty()) {
            idle_.notify_all();
        }
    }
}

ServicesReply ServicesHttp::Perform(const ServicesCall& call) const {
    ServicesReply reply;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        reply.error = "could not start a request";
        return reply;
    }
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: application/json");
    if (!call.body.empty()) {
        headers = curl_slist_append(headers, "Content-Type: application/json");
    }
    // Also a POST without a body says how long it is.
    headers = curl_slist_append(headers, "Expect:");
    const std::string authorization = "Authorization: " + call.authorization;
    if (!call.authorization.empty()) {
        headers = curl_slist_append(headers, authorization.c_str());
    }
    // libcurl keeps only a pointer to this list, so it has to live until the transfer is over.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers,
                                                                                 &curl_slist_free_all);
    const std::string url = baseUrl_ + call.path;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    CurlRules::Apply(c, options_.caBundle, options_.connectTimeoutSeconds, options_.totalTimeoutSeconds,
                     &cancel_);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get());
    if (call.method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, call.method.c_str());
        // The body is not copied either. The explicit size lets it hold zero bytes and makes an
        // empty one go out with length 0.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, call.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
    }
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        reply.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        reply.body.clear();
        return reply;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

}  // namespace fry
