/*
 * Turns a value described by a TypeInfo into MessagePack bytes, and packs longer encodings into an
 * LZ4 envelope. Write runs one Writer: WriteValue picks the form by kind and is called again for
 * elements, keys and fields, all appending to the same buffer until Take hands it out. Nothing
 * already written is patched, so a length has to be known before its content. Compress takes
 * finished bytes and uses a second Writer for the envelope's header alone.
 */
#include "engine/codec/Lz4.h"
#include "engine/codec/MessagePack.h"
#include "engine/codec/MessagePackForm.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine::MessagePack {
namespace {

class Writer {
public:
    // Moves the buffer out, so it is the last call on a writer.
    std::string Take() { return std::move(_bytes); }

    /// A form and then `width` bytes of a number, most significant first.
    void Put(int form, uint64_t number = 0, size_t width = 0) {
        _bytes += static_cast<char>(form);
        while (width-- > 0) {
            // The width has already been lowered here, so two bytes shift by 8 and then by 0:
            // 0x1234 goes out as 0x12, 0x34.
            _bytes += static_cast<char>(number >> width * BitsPerByte);
        }
    }

    void WriteValue(const TypeInfo& type, const void* value, int depth) {
        // The outermost value has depth 0 and each list, map or record adds one, which bounds the
        // recursion.
        if (depth > MaxCodecDepth) {
            throw CodecError("the value nests too deep to be written");
        }
        switch (type.kind) {
        case TypeKind::Bool:
            return Put(*static_cast<const bool*>(value) ? True : False);
        case TypeKind::Integer:
        case TypeKind::Enum:
            return WriteInteger(type.GetInteger(value), type.isSigned);
        case TypeKind::Float:
            return Put(Float32, std::bit_cast<uint32_t>(*static_cast<const float*>(value)), sizeof(float));
        case TypeKind::Double:
            return Put(Float64, std::bit_cast<uint64_t>(*static_cast<const double*>(value)), sizeof(double));
        case TypeKind::String:
            return WriteText(*static_cast<const std::string*>(value));
        case TypeKind::Textual:
            return WriteText(type.toText(value));
        case TypeKind::Optional:
            // An optional adds no level of its own: a full one is written as its bare element, so
            // an optional that holds an empty optional reads the same as an empty one.
            return type.count(value) > 0 ? WriteValue(type.element(), type.at(value, 0), depth) : Put(Nil);
        case TypeKind::List:
            return WriteList(type, value, depth + 1);
        case TypeKind::Map:
            return WriteMap(type, value, depth + 1);
        case TypeKind::Record:
            return WriteRecord(type, value, depth + 1);
        default:
            throw CodecError(fmt::format("{} has no MessagePack form", type.name));
        }
    }

private:
    static bool Fits(uint64_t number, size_t width) {
        // The full width is tested first because shifting a 64-bit number by 64 is undefined.
        return width == sizeof(uint64_t) || number >> width * BitsPerByte == 0;
    }

    void WriteInteger(int64_t number, bool isSigned) {
        const auto bits = static_cast<uint64_t>(number);
        const bool isNegative = isSigned && number < 0;
        // Numbers from -32 to 127 are their own form in one byte: -5 goes out as 0xfb.
        if (isNegative ? number >= static_cast<int8_t>(NegativeFixInt) : bits < FixMap) {
            return Put(static_cast<uint8_t>(bits));
        }
        // A negative number needs one bit more than its complement.
        const uint64_t magnitude = isNegative ? ~bits << 1 : bits;
        int step = 0;
        // Tries 1, 2, 4 and 8 bytes; the last fits any number, so the loop ends. For -128 the
        // magnitude is 127 * 2 = 254, one byte; for -129 it is 256, two bytes.
        while (!Fits(magnitude, size_t{1} << step)) {
            ++step;
        }
        // Relies on the forms for 1, 2, 4 and 8 bytes having consecutive codes. A signed number
        // that is not negative takes an unsigned form.
        Put((isNegative ? Int8 : UInt8) + step, bits, size_t{1} << step);
    }

    void WriteLength(const Family& family, size_t length) {
        // A short length shares the byte of the form: a text of 5 bytes starts with 0xa5.
        if (length < family.fixCount) {
            return Put(family.fix + static_cast<int>(length));
        }
        uint8_t form = family.first;
        while (form < family.last && !Fits(length, family.LengthBytes(form))) {
            ++form;
        }
        Put(form, length, family.LengthBytes(form));
    }

    // The length counts bytes, not characters.
    void WriteText(const std::string& text) {
        WriteLength(Texts, text.size());
        _bytes += text;
    }

    void WriteList(const TypeInfo& type, const void* list, int depth) {
        WriteLength(Arrays, type.count(list));
        for (size_t index = 0; index < type.count(list); ++index) {
            WriteValue(type.element(), type.at(list, index), depth);
        }
    }

    // The count goes out ahead of the pairs, so forEach must visit exactly as many as count
    // reports.
    void WriteMap(const TypeInfo& type, const void* map, int depth) {
        WriteLength(Maps, type.count(map));
        type.forEach(map, [&](const void* key, const void* value) {
            WriteValue(type.key(), key, depth);
            WriteValue(type.element(), value, depth);
        });
    }

    // A record is an array indexed by field key: keys 0 and 3 give four slots, with Nil in 1 and
    // 2. An input-only field keeps its slot as Nil too, so later fields stay in place.
    void WriteRecord(const TypeInfo& type, const void* record, int depth) {
        const int length =
            type.fields.empty() ? 0 : std::ranges::max_element(type.fields, {}, &FieldInfo::key)->key + 1;
        WriteLength(Arrays, length);
        for (int key = 0; key < length; ++key) {
            const auto field = std::ranges::find(type.fields, key, &FieldInfo::key);
            if (field == type.fields.end() || field->inputOnly) {
                Put(Nil);
            } else {
                WriteValue(field->type(), field->In(record), depth);
            }
        }
    }

    std::string _bytes;
};

} // namespace

std::string Write(const TypeInfo& type, const void* value) {
    Writer writer;
    writer.WriteValue(type, value, 0);
    return writer.Take();
}

std::string Compress(std::string_view encoded) {
    constexpr size_t SmallestCompressed = 64;
    // Short encodings are returned as they are, without an envelope.
    if (encoded.size() < SmallestCompressed) {
        return std::string(encoded);
    }
    const std::string block = Lz4::Compress(encoded);
    Writer envelope;
    // The extension's length covers the Int32 form, its four bytes and the block, but not the
    // extension type: a block of 100 bytes gives 105.
    envelope.Put(Ext32, 1 + sizeof(int32_t) + block.size(), sizeof(uint32_t));
    envelope.Put(Lz4Extension);
    envelope.Put(Int32, encoded.size(), sizeof(int32_t));
    return envelope.Take() + block;
}

} // namespace Engine::MessagePack
