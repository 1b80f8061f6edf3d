// The server and the client share their signing and encryption code, so a mistake in it would pass every test that
// only lets them talk to each other. Here the bytes on the wire come from elsewhere: the bodies from the openssl
// command, the signatures from Python's hmac and base64, the thumbprint from `openssl x509 -fingerprint -sha1`.

#include "devserver/DevServer.h"
#include "devserver/core/Authorization.h"
#include "devserver/core/Credentials.h"
#include "devserver/state/Database.h"
#include "engine/assets/Resources.h"
#include "engine/codec/Json.h"
#include "framework/auth/AuthRecords.h"
#include "framework/encryption/Base64.h"
#include "framework/encryption/ConvertUtil.h"
#include "framework/encryption/Hashes.h"
#include "framework/encryption/Protection.h"
#include "framework/http/CertificatePinning.h"
#include "framework/settings/Deployment.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/net/HttpClient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tamsel::Server {
namespace {

using namespace testing;

constexpr const char* AppSecret = "Wire0Test1Secret2For3The4Server5";

// printf '%s' '{"timestamp":1767582000,...,"vhaCode":"vha"}' |
//     openssl enc -aes-256-cbc -md md5 -a -A -k Wire0Test1Secret2For3The4Server5
// and then, in Python, base64.urlsafe_b64encode of that text without its padding.
constexpr const char* IdentificationBody =
    "VTJGc2RHVmtYMThyMHI2SXczTldHWUVmQnVSdEwyS2tYeUI1Zm16UHUxSm9ReWdTeGJ5ZjlFV1ZPSVVJV3BGZW9JbUJWWFFIQkk0S2xiUExJa1"
    "NyUjNCVWpyRjB5OGhBeE5wTTdkd1EyT0lublA1QjdOdUhFblExR3h2SCtueCtpemdVWU9rMzYvWkphbzEwN25uT2wzaUtZSWk2K1Ria2E2T1Jl"
    "dGJ1Qi9HQmlIOXZtd3FEalFtbzlSNGo2dkorOVdrZENOZU5LN01JRkRDc1lVREwwSTFOODFob1p6cFdXZWF5VXNTMGlKQTY5TzZVQ1NmYUoxek"
    "pVOUFhQnlISk5aQlFhNFhiQURYeFdFbWI5T2o2aW85bDNNWVNUWlZvYWhUWFNMZHUzc1phTkIwK2J4OWx0SDIyNUticGtoK3c";

// HMAC-SHA256 of the body above, keyed with the application secret, and with a secret one letter off.
constexpr const char* IdentificationSignature = "VTS0_49x4TumkA_g84X5v5IKqYqvMlx2RRKo0baceUM";
constexpr const char* SignatureWithAnotherSecret = "xTGo_CrID1LJ8nELvrGj-wucMCqT0EPzhhFq6LueSt0";

// A session of our own making: SHA-256 of "wire-token" in hexadecimal, and its secret.
constexpr const char* TokenDigest = "ce7600d168b5fa6704b692eb99945cf491c6252c87b6b9eb56558b79ee912fd2";
constexpr const char* SessionSecret = "wire secret";

// The game's device header, { "apv":"1.1.0", "rsv":"1", "dvv":"wire", "dca":"Android", "sca":"GooglePlay",
// "iss":"wire" }, in URL-safe Base64 by Python, and HMAC-SHA256 keyed with the session's secret over it, a dot and
// "127.0.0.1/api/version/check".
constexpr const char* GameHeader = "eyAiYXB2IjoiMS4xLjAiLCAicnN2IjoiMSIsICJkdnYiOiJ3aXJlIiwgImRjYSI6IkFuZHJvaWQiLCAic2N"
                                   "hIjoiR29vZ2xlUGxheSIsICJpc3MiOiJ3aXJlIiB9";
constexpr const char* VersionCheckSignature = "YUqcB8ZWHsSU-4oWuxCqPJo3HbiBZf5S1-bBKvnKbFw";

// The same without "iss", which only the framework's own header leaves out, and its signature made the same way.
constexpr const char* FrameworkHeader = "eyAiYXB2IjoiMS4xLjAiLCAicnN2IjoiMSIsICJkdnYiOiJ3aXJlIiwgImRjYSI6IkFuZHJvaWQiLC"
                                        "Aic2NhIjoiR29vZ2xlUGxheSIgfQ";
constexpr const char* FrameworkHeaderSignature = "QOgp23fu1FCtSIKHK9LZZpeTC6ddO4hN0GEgIn5jO6U";

// "eyJ9" is the text {"}, no device header at all; the signature over it, a dot and the path, made the same way.
constexpr const char* NoHeaderSignature = "f4dKPCYqRREE3LLhCbIVtorkO1okxgvNnljPrYfYgFI";

class DevServerWireTest : public testing::Test {
protected:
    DevServerWireTest() {
        const std::filesystem::path data = _folder.Path() / "server";
        // The first run makes a certificate; the secret is then replaced by one that the fixtures know.
        {
            DevServer({.data = data, .content = Engine::Resources::DefaultFolder()});
        }
        auto credentials = Json::Read<Credentials>(*Platform::Files::Read(data / "credentials.json"));
        credentials.appSecret = AppSecret;
        Platform::Files::WritePrivate(data / "credentials.json", Json::Write(credentials));
        _server.emplace(ServerOptions{.data = data, .content = Engine::Resources::DefaultFolder()});
        KestroFW::Deployment::Current() = KestroFW::Deployment::Load(_server->DeploymentFile());
    }

