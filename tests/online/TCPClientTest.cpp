#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "online/ChannelData.h"
#include "online/TCPClient.h"

namespace fry {
namespace {

using namespace std::chrono_literals;
constexpr auto kWait = 20s;  // generous: the CI machine is small

// What the client's callbacks saw, from the listener thread.
struct Inbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> chunks;
    int initialized = 0;
    int failed = 0;
    bool offMainThread = true;
    // Taken where the Inbox is built, so it has to be built on the test's thread for offMainThread
    // to mean anything.
    std::thread::id mainThread = std::this_thread::get_id();

    // Applies the change under the lock and wakes the waiters after releasing it. One call made on
    // the test's thread clears offMainThread for good.
    void Note(const std::function<void()>& change) {
        {
            std::lock_guard lock(mutex);
            if (std::this_thread::get_id() == mainThread) {
                offMainThread = false;
            }
            change();
        }
        changed.notify_all();
    }
    template <class Pred>
    bool WaitFor(Pred pred) {
        std::unique_lock lock(mutex);
        // The predicate runs with the mutex held. It may read the fields and call Bytes, but not
        // Joined, which would lock the same mutex again.
        return changed.wait_for(lock, kWait, pred);
    }
    std::string Joined() {
        std::lock_guard lock(mutex);
        std::string all;
        for (const auto& c : chunks) {
            all += c;
        }
        return all;
    }
    // Takes no lock of its own, so the caller must hold the mutex, as the predicates given to
    // WaitFor do.
    std::size_t Bytes() {
        std::size_t n = 0;
        for (const auto& c : chunks) {
            n += c.size();
        }
        return n;
    }
};

std::unique_ptr<TCPClient> MakeClient(int port, Inbox& inbox) {
    // The callbacks keep a reference to the inbox, so it must outlive the client.
    auto client = std::make_unique<TCPClient>("127.0.0.1", port, [&inbox](const std::string& text) {
        inbox.Note([&] { inbox.chunks.push_back(text); });
    });
    client->OnInitialized = [&inbox] { inbox.Note([&] { ++inbox.initialized; }); };
    client->OnInitializedFail = [&inbox] { inbox.Note([&] { ++inbox.failed; }); };
    return client;
}

class TCPClientTest : public ::testing::Test {
  protected:
    void Connect() {
        client_ = MakeClient(server_.port(), inbox_);
        client_->Connect();
        ASSERT_TRUE(server_.Accept(kWait));
        ASSERT_TRUE(inbox_.WaitFor([&] { return inbox_.initialized == 1; }));
    }

