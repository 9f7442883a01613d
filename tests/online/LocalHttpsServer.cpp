/*
 * Runs a small blocking HTTPS server on one background thread. Run accepts a connection and hands
 * it to Serve, which does the handshake, reads one request, records it, waits while the server is
 * held and then sends the handler's answer. The test's thread and the server's thread share the
 * request list, the finished count and the held flag under mutex_, and changed_ signals each
 * change. The destructor has to wake a held request before it can join the thread.
 */
#include "LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <stdexcept>

namespace fry::testing {
namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Searches a lowercased copy but cuts the value from the original, so names match in any case and
// values keep theirs; the offsets agree because Lower keeps the length. The leading line break
// makes a name match only at the start of a line. A missing header gives an empty string, and the
// last header, with no line break after it, runs to the end of head.
std::string Header(const std::string& head, const std::string& name) {
    const std::string lowerHead = Lower(head);
    const std::string key = "\r\n" + Lower(name) + ":";
    const auto at = lowerHead.find(key);
    if (at == std::string::npos) {
        return {};
    }
    auto start = at + key.size();
    const auto end = head.find("\r\n", start);
    while (start < end && head[start] == ' ') {
        ++start;
    }
    return head.substr(start, end - start);
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

LocalHttpsServer::LocalHttpsServer(const std::string& certFile, const std::string& keyFile, Handler handler)
    : handler_(std::move(handler)) {
    // A client that hangs up early must not kill the test program with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (ctx_ == nullptr || SSL_CTX_use_certificate_file(ctx_, certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("test server: cannot load certificate");
    }
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back for Url.
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        listen(listenFd_, 16) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("test server: cannot listen");
    }
    port_ = ntohs(addr.sin_port);
    // Started last, because Run uses the context and the listening socket at once.
    thread_ = std::thread([this] { Run(); });
}

LocalHttpsServer::~LocalHttpsServer() {
    // Set before Release, so a request waiting in Serve wakes up and Run then leaves its loop. The
    // socket and the context are freed only after the join, as the thread uses both until then.
    stop_ = true;
    Release();
    if (thread_.joinable()) {
        thread_.join();
    }
    close(listenFd_);
    SSL_CTX_free(ctx_);
}

std::string LocalHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LocalHttpsServer::Request> LocalHttpsServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LocalHttpsServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Returns the condition's value when the wait ends, so a timeout gives false unless the count
    // has been reached by then.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

bool LocalHttpsServer::WaitForFinishedConnections(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return finished_ >= count; });
}

void LocalHttpsServer::Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void LocalHttpsServer::Release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    changed_.notify_all();
}

void LocalHttpsServer::Run() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit is how soon an idle server notices stop_.
        if (poll(&p, 1, 20) <= 0) {
            continue;
        }
        const int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        ++connections_;
        // A stuck peer must not stall the test for ever.
        timeval tv{10, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
        Serve(client);
        close(client);
        {
            // Counted for failed handshakes too, since Serve returns normally from them.
            std::lock_guard lock(mutex_);
            ++finished_;
        }
        changed_.notify_all();
    }
}

void LocalHttpsServer::Serve(int client) {
    SSL* ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) != 1) {
        // OpenSSL keeps its error queue per thread, so an entry left by this client could be
        // mistaken for an error of the next connection.
        ERR_clear_error();
        SSL_free(ssl);
        return;
    }
    std::string data;
    char buf[4096];
    std::size_t headEnd = std::string::npos;
    // Searches everything received so far, so a blank line split between two reads is still found.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const int n = SSL_read(ssl, buf, sizeof(buf));
        if (n <= 0) {
            SSL_free(ssl);
            return;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    const std::string head = data.substr(0, headEnd);
    Request request;
    const auto firstSpace = head.find(' ');
    const auto secondSpace = head.find(' ', firstSpace + 1);
    request.method = head.substr(0, firstSpace);
    request.path = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    request.contentType = Header(head, "Content-Type");
    request.contentLength = Header(head, "Content-Length");
    // Without a Content-Length the body is just what arrived together with the head.
    const std::size_t length = request.contentLength.empty() ? 0 : std::stoul(request.contentLength);
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        const int n = SSL_read(ssl, buf, sizeof(buf));
        if (n <= 0) {
            break;
        }
        request.body.append(buf, static_cast<std::size_t>(n));
    }
    {
        // The request is recorded before the wait, so WaitForRequests sees it even while it is
        // held. The wait gives up the mutex, which Release needs.
        std::unique_lock lock(mutex_);
        requests_.push_back(request);
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_ || stop_; });
    }
    // Called without the lock, so a handler may itself call Requests. With no handler the default
    // answer is 200 with the body "ok".
    const Response response = handler_ ? handler_(request) : Response{};
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    out += response.body;
    SSL_write(ssl, out.data(), static_cast<int>(out.size()));
    SSL_shutdown(ssl);
    SSL_free(ssl);
}

}  // namespace fry::testing