    /// With the headers that every request of the client carries, unless `headers` says otherwise.
    Platform::HttpResponse Send(std::string method, const std::string& path, std::string authorization,
                                std::string body = {}, Platform::HttpHeaders headers = {}) {
        const KestroFW::AcceptAllCertificatesSignedWithASpecificKeyPublicKey pin;
        headers.try_emplace("Content-Type", "text/plain");
        headers.try_emplace("X-Request-Id", "wire-request");
        std::erase_if(headers, [](const auto& header) { return header.second.empty(); });
        headers["Authorization"] = std::move(authorization);
        return _client.Send(
            {.method = std::move(method),
             .url = _server->Origin() + path,
             .headers = std::move(headers),
             .body = std::move(body),
             .certificateCheck = [pin](auto certificate) { return pin.ValidateCertificate(certificate); }});
    }

    /// The fixture's identification, as the server answers it.
    KestroFW::IdentificationResponseParams Identify() {
        // As the client's boot sends it, without a request id, so that each is answered anew.
        const Platform::HttpResponse answer =
            Send("POST", "api/v1/identification", IdentificationSignature, IdentificationBody, {{"X-Request-Id", ""}});
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Json::Read<KestroFW::IdentificationResponseParams>(
            KestroFW::Protection::OpenSSLDecrypt(KestroFW::ConvertUtil::FromUrlSafeBase64String(answer.body),
                                                 AppSecret),
            Json::Dialect::Plain);
    }

    /// The status of a version check under that token, signed with that secret.
    int CheckVersion(const std::string& token, const std::string& secret) {
        const std::string signature =
            KestroFW::HeaderSafeSHA256(secret).ComputeHashFor(std::string(GameHeader) + ".127.0.0.1/api/version/check");
        return Send("GET", "api/version/check", fmt::format("{}.{}.{}", GameHeader, token, signature), {},
                    {{"X-Request-Id", token}})
            .status;
    }

