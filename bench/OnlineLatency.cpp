// How long the socket client takes to close a quiet connection after Disconnect (it
// should be within one 30 ms polling period), how fast it takes in a busy one, and what one
// remote log line costs the thread that logs it (it must not wait for the network).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "online/LogPostQueue.h"
#include "online/TCPClient.h"

namespace {

int Listen(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("cannot listen on the loopback");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

void BM_TcpDisconnectToClose(benchmark::State& state) {
    int port = 0;
    const int server = Listen(port);
    for (auto _ : state) {
        std::atomic<bool> up{false};
        fry::TCPClient client("127.0.0.1", port, nullptr);
        client.OnInitialized = [&] { up = true; };
        client.Connect();
        const int peer = accept(server, nullptr, nullptr);
        while (!up) {
            std::this_thread::yield();
        }
        // Let the listener settle into its polling sleep, as on a quiet connection.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto start = std::chrono::steady_clock::now();
        client.Disconnect();
        char byte = 0;
        pollfd p{peer, POLLIN, 0};
        poll(&p, 1, 5000);
        const ssize_t n = recv(peer, &byte, 1, 0);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(n);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        close(peer);
    }
    close(server);
}
BENCHMARK(BM_TcpDisconnectToClose)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// How fast the socket client takes in a busy connection: a megabyte sent at once, from the
// first byte written to the last one handed over (the 30 ms pause once held it to 34 kB/s).
void BM_TcpReceivesAMegabyte(benchmark::State& state) {
    int port = 0;
    const int server = Listen(port);
    const std::string megabyte(std::size_t{1} << 20, 'm');
    for (auto _ : state) {
        std::atomic<bool> up{false};
        std::atomic<std::size_t> received{0};
        fry::TCPClient client("127.0.0.1", port, [&](const std::string& text) { received += text.size(); });
        client.OnInitialized = [&] { up = true; };
        client.Connect();
        const int peer = accept(server, nullptr, nullptr);
        while (!up) {
            std::this_thread::yield();
        }
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t sent = 0; sent < megabyte.size();) {
            const ssize_t n = send(peer, megabyte.data() + sent, megabyte.size() - sent, 0);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        while (received < megabyte.size()) {
            std::this_thread::yield();
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        client.Disconnect();
        close(peer);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(megabyte.size()));
    close(server);
}
BENCHMARK(BM_TcpReceivesAMegabyte)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LogLineEnqueue(benchmark::State& state) {
    // Nothing listens on port 9: every post fails at once, and the queue stays busy.
    fry::FakeWWW::Options options;
    options.connectTimeoutSeconds = 1;
    options.totalTimeoutSeconds = 1;
    fry::LogPostQueue queue("https://127.0.0.1:9/postLog", options);
    for (auto _ : state) {
        queue.Enqueue("log=Warning%20%3A%20low%20oil",
                      fry::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    state.counters["dropped"] = static_cast<double>(queue.dropped());
}
BENCHMARK(BM_LogLineEnqueue)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