    testing::LoopbackServer server_;
    Inbox inbox_;
    // Declared last and so destroyed first, while the inbox and server that its listener uses
    // still exist.
    std::unique_ptr<TCPClient> client_;
};

TEST_F(TCPClientTest, LongMessageArrivesInChunksOfAtMost1024Bytes) {
    Connect();
    std::string message;
    for (int i = 0; i < 1500; ++i) {
        message.push_back(static_cast<char>('a' + i % 26));
    }
    server_.Send(message);
    // Waits for the total and not for a number of chunks, since TCP may cut the stream anywhere.
    // With at most 1024 bytes a chunk, 1500 bytes need at least two.
    ASSERT_TRUE(inbox_.WaitFor([&] { return inbox_.Bytes() >= 1500; }));
    // Joined locks the mutex itself, so it has to be called before the lock below is taken.
    EXPECT_EQ(inbox_.Joined(), message);
    std::lock_guard lock(inbox_.mutex);
    EXPECT_GE(inbox_.chunks.size(), 2u);
    for (const auto& chunk : inbox_.chunks) {
        EXPECT_LE(chunk.size(), TCPClient::kReceiveBufferSize);
    }
    EXPECT_TRUE(inbox_.offMainThread);
}

// A busy connection is read on without the quiet connection's pause: a megabyte once took
// half a minute (1 KB per 30 ms poll).
TEST_F(TCPClientTest, AMegabyteArrivesWholeWithoutAPauseBetweenChunks) {
    Connect();
    std::string message(std::size_t{1} << 20, 'x');
    for (std::size_t i = 0; i < message.size(); i += 997) {
        message[i] = static_cast<char>('a' + i % 26);
    }
    server_.Send(message);
    ASSERT_TRUE(inbox_.WaitFor([&] { return inbox_.Bytes() >= message.size(); }));
    EXPECT_EQ(inbox_.Joined(), message);
}

TEST_F(TCPClientTest, BackToBackMessagesKeepTheirBytesAndOrder) {
    Connect();
    server_.Send("hello ");
    server_.Send("world");
    ASSERT_TRUE(inbox_.WaitFor([&] { return inbox_.Bytes() >= 11; }));
    EXPECT_EQ(inbox_.Joined(), "hello world");

    // A short message after them arrives as exactly its own characters.
    std::size_t before = 0;
    {
        std::lock_guard lock(inbox_.mutex);
        before = inbox_.chunks.size();
    }
    server_.Send("abc");
    // Waits for one chunk more than before, because the inbox still holds the earlier ones. Three
    // bytes sent after everything else was read come as a chunk of their own.
    ASSERT_TRUE(inbox_.WaitFor([&] { return inbox_.chunks.size() > before; }));
    std::lock_guard lock(inbox_.mutex);
    EXPECT_EQ(inbox_.chunks.back(), "abc");
}

TEST_F(TCPClientTest, CharacterSplitAcrossReadsArrivesWhole) {
    Connect();
    const std::string chicken = "닭";  // three bytes
    ASSERT_EQ(chicken.size(), 3u);
    // Sends "A" and the first of the character's three bytes. The client has to hold that byte
    // back and deliver "A" alone, then join it to the two bytes of the next send.
    server_.Send("A" + chicken.substr(0, 1));
    // The first read has happened once its chunk is in; only then the rest of the character.
    ASSERT_TRUE(inbox_.WaitFor([&] { return !inbox_.chunks.empty(); }));
    server_.Send(chicken.substr(1) + "B");
    ASSERT_TRUE(inbox_.WaitFor([&] { return inbox_.Bytes() >= 5; }));
    std::lock_guard lock(inbox_.mutex);
    ASSERT_GE(inbox_.chunks.size(), 2u);
    EXPECT_EQ(inbox_.chunks[0], "A");
    std::string rest;
    for (std::size_t i = 1; i < inbox_.chunks.size(); ++i) {
        rest += inbox_.chunks[i];
    }
    EXPECT_EQ(rest, chicken + "B");
}

TEST_F(TCPClientTest, InvalidBytesBecomeReplacementCharacters) {
    Connect();
    server_.Send(std::string("x\xFFy", 3));
    ASSERT_TRUE(inbox_.WaitFor([&] { return !inbox_.chunks.empty(); }));
    // FF can never occur in UTF-8. It becomes U+FFFD, the bytes EF BF BD, and the letters around
    // it survive.
    EXPECT_EQ(inbox_.Joined(), "x\xEF\xBF\xBDy");
}

TEST_F(TCPClientTest, SendWorksOnlyOnceConnected) {
    client_ = MakeClient(server_.port(), inbox_);
    client_->Send("too early");
    EXPECT_FALSE(client_->IsConnected());
    client_->Connect();
    ASSERT_TRUE(server_.Accept(kWait));
    ASSERT_TRUE(inbox_.WaitFor([&] { return inbox_.initialized == 1; }));
    EXPECT_TRUE(client_->IsConnected());
    client_->Send("주문: 치킨 2");
    const std::string expected = "주문: 치킨 2";
    // Had the early text been sent or kept for later, it would come first in the stream and spoil
    // this comparison.
    EXPECT_EQ(server_.Receive(expected.size(), kWait), expected);
}

// A peer that reads nothing fills the socket's buffers, so a long send waits for room; the
// client's other callers (here IsConnected, then Disconnect) go on meanwhile, and closing
// the connection ends the waiting send.
TEST_F(TCPClientTest, ASendWaitingOnASlowPeerHoldsNobodyElseUp) {
    Connect();
    std::atomic<bool> sendReturned{false};
    const auto start = std::chrono::steady_clock::now();
    std::thread sender([&] {
        // 64 MiB, meant to be far more than the socket buffers on both sides can take in.
        client_->Send(std::string(64u << 20, 'x'));
        sendReturned = true;
    });
    // The peer takes nothing; wait until the send has surely run into full buffers.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(client_->IsConnected());
    // A send gives a peer 5 s to make room: answering before that means nobody waited on it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s) << "IsConnected waited for the send";
    EXPECT_FALSE(sendReturned.load()) << "the send did not wait for the peer";
    client_->Disconnect();
    sender.join();
    EXPECT_TRUE(sendReturned.load());
}

TEST_F(TCPClientTest, DisconnectClosesTheQuietConnection) {
    Connect();
    client_->Disconnect();
    EXPECT_FALSE(client_->enabled());
    EXPECT_TRUE(server_.WaitForClientClose(kWait));
    client_.reset();  // joins the listener
    // A disconnect that the client asked for is not reported as a failure. The field is read
    // without the lock because the listener has ended by now.
    EXPECT_EQ(inbox_.failed, 0);
}

TEST_F(TCPClientTest, ServerClosingEndsTheListener) {
    Connect();
    server_.CloseClient();
    // The failure callback also reports the loss of a connection that had already been set up.
    ASSERT_TRUE(inbox_.WaitFor([&] { return inbox_.failed == 1; }));
    EXPECT_FALSE(client_->IsConnected());
    client_->Send("after close");  // does nothing
}

TEST_F(TCPClientTest, ClientMayBeDestroyedFromItsOwnCallback) {
    std::mutex m;
    std::unique_ptr<TCPClient> self;
    bool done = false;
    std::condition_variable cv;
    self = std::make_unique<TCPClient>("127.0.0.1", server_.port(), [&](const std::string&) {
        std::unique_ptr<TCPClient> gone;
        {
            std::lock_guard lock(m);
            // Moved out under the lock but destroyed after it is released. The destructor runs on
            // the client's own listener thread here, so it must not wait for that thread to end.
            gone = std::move(self);
        }
        gone.reset();
        // Told under the lock: the test may end (and its condition variable go) as soon
        // as it sees the flag.
        std::lock_guard lock(m);
        done = true;
        cv.notify_all();
    });
    {
        // The callback takes the same lock, so it cannot move the client away while Connect is
        // still running on it.
        std::lock_guard lock(m);
        self->Connect();
    }
    ASSERT_TRUE(server_.Accept(kWait));
    server_.Send("bye");
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, kWait, [&] { return done; }));
    lock.unlock();
    EXPECT_TRUE(server_.WaitForClientClose(kWait));
}

