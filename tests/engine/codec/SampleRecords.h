/*
 * Declares the records that the JSON and MessagePack tests share, with an enum, optional and
 * pointer members, maps, an untyped value and a type that contains itself. FullBag supplies the
 * filled example that both codecs' expected outputs spell out, so a change to a field, its order
 * or its value has to be repeated there.
 */
#pragma once

#include "engine/codec/JsonValue.h"
#include "engine/core/OrderedMap.h"
#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Describe.h"

#include <map>

/// Records that between them have a field of every kind, for the codecs' tests and fuzzers.
namespace Testing::Samples {

ENUM(Colour, int32_t, None = -1, Red, Blue, DarkGreen);

struct Item {
    // A default other than 0 shows whether a field was left alone or read as zero.
    int Id = 7;
    std::optional<std::string> Name;
    Colour PanelType = Colour::None;
    RECORD(Item, Id, Name, PanelType);

    bool operator==(const Item&) const = default;
};

struct Bag {
    int64_t PCId = 0;
    uint8_t HP = 0;
    float LastHPRatio = 0;
    bool Open = false;
    std::shared_ptr<Item> Best;
    std::optional<std::vector<Item>> Items;
    Engine::OrderedMap<std::string, int16_t> Counts;
    std::map<int, std::string> Notes;
    RECORD(Bag, PCId, HP, LastHPRatio, Open, Best, Items, Counts, Notes);
};

struct Tree {
    std::vector<Tree> Children;
    std::optional<Bag> Load;
    Engine::DateTimeOffset Planted;
    Engine::JsonValue Extra;
    uint64_t Rings = 0;
    double Height = 0;
    RECORD(Tree, Children, Load, Planted, Extra, Rings, Height);
};

// Best stays null on purpose of coverage: the expected outputs have null in its place. Colour{9}
// has no name, and "Quest" precedes "apple" to show that insertion order is kept.
inline Bag FullBag() {
    return {.PCId = 9007199254740993,
            .HP = 200,
            .LastHPRatio = 0.5f,
            .Open = true,
            .Items = {{{1, "剣\"\\\n\x01", Colour::DarkGreen}, {2, "", Colour{9}}}},
            .Counts = {{"Quest", -300}, {"apple", 2}},
            .Notes = {{-4, "x"}}};
}

} // namespace Testing::Samples
