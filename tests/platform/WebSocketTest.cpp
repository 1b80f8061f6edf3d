#include "platform/net/WebSocket.h"

#include <boost/asio/detail/throw_error.hpp>
#include <boost/system/system_error.hpp>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <latch>
#include <optional>

namespace Platform {
namespace {

/// Leaves the process no free descriptor while it lives: the soft limit just above the highest one open, and every
/// hole below it filled.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        getrlimit(RLIMIT_NOFILE, &_before);
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            highest = std::max(highest, std::stoi(entry.path().filename().string()));
        }
        rlimit tight = _before;
        tight.rlim_cur = static_cast<rlim_t>(highest) + 1;
        setrlimit(RLIMIT_NOFILE, &tight);
        for (int filler = 0; (filler = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            _fillers.push_back(filler);
        }
    }
    ~NoDescriptorsLeft() {
        for (const int filler : _fillers) {
            close(filler);
        }
        setrlimit(RLIMIT_NOFILE, &_before);
    }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;

private:
    rlimit _before{};
    std::vector<int> _fillers;
};

/// The sanitizers check each kind of object that a virtual call reaches once, and need a descriptor to do it: the kinds
/// that a client and its error reach are checked here first, while the process still has some.
void MeetTheErrorOnce() {
    {
        const WebSocketClient made({.url = "wss://127.0.0.1:9/tamsel"}, {});
    }
    try {
        boost::asio::detail::throw_error(boost::system::error_code(EMFILE, boost::system::system_category()), "ahead");
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("ahead"));
    }
}

TEST(WebSocketTest, AClientThatCannotBeMadeFailsRatherThanThrowing) {
    MeetTheErrorOnce();
    std::promise<std::string> failure;
    std::latch released(1);
    bool connected = false;
    std::optional<WebSocketClient> client;
    {
        const NoDescriptorsLeft exhausted;
        ASSERT_EQ(open("/dev/null", O_RDONLY), -1) << "the process still had a descriptor";
        client.emplace(WebSocketOptions{.url = "wss://127.0.0.1:9/tamsel"},
                       WebSocketEvents{.connected = [&] { connected = true; },
                                       .failed =
                                           [&](std::string error) {
                                               released.wait();
                                               failure.set_value(std::move(error));
                                           }});
        EXPECT_FALSE(client->Send("lost"));
        EXPECT_FALSE(client->KeepAlive(std::chrono::seconds(1)));
        client->Ping();
        client->Close();
    }
    released.count_down();
    EXPECT_THAT(failure.get_future().get(), testing::HasSubstr("could not be made"));
    client.reset();
    EXPECT_FALSE(connected);
}

} // namespace
} // namespace Platform
