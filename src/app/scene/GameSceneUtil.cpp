/*
 * Turns slash-separated link paths into screen moves or captions, and opens the screen that a
 * quest needs. JumpPath and GetPathName both split the path and branch on its first field;
 * ConvertInt reads the numeric fields after it, with 0 standing for a missing one. Shop and gacha
 * links push a screen over the current one, while the other kinds replace the stack through
 * MoveOverlapScene. The moves themselves run in GameSceneManager.
 */
#include "app/scene/GameSceneUtil.h"

#include "api/records/CurrentQuestRecords.h"
#include "api/records/QuestRecords.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Strings.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "masterdata/text/MainTexts.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/PossessorCharacter.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::GameSceneUtil {
namespace {

using Fields = std::vector<std::string>;

constexpr bool Fade = true;
// Lets a link open the screen that is already on top with new arguments; without it
// LoadOverlapScene returns false for the current id.
constexpr bool Reload = true;

Fields Split(std::string_view path) {
    Fields fields = Strings::Split(Strings::Trim(path), "/");
    // Keeps at least one field, so that callers may read fields[0] whatever the path; an empty
    // kind then matches no branch.
    fields.resize(std::max<size_t>(fields.size(), 1));
    return fields;
}

// "Gacha/Crew/3" passes the type Crew and the id 3; plain "Gacha" adds no type and passes the id
// 0. A type that does not parse ends the jump before any move.
void JumpToGacha(const Fields& fields) {
    const ParamArgumentsPtr args = ParamArguments::Of();
    if (fields.size() > 1) {
        const auto type = ParseEnum<GachaDisplayType>(fields[1]);
        if (!type) {
            Log::Error("a link names the unknown gacha type \"{}\"", fields[1]);
            return;
        }
        args->Add(TamselDefine::GachaType, *type);
    }
    args->Add(TamselDefine::GachaId, ConvertInt(fields, 2));
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Gacha, args);
}

void JumpToCharacter(const Fields& fields) {
    const ParamArgumentsPtr args = ParamArguments::Of();
    args->Add(TamselDefine::Character, PossessorCharacter::Instance().Find(ConvertInt(fields, 1)));
    // Only a link that names what to open carries it: a null word would not read as a word.
    if (fields.size() > 2) {
        args->Add(TamselDefine::JumpParam, UIParamArgument(fields[2]));
    }
    GameSceneManager::Instance()->MoveOverlapScene(SceneID::CharacterDetail, args);
}

void JumpToMap(SceneID scene, const Fields& fields) {
    const int mapId = ConvertInt(fields, 1);
    const int stageId = ConvertInt(fields, 2);
    const ParamArgumentsPtr args = ParamArguments::Of();
    // "Story/4" has stage 0, so only map 4 is passed. "Story/4/2" passes the quest found for map
    // 4, stage 2 and quest 0 instead, or null when the quest master is not there.
    if (stageId < 1) {
        args->Add(TamselDefine::MapId, mapId);
    } else {
        const auto quests = MasterManager::Current().QuestMasterItems;
        args->Add(TamselDefine::Quest,
                  quests ? quests->GetFirstHitQuest(mapId, stageId, ConvertInt(fields, 3)) : nullptr);
    }
    GameSceneManager::Instance()->MoveOverlapScene(scene, args, Fade, Reload);
}

std::string ShopName(int shopId) {
    const auto shops = MasterManager::Current().ShopItems;
    const auto shop = shops ? shops->FindShop(shopId) : nullptr;
    return shop ? shop->Name : std::string();
}

// Falls back from quest to stage to map, both when a number is 0 and when a lookup finds nothing:
// "Event/4/2" skips the quest, tries stage 2 of map 4, then map 4 itself.
std::string PlaceName(int mapId, int stageId, int questId) {
    if (const auto quest = questId > 0 ? QuestMasterItemEx::Find(mapId, stageId, questId) : nullptr) {
        return quest->Name;
    }
    if (const auto stage = stageId > 0 ? QuestMasterItemEx::Find(mapId, stageId) : nullptr) {
        return stage->Name;
    }
    const auto map = mapId > 0 ? QuestMasterItemEx::Find(mapId) : nullptr;
    return map ? map->Name : std::string();
}

} // namespace

void JumpPath(std::string_view path) {
    const Fields fields = Split(path);
    const std::string& kind = fields[0];
    if (kind == "Shop") {
        const ParamArgumentsPtr args = ParamArguments::Of({{TamselDefine::Shop, ConvertInt(fields, 1)}});
        GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Shop, args, Fade, Reload);
    } else if (kind == "Gacha") {
        JumpToGacha(fields);
    } else if (kind == "Formation") {
        GameSceneManager::Instance()->MoveOverlapScene(SceneID::Party);
    } else if (kind == "CharaDetail") {
        JumpToCharacter(fields);
    } else if (kind == "Event" || kind == "Story") {
        JumpToMap(kind == "Event" ? SceneID::EventMap : SceneID::Map, fields);
    }
}

std::string GetPathName(std::string_view path) {
    const Fields fields = Split(path);
    const std::string& kind = fields[0];
    if (kind == "Shop") {
        return ShopName(ConvertInt(fields, 1));
    }
    if (kind == "Gacha" || kind == "Formation") {
        return MainTexts::GetCommonTxt(kind);
    }
    if (kind == "Event" || kind == "Story") {
        return PlaceName(ConvertInt(fields, 1), ConvertInt(fields, 2), ConvertInt(fields, 3));
    }
    // Character links and unknown kinds have no caption.
    return {};
}

int ConvertInt(const Fields& fields, size_t index) {
    return index < fields.size() ? StringEx::ToInt(fields[index]) : 0;
}

bool IsLockedEventMap() {
    constexpr int FirstGroupWithEvents = 11;
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    // With next quest data, group 10 is still locked and group 11 is open. Without a current
    // player the answer is false.
    return player && (!player->NextQuestData() || player->NextQuestData()->GroupId < FirstGroupWithEvents);
}

// The quest must not be null. A battle quest pushes team building over the current screen, whereas
// a story quest replaces all screens with the player; if no row can be made from it, nothing
// moves.
void MoveToQuest(const std::shared_ptr<QuestDto>& quest, const UIParamArgument& character) {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (quest->QuestType != QuestType::Story) {
        scenes->MoveNextOverlapScene(SceneID::TeamBuild, ParamArguments::Of({{TamselDefine::QuestDto, quest}}));
    } else if (const auto row = QuestDtoEx::MakeQuest(*quest)) {
        const ParamArgumentsPtr args =
            ParamArguments::Of({{TamselDefine::Scenario, QuestMasterEx::ToLineScenarioParamArguments(row)},
                                {TamselDefine::Character, character}});
        scenes->MoveNextScene(SceneID::LineScenario, args);
    }
}

} // namespace Tamsel::GameSceneUtil
