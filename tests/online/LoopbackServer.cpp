/*
 * Gives a test direct control over the bytes of one TCP connection, with no thread of its own. The
 * constructor already listens, so a client can connect before Accept is called; Send, Receive and
 * WaitForClientClose then work on the accepted socket.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace fry::testing {
namespace {

// Stops at 0 because poll takes a negative timeout as no limit.
int Remaining(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        listen(listenFd_, 4) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("loopback server: cannot listen");
    }
    port_ = ntohs(addr.sin_port);
}

LoopbackServer::~LoopbackServer() {
    CloseClient();
    close(listenFd_);
}

bool LoopbackServer::Accept(std::chrono::milliseconds timeout) {
    pollfd p{listenFd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0) {
        return false;
    }
    clientFd_ = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    return clientFd_ >= 0;
}

// A single send may take only part of the bytes, so the loop goes on from where it stopped.
// MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE.
void LoopbackServer::Send(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = send(clientFd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) {
            throw std::runtime_error("loopback server: send failed");
        }
        at += static_cast<std::size_t>(n);
    }
}

// May return more than count: with 12 bytes waiting, a call for 5 returns all 12. One deadline
// covers all the reads.
std::string LoopbackServer::Receive(std::size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string out;
    char buf[4096];
    while (out.size() < count) {
        pollfd p{clientFd_, POLLIN, 0};
        if (poll(&p, 1, Remaining(deadline)) <= 0) {
            break;
        }
        const ssize_t n = recv(clientFd_, buf, sizeof(buf), 0);
        if (n <= 0) {
            break;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

// Bytes that arrive first are discarded. A receive error counts as closed, like an orderly end.
bool LoopbackServer::WaitForClientClose(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buf[256];
    for (;;) {
        pollfd p{clientFd_, POLLIN, 0};
        if (poll(&p, 1, Remaining(deadline)) <= 0) {
            return false;
        }
        const ssize_t n = recv(clientFd_, buf, sizeof(buf), 0);
        if (n <= 0) {
            return true;
        }
    }
}

void LoopbackServer::CloseClient() {
    if (clientFd_ >= 0) {
        close(clientFd_);
        // Marks the client as gone, so the destructor does not close the descriptor a second time.
        clientFd_ = -1;
    }
}

}  // namespace fry::testing
