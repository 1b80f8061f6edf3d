/*
 * Runs the development server and talks to it over real connections, from signed API calls down to
 * raw bytes. Small routes and a ledger document defined here make transactions, parsing and
 * signatures visible without any game feature. The tests use the fixture's client helpers for
 * ordinary calls, StatusOf where the headers matter, and Exchange where the bytes do. Faults and
 * switches are set on the server before the request that is meant to meet them. Tests about
 * restarts build servers of their own on separate data folders, beside the one the fixture runs.
 */
#include "devserver/core/Credentials.h"
#include "devserver/core/Routes.h"
#include "devserver/state/Inventory.h"
#include "framework/Orvane.h"
#include "framework/encryption/Base64.h"
#include "framework/http/ErrorResult.h"
#include "framework/http/RequestHeaderBuilder.h"
#include "framework/settings/Deployment.h"
#include "masterdata/enums/ItemCategory.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "platform/net/Url.h"
#include "support/ServerTest.h"

#include <future>

namespace Tamsel::Server {
namespace {

using namespace KestroFW;
using testing::HasSubstr;

const ItemID Gem = ItemID::Gem(GemCategory::Free);

struct TestLedger {
    std::vector<std::string> entries;

    // Gives a new ledger its first entry, which names its owner. That is why reading the ledger of
    // player 7, who has ordered nothing, yields "player 7".
    void Begin(Call& call) { entries = {fmt::format("player {}", call.PlayerId())}; }
    RECORD(TestLedger, entries);
};

struct TestOrder {
    std::string note;
    int price = 0;
    RECORD(TestOrder, note, price);
};

// Writes the note before it spends. When Spend refuses the price, the note has already been added,
// so its absence from the ledger later proves that the whole request was rolled back. Swapping the
// two lines would make that check worthless.
TestLedger Order(Call& call, const TestOrder& order) {
    call.Mine<TestLedger>().entries.push_back(order.note);
    call.Mine<Inventory>().Spend(Gem, order.price);
    return call.Mine<TestLedger>();
}

// In this table Post and Get describe routes, whereas inside the tests the same names send
// requests. The ledger route reads its number from the path, and the longer query route has to win
// over it for the word "query".
const Routes routes = {
    Post("api/test/order", &Order),
    Get("api/test/ledger", [](Call& call) { return call.Of<TestLedger>(call.Segment(0)).entries; }),
    Get("api/test/ledger/query", [](Call& call) { return call.Query<std::string>("text"); }),
};

class DevServerTest : public Testing::ServerTest {
protected:
    /// With a request id, as every API request of the client has.
    int StatusOf(std::string path, HttpHeaders headers, std::string body = {}) {
        // Fills in a fresh id only where the caller gave none. Requests that shared an id would
        // count as repeats of one another, and the server handles an id once.
        headers.try_emplace("X-Request-Id", fmt::format("status-{}", ++_requests));
        // An empty body makes the request a GET and any other a POST, so a POST without a body
        // cannot be sent this way.
        _last = _client.Send({body.empty() ? "GET" : "POST", _server.Origin() + path, std::move(headers), body,
                              Orvane::CreateCertificateHandler()});
        return _last.status;
    }

    /// Sends the bytes as they are and reads until the server closes the connection.
    std::string Exchange(const std::string& bytes) {
        // Speaks TLS to the server but leaves the HTTP to the caller, so that malformed heads can
        // be sent. The loop ends when a read returns nothing, so the request must be one after
        // which the server closes: one it refuses, or one with "Connection: close".
        const Platform::Url origin = Platform::Url::Parse(_server.Origin()).value();
        const auto socket = Platform::Socket::Connect(origin.host, origin.port, {});
        socket->StartTlsAsClient(Platform::TlsContext::ForPinningClient(), origin.host);
        socket->Write(bytes);
        std::string received;
        std::array<char, 4096> buffer{};
        try {
            while (const size_t count = socket->Read(buffer)) {
                received.append(buffer.data(), count);
            }
        } catch (const Platform::NetworkError&) {
            // A cut is an end too; what came before it is what counts.
        }
        return received;
    }

