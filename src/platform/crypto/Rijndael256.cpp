/*
 * Encrypts and decrypts strings in blocks of 32 bytes. The constructor expands the key into 15
 * round keys, which the const methods only read. The CBC functions handle padding and chaining and
 * pass each block to Encrypt or Decrypt, which run the rounds. Multiply, the product in GF(2^8),
 * underlies the substitution tables, the column mixing and the round constants.
 */
#include "platform/crypto/Rijndael256.h"

#include "platform/crypto/Crypto.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Platform::Crypto {
namespace {

// A block is eight columns of four bytes, column after column.
constexpr size_t BlockSize = Rijndael256::BlockSize;
constexpr size_t Rows = 4;
using Block = std::array<uint8_t, BlockSize>;
using Column = std::array<uint8_t, Rows>;
using Table = std::array<uint8_t, 256>;

// Columns by which each row moves. The last two differ from AES, whose narrower block uses 2 and
// 3.
constexpr Column Shifts = {0, 1, 3, 4};
// Each entry completes its counterpart in Shifts to 0 or 8 columns, as 3 + 5 does, so the two
// cancel out.
constexpr Column InverseShifts = {0, 7, 5, 4};
constexpr Column Mixture = {2, 3, 1, 1};
constexpr Column InverseMixture = {14, 11, 13, 9};

/// The product in GF(2^8).
constexpr uint8_t Multiply(uint8_t left, uint8_t right) {
    constexpr int Modulus = 0x11b;
    int product = 0;
    for (int term = left; right != 0; right >>= 1) {
        product ^= (right & 1) ? term : 0;
        // A term that outgrows eight bits is reduced at once: 0x80 doubles to 0x100, and 0x100 ^
        // 0x11b is 0x1b.
        term = (term << 1) ^ ((term >> 7) ? Modulus : 0);
    }
    return product;
}

struct Substitutions {
    Table forward{};
    Table inverse{};
};

// The powers of 3 pass through all 255 nonzero bytes. Multiplying the reciprocal by the inverse of
// 3 at each step keeps value times reciprocal at 1, so no search for inverses is needed.
constexpr Substitutions Boxes = [] {
    constexpr uint8_t Offset = 0x63;
    constexpr uint8_t Generator = 0x03;
    constexpr uint8_t InverseGenerator = 0xf6;
    Substitutions boxes;
    // Zero has no reciprocal and the loop does not reach it. Its inverse entry is already zero.
    boxes.forward[0] = Offset;
    uint8_t value = 1;
    uint8_t reciprocal = 1;
    do {
        uint8_t image = Offset;
        // For value 1 the five rotations are 1, 2, 4, 8 and 16, together 0x1f; with the offset the
        // image is 0x7c.
        for (int turn = 0; turn <= 4; ++turn) {
            image ^= std::rotl(reciprocal, turn);
        }
        boxes.forward[value] = image;
        boxes.inverse[image] = value;
        value = Multiply(value, Generator);
        reciprocal = Multiply(reciprocal, InverseGenerator);
    } while (value != 1);
    return boxes;
}();

Block ToBlock(std::string_view bytes) {
    if (bytes.size() != BlockSize) {
        throw Error("keys, initialisation vectors and blocks have 32 bytes");
    }
    Block block;
    std::ranges::copy(bytes, block.begin());
    return block;
}

Block Xor(Block left, const Block& right) {
    std::ranges::transform(left, right, left.begin(), std::bit_xor());
    return left;
}

Block SubstituteAndShift(const Block& block, const Table& box, const Column& shifts) {
    Block result;
    for (size_t index = 0; index < BlockSize; ++index) {
        // The row is index % 4, and a step of 4 bytes is one column. In row 1 with a shift of 1,
        // byte 1 comes from byte 5, and byte 29 wraps round to byte 1.
        result[index] = box[block[(index + shifts[index % Rows] * Rows) % BlockSize]];
    }
    return result;
}

Block MixColumns(const Block& block, const Column& mixture) {
    Block result{};
    for (size_t index = 0; index < BlockSize; ++index) {
        const size_t top = index - index % Rows;
        for (size_t term = 0; term < Rows; ++term) {
            // The factors turn with the row: with Mixture, row 1 is 2 * byte 1 + 3 * byte 2 + byte
            // 3 + byte 0 of its column, where adding is XOR.
            result[index] ^= Multiply(block[top + (index + term) % Rows], mixture[term]);
        }
    }
    return result;
}

Block NextRoundKey(Block key, uint8_t roundConstant) {
    key[0] ^= roundConstant;
    for (size_t row = 0; row < Rows; ++row) {
        // Takes the last column of the old key turned by one row: row 0 uses byte 29, row 3 byte
        // 28. Those bytes are still unchanged here.
        key[row] ^= Boxes.forward[key[BlockSize - Rows + (row + 1) % Rows]];
    }
    for (size_t index = Rows; index < BlockSize; ++index) {
        const bool isMiddleColumn = index / Rows == BlockSize / Rows / 2;
        // Works in place, so each column builds on the new one before it. Column 4, bytes 16 to
        // 19, is substituted as well.
        key[index] ^= isMiddleColumn ? Boxes.forward[key[index - Rows]] : key[index - Rows];
    }
    return key;
}

} // namespace

