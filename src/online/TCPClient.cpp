/*
 * Keeps one TCP connection whose incoming bytes reach a callback as text. Connect starts a thread
 * in Listen, which opens the socket, publishes its descriptor in the shared Link, then reads until
 * the peer closes, an error comes or enable goes false. Disconnect only clears enable and wakes
 * that thread; the thread itself closes the socket. Send works on the caller's thread with a
 * duplicate descriptor. Link is held by shared_ptr, so it outlasts the client if the thread does.
 */
#include "online/TCPClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "online/Utf8StreamDecoder.h"

namespace fry {
namespace {

// Limits one wait for room, not a whole Send: each new wait starts the time afresh.
constexpr int kSendWaitMilliseconds = 5000;

std::string ErrorText(int code) {
    return std::system_category().message(code);
}

bool SetNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// A finished connect makes the socket writable whether it worked or not; SO_ERROR tells which,
// with 0 for connected.
int PendingSocketError(int fd) {
    int value = 0;
    socklen_t len = sizeof(value);
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &value, &len) != 0) {
        return errno;
    }
    return value;
}

// Waits for a non-blocking connect in polling slices, so that a Disconnect (or the
// client's end) stops the wait. Returns 0 when connected, -1 when given up, or an errno.
int FinishConnect(int fd, const std::atomic<bool>& enable) {
    for (;;) {
        if (!enable.load()) {
            return -1;
        }
        pollfd p{fd, POLLOUT, 0};
        const int ready = poll(&p, 1, TCPClient::kPollMilliseconds);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (ready > 0) {
            return PendingSocketError(fd);
        }
    }
}

}  // namespace

TCPClient::TCPClient(std::string ip, std::int32_t port,
                     std::function<void(const std::string&)> onPacketReceived)
    : destIp(std::move(ip)), destPort(port), OnPacketReceived(std::move(onPacketReceived)) {}

TCPClient::~TCPClient() {
    Disconnect();
    if (recThread.joinable()) {
        // The client can be destroyed inside a callback on the listener thread. A thread cannot
        // join itself, so it is let go and finishes with its own copy of the Link pointer.
        if (recThread.get_id() == std::this_thread::get_id()) {
            recThread.detach();
        } else {
            recThread.join();
        }
    }
}

void TCPClient::Connect() {
    if (started_) {
        Log::Warning("TCPClient: a client serves one connection; make a new one");
        return;
    }
    started_ = true;
#ifdef __EMSCRIPTEN__
    // A browser page has no sockets of its own (and no threads here): the connection
    // fails at once instead of waiting for an answer that cannot come.
    Log::Info("On client connection exception: a browser page cannot open a TCP connection to " + destIp);
    link_->enable.store(false);
    if (OnInitializedFail) {
        OnInitializedFail();
    }
#else
    try {
        recThread = std::thread(&TCPClient::Listen, link_, destIp, destPort,
                                Callbacks{OnInitialized, OnInitializedFail, OnPacketReceived});
    } catch (const std::system_error& e) {
        Log::Info(std::string("On client connection exception ") + e.what());
    }
#endif
}

void TCPClient::Disconnect() {
    {
        // With the store under sleepMutex the listener cannot test enable, miss the wake-up and
        // then sleep out its pause.
        std::lock_guard lock(link_->sleepMutex);
        link_->enable.store(false);
    }
    link_->sleepWake.notify_all();
}

bool TCPClient::IsConnected() const {
    std::lock_guard lock(link_->socketMutex);
    // Can stay true for a while after a Disconnect, until the listener has closed the socket.
    return link_->socketConnection >= 0;
}

bool TCPClient::enabled() const {
    return link_->enable.load();
}

void TCPClient::Send(const std::string& data) {
    // One send at a time keeps each text's bytes together; the socket's lock is held only
    // to take a descriptor of our own, so that a slow peer never holds up IsConnected, the
    // listener or a Disconnect. Closing the connection shuts the socket down, which ends a
    // send that is waiting for room.
    std::lock_guard sending(link_->sendMutex);
    int fd = -1;
    {
        std::lock_guard lock(link_->socketMutex);
        if (link_->socketConnection < 0) {
            return;
        }
        // The listener may close its descriptor during the send, and the system may then reuse
        // that number; the duplicate stays tied to this socket. It shares the non-blocking mode
        // too.
        fd = fcntl(link_->socketConnection, F_DUPFD_CLOEXEC, 0);
    }
    if (fd < 0) {
        Log::Info("Send Socket Execption : " + ErrorText(errno));
        return;
    }
    SendAll(fd, data);
    close(fd);
}

