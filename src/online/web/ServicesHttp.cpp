#include "online/ServicesHttp.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <utility>

// The browser's side: each call is one fetch of the page, without cookies or redirects;
// its answer comes back through fry_services_reply, on the page's event loop, between
// frames. A call without a method only waits for its turn (a zero-delay timer).
// clang-format off
EM_JS(void, fry_services_fetch, (int id, const char* method, const char* url, const char* body,
                                 const char* authorization), {
    const reply = (status, text, error) => {
        const put = (s) => {
            const n = lengthBytesUTF8(s) + 1;
            const p = _malloc(n);
            stringToUTF8(s, p, n);
            return p;
        };
        const b = put(text);
        const e = put(error);
        Module._fry_services_reply(id, status, b, e);
        _free(b);
        _free(e);
    };
    const verb = UTF8ToString(method);
    if (verb === "") {
        setTimeout(() => reply(0, "", ""), 0);
        return;
    }
    const headers = {"Accept": "application/json"};
    const auth = UTF8ToString(authorization);
    if (auth !== "") headers["Authorization"] = auth;
    const text = UTF8ToString(body);
    const init = {method: verb, headers: headers, redirect: "error", credentials: "omit", cache: "no-store",
                  keepalive: text.length < 60000};
    if (verb !== "GET") {
        init.body = text;
        if (text !== "") headers["Content-Type"] = "application/json";
    }
    fetch(UTF8ToString(url), init)
        .then((r) => r.text().then((t) => reply(r.status, t, ""), (err) => reply(0, "", String(err))))
        .catch((err) => reply(0, "", String(err)));
})
// clang-format on

namespace fry {
namespace {

struct Pending {
    int owner = 0;
    ServicesHttp::Done done;
};

std::map<int, Pending>& Calls() {
    static std::map<int, Pending> calls;
    return calls;
}

int& NextId() {
    static int next = 1;
    return next;
}

}  // namespace

ServicesHttp::ServicesHttp(std::string baseUrl, Options options)
    : baseUrl_(std::move(baseUrl)), options_(std::move(options)), pageOwner_(NextId()++) {}

ServicesHttp::~ServicesHttp() {
    // The answers still to come find no call to give them to.
    std::erase_if(Calls(), [&](const auto& entry) { return entry.second.owner == pageOwner_; });
}

void ServicesHttp::Send(ServicesCall call, Done done) {
    const int id = NextId()++;
    Calls()[id] = Pending{pageOwner_, std::move(done)};
    const std::string url = baseUrl_ + call.path;
    fry_services_fetch(id, call.method.c_str(), url.c_str(), call.body.c_str(), call.authorization.c_str());
}

bool ServicesHttp::WaitIdle(std::chrono::milliseconds) {
    // A page cannot wait: it only says whether the calls are all answered.
    for (const auto& [id, pending] : Calls()) {
        if (pending.owner == pageOwner_) {
            return false;
        }
    }
    return true;
}

}  // namespace fry

extern "C" EMSCRIPTEN_KEEPALIVE void fry_services_reply(int id, int status, const char* body,
                                                        const char* error) {
    auto& calls = fry::Calls();
    const auto it = calls.find(id);
    if (it == calls.end()) {
        return;
    }
    fry::ServicesHttp::Done done = std::move(it->second.done);
    calls.erase(it);
    fry::ServicesReply reply;
    reply.status = status;
    reply.body = body != nullptr ? body : "";
    reply.error = error != nullptr ? error : "";
    if (done) {
        done(reply);
    }
}
