/*
 * Hashes short texts and compares the hex of each digest with a known value. Each digest is worked
 * out three times, twice on the test's own thread and once on a new one, so that anything a
 * function keeps from its first call is used again.
 */
#include "platform/crypto/Crypto.h"

#include "engine/format/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Platform::Crypto {
namespace {

TEST(Crypto, DigestsGiveTheStandardsOwnExamples) {
    struct Case {
        const char* name;
        std::function<std::string()> digest;
        const char* hex;
    };
    // Despite its name this is the message; the key is the word Jefe.
    const std::string jefe = "what do ya want for nothing?";
    const Case cases[] = {
        {"MD5", [] { return Md5("abc"); }, "900150983cd24fb0d6963f7d28e17f72"},
        {"SHA-1", [] { return Sha1("abc"); }, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"SHA-256", [] { return Sha256("abc"); }, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"HMAC-SHA-256", [&] { return HmacSha256("Jefe", jefe); },
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"HMAC-SHA-512", [&] { return HmacSha512("Jefe", jefe); },
         "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b"
         "636e070a38bce737"},
    };
    for (const Case& example : cases) {
        EXPECT_EQ(Engine::Strings::ToHex(example.digest()), example.hex) << example.name;
        // The same again, and on another thread, from the digest fetched once.
        EXPECT_EQ(Engine::Strings::ToHex(example.digest()), example.hex) << example.name;
        std::string elsewhere;
        // The join comes before the comparison, so the result is complete and nothing writes to it
        // any more.
        std::thread([&] { elsewhere = example.digest(); }).join();
        EXPECT_EQ(Engine::Strings::ToHex(elsewhere), example.hex) << example.name;
    }
}

} // namespace
} // namespace Platform::Crypto