TEST(TCPClientFailure, RefusedConnectionCallsOnInitializedFail) {
    // A bound socket that does not listen refuses connections, and keeps the port taken.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    // The port in addr is zero, so the system picks a free one, and getsockname below reads back
    // which.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);

    Inbox inbox;
    auto client = MakeClient(ntohs(addr.sin_port), inbox);
    client->Connect();
    ASSERT_TRUE(inbox.WaitFor([&] { return inbox.failed == 1; }));
    EXPECT_EQ(inbox.initialized, 0);
    EXPECT_FALSE(client->IsConnected());
    client.reset();
    close(fd);
}

TEST(TCPClientFailure, PortOutOfRangeFails) {
    Inbox inbox;
    // 70000 is above 65535, the highest TCP port. The failure must still come through the
    // callback, and the client is built without a receive callback.
    TCPClient client("127.0.0.1", 70000, nullptr);
    client.OnInitializedFail = [&inbox] { inbox.Note([&] { ++inbox.failed; }); };
    client.Connect();
    EXPECT_TRUE(inbox.WaitFor([&] { return inbox.failed == 1; }));
}

TEST(ChannelDataTest, HoldsTheChannelAndReplacesUsers) {
    ChannelData channel("3", "room-7");
    EXPECT_EQ(channel.channelIndex, "3");
    EXPECT_EQ(channel.roomId, "room-7");
    EXPECT_TRUE(channel.otherUsers.empty());
    channel.SetOtherUsers({"a", "b"});
    // The second list replaces the first and is not appended to it.
    channel.SetOtherUsers({"c"});
    EXPECT_EQ(channel.otherUsers, std::vector<std::string>{"c"});
}

}  // namespace
}  // namespace fry
