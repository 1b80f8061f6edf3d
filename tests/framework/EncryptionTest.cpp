// The expected values come from the openssl command, from Python's hmac and base64, and from Rijndael's test vectors.

#include "engine/core/LogListener.h"
#include "engine/format/Strings.h"
#include "framework/auth/AuthRecords.h"
#include "framework/encryption/Base64.h"
#include "framework/encryption/Ciphers.h"
#include "framework/encryption/ConvertUtil.h"
#include "framework/encryption/Hashes.h"
#include "framework/encryption/JWT.h"
#include "framework/encryption/Protection.h"
#include "framework/http/RequestHeaderBuilder.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

namespace KestroFW {
namespace {

using Engine::Strings::ToHex;
using testing::StrEq;
using testing::ThrowsMessage;

// Turns pairs of hex digits into bytes: "FBA1" gives the two bytes 0xFB and 0xA1. The number of
// digits must be even, as each round takes two off the front.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16));
    }
    return bytes;
}

TEST(FrameworkEncryption, SpeaksTheSaltedFormat) {
    // The phrase and a salt of eight bytes yield a key of 32 bytes and an IV of 16. Both must
    // match the reference, or texts made by other tools could not be read.
    const auto [key, iv] = Protection::DeriveKeyAndIV("phrase", "12345678");
    EXPECT_EQ(key, FromHex("FBA148869D4F7EA0A6B1B1294B59EFC329175495F004480A4A0E920F98DA1C53"));
    EXPECT_EQ(iv, FromHex("2DFB1DF7C1F93B7506CE56CAADB8164A"));

    const AES cipher("phrase");
    // The line break at the end belongs to the case: command line tools add one, and Decrypt has
    // to put up with it.
    const std::string foreign = "U2FsdGVkX18G8S9lENvmbJN8/scCJ9drFqN6OgCNzaM=\n";
    EXPECT_EQ(cipher.Decrypt(foreign), "héllo, isles");
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("text")), "text");
    // A new salt for each call makes two encryptions of one text differ, so encrypted texts cannot
    // be compared to see whether the plain ones are equal.
    EXPECT_NE(cipher.Encrypt("text"), cipher.Encrypt("text"));
    EXPECT_TRUE(cipher.Encrypt("text").starts_with("U2FsdGVkX1"));

    EXPECT_THAT([&] { cipher.Encrypt(""); }, ThrowsMessage<std::invalid_argument>(StrEq("plainText")));

    // Each failure is an error that names the text by its start and never shows the passphrase.
    Testing::ExpectLoggedError("Cannot decrypt");
    std::vector<std::string> errors;
    // The listener writes into errors, which is declared before it and so outlives it.
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) {
        if (entry.level == Engine::Log::Level::Error) {
            errors.push_back(entry.text);
        }
    });
    EXPECT_ANY_THROW(AES("other").Decrypt(foreign));
    for (const char* damaged : {"", "U2Fs", "not Base64!", "U2FsdGVkX18G8S9lENvmbJN8/scC"}) {
        EXPECT_ANY_THROW(cipher.Decrypt(damaged)) << damaged;
    }
    // One error from the wrong passphrase and four from the damaged texts. This is an ASSERT
    // because errors[0] is read next.
    ASSERT_EQ(errors.size(), 5u);
    // Of a long text the message quotes the first 20 characters.
    EXPECT_THAT(errors[0], testing::StartsWith(R"(Cannot decrypt "U2FsdGVkX18G8S9lENvm...")"));
    // These look for bare substrings, so a message that merely contained the word "passphrase" or
    // "another" would fail here too.
    EXPECT_THAT(errors, testing::Each(testing::Not(testing::HasSubstr("phrase"))));
    EXPECT_THAT(errors, testing::Each(testing::Not(testing::HasSubstr("other"))));
}

