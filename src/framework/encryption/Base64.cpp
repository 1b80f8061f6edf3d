/*
 * Converts bytes to padded Base64 text and back by shifting them through a 32-bit accumulator,
 * with a count of the bits that are not yet written out. Decoding drops white space, checks length
 * and padding, then finds each digit in the alphabet that encoding indexes, so a digit's position
 * is its value.
 */
#include "framework/encryption/Base64.h"

#include <cstdint>
#include <stdexcept>

namespace KestroFW::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int DigitBits = 6;
constexpr int ByteBits = 8;
constexpr size_t GroupSize = 4;

[[noreturn]] void ThrowMalformed() {
    throw std::invalid_argument("The text is not Base64.");
}

} // namespace

std::string FromBytes(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        // At most 4 bits are left over from the byte before, so 12 are in use here; older ones may
        // fall off the top.
        bits = bits << ByteBits | byte;
        for (count += ByteBits; count >= DigitBits; count -= DigitBits) {
            text += Alphabet[(bits >> (count - DigitBits)) % Alphabet.size()];
        }
    }
    // Leftover bits are filled with zeros on the right: "M" (01001101) gives 19, "T", then 01
    // becomes 010000, "Q", and the padding makes it "TQ==".
    if (count > 0) {
        text += Alphabet[(bits << (DigitBits - count)) % Alphabet.size()];
    }
    return text.append((GroupSize - text.size() % GroupSize) % GroupSize, '=');
}

std::string ConvertToStr(std::string_view base64) {
    std::string padded(base64);
    std::erase_if(padded,
                  [](char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; });
    const std::string digits = Unpadded(padded);
    // Padding is required here, and at most two "=" may end the text. One in the middle stays
    // among the digits and fails the lookup below. Empty text passes and gives no bytes.
    if (padded.size() % GroupSize != 0 || padded.size() - digits.size() > 2) {
        ThrowMalformed();
    }
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char digit : digits) {
        const size_t value = Alphabet.find(digit);
        if (value == Alphabet.npos) {
            ThrowMalformed();
        }
        bits = bits << DigitBits | value;
        count += DigitBits;
        if (count >= ByteBits) {
            count -= ByteBits;
            // The cast keeps the low eight bits, so bits that were written out before drop away.
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

std::string Unpadded(std::string_view base64) {
    // For a text that is empty or all "=", the search gives npos, and adding 1 wraps it to 0: the
    // result is empty.
    return std::string(base64.substr(0, base64.find_last_not_of('=') + 1));
}

} // namespace KestroFW::Base64
