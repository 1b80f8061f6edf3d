#pragma once

#include "engine/reflect/Enum.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Introduct {

/// The stage's characters: the main character and her five robots.
ENUM(Character, int32_t, Velisse, Mechavelisse, Mechavelisse2, Mechavelisse3, Mechavelisse4, Mechavelisse5);

/// One row of a character's motion or face table: the editor's label, the clip that scripts write and the body
/// plays, and the tags that mark the idle and the talking row.
struct ClipRow {
    std::string_view member;
    std::string_view clip;
    std::string_view tag = {};
    std::string_view secondTag = {};

    bool HasTag(std::string_view wanted) const { return tag == wanted || secondTag == wanted; }
};

/// A table of clips, in declaration order.
struct ClipTable {
    std::string_view name;
    std::span<const ClipRow> rows;
};

/// What scripts may ask of each character's body.
namespace CharacterEx {

std::optional<ClipTable> ToMotionType(Character character);
std::optional<ClipTable> ToFaceType(Character character);

/// Member label to clip, in declaration order; empty for a character without a table.
std::vector<std::pair<std::string, std::string>> GetMotions(Character character);
std::vector<std::pair<std::string, std::string>> GetFaces(Character character);

/// False for an empty name.
bool HasMotion(Character character, std::string_view clip);
bool HasFace(Character character, std::string_view clip);

std::string GetIdleMotionName(Character character);
std::string GetTalkMotionName(Character character);
std::string GetIdleFaceName(Character character);
std::string GetTalkFaceName(Character character);

/// The clip of the first row that carries the tag; nothing when none does.
std::optional<std::string> GetMotion(Character character, std::string_view tag);
std::optional<std::string> GetFace(Character character, std::string_view tag);

} // namespace CharacterEx

/// Lookups over a table's rows, by the tags and the clips that they carry.
namespace TypeEx {
/// The first row, in declaration order, that carries the tag.
const ClipRow* GetValue(const ClipTable& table, std::string_view tag);
/// Whether any row has that clip.
bool HasValue(const ClipTable& table, std::string_view clip);
} // namespace TypeEx

namespace StringEx {
/// True for a missing or empty text and for "null", the editor's way of writing no motion or no face.
bool IsNull(std::string_view text);
/// The character of that exact member name, otherwise the main character.
Character ToCharacter(std::string_view text);
} // namespace StringEx

} // namespace Tamsel::Introduct
