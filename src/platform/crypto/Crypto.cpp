/*
 * Wraps OpenSSL's digests, ciphers and random generator in functions on byte strings. Digests use
 * a table of algorithms that is filled once; ciphers use a Cipher object that lives for one
 * message. Require turns a failed library call into an Error, which Unseal catches and the other
 * functions pass on. Seal writes nonce, tag and body in that order, and Unseal cuts the text at
 * the same places.
 */
#include "platform/crypto/Crypto.h"

#include "engine/format/Strings.h"
#include "platform/crypto/OpenSsl.h"

#include <array>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

namespace Platform::Crypto {
namespace {

using namespace OpenSsl;

// The nonce length must be the one the GCM cipher reports, since the Cipher constructor compares
// them. With the tag it puts the body at byte 28 of a sealed text.
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw Error(problem);
    }
}

/// A digest fetched from the library's providers once: fetched anew for each message, as the library's own tables of
/// digests are, it would cost more than a short message's digest.
const EVP_MD* Fetched(const char* name, const EVP_MD* table) {
    const EVP_MD* fetched = EVP_MD_fetch(nullptr, name, nullptr);
    return fetched ? fetched : table;
}

// Kind uses these values as indexes, so their order must match its table.
enum class DigestKind { Md5, Sha1, Sha256, Sha512 };

const EVP_MD* Kind(DigestKind kind) {
    // Filled on the first call; the language makes other threads wait until that is done.
    static const std::array<const EVP_MD*, 4> kinds{Fetched("MD5", EVP_md5()), Fetched("SHA1", EVP_sha1()),
                                                    Fetched("SHA256", EVP_sha256()), Fetched("SHA512", EVP_sha512())};
    return kinds[static_cast<size_t>(kind)];
}

std::string Digest(const EVP_MD* kind, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(In(data), data.size(), Out(digest), nullptr, kind, nullptr), "the digest is not available");
    return digest;
}

std::string Hmac(const EVP_MD* kind, std::string_view key, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(HMAC(kind, In(key), static_cast<int>(key.size()), In(data), data.size(), Out(digest), nullptr),
            "the keyed digest is not available");
    return digest;
}

/// One pass of a cipher over one message.
class Cipher {
public:
    // The values are those EVP_CipherInit_ex expects: 0 to decrypt, 1 to encrypt.
    enum Direction { Decrypt, Encrypt };

    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view iv) {
        // OpenSSL gets only pointers to the key and the vector and reads as many bytes as the
        // cipher needs, so the sizes must be checked first.
        Require(std::ssize(key) == EVP_CIPHER_get_key_length(kind), "the key has the wrong size");
        Require(std::ssize(iv) == EVP_CIPHER_get_iv_length(kind), "the initialisation vector has the wrong size");
        Require(EVP_CipherInit_ex(_context.get(), kind, nullptr, In(key), In(iv), direction),
                "the cipher is not available");
    }

    std::string Run(std::string_view input) {
        // Padding adds at most one block. Encrypting 20 bytes in CBC mode gives a body of 16 and a
        // tail of 16, so the buffer of 36 is cut to 32.
        std::string output(input.size() + AesBlockSize, '\0');
        int body = 0;
        int tail = 0;
        // When decrypting, the final call is the one that checks the CBC padding or the GCM tag,
        // so no text is returned before it has passed.
        Require(EVP_CipherUpdate(_context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(_context.get(), Out(output) + body, &tail),
                "the data is damaged or the key is wrong");
        output.resize(body + tail);
        return output;
    }

    // The request decides the direction: the tag is read after Run when encrypting and set before
    // Run when decrypting. The string must already hold TagSize bytes.
    void ExchangeTag(int request, std::string& tag) {
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), request, TagSize, tag.data()) > 0, "the cipher has no tag");
    }

private:
    Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> _context{EVP_CIPHER_CTX_new()};
};

} // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because a failure can also be -1, which would count as true.
    Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "the secure random generator failed");
    return bytes;
}

std::string Md5(std::string_view data) {
    return Digest(Kind(DigestKind::Md5), data);
}

std::string Sha1(std::string_view data) {
    return Digest(Kind(DigestKind::Sha1), data);
}

std::string Sha256(std::string_view data) {
    return Digest(Kind(DigestKind::Sha256), data);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    return Hmac(Kind(DigestKind::Sha256), key, data);
}

std::string HmacSha512(std::string_view key, std::string_view data) {
    return Hmac(Kind(DigestKind::Sha512), key, data);
}

bool SameSecret(std::string_view left, std::string_view right) {
    // The sizes must match first, since CRYPTO_memcmp reads the same count from both sides.
    return left.size() == right.size() && CRYPTO_memcmp(In(left), In(right), left.size()) == 0;
}

std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return Cipher(EVP_aes_256_cbc(), Cipher::Encrypt, key, iv).Run(plain);
}

// Empty cipher text throws as well, since padding gives even an empty message one block.
std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Cipher(EVP_aes_256_cbc(), Cipher::Decrypt, key, iv).Run(cipher);
}

std::string Seal(std::string_view plain, std::string_view key) {
    // GCM loses its protection if a nonce repeats under the same key, so each call draws a new
    // one.
    const std::string nonce = RandomBytes(NonceSize);
    Cipher cipher(EVP_aes_256_gcm(), Cipher::Encrypt, key, nonce);
    const std::string body = cipher.Run(plain);
    std::string tag(TagSize, '\0');
    cipher.ExchangeTag(EVP_CTRL_GCM_GET_TAG, tag);
    return nonce + tag + body;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
    // An empty message seals to exactly 28 bytes. Anything shorter must stop here, as substr could
    // throw an exception that the catch below does not handle.
    if (sealed.size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    try {
        Cipher cipher(EVP_aes_256_gcm(), Cipher::Decrypt, key, sealed.substr(0, NonceSize));
        std::string tag(sealed.substr(NonceSize, TagSize));
        cipher.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
        return cipher.Run(sealed.substr(NonceSize + TagSize));
    } catch (const Error&) {
        // A key of the wrong size also ends here and looks the same to the caller as changed data.
        return std::nullopt;
    }
}

std::optional<std::string> CertificateThumbprint(std::string_view encoded) {
    const unsigned char* next = In(encoded);
    // Parsing only tests the bytes and moves the pointer; the digest is taken over the whole
    // input.
    const Owned<X509, X509_free> certificate(d2i_X509(nullptr, &next, std::ssize(encoded)));
    return certificate ? std::optional(Engine::Strings::ToHex(Sha1(encoded))) : std::nullopt;
}

} // namespace Platform::Crypto
