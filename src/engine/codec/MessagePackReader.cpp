/*
 * Decodes MessagePack bytes into a value described by a TypeInfo. A Reader moves one position
 * forward through the bytes: ReadHead takes a value's first byte with the number or length behind
 * it, and TryRead matches that head to the type and takes the rest. Read turns a mismatch into a
 * CodecError with the byte where the value began, and containers add an index or a name as it
 * passes. Decompress opens the LZ4 envelope with the same Reader.
 */
#include "engine/codec/Lz4.h"
#include "engine/codec/MessagePack.h"
#include "engine/codec/MessagePackForm.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine::MessagePack {
namespace {

/// The head of a value: everything but the bytes of a text and the elements of a container.
struct Head {
    // Unsigned and Signed name the form, not the value: a 5 sent in a signed form is Signed.
    enum class Kind { Nil, Bool, Unsigned, Signed, Float, Double, Text, Binary, Extension, Array, Map };

    Kind kind;

    /// The bits of a scalar, or a length.
    uint64_t number = 0;

    /// How many bytes an integer took after its first.
    size_t width = 0;
};

using Kind = Head::Kind;

// Only views the bytes, which must outlive the reader and whatever Take returns.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    size_t Position() const { return _position; }

    Head ReadHead() {
        // Kept for error messages, since the position moves on as soon as the first byte is taken.
        _headPosition = _position;
        const auto form = static_cast<uint8_t>(TakeNumber(1));
        const auto among = [form](int first, int last) { return form >= first && form <= last; };
        // Relies on the order in Form, where each width is followed by its double: UInt32 stands
        // two after UInt8, and 1 << 2 gives 4 bytes.
        const auto widthFrom = [form](Form first) { return size_t{1} << (form - first); };

        // Below 0x80 the byte is itself the number.
        if (form < FixMap) {
            return {Kind::Unsigned, form};
        }
        if (form >= NegativeFixInt) {
            // The byte is a small negative number in itself: 0xff is -1 and 0xe0 is -32.
            return {Kind::Signed, Extended(form, 1)};
        }
        if (among(UInt8, UInt64)) {
            return {Kind::Unsigned, TakeNumber(widthFrom(UInt8)), widthFrom(UInt8)};
        }
        if (among(Int8, Int64)) {
            return {Kind::Signed, Extended(TakeNumber(widthFrom(Int8)), widthFrom(Int8)), widthFrom(Int8)};
        }
        if (among(Bin8, Bin32)) {
            return {Kind::Binary, TakeNumber(widthFrom(Bin8))};
        }
        if (among(Ext8, Ext32)) {
            // The length leaves out the byte with the extension's type, which Skip and Decompress
            // take on their own.
            return {Kind::Extension, TakeNumber(widthFrom(Ext8))};
        }
        if (among(FixExt1, FixExt16)) {
            return {Kind::Extension, widthFrom(FixExt1)};
        }
        for (const auto& [kind, family] : {std::pair(Kind::Text, Texts), {Kind::Array, Arrays}, {Kind::Map, Maps}}) {
            if (among(family.fix, family.fix + static_cast<int>(family.fixCount) - 1)) {
                // The low bits are the length: 0x93 is an array of 3 elements.
                return {kind, static_cast<uint64_t>(form - family.fix)};
            }
            if (among(family.first, family.last)) {
                // Array16 stands one before Array32, so LengthBytes shifts 4 right by 1 and gives
                // 2.
                return {kind, TakeLength(family.LengthBytes(form))};
            }
        }
        return ReadSingleForm(form);
    }

    std::string_view Take(size_t count) {
        // Checking before moving keeps the position within the bytes, on which the subtraction in
        // Require depends.
        Require(count);
        _position += count;
        return _bytes.substr(_position - count, count);
    }

