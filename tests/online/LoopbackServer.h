#pragma once

#include <chrono>
#include <string>

namespace fry::testing {

// A plain TCP server on 127.0.0.1 for one client, driven from the test's thread.
class LoopbackServer {
  public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    int port() const { return port_; }
    bool Accept(std::chrono::milliseconds timeout);
    // Writes raw bytes to the accepted client.
    void Send(const std::string& bytes);
    // Reads until `count` bytes have arrived or the time is up; returns what arrived.
    std::string Receive(std::size_t count, std::chrono::milliseconds timeout);
    // True once the client has closed its end.
    bool WaitForClientClose(std::chrono::milliseconds timeout);
    void CloseClient();

  private:
    int listenFd_ = -1;
    int clientFd_ = -1;
    int port_ = 0;
};

}  // namespace fry::testing
