/*
 * Drives HttpClient over loopback sockets against peers whose answers are written out byte for
 * byte, and checks the status, body, stored file and error text that come back. Most tests give a
 * ScriptedPeer a list of raw answers and send one request for each. Where timing matters, a thread
 * with its own listener writes part of an answer and holds the rest until a semaphore lets it go
 * on. The number given to the client's constructor is the memory budget its answers share,
 * largestBody limits one body, and spool keeps a body on disk outside that budget. The last test
 * parses addresses and needs no peer.
 */
#include "platform/net/HttpClient.h"

#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/net/HttpReader.h"
#include "platform/net/Url.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <future>
#include <semaphore>

namespace Platform {
namespace {

using Testing::ScriptedPeer;

TEST(HttpClientTest, ReadsEveryFormOfAnswer) {
    // In order: a status of four digits, a missing reason phrase, a 204 that ends at its head
    // without a length, an interim 100 that gives way to the 200 behind it, chunks of 2 and 1
    // bytes where the second size carries an extension, and a body that ends when the peer closes.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"HTTP/1.1 9001 Maintenance\r\nContent-Length: 4\r\n\r\nsoon", 9001, "soon"},
        {"HTTP/1.1 299\r\nContent-Length: 0\r\n\r\n", 299, ""},
        {"HTTP/1.1 204 No Content\r\n\r\n", 204, ""},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200, "ok"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1;x=y\r\nc\r\n0\r\n\r\n", 200, "abc"},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end", 200, "until the end"},
    };
    for (const auto& [answer, status, body] : cases) {
        const ScriptedPeer peer({answer});
        const HttpResponse response = HttpClient().Send({.url = peer.Url()});
        EXPECT_EQ(response.networkError, "") << answer;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
    }
}