    void Read(const TypeInfo& type, void* value, int depth) {
        const Head head = ReadHead();
        if (depth > MaxCodecDepth) {
            Fail(fmt::format("the value nests more than {} deep", MaxCodecDepth));
        }
        // When TryRead gives false it has read no further head, so _headPosition still marks this
        // value and the message can quote its first byte.
        if (!TryRead(head, type, value, depth)) {
            Fail(fmt::format("form 0x{:02x} or its value does not fit {}", static_cast<uint8_t>(_bytes[_headPosition]),
                             type.kind == TypeKind::Optional ? type.element().name : type.name));
        }
    }

private:
    // Shifts the sign bit to the top and back again, which fills the upper bits with it: 0xfe at
    // width 1 becomes -2. The width must be 1 to 8, as a shift by all 64 bits is undefined.
    static uint64_t Extended(uint64_t bits, size_t width) {
        const size_t unusedBits = (sizeof(bits) - width) * BitsPerByte;
        return static_cast<uint64_t>(static_cast<int64_t>(bits << unusedBits) >> unusedBits);
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw CodecError(fmt::format("{} (at byte {})", problem, _headPosition));
    }

    void Require(size_t count) const {
        // Compares with what is left instead of adding to the position, so a huge length cannot
        // overflow.
        if (count > _bytes.size() - _position) {
            Fail("the data ends inside a value");
        }
    }

    uint64_t TakeNumber(size_t width) {
        uint64_t number = 0;
        for (const unsigned char byte : Take(width)) {
            // The highest byte comes first: 0x01 and 0x2c make 300.
            number = number << BitsPerByte | byte;
        }
        return number;
    }

    /// Every element takes at least a byte, which bounds what a length may claim.
    uint64_t TakeLength(size_t width) {
        const uint64_t length = TakeNumber(width);
        Require(length);
        return length;
    }

    Head ReadSingleForm(uint8_t form) {
        switch (form) {
        case Nil:
            return {Kind::Nil};
        case False:
        case True:
            return {Kind::Bool, form == True};
        case Float32:
            return {Kind::Float, TakeNumber(sizeof(float))};
        case Float64:
            return {Kind::Double, TakeNumber(sizeof(double))};
        // ReadHead has dealt with all other forms, so only the byte named Unused ends here.
        default:
            Fail("no value begins with this byte");
        }
    }

    void Skip() {
        // Counts the values still to pass instead of recursing, so deep nesting costs no stack. A
        // map of 2 entries adds 4, a key and a value for each, and its own head takes off 1.
        for (uint64_t pending = 1; pending > 0; --pending) {
            const Head head = ReadHead();
            if (head.kind == Kind::Array || head.kind == Kind::Map) {
                pending += head.kind == Kind::Map ? 2 * head.number : head.number;
            } else if (head.kind == Kind::Text || head.kind == Kind::Binary || head.kind == Kind::Extension) {
                // An extension has its type byte before the data, hence one more.
                Take(head.kind == Kind::Extension ? 1 + head.number : head.number);
            }
        }
    }

    static bool ReadInteger(const Head& head, const TypeInfo& type, void* value) {
        const auto number = static_cast<int64_t>(head.number);
        const bool formFits = head.kind == Kind::Unsigned || (head.kind == Kind::Signed && type.isSigned);
        // An unsigned number of 2^63 or more looks negative as int64_t. It skips Holds and is
        // accepted for unsigned types only.
        const bool isHuge = head.kind == Kind::Unsigned && number < 0;
        // A 5 in a two-byte form is refused for a one-byte type, although it would fit, and a
        // signed form is refused for an unsigned type even when its number is positive.
        if (!formFits || head.width > type.size || (isHuge ? type.isSigned : !type.Holds(number))) {
            return false;
        }
        type.SetInteger(value, number);
        return true;
    }

    template <class T> static bool ReadReal(const Head& head, T& value) {
        switch (head.kind) {
        case Kind::Unsigned:
            value = static_cast<T>(head.number);
            return true;
        case Kind::Signed:
            value = static_cast<T>(static_cast<int64_t>(head.number));
            return true;
        case Kind::Float:
            value = std::bit_cast<float>(static_cast<uint32_t>(head.number));
            return true;
        case Kind::Double:
            value = static_cast<T>(std::bit_cast<double>(head.number));
            // A double is not narrowed into a float field: the result is false and Read raises the
            // error.
            return std::is_same_v<T, double>;
        default:
            return false;
        }
    }