// send may take only part: of 3000 bytes it may accept 1000, and the next round offers the other
// 2000 from at = 1000. On an error or a wait that runs out the rest is dropped, though the peer
// may have the beginning.
void TCPClient::SendAll(int fd, const std::string& data) {
    std::size_t at = 0;
    while (at < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; otherwise SIGPIPE
        // would by default end the process.
        const ssize_t n = send(fd, data.data() + at, data.size() - at, MSG_NOSIGNAL);
        if (n >= 0) {
            at += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd p{fd, POLLOUT, 0};
            const int ready = poll(&p, 1, kSendWaitMilliseconds);
            if (ready > 0 || (ready < 0 && errno == EINTR)) {
                continue;
            }
            Log::Info(std::string("Send Socket Execption : ") +
                      (ready == 0 ? "the connection did not become writable" : ErrorText(errno)));
            return;
        }
        Log::Info("Send Socket Execption : " + ErrorText(errno));
        return;
    }
}

int TCPClient::OpenConnection(Link& link, const std::string& host, std::int32_t port, std::string& error) {
    if (port < 0 || port > 65535) {
        error = "invalid port " + std::to_string(port);
        return -1;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    // This lookup blocks, and enable is not looked at until it returns.
    const int lookup = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (lookup != 0) {
        error = std::string("cannot resolve ") + host + ": " + gai_strerror(lookup);
        return -1;
    }
    int connected = -1;
    error = "no address for " + host;
    // Tries the addresses in the order given until one connects. If the first refuses and the
    // second answers, the second's descriptor is returned; if all fail, error holds the last
    // reason.
    for (addrinfo* a = found; a != nullptr && connected < 0; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            error = ErrorText(errno);
            continue;
        }
        if (!SetNonBlocking(fd)) {
            error = ErrorText(errno);
            close(fd);
            continue;
        }
        int result = 0;
        if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            result = (errno == EINPROGRESS) ? FinishConnect(fd, link.enable) : errno;
        }
        if (result == 0) {
            connected = fd;
        } else {
            if (result > 0) {
                error = ErrorText(result);
            }
            close(fd);
            if (result < 0) {
                break;  // disconnected while connecting
            }
        }
    }
    freeaddrinfo(found);
    return connected;
}

void TCPClient::CloseConnection(Link& link) {
    std::lock_guard lock(link.socketMutex);
    if (link.socketConnection >= 0) {
        // Also ends a Send waiting on its own descriptor of the socket.
        shutdown(link.socketConnection, SHUT_RDWR);
        close(link.socketConnection);
        link.socketConnection = -1;
    }
}

// Runs on the listener thread and owns the connection from opening to closing. The callbacks run
// here too, so a slow one delays reading.
void TCPClient::Listen(std::shared_ptr<Link> link, std::string host, std::int32_t port, Callbacks callbacks) {
    const auto fail = [&](const std::string& error) {
        // Closed before the callback, so IsConnected is already false when it runs.
        CloseConnection(*link);
        if (callbacks.onInitializedFail) {
            callbacks.onInitializedFail();
        }
        Log::Info("Socket Execption : " + error);
    };

    std::string error;
    const int fd = OpenConnection(*link, host, port, error);
    if (fd < 0) {
        // A Disconnect while connecting also ends up here; it was asked for, so no failure is
        // reported.
        if (link->enable.load()) {
            fail(error);
        }
        return;
    }
    {
        std::lock_guard lock(link->socketMutex);
        // Published before onInitialized, so that callback can already Send.
        link->socketConnection = fd;
    }
    std::array<char, kReceiveBufferSize> buffer{};
    if (callbacks.onInitialized) {
        callbacks.onInitialized();
    }

    // One decoder serves the whole connection, since a character's bytes can be split between two
    // chunks.
    Utf8StreamDecoder decoder;
    const auto deliver = [&](const std::string& text) {
        if (!text.empty() && callbacks.onPacketReceived) {
            callbacks.onPacketReceived(text);
        }
    };

    while (link->enable.load()) {
        pollfd p{fd, POLLIN, 0};
        // Timeout 0 only asks; the waiting is done below on sleepWake, which a Disconnect can
        // interrupt.
        const int ready = poll(&p, 1, 0);
        if (ready < 0 && errno != EINTR) {
            fail(ErrorText(errno));
            return;
        }
        if (ready > 0) {
            const ssize_t n = recv(fd, buffer.data(), buffer.size(), 0);
            if (n > 0) {
                deliver(decoder.Push(std::string_view(buffer.data(), static_cast<std::size_t>(n))));
                // More may be waiting: the pause is for a quiet connection, not between the
                // chunks of one that is busy (which it held to 1 KB per 30 ms).
                continue;
            } else if (n == 0) {
                // Comes before fail, so text from the decoder arrives ahead of the failure
                // callback.
                deliver(decoder.Finish());
                fail("the connection was closed by the server");
                return;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                fail(ErrorText(errno));
                return;
            }
        }
        std::unique_lock lock(link->sleepMutex);
        link->sleepWake.wait_for(lock, std::chrono::milliseconds(kPollMilliseconds),
                                 [&] { return !link->enable.load(); });
    }
    // Reached only when enable has gone false; the failure paths above have closed the socket and
    // returned.
    CloseConnection(*link);
}

}  // namespace fry
