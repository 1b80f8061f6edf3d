#include "platform/net/HttpReader.h"

#include "Fuzzing.h"
#include "platform/net/Socket.h"

#include <sys/socket.h>

#include <thread>

using namespace Platform;

namespace {

/// Reads what a peer sent as one message of each direction, as far as it is well formed.
template <class ReadHead> void ReadAll(std::string_view input, ReadHead readHead) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        std::abort();
    }
    Socket reading(ends[0]);
    std::jthread peer([&, writing = std::make_shared<Socket>(ends[1])] {
        try {
            writing->Write(input);
        } catch (const NetworkError&) {
            // The reader gave up first.
        }
        writing->Interrupt();
    });
    try {
        HttpReader reader(reading);
        for (int message = 0; message < 4; ++message) {
            const HttpHead head = readHead(reader);
            uint64_t size = 0;
            reader.ReadBody([&](std::string_view piece) { size += piece.size(); });
            if (head.contentLength && *head.contentLength != size) {
                std::abort();
            }
        }
    } catch (const NetworkError&) {
        // Anything malformed, oversized or cut short.
    }
    reading.Interrupt();
}

} // namespace

// Answers come from a server that may be hostile, and requests reach the development server from anyone on the machine.
FUZZ_TARGET() {
    ReadAll(input, [](HttpReader& reader) { return reader.ReadAnswerHead(); });
    ReadAll(input, [](HttpReader& reader) { return reader.ReadRequestHead(); });
}