TEST(HttpClientTest, AMalformedOrUnfinishedAnswerIsANetworkError) {
    // The near misses matter most: 90011 has one digit more than the 9001 taken above, ten bytes
    // are promised and four come, and the chunk "ab" is whole but the closing chunk of size 0 is
    // absent. The last two never finish a header line or a status line within 300,000 bytes.
    const std::string cases[] = {
        "",
        "\r\n\r\n",
        "SSH-2.0-server\r\n",
        "HTTP/1.1 90011 Long\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Le",
        "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf",
        "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999\r\n\r\nx",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        "HTTP/1.1 200 OK\r\nX: " + std::string(300'000, 'x'),
        std::string(300'000, 'H'),
    };
    for (const std::string& answer : cases) {
        const ScriptedPeer peer({answer});
        // Only the first 80 characters are printed, as two of the answers are hundreds of
        // kilobytes long.
        EXPECT_TRUE(HttpClient().Send({.url = peer.Url()}).IsNetworkError()) << answer.substr(0, 80);
    }
}

TEST(HttpClientTest, KeepsItsConnectionAndStoresOnlyWholeSuccessfulFiles) {
    const TemporaryFolder folder;
    // The third answer promises 9 bytes and sends 3, so a transfer breaks off while a good file
    // from the first answer already stands at the same path.
    const ScriptedPeer peer({"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nx-sign: s\r\n\r\nfirst",
                             "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone",
                             "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nsec"});
    HttpClient client;
    const HttpRequest request{.url = peer.Url(), .file = folder.Path() / "file"};
    // The header arrives as x-sign and is found as X-SIGN: names are looked up without regard to
    // case.
    EXPECT_EQ(client.Send(request).headers.at("X-SIGN"), "s");
    EXPECT_EQ(client.Send(request).ErrorText(), "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(client.Send(request).IsNetworkError());
    // Neither the body of the 404 nor the three bytes of the broken answer may replace what the
    // first request stored.
    EXPECT_EQ(Files::Read(request.file), "first");
    // A single entry in the folder means that the broken transfer left no partial file beside the
    // stored one.
    EXPECT_EQ(Files::List(folder.Path()).size(), 1U);
}

TEST(HttpClientTest, ABodyEndsAtItsListedSize) {
    const TemporaryFolder folder;
    // The flag tells whether the answer is taken under a limit of 5 bytes. Five fit and six do
    // not; 2147483648 is one more than a signed 32-bit number holds; the chunks pass the limit
    // only with the second, at 3 + 3 = 6; the last gives no length at all.
    const std::tuple<std::string, bool> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirst", true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecond", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\nendless", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n3\r\ndef\r\n0\r\n\r\n", false},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end", false},
    };
    for (const auto& [answer, isTaken] : cases) {
        const ScriptedPeer peer({answer});
        const HttpRequest request{.url = peer.Url(), .file = folder.Path() / "file", .largestBody = 5};
        EXPECT_EQ(HttpClient().Send(request).IsNetworkError(), !isTaken) << answer;
        EXPECT_EQ(Files::Exists(request.file), isTaken) << answer;
        // The cases share one path, so a file left by a taken answer would make the next refused
        // one look stored.
        std::filesystem::remove(request.file);
    }
    // An answer held in memory has the same limit.
    const ScriptedPeer peer({"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecond"});
    EXPECT_TRUE(HttpClient().Send({.url = peer.Url(), .largestBody = 5}).IsNetworkError());
}

TEST(HttpClientTest, AnswersInMemoryShareOneBudget) {
    // The first answer is held half way while the second arrives.
    LoopbackListener listener(0);
    std::binary_semaphore secondDone(0);
    // Declared after the listener and the semaphore that it uses, so that it is joined before they
    // are destroyed.
    const std::jthread slow([&](std::stop_token stop) {
        const std::unique_ptr<Socket> socket = listener.Accept(stop);
        HttpReader(*socket).ReadRequestHead();
        socket->Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nfour");
        secondDone.acquire();
        socket->Write("more");
    });
    // Ten bytes hold one answer of 8 but not two, which would need 16.
    HttpClient client(10);
    HttpProgress progress;
    std::future<HttpResponse> first = std::async(std::launch::async, [&] {
        return client.Send({.url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/"}, {}, &progress);
    });
    // Four counted bytes show that the first answer is under way and has its share of the budget
    // before the second is requested.
    while (progress.receivedBytes < 4) {
        std::this_thread::yield();
    }
    {
        const ScriptedPeer peer({"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n12345678"});
        EXPECT_EQ(client.Send({.url = peer.Url()}).networkError, "The server's answer is too large.");
    }
    secondDone.release();
    EXPECT_EQ(first.get().body, "fourmore");

    // What a finished answer held is free again, and an answer larger than the whole budget is refused at once.
    const ScriptedPeer again(
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n12345678", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n"});
    EXPECT_EQ(client.Send({.url = again.Url()}).body, "12345678");
    // The peer sends only the head: a length of 11 against a budget of 10 is enough for the
    // refusal.
    EXPECT_TRUE(client.Send({.url = again.Url()}).IsNetworkError());
}

TEST(HttpClientTest, AnAnswerInMemoryNeverTakesMoreThanTheBudget) {
    // Chunks of a hundred bytes, without a length: as its buffer grows, the old one is held too while it is moved.
    const auto chunked = [](int chunks) {
        std::string answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        for (int chunk = 0; chunk < chunks; ++chunk) {
            // Chunk sizes are hexadecimal, so 64 announces 100 bytes.
            answer += "64\r\n" + std::string(100, 'x') + "\r\n";
        }
        return answer + "0\r\n\r\n";
    };
    const auto send = [](const std::string& answer) {
        const ScriptedPeer peer({answer});
        return HttpClient(1000).Send({.url = peer.Url()});
    };
    EXPECT_EQ(send(chunked(3)).body.size(), 300U);
    // Seven chunks make 700 bytes, less than the budget of 1000, and are still refused, because
    // the old buffer and its larger successor count together during a move. Three chunks make 300
    // and leave room for both.
    EXPECT_EQ(send(chunked(7)).networkError, "The server's answer is too large.");
    EXPECT_EQ(send("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n" + std::string(900, 'y')).body.size(), 900U)
        << "an answer that gives its length may fill the budget";
}

TEST(HttpClientTest, AnswersThatMayBeLargeWaitOnDiskOutsideTheBudget) {
    // While an answer in memory holds most of the budget, one kept on disk still arrives whole, beyond the budget.
    LoopbackListener listener(0);
    std::binary_semaphore spooledDone(0);
    const std::jthread slow([&](std::stop_token stop) {
        const std::unique_ptr<Socket> socket = listener.Accept(stop);
        HttpReader(*socket).ReadRequestHead();
        socket->Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nfour");
        spooledDone.acquire();
        socket->Write("more");
    });
    // The held answer takes 8 of these 10 bytes, so neither the 15 bytes nor even the 4 bytes
    // requested below would fit beside it in memory.
    HttpClient client(10);
    HttpProgress progress;
    std::future<HttpResponse> held = std::async(std::launch::async, [&] {
        return client.Send({.url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/"}, {}, &progress);
    });
    while (progress.receivedBytes < 4) {
        std::this_thread::yield();
    }
    {
        const ScriptedPeer peer({"HTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\nfifteen letters",
                                 "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nsome\r\n0\r\n\r\n"});
        EXPECT_EQ(client.Send({.url = peer.Url(), .largestBody = 20, .spool = true}).body, "fifteen letters");
        // Without a length or a limit of its own, a spooled answer is taken as well.
        EXPECT_EQ(client.Send({.url = peer.Url(), .spool = true}).body, "some");
    }
    spooledDone.release();
    EXPECT_EQ(held.get().body, "fourmore");
}

TEST(HttpClientTest, AnAnswerOnDiskThatNeverEndsStopsAtItsLimitAndLeavesNothing) {
    LoopbackListener listener(0);
    const std::jthread endless([&](std::stop_token stop) {
        const std::unique_ptr<Socket> socket = listener.Accept(stop);
        HttpReader(*socket).ReadRequestHead();
        socket->Write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        // One chunk of 65536 bytes, whose size line reads 10000 in hexadecimal.
        const std::string piece = fmt::format("{:x}\r\n{}\r\n", 64 * 1024, std::string(64 * 1024, 'x'));
        // The loop normally ends with a failed write once the client closes the connection. The
        // exception must be caught here, as one that left the thread's function would end the
        // process.
        try {
            while (!stop.stop_requested()) {
                socket->Write(piece);
            }
        } catch (const NetworkError&) {
            // The client hung up.
        }
    });
    // The budget is far below the limit of 4 MiB, so the transfer could not come that far if its
    // bytes were counted against memory.
    HttpClient client(1024);
    HttpProgress progress;
    const HttpResponse response = client.Send(
        {.url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/", .largestBody = 4 << 20, .spool = true}, {},
        &progress);
    EXPECT_EQ(response.networkError, "The server's answer is too large.");
    // The limit equals 64 chunks of 65536 bytes. A count above it shows that the client went on
    // reading up to the limit and did not give up earlier.
    EXPECT_GT(progress.receivedBytes, 4U << 20);
    EXPECT_EQ(response.body, "");
    EXPECT_TRUE(Files::List(Directories::Data() / "Spool").empty());
}

TEST(HttpClientTest, SendsNothingUnsafe) {
    // There is one answer for three requests: the first two must fail without using it up, so that
    // the third still receives its 200.
    const ScriptedPeer peer({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    HttpClient client;
    // Written out as it stands, this value would end its line and add a second header, C.
    EXPECT_TRUE(client.Send({.url = peer.Url(), .headers = {{"A", "b\r\nC: d"}}}).IsNetworkError());
    // The check would accept anything, yet the request fails for having one at this address.
    EXPECT_TRUE(client.Send({.url = peer.Url(), .certificateCheck = [](auto) { return true; }}).IsNetworkError());
    EXPECT_EQ(client.Send({.url = peer.Url()}).status, 200);
}

TEST(HttpClientTest, ParsesAddresses) {
    // The host becomes lower case, the port stays, and a "/" is put before a query that has no
    // path. The space and the line break are escaped, %41 is left as it is rather than escaped
    // again, and the fragment is dropped.
    const Url url = Url::Parse("HTTPS://Example.com:8443?q=a b\r\n%41#part").value();
    EXPECT_EQ(url.Authority() + url.pathAndQuery, "example.com:8443/?q=a%20b%0D%0A%41");
    EXPECT_EQ(Url::Parse("wss://[::1]/x")->Authority(), "[::1]");
    // Refused are a missing host, a scheme other than the web's, a user name before the host, a
    // port above 65535 and a space in the host.
    for (const char* text :
         {"", "https", "https://", "file:///a", "https://a@b/", "https://a:99999/", "https://a b/"}) {
        EXPECT_FALSE(Url::Parse(text)) << text;
    }
}

} // namespace
} // namespace Platform