    Platform::HttpClient _client;
    Platform::HttpResponse _last;
    int _requests = 0;
};

TEST_F(DevServerTest, ARequestIsOneTransactionAndIsHandledOnceForItsId) {
    LogOn();
    _server.AsPlayer([](Call& call) { call.Mine<Inventory>().Add(Gem, 10); });
    // The note holds a quote and SQL text, and has to come back from the ledger unchanged.
    const std::string order = R"({"note":"x'); DROP TABLE documents; --","price":7})";

    // The first answer is lost although the order went through. The repeat carries the same id, so
    // it succeeds without a second purchase: 10 - 7 leaves 3 gems, not a shortage.
    _server.Arm("order", "drop");
    EXPECT_TRUE(Post("api/test/order", order, {.requestId = "one"}).status.hasNetworkerror);
    EXPECT_TRUE(Post("api/test/order", order, {.requestId = "one"}).succeeded);

    // A new id makes this a new order, and the 3 gems left do not cover a price of 7. The ledger
    // then still holds a single note, and the gems still number 3.
    const Testing::HttpOutcome refused = Post("api/test/order", order, {.requestId = "two"});
    EXPECT_EQ(refused.code, 400);
    EXPECT_TRUE(ErrorResult::HasError(refused.text, static_cast<int>(ResultCode::ItemShort)));
    EXPECT_EQ(Get("api/test/ledger/1").text, R"(["player 1","x'); DROP TABLE documents; --"])");
    _server.AsPlayer([](Call& call) { EXPECT_EQ(call.Mine<Inventory>().Count(Gem), 3); });
}

TEST_F(DevServerTest, ReadsPathsQueriesAndBodiesAndRefusesMalformedOnes) {
    LogOn();
    EXPECT_EQ(Get("api/test/ledger/7").text, R"(["player 7"])");
    // The parameter is found although its name is written with a capital, and spaces and letters
    // beyond ASCII survive the trip.
    EXPECT_EQ(Get("api/test/ledger/query?a=1&Text=tide pool é").text, R"("tide pool é")");
    // The segment must read as a number, and the query route must find its parameter. Failing
    // either is a bad request, while an unknown path is a 404.
    EXPECT_EQ(Get("api/test/ledger/seven").code, 400);
    EXPECT_EQ(Get("api/test/ledger/query").code, 400);
    EXPECT_EQ(Post("api/test/order", R"({"price":"free)").code, 400);
    EXPECT_EQ(Get("api/test/ledgers").code, 404);
}

TEST_F(DevServerTest, RefusesWhatIsNotSignedForThatVeryRequest) {
    LogOn();
    const std::string path = "api/test/ledger/1";
    // The signature of a GET covers its URL and that of a POST its body. So below, adding "?more"
    // spoils the first and a single space inside the braces spoils the second.
    const HttpHeaders forGet = Orvane::OnHttpRequest(HttpMethod::Get, _server.Origin() + path, {}, "");
    const HttpHeaders forPost = Orvane::OnHttpRequest(HttpMethod::Post, "", {}, "{}");
    // Carries the real access token and a signature keyed with that token, yet this is not the
    // signature the server expects from a signed-in player.
    const HttpHeaders byToken = RequestHeaderBuilder()
                                    .SetHeader()
                                    .SetAccessToken()
                                    .SetSignatureForAuthenticatedHTTP(Orvane::AccessToken(), "{}")
                                    .Build();
    const HttpHeaders byStranger = RequestHeaderBuilder()
                                       .SetHeader()
                                       .SetAccessToken("guess")
                                       .SetSignatureForAuthenticatedHTTP("guess", "{}")
                                       .Build();

    EXPECT_EQ(StatusOf(path, forGet), 200);
    // An empty object leaves the order at its defaults, an empty note and a price of 0, so it
    // passes without any gems.
    EXPECT_EQ(StatusOf("api/test/order", forPost, "{}"), 200);
    EXPECT_EQ(StatusOf(path, {}), 401);
    EXPECT_EQ(StatusOf(path + "?more", forGet), 401);
    EXPECT_EQ(StatusOf("api/test/order", forPost, "{ }"), 401);
    EXPECT_EQ(StatusOf("api/test/order", byToken, "{}"), 401);
    EXPECT_EQ(StatusOf("api/test/order", byStranger, "{}"), 401);
    // The identification call comes before any access token exists, but it too must be signed
    // properly.
    EXPECT_EQ(StatusOf("api/v1/identification", RequestHeaderBuilder().SetSignature("guess", "abc").Build(), "abc"),
              401);
    EXPECT_EQ(StatusOf("fqdn.json", {}), 400) << "the gate lookup names its version";
    EXPECT_EQ(StatusOf("fqdn.json", {{"X-App-Version", "1.1.0"}}), 200);
}

TEST_F(DevServerTest, AnswersARequestThatItCannotFrameBeforeItCloses) {
    struct Case {
        const char* name;
        std::string head;
        const char* status;
    };
    // A complete request line and host, to which most cases add one faulty header. A length that
    // is merely too large gets its own status, 413, while the malformed heads get 400.
    const std::string request = "POST /api/test/order HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const Case cases[] = {
        {"a negative length", request + "Content-Length: -5\r\n\r\n", "HTTP/1.1 400 "},
        {"a length that is no number", request + "Content-Length: five\r\n\r\n", "HTTP/1.1 400 "},
        {"a length beyond the limit", request + "Content-Length: 9000000000\r\n\r\n", "HTTP/1.1 413 "},
        {"a header line beyond the limit", request + "X-Long: " + std::string(70'000, 'x') + "\r\n\r\n",
         "HTTP/1.1 400 "},
        {"no path", "GET nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 400 "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_THAT(Exchange(each.head), testing::StartsWith(each.status));
    }
    // Requests that cannot be framed are answered before they are counted.
    EXPECT_EQ(_server.RequestCount("*"), 0);
}

// A hold keeps an answer until it is let go, which disarms the hold for the requests after it too.
TEST_F(DevServerTest, AHeldAnswerComesOnlyOnceItIsLetGo) {
    const std::string gate = "GET /fqdn.json HTTP/1.1\r\nHost: 127.0.0.1\r\nX-App-Version: 1.0.0\r\n"
                             "Connection: close\r\n\r\n";
    _server.Arm("fqdn.json", "hold", DevServer::Always);
    std::future<std::string> answer = std::async(std::launch::async, [&] { return Exchange(gate); });
    // Waits until the request has reached the server. Releasing earlier would find no held answer,
    // and the count of 1 below would fail.
    while (_server.RequestCount("fqdn.json") == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The request is known to have arrived, so a future that is still not ready after 100 ms means
    // that the answer is being held.
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_EQ(_server.Release("fqdn.json"), 1);
    EXPECT_THAT(answer.get(), testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_EQ(_server.Release("fqdn.json"), 0);
    EXPECT_THAT(Exchange(gate), testing::StartsWith("HTTP/1.1 200 ")) << "no hold is left armed";
}

TEST_F(DevServerTest, ServesOnlyPublicContentAndOnlyWithTheAccessValue) {
    // The pack mixes content that may be fetched with files that may not, such as its manifest, so
    // that a refusal can be told from a file that simply does not exist.
    const std::filesystem::path pack = _folder.Path() / "pack";
    Platform::Files::Write(pack / "server/ExternalFiles/Sounds/a b.acb", "sound");
    Platform::Files::Write(pack / "server/bundles/Gem1", "bundle");
    Platform::Files::Write(pack / "server/lists/main.json", "{}");
    Platform::Files::Write(pack / "server/manifest.json", "{}");
    // The link lies in a public folder but points to the deployment file outside the pack.
    // Following it would publish that file, hence the 404 expected below.
    std::filesystem::create_symlink(_server.DeploymentFile(), pack / "server/ExternalFiles/link");
    _server.Publish(pack);
    const HttpHeaders access = {{ContentAccessHeader, Deployment::Current().contentAccess}};

    // The space in the name is found, and the query does not take part in the lookup.
    EXPECT_EQ(StatusOf("content/ExternalFiles/Sounds/a b.acb?v=1", access), 200);
    EXPECT_EQ(_last.body, "sound");
    // Every request here carries the access value. The list main.json still gets 401 because that
    // value alone is not enough for it, and the paths that leave the public folder, plain or
    // percent-encoded, get the same 404 as a folder or an empty path.
    const std::pair<const char*, int> cases[] = {
        {"assetbundles/main/Android/1/Gem1", 200},
        {"maintenance.json", 200},
        {"assetbundles/main/Android/1/main.json", 401},
        {"manifest.json", 404},
        {"ExternalFiles/../manifest.json", 404},
        {"ExternalFiles/%2e%2e%2fmanifest.json", 404},
        {"ExternalFiles/link", 404},
        {"ExternalFiles/Sounds", 404},
        {"", 404},
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(StatusOf(std::string("content/") + path, access), status) << path;
    }
    // This bundle was served with the access value a moment ago, so the 403 is due to the missing
    // header alone.
    EXPECT_EQ(StatusOf("content/assetbundles/main/Android/1/Gem1", {}), 403);
}

TEST_F(DevServerTest, PublishesThePackedContentAndFollowsItsSwitches) {
    LogOn();
    EXPECT_THAT(Get("api/v1/whole_resources").text, HasSubstr("listIdentity"));
    EXPECT_THAT(Get(EndPoint::GetExternalResources).text, HasSubstr("ExternalFiles/VoiceList.json"));

    // The signature covers the whole URL, so this must be the very address that StatusOf puts
    // together.
    const std::string url = _server.Origin() + EndPoint::DefinitionFiles;
    ASSERT_EQ(StatusOf(EndPoint::DefinitionFiles, Orvane::OnHttpRequest(HttpMethod::Get, url, {}, "")), 200);
    // Asks about the revision just downloaded. It is current until the switch moves the server's
    // revision on, and the same question then gets the opposite answer.
    const std::string isDirty =
        fmt::format("{}/{}", EndPoint::IsDirtyDefinitionFile, MasterItem::Decode(_last.body)->Revision);
    EXPECT_EQ(Get(isDirty).text, "false");
    _server.SetSwitch("master-revision", "1");
    EXPECT_EQ(Get(isDirty).text, "true");

    _server.SetSwitch("maintenance", "on");
    // Maintenance shows in the version check as a result code, while the resource list is still
    // served.
    EXPECT_EQ(Get(EndPoint::GetVersionCheck).code, 9001);
    EXPECT_TRUE(Get("api/v1/whole_resources").succeeded);
    // Unknown names of switches and faults throw, so a typing mistake in a test cannot pass as a
    // setting without effect.
    EXPECT_THROW(_server.SetSwitch("weather", "on"), std::invalid_argument);
    EXPECT_THROW(_server.Arm("*", "gremlins"), std::invalid_argument);
}

TEST_F(DevServerTest, KeepsItsSecretsAndPlayersFromRunToRun) {
    const ServerOptions options{.data = _folder.Path() / "other"};
    Deployment first;
    {
        // The inner scope ends the first server before the second opens the same folder. The
        // deployment is read inside it and kept for the comparison.
        DevServer server(options);
        server.AsPlayer([](Call& call) { call.Mine<Inventory>().Add(Gem, 4); });
        first = Deployment::Load(server.DeploymentFile());
    }
    DevServer server(options);
    server.AsPlayer([](Call& call) { EXPECT_EQ(call.Mine<Inventory>().Count(Gem), 4); });
    EXPECT_EQ(Deployment::Load(server.DeploymentFile()).trustedThumbprints, first.trustedThumbprints);
    EXPECT_EQ(Deployment::Load(server.DeploymentFile()).appSecret, first.appSecret);
    EXPECT_EQ(Deployment::Load(server.DeploymentFile()).contentAccess, first.contentAccess);
    // The fixture's own server runs on another folder and has another secret: secrets belong to
    // the data folder, not to the program.
    EXPECT_NE(Deployment::Current().appSecret, first.appSecret);
}

TEST_F(DevServerTest, RefusesToStartOnADamagedDatabaseOrCredentialsAndNamesTheFile) {
    const std::filesystem::path folder = _folder.Path() / "damaged";
    {
        // Starts a server and ends it at once, which leaves a valid database and valid credentials
        // to be damaged.
        DevServer{{.data = folder}};
    }
    const std::string database = *Platform::Files::Read(folder / "players.sqlite");
    const std::string credentials = *Platform::Files::Read(folder / "credentials.json");
    struct Case {
        const char* file;
        std::string content;
    };
    // Covers empty files, bytes of another format, well-formed JSON of the wrong shape or with
    // values lacking, and files cut short. The first 100 bytes of the database are just the header
    // of an SQLite file.
    const Case cases[] = {
        {"players.sqlite", ""},
        {"players.sqlite", std::string(4096, '\x5a')},
        {"players.sqlite", database.substr(0, 100)},
        {"credentials.json", ""},
        {"credentials.json", "\x01\x02 not JSON"},
        {"credentials.json", R"(["appSecret"])"},
        {"credentials.json", R"({"appSecret":"a"})"},
        {"credentials.json", credentials.substr(0, credentials.size() / 2)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} of {} bytes", each.file, each.content.size()));
        // Both files are restored in each round, so that only the one named by the case is damaged
        // and the error can be pinned on it.
        Platform::Files::Write(folder / "players.sqlite", database);
        // SQLite would read a write-ahead log left from an earlier round together with the
        // database just written, and the case would no longer test the content it names.
        std::filesystem::remove(folder / "players.sqlite-wal");
        Platform::Files::WritePrivate(folder / "credentials.json", credentials);
        Platform::Files::Write(folder / each.file, each.content);
        try {
            DevServer server({.data = folder});
            ADD_FAILURE() << "The server started.";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr((folder / each.file).string()));
        }
        // A refused start must leave the damaged file as it was, not replace it with a fresh one,
        // so that its data can still be rescued.
        EXPECT_EQ(Platform::Files::Read(folder / each.file), each.content);
    }
}

TEST_F(DevServerTest, TheContentAccessValueIsTheBase64OfSixteenBytes) {
    const std::string value = Deployment::Current().contentAccess;
    // Base64 turns each three bytes, or the rest, into four characters: 16 bytes make six groups,
    // which is 24 characters.
    EXPECT_EQ(value.size(), 24u) << value;
    EXPECT_EQ(Base64::ConvertToStr(value).size(), 16u) << value;

    // A folder that a server of the hexadecimal form left behind.
    const std::filesystem::path folder = _folder.Path() / "older";
    {
        DevServer server({.data = folder});
    }
    const std::filesystem::path file = folder / "credentials.json";
    auto credentials = Json::Read<Credentials>(Platform::Files::Read(file).value());
    // 32 characters are the hexadecimal form of 16 bytes, but read as Base64 they would give 24.
    // The length thus tells the old form from the new.
    credentials.contentAccess = std::string(32, 'a');
    Platform::Files::WritePrivate(file, Json::Write(credentials));
    // The start replaces the old access value with one of the new form and keeps the app secret,
    // so the folder stays usable.
    DevServer server({.data = folder});
    const Deployment older = Deployment::Load(server.DeploymentFile());
    EXPECT_EQ(Base64::ConvertToStr(older.contentAccess).size(), 16u) << older.contentAccess;
    EXPECT_EQ(older.appSecret, credentials.appSecret);
}

} // namespace
} // namespace Tamsel::Server
