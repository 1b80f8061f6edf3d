/*
 * Answers which motion and face clips each stage character has, and which of them serve for idling
 * and talking. A character is first mapped to its motion or face table, and the public queries
 * then search that table's rows by clip or by tag, or list them all. The tables are constant and
 * shared between several robots. Comparisons are exact, so case and spaces count.
 */
#include "story/introduction/characters/CharacterEx.h"
#include "Prelude.h"

#include <array>

namespace Tamsel::Introduct {
namespace {

// The tags that the idle and talk lookups ask for. They are compared with a row's tags, not with
// its label or clip, so a tagged clip may have any name.
constexpr std::string_view Idle = "Idle";
constexpr std::string_view Talk = "Talk";

// Scripts must write the clip exactly as in the second column: "Ude kumi" is found with its space,
// "Ude_kumi" is not.
constexpr std::array VelisseMotion = {
    ClipRow{"Null", "null"},
    ClipRow{"待機", "Idle", Idle},
    ClipRow{"走る", "Run"},
    ClipRow{"ジャンプ", "Jump"},
    ClipRow{"ジャンプ_音なし", "Jump_silent"},
    ClipRow{"攻撃", "Attack"},
    ClipRow{"ドリル", "Drill"},
    ClipRow{"腕組み", "Ude kumi"},
    ClipRow{"話す", "Talk", Talk},
    ClipRow{"決めポーズ1", "Pause1"},
    ClipRow{"決めポーズ1_音なし", "Pause1_silent"},
    ClipRow{"決めポーズ2", "Pause2"},
    ClipRow{"決めポーズ2_音なし", "Pause2_silent"},
    ClipRow{"ヤレヤレ", "Yareyare"},
    ClipRow{"ヤレヤレ_音なし", "Yareyare_silent"},
    ClipRow{"シャドーボクシング", "Shadow"},
    ClipRow{"モニター", "Monitor"},
    ClipRow{"汗拭き", "AseFuki"},
};

// Clips differ between characters: HasMotion accepts "Pause2" for Velisse, but not for a robot
// with this table, whose second pose is "KIME_Pause".
constexpr std::array MechavelisseMotion = {
    ClipRow{"Null", "null"},
    ClipRow{"待機", "Idle", Idle},
    ClipRow{"走る", "Run"},
    ClipRow{"ジャンプ", "Jump"},
    ClipRow{"話す", "Talk", Talk},
    ClipRow{"ダメージ", "Damage"},
    ClipRow{"ダメージ2", "Damage2"},
    ClipRow{"ダメージ3", "Damage3"},
    ClipRow{"ポーズ1", "Pause1"},
    ClipRow{"ポーズ2", "KIME_Pause"},
    ClipRow{"ショック", "Shock"},
    ClipRow{"Revelation", "Revelation"},
    ClipRow{"ガラクタ", "junk"},
    ClipRow{"モニター", "Monitor"},
    ClipRow{"怒る", "Anger"},
    ClipRow{"カメラIN", "CameraIN"},
    ClipRow{"ジャンプ音なし", "Jump_silent"},
};

constexpr std::array Mecha2And3Motion = {
    ClipRow{"Null", "null"},         ClipRow{"待機", "Idle", Idle},   ClipRow{"走る", "Run"},
    ClipRow{"ジャンプ", "Jump"},     ClipRow{"話す", "Talk", Talk},   ClipRow{"ダメージ", "Damage"},
    ClipRow{"ダメージ2", "Damage2"}, ClipRow{"ダメージ3", "Damage3"}, ClipRow{"ポーズ1", "Pause1"},
};

// The clip numbers follow neither the order nor the labels: the third smile is Face_9. Idle leads
// to Face_1 and Talk to Face_11.
constexpr std::array VelisseFace = {
    ClipRow{"Null", "null"},       ClipRow{"笑顔1", "Face_1", Idle}, ClipRow{"笑顔2", "Face_2"},
    ClipRow{"笑顔3", "Face_9"},    ClipRow{"呆れ", "Face_3"},        ClipRow{"怒る1", "Face_4"},
    ClipRow{"怒る2", "Face_5"},    ClipRow{"ジト目", "Face_6"},      ClipRow{"不思議", "Face_7"},
    ClipRow{"スッキリ", "Face_8"}, ClipRow{"ウィンク", "Face_10"},   ClipRow{"話す1", "Face_11", Talk},
    ClipRow{"話す2", "Face_12"},   ClipRow{"ドヤ顔", "Face_13"},
};

// Face_normal carries both tags, so the idle and the talking face of these robots are the same
// clip.
constexpr std::array MechavelisseFace = {
    ClipRow{"Null", "null"},
    ClipRow{"非表示", "Face_not"},
    ClipRow{"通常", "Face_normal", Idle, Talk},
    ClipRow{"笑う", "Face_smile"},
    ClipRow{"泣く", "Face_cry"},
    ClipRow{"困る", "Face_trouble"},
    ClipRow{"驚く", "Face_surprise"},
    ClipRow{"Revelation", "Face_Revelation"},
    ClipRow{"怒る", "Face_Anger"},
};

constexpr std::array Mecha2And3Face = {
    ClipRow{"Null", "null"},         ClipRow{"通常", "Face_normal", Idle, Talk},
    ClipRow{"笑う", "Face_smile"},   ClipRow{"泣く", "Face_cry"},
    ClipRow{"困る", "Face_trouble"},
};

std::vector<std::pair<std::string, std::string>> Entries(const std::optional<ClipTable>& table) {
    std::vector<std::pair<std::string, std::string>> entries;
    if (table) {
        for (const ClipRow& row : table->rows) {
            entries.emplace_back(row.member, row.clip);
        }
    }
    return entries;
}

// A character without a table holds no clip. Each table has a "null" row, so that name counts as
// held.
bool Holds(const std::optional<ClipTable>& table, std::string_view clip) {
    return table && !clip.empty() && TypeEx::HasValue(*table, clip);
}

std::optional<std::string> Tagged(const std::optional<ClipTable>& table, std::string_view tag) {
    const ClipRow* row = table ? TypeEx::GetValue(*table, tag) : nullptr;
    return row ? std::optional(std::string(row->clip)) : std::nullopt;
}

} // namespace

const ClipRow* TypeEx::GetValue(const ClipTable& table, std::string_view tag) {
    // Untagged rows hold empty tags, so an empty tag matches the first untagged row, which is Null
    // in these tables. The pointer leads to the rows behind the span, not into the ClipTable, and
    // so outlives a temporary table.
    const auto found = std::ranges::find_if(table.rows, [tag](const ClipRow& row) { return row.HasTag(tag); });
    return found == table.rows.end() ? nullptr : &*found;
}

bool TypeEx::HasValue(const ClipTable& table, std::string_view clip) {
    return std::ranges::any_of(table.rows, [clip](const ClipRow& row) { return row.clip == clip; });
}

// The first, fourth and fifth robots share one table, the second and third a shorter one. The
// result is only a view of static rows, so returning it by value copies no clips. A value outside
// the enum gets no table.
std::optional<ClipTable> CharacterEx::ToMotionType(Character character) {
    switch (character) {
    case Character::Velisse:
        return ClipTable{"VelisseMotion", VelisseMotion};
    case Character::Mechavelisse2:
    case Character::Mechavelisse3:
        return ClipTable{"Mecha2And3Motion", Mecha2And3Motion};
    case Character::Mechavelisse:
    case Character::Mechavelisse4:
    case Character::Mechavelisse5:
        return ClipTable{"MechavelisseMotion", MechavelisseMotion};
    }
    return std::nullopt;
}

std::optional<ClipTable> CharacterEx::ToFaceType(Character character) {
    switch (character) {
    case Character::Velisse:
        return ClipTable{"VelisseFace", VelisseFace};
    case Character::Mechavelisse2:
    case Character::Mechavelisse3:
        return ClipTable{"Mecha2And3Face", Mecha2And3Face};
    case Character::Mechavelisse:
    case Character::Mechavelisse4:
    case Character::Mechavelisse5:
        return ClipTable{"MechavelisseFace", MechavelisseFace};
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> CharacterEx::GetMotions(Character character) {
    return Entries(ToMotionType(character));
}

std::vector<std::pair<std::string, std::string>> CharacterEx::GetFaces(Character character) {
    return Entries(ToFaceType(character));
}

bool CharacterEx::HasMotion(Character character, std::string_view clip) {
    return Holds(ToMotionType(character), clip);
}

bool CharacterEx::HasFace(Character character, std::string_view clip) {
    return Holds(ToFaceType(character), clip);
}

std::optional<std::string> CharacterEx::GetMotion(Character character, std::string_view tag) {
    return Tagged(ToMotionType(character), tag);
}

std::optional<std::string> CharacterEx::GetFace(Character character, std::string_view tag) {
    return Tagged(ToFaceType(character), tag);
}

std::string CharacterEx::GetIdleMotionName(Character character) {
    return GetMotion(character, Idle).value_or("");
}

std::string CharacterEx::GetTalkMotionName(Character character) {
    return GetMotion(character, Talk).value_or("");
}

std::string CharacterEx::GetIdleFaceName(Character character) {
    return GetFace(character, Idle).value_or("");
}

std::string CharacterEx::GetTalkFaceName(Character character) {
    return GetFace(character, Talk).value_or("");
}

bool StringEx::IsNull(std::string_view text) {
    // Only the lower-case clip counts; the label "Null" is not taken for null.
    return text.empty() || text == "null";
}

// A misspelt name also gives Velisse, so a caller cannot tell the two cases apart.
Character StringEx::ToCharacter(std::string_view text) {
    return ParseEnum<Character>(text).value_or(Character::Velisse);
}

} // namespace Tamsel::Introduct