    Platform::TemporaryFolder _folder;
    std::optional<DevServer> _server;
    Platform::HttpClient _client;
};

TEST_F(DevServerWireTest, IdentifiesABodyThatOpensslEncrypted) {
    EXPECT_EQ(Send("POST", "api/v1/identification", SignatureWithAnotherSecret, IdentificationBody).status, 401);
    EXPECT_EQ(
        Send("POST", "api/v1/identification", IdentificationSignature, IdentificationBody + std::string("A")).status,
        401);

    const KestroFW::IdentificationResponseParams credentials = Identify();
    EXPECT_THAT(credentials.token, SizeIs(32));
    EXPECT_THAT(credentials.secret, SizeIs(32));
    EXPECT_FALSE(credentials.vh.hasError());
}

TEST_F(DevServerWireTest, ADeviceThatIdentifiesAgainLosesItsEarlierTokenAndSecret) {
    const KestroFW::IdentificationResponseParams first = Identify();
    EXPECT_EQ(CheckVersion(first.token, first.secret), 200);
    const KestroFW::IdentificationResponseParams second = Identify();
    EXPECT_NE(second.token, first.token);
    EXPECT_EQ(CheckVersion(second.token, second.secret), 200);
    EXPECT_EQ(CheckVersion(first.token, first.secret), 401);
    EXPECT_EQ(CheckVersion(first.token, second.secret), 401);
}

TEST_F(DevServerWireTest, ChecksAndSignsAsPythonDoes) {
    ASSERT_EQ(Send("POST", "api/v1/identification", IdentificationSignature, IdentificationBody).status, 200);
    Database(_folder.Path() / "server/players.sqlite")
        .Run("INSERT INTO sessions VALUES (?, 'wire-user', ?)", {TokenDigest, SessionSecret});

    const std::string authorization = fmt::format("{}.wire-token.{}", GameHeader, VersionCheckSignature);
    const Platform::HttpResponse answer = Send("GET", "api/version/check", authorization);
    EXPECT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(Send("GET", "api/version/check?more", authorization).status, 401);
    EXPECT_EQ(
        Send("GET", "api/version/check", fmt::format("{}.wire-token.{}", FrameworkHeader, FrameworkHeaderSignature))
            .status,
        401)
        << "the game's requests name the issuer";
    EXPECT_EQ(Send("GET", "api/version/check", fmt::format("eyJ9.wire-token.{}", NoHeaderSignature)).status, 401)
        << "a signed text that is no device header";
    EXPECT_EQ(Send("GET", "api/version/check", authorization, {}, {{"X-Request-Id", ""}}).status, 400);
    EXPECT_EQ(Send("GET", "api/version/check", authorization, {}, {{"Content-Type", ""}}).status, 400);

    // HMAC-SHA256 with the session's secret over the content type followed by the body, as Python gives it.
    Reply json = Reply::Json(R"({"a":1})");
    Sign(json, SessionSecret);
    EXPECT_EQ(json.headers.at("X-SIGN"), "rBDE_U2r0PauGSMBeiUCSmSCc2mvRD31y_DwAQ4Mu_0");
    // The client's own check is held to these answers by the tests of signed requests.
    Reply text = Reply::Text("ticket");
    Sign(text, SessionSecret);
    EXPECT_EQ(text.headers.at("X-SIGN"), "uaHjeaPGmVsQQ6u8sUT66fvoNNHwrKnTwz7mE2WFsIg");
}

TEST_F(DevServerWireTest, ADeviceHeaderWithoutAnyOfItsMembersIsRefused) {
    ASSERT_EQ(Send("POST", "api/v1/identification", IdentificationSignature, IdentificationBody).status, 200);
    Database(_folder.Path() / "server/players.sqlite")
        .Run("INSERT INTO sessions VALUES (?, 'wire-user', ?)", {TokenDigest, SessionSecret});
    // Signed as the client signs, so that only the header's members decide.
    const auto checkVersion = [&](const std::string& header) {
        const std::string part = KestroFW::ConvertUtil::ToUrlSafeBase64String(header);
        const std::string signature =
            KestroFW::HeaderSafeSHA256(SessionSecret).ComputeHashFor(part + ".127.0.0.1/api/version/check");
        return Send("GET", "api/version/check", fmt::format("{}.wire-token.{}", part, signature)).status;
    };
    const std::vector<std::pair<std::string, std::string>> members = {
        {"apv", "1.1.0"}, {"rsv", "1"}, {"dvv", "wire"}, {"dca", "Android"}, {"sca", "GooglePlay"}, {"iss", "wire"}};
    const auto header = [&](const std::string& without) {
        std::string written;
        for (const auto& [name, value] : members) {
            if (name != without) {
                written += fmt::format(R"({}"{}":"{}")", written.empty() ? "" : ",", name, value);
            }
        }
        return "{" + written + "}";
    };
    EXPECT_EQ(checkVersion(header("")), 200);
    for (const auto& [name, value] : members) {
        EXPECT_EQ(checkVersion(header(name)), 401) << "without " << name;
    }
    for (const char* text : {"[1, 2]", "apv=1.1.0", ""}) {
        EXPECT_EQ(checkVersion(text), 401) << text;
    }
}

TEST(DevServerPinTest, TheThumbprintIsTheOneOpensslGives) {
    // The certificate's DER in Base64, from `openssl req -x509 -newkey ec ...`.
    const std::string certificate = KestroFW::Base64::ConvertToStr(
        "MIIBnjCCAUSgAwIBAgIUAlsgS8IGShZMWNL2OmmPJMEcR5QwCgYIKoZIzj0EAwIwGzEZMBcGA1UEAwwQVGFtc2VsIHdpcmUgdGVzdDAgFw0yNj"
        "EyMjgxODAzMzFaGA8yMTI2MTIwNDE4MDMzMVowGzEZMBcGA1UEAwwQVGFtc2VsIHdpcmUgdGVzdDBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IA"
        "BNZx6D3xo6wtmVNJgTrvGsXGIkurcfjJbq854eiItGfGGsbtz6oRLtqJx1zB8v/zWSvxEIfTpRDbsU+61XD8LwejZDBiMB0GA1UdDgQWBBSDjd"
        "50BhuOGYXhQKtUBpHPUoYXazAfBgNVHSMEGDAWgBSDjd50BhuOGYXhQKtUBpHPUoYXazAPBgNVHRMBAf8EBTADAQH/MA8GA1UdEQQIMAaHBH8A"
        "AAEwCgYIKoZIzj0EAwIDSAAwRQIgA18Wr9Ud6lsmkLVxnUPEiZ0kBu8NLoflGiZCaAnxBtYCIQCj5Qr30sqjp0mvDG2eplpqKWOE5MSRZrO3sp"
        "Drq+MtvQ==");
    EXPECT_EQ(Platform::Crypto::CertificateThumbprint(certificate), "080d66703a0ca98c1b03e858d9d0351d6fc84cfa");
    EXPECT_EQ(Platform::Crypto::CertificateThumbprint(certificate.substr(1)), std::nullopt);
}

} // namespace
} // namespace Tamsel::Server
