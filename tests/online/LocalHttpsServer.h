#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace fry::testing {

// An HTTPS server on 127.0.0.1 for tests: a thread started by the constructor and stopped
// by the destructor, serving one connection at a time with OpenSSL. It records every
// request it has read and answers with the handler's status and body.
class LocalHttpsServer {
  public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string contentLength;
        std::string body;
    };
    struct Response {
        int status = 200;
        std::string body = "ok";
        std::string contentType = "text/plain; charset=utf-8";
    };
    using Handler = std::function<Response(const Request&)>;

    LocalHttpsServer(const std::string& certFile, const std::string& keyFile, Handler handler = {});
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;
    ~LocalHttpsServer();

    int port() const { return port_; }
    std::string Url(const std::string& path) const;

    std::vector<Request> Requests() const;
    int Connections() const { return connections_.load(); }
    // Waits until at least `count` requests have been read.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Waits until at least `count` connections have ended (served or refused).
    bool WaitForFinishedConnections(int count, std::chrono::milliseconds timeout) const;

    // While held, a request that has been read waits for its answer until Release.
    void Hold();
    void Release();

  private:
    void Run();
    void Serve(int client);

    Handler handler_;
    SSL_CTX* ctx_ = nullptr;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Request> requests_;
    int finished_ = 0;
    bool held_ = false;
    std::thread thread_;
};

}  // namespace fry::testing