TEST(FrameworkEncryption, RijndaelWithTheWideBlock) {
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    const std::string plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    // The IV is 32 bytes long, as the block is here, where AES has blocks of 16.
    const AES256 cipher(key, std::string(32, '\0'));
    // The plain text fills exactly one block. Only the first 32 bytes are compared, since the
    // reference covers that block and not what padding may add.
    EXPECT_EQ(ToHex(Base64::ConvertToStr(cipher.Encrypt(plain)).substr(0, 32)),
              "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
    // Lengths of 0, 32 and 68 bytes: nothing, one full block, and two blocks with a rest of four.
    // Each must come back at its exact length.
    for (const std::string& text : {std::string(), plain, plain + plain + "tail"}) {
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
    }
    // Four Base64 characters are three bytes, which is less than a block.
    EXPECT_ANY_THROW(cipher.Decrypt("AAAA"));
}

TEST(FrameworkEncryption, EncodesAndDigests) {
    // The last case has the six-bit values 62, 63, 63, 62, written "+//+" in plain Base64 and
    // "-__-" here. Padding is left off: "f" gives "Zg", not "Zg==".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"\xFB\xFF\xFE", "-__-"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ConvertUtil::ToUrlSafeBase64String(bytes), text);
        EXPECT_EQ(ConvertUtil::FromUrlSafeBase64String(text), bytes);
    }
    // Five characters leave one over after a group of four, and its six bits cannot make a byte.
    // "Z===" below is the same mistake with padding.
    EXPECT_THROW(ConvertUtil::FromUrlSafeBase64String("abcde"), ConvertUrlSafeBase64Exception);
    EXPECT_THROW(Base64::ConvertToStr("Z==="), std::invalid_argument);
    EXPECT_EQ(SHA_2::Sha256Hex("text", "key"), "6afa9046a9579cad143a384c1b564b9a250d27d6f6a63f9f20bf3a7594c9e2c6");
    EXPECT_TRUE(SHA_2::Sha512Hex("text", "key").starts_with("b585312acdd38ec13f13bb4cba35a75473f32b6ae4a03039"));
}

TEST(FrameworkEncryption, ASignedTokenIsReadOnlyWithItsKey) {
    const std::string token = JWT::Create(EntryPoints{"a", "c"}, "key");
    // The whole text is pinned, down to its alphabet: the middle part keeps its "=", and the
    // signature has a "/" but no "=". Changing how a part is encoded would change the tokens.
    EXPECT_EQ(token, "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJhcGkiOiJhIiwiY29udGVudHMiOiJjIn0=."
                     "k1w6MspQivXmR89WfzFBNoFYQQZsT/v2BtEIYKocqrc");
    EXPECT_EQ(JWT::Read<EntryPoints>(token, "key").api, "a");
    // A wrong key or a malformed token does not throw but gives an empty record, so callers have
    // to look at the fields.
    EXPECT_EQ(JWT::Read<EntryPoints>(token, "other").api, "");
    EXPECT_EQ(JWT::Read<EntryPoints>("a.b", "key").api, "");
}

TEST(FrameworkEncryption, BuildsTheThreeShapesOfAuthorization) {
    // A header with a fixed text keeps the expected values readable. The using declaration lets
    // the test call Encode through this type.
    struct FixedHeader : IHeader {
        std::string Serialize() const override { return "HEAD"; }
        using IHeader::Encode;
    };
    const FixedHeader header;
    const std::string ofBody = "3EaYNVf-oSe0OvchRn65s_3iM4_j4U9RlSqoR4wT01U";
    const std::string address = UriExtensions::ToSignature("https://Example.com:8443/a b?x=1#part");

    // The shapes are signature, header.signature and header.token.signature. Without other word
    // the content type is text/plain.
    EXPECT_EQ(RequestHeaderBuilder().SetSignature("secret", "body").Build(),
              (Platform::HttpHeaders{{"Authorization", ofBody}, {"Content-Type", "text/plain"}}));
    EXPECT_EQ(RequestHeaderBuilder().SetHeader(header).SetSignature("secret", "body").Build()["Authorization"],
              "HEAD." + ofBody);
    // Of the headers passed to Build, the old Authorization is replaced and the content type is
    // kept.
    EXPECT_EQ(RequestHeaderBuilder()
                  .SetHeader(header)
                  .SetAccessToken("token")
                  .SetSignatureForAuthenticatedHTTP("secret", address)
                  .Build({{"Authorization", "old"}, {"Content-Type", "application/json"}}),
              (Platform::HttpHeaders{{"Authorization", "HEAD.token.a_jiUbRd-n-I7J5vKD5CKthRnR5_CSBv-Tr7BM6Z0IE"},
                                     {"Content-Type", "application/json"}}));
    // A header alone, with nothing signed, is refused.
    EXPECT_THROW(RequestHeaderBuilder().SetHeader(header).Build(), std::invalid_argument);
    EXPECT_EQ(FixedHeader::Encode({{"a", "1"}, {"b", "x\"y"}}), "eyAiYSI6IjEiLCAiYiI6IngieSIgfQ");
}

} // namespace
} // namespace KestroFW