Rijndael256::Rijndael256(std::string_view key) {
    _roundKeys[0] = ToBlock(key);
    uint8_t roundConstant = 1;
    for (int round = 1; round <= Rounds; ++round) {
        _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
        // Doubles in the field, so after 0x80 in round 8 comes 0x1b in round 9.
        roundConstant = Multiply(roundConstant, 2);
    }
}

std::string Rijndael256::EncryptCbc(std::string_view plain, std::string_view iv) const {
    // From 1 to 32: 40 bytes get 24 more, while an empty text or a full block gets a whole block,
    // so there is always padding to remove.
    const size_t padding = BlockSize - plain.size() % BlockSize;
    const std::string padded = std::string(plain).append(padding, static_cast<char>(padding));
    std::string cipher;
    Block previous = ToBlock(iv);
    for (size_t start = 0; start < padded.size(); start += BlockSize) {
        previous = Encrypt(Xor(ToBlock(padded.substr(start, BlockSize)), previous));
        cipher.append(previous.begin(), previous.end());
    }
    return cipher;
}

std::string Rijndael256::DecryptCbc(std::string_view cipher, std::string_view iv) const {
    std::string plain;
    Block previous = ToBlock(iv);
    for (size_t start = 0; start < cipher.size(); start += BlockSize) {
        const Block block = ToBlock(cipher.substr(start, BlockSize));
        // The exchange yields the preceding cipher block, or the vector at first, and keeps this
        // one for the next turn. A short last piece has already thrown in ToBlock.
        const Block clear = Xor(Decrypt(block), std::exchange(previous, block));
        plain.append(clear.begin(), clear.end());
    }
    const size_t padding = plain.empty() ? 0 : static_cast<uint8_t>(plain.back());
    // Empty cipher text gives a padding of 0 and is refused. Otherwise all the padding bytes must
    // agree, not just the last.
    if (padding == 0 || padding > BlockSize || !plain.ends_with(std::string(padding, plain.back()))) {
        throw Error("the data is damaged or the key is wrong");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

Block Rijndael256::Encrypt(Block block) const {
    block = Xor(block, _roundKeys[0]);
    for (int round = 1; round < Rounds; ++round) {
        block = Xor(MixColumns(SubstituteAndShift(block, Boxes.forward, Shifts), Mixture), _roundKeys[round]);
    }
    // The last round has no column mixing, so Decrypt undoes it outside its loop.
    return Xor(SubstituteAndShift(block, Boxes.forward, Shifts), _roundKeys[Rounds]);
}

Block Rijndael256::Decrypt(Block block) const {
    block = SubstituteAndShift(Xor(block, _roundKeys[Rounds]), Boxes.inverse, InverseShifts);
    for (int round = Rounds - 1; round > 0; --round) {
        // Encrypt adds the round key after mixing, so here it must come off before the mixing is
        // undone.
        block = MixColumns(Xor(block, _roundKeys[round]), InverseMixture);
        block = SubstituteAndShift(block, Boxes.inverse, InverseShifts);
    }
    return Xor(block, _roundKeys[0]);
}

} // namespace Platform::Crypto