    bool TryRead(const Head& head, const TypeInfo& type, void* value, int depth) {
        const bool isNil = head.kind == Kind::Nil;
        switch (type.kind) {
        case TypeKind::Bool:
            *static_cast<bool*>(value) = head.number != 0;
            return head.kind == Kind::Bool;
        case TypeKind::Integer:
        case TypeKind::Enum:
            return ReadInteger(head, type, value);
        case TypeKind::Float:
            return ReadReal(head, *static_cast<float*>(value));
        case TypeKind::Double:
            return ReadReal(head, *static_cast<double*>(value));
        case TypeKind::String:
            *static_cast<std::string*>(value) = head.kind == Kind::Text ? Take(head.number) : "";
            // Nil gives the empty text. Binary data is refused.
            return isNil || head.kind == Kind::Text;
        case TypeKind::Textual:
            return head.kind == Kind::Text && type.fromText(value, Take(head.number));
        case TypeKind::Optional:
            type.clear(value);
            // The head's bytes are already taken, so the same head is passed on to the element.
            // The depth stays, as an optional adds no nesting to the bytes.
            return isNil || TryRead(head, type.element(), type.append(value), depth);
        case TypeKind::List:
        case TypeKind::Map:
            type.clear(value);
            // The container is cleared first, so nil leaves it empty and new elements replace the
            // old.
            return isNil || ReadElements(head, type, value, depth + 1);
        case TypeKind::Record:
            // Nil leaves the record as it was.
            return isNil || ReadRecord(head, type, value, depth + 1);
        default:
            return false;
        }
    }

    bool ReadElements(const Head& head, const TypeInfo& type, void* container, int depth) {
        // Besides holding each entry's key in turn, this pointer tells maps from lists: it is null
        // for a list.
        const std::shared_ptr<void> key = type.kind == TypeKind::Map ? type.key().make() : nullptr;
        if (head.kind != (key ? Kind::Map : Kind::Array)) {
            return false;
        }
        for (size_t index = 0; index < head.number; ++index) {
            try {
                if (key) {
                    Read(type.key(), key.get(), depth);
                }
                Read(type.element(), key ? type.insert(container, key.get()) : type.append(container), depth);
            } catch (CodecError& error) {
                // For a map the index counts entries, and it covers errors in the key as well as
                // in the value.
                error.WithinElement(index);
                throw;
            }
        }
        return true;
    }

    bool ReadRecord(const Head& head, const TypeInfo& type, void* record, int depth) {
        if (head.kind != Kind::Array) {
            return false;
        }
        for (int64_t key = 0; std::cmp_less(key, head.number); ++key) {
            // An element's place in the array is the key of its field. Fields beyond the end of a
            // shorter array keep their values.
            const auto field = std::ranges::find(type.fields, key, &FieldInfo::key);
            if (field == type.fields.end() || field->inputOnly) {
                // The element must still be passed over, or the next field would be read from the
                // wrong bytes.
                Skip();
                continue;
            }
            try {
                Read(field->type(), field->In(record), depth);
            } catch (CodecError& error) {
                error.WithinMember(field->name);
                throw;
            }
        }
        return true;
    }

    std::string_view _bytes;
    size_t _position = 0;
    size_t _headPosition = 0;
};

} // namespace

size_t ReadInto(std::string_view bytes, const TypeInfo& type, void* value) {
    Reader reader(bytes);
    reader.Read(type, value, 0);
    return reader.Position();
}

std::string Decompress(std::string_view bytes, size_t largest) {
    Reader reader(bytes);
    // The type byte is taken only if the head is an extension. Empty input already throws in
    // ReadHead.
    if (reader.ReadHead().kind != Kind::Extension || reader.Take(1).front() != Lz4Extension) {
        return std::string(bytes);
    }
    int32_t size = 0;
    // The original size stands inside the envelope as a MessagePack integer of its own, ahead of
    // the block.
    reader.Read(TypeOf<int32_t>(), &size, 0);
    // A negative size passes this check, but turns into a huge size_t below, which Lz4::Decompress
    // refuses.
    if (size >= 0 && static_cast<size_t>(size) > largest) {
        throw CodecError(
            fmt::format("the compressed value would hold {} bytes, more than the {} allowed", size, largest));
    }
    // The block runs to the end of the bytes, whatever length the extension claims.
    return Lz4::Decompress(bytes.substr(reader.Position()), static_cast<size_t>(size));
}

} // namespace Engine::MessagePack
