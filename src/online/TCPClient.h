#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace fry {

// A small text client for a TCP server. Connect starts a listener thread that opens the
// connection, then polls it every 30 ms and hands each chunk it reads (at most 1024
// bytes) to OnPacketReceived as UTF-8 text; while bytes keep waiting it reads on at once. There is no
// framing: a chunk is whatever one read returned, except that a character split between two reads is carried
// over and arrives whole with the second one.
//
// OnInitialized, OnInitializedFail and OnPacketReceived run on the listener thread; the
// owner hands their data to the main thread before touching game objects. They are taken
// when Connect is called. A client serves one connection; once it has closed a new
// client is needed.
class TCPClient {
  public:
    static constexpr std::size_t kReceiveBufferSize = 1024;
    static constexpr int kPollMilliseconds = 30;

    TCPClient(std::string ip, std::int32_t port, std::function<void(const std::string&)> onPacketReceived);
    TCPClient(const TCPClient&) = delete;
    TCPClient& operator=(const TCPClient&) = delete;
    // Disconnects and waits for the listener to end (from inside one of the callbacks it
    // cannot wait; the listener then ends on its own right after the callback).
    ~TCPClient();

    // Starts the listener thread.
    void Connect();
    // Writes the text to the connection once it is writable; does nothing while not
    // connected. A failure is logged and the data dropped.
    void Send(const std::string& data);
    // The listener closes the connection within one polling period.
    void Disconnect();

    bool IsConnected() const;
    // True from creation until Disconnect; the listener runs while it is true.
    bool enabled() const;

    std::string destIp;
    std::int32_t destPort;
    std::function<void()> OnInitialized;
    std::function<void()> OnInitializedFail;
    std::function<void(const std::string&)> OnPacketReceived;

  private:
    // What the listener thread shares with the client; the thread keeps it alive, so a
    // client destroyed from its own callback leaves nothing dangling.
    struct Link {
        std::atomic<bool> enable{true};
        std::mutex socketMutex;  // held briefly, to read, set or close the socket
        int socketConnection = -1;
        std::mutex sendMutex;  // one Send at a time
        std::mutex sleepMutex;
        std::condition_variable sleepWake;
    };

    struct Callbacks {
        std::function<void()> onInitialized;
        std::function<void()> onInitializedFail;
        std::function<void(const std::string&)> onPacketReceived;
    };

    static void Listen(std::shared_ptr<Link> link, std::string host, std::int32_t port, Callbacks callbacks);
    static int OpenConnection(Link& link, const std::string& host, std::int32_t port, std::string& error);
    static void CloseConnection(Link& link);
    static void SendAll(int fd, const std::string& data);

    std::shared_ptr<Link> link_ = std::make_shared<Link>();
    std::thread recThread;
    bool started_ = false;
};

}  // namespace fry
