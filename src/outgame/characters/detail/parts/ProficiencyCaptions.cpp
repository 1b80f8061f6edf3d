/*
 * Builds the display lines for what a proficiency level brings, all read through the same Caption
 * call. The stance line looks up its row once in the constructor, and the voice line composes its
 * whole text there; other text is formatted when asked for. A null master row gives a line with an
 * empty name or a zero, not a failure.
 */
#include "outgame/characters/detail/parts/ProficiencyCaptions.h"

#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/character/ProficiencyRows.h"
#include "masterdata/home/HomeRows.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/RowSearch.h"
#include "ui/icons/UIUtilIconSetting.h"

namespace Tamsel::CharacterDetail {
namespace {

constexpr char StoryUnlocked[] = "{0} 解放";
constexpr char StanceUnlocked[] = "スタンス{0}【{1}】 解放";
constexpr char SkillAwakened[] = "スキル覚醒";
constexpr char Reward[] = "{0} x{1}";
constexpr char VoiceUnlocked[] = "ボイス解放";
constexpr char AtCharacterLevel[] = "(Lv{0}時)";

} // namespace

std::string UnlockScenarioCaption::Caption() const {
    return Format(StoryUnlocked, _master ? _master->Name : std::string());
}

// A stance row is found by character id and type together, the type being the effect's Value1. A
// failed search leaves the row null, which the text methods below allow for.
UnlockStanceCaption::UnlockStanceCaption(const ProficiencyEffectMaster& proficiency, int characterId) {
    const auto isIt = [&](const StanceMaster& row) {
        return row.Id == characterId && row.TypeId == proficiency.Value1;
    };
    _master = FirstRow(MasterManager::Current().PCItem->StanceMaster, isIt);
    if (!_master) {
        Log::Warning("character {} has no stance of type {}", characterId, proficiency.Value1);
    }
}

std::string UnlockStanceCaption::SubRoleName() const {
    const auto main = GameMainManager::Instance();
    // Needs the row, the main manager and its icon settings. If one is absent, the brackets in the
    // caption stay empty.
    return _master && main && main->IconDisp() ? main->IconDisp()->GetRoleText(_master->SubRole) : std::string();
}

std::string UnlockStanceCaption::Caption() const {
    return Format(StanceUnlocked, _master ? _master->TypeId : 0, SubRoleName());
}

std::string UnlockSkillCaption::Caption() const {
    return SkillAwakened;
}

std::string RewardCaption::Caption() const {
    return Format(Reward, ItemIDEx::GetName(_item), _num);
}

// Each condition is tested on its own. A first condition of character level 20 gives ボイス解放(Lv20時),
// and a second one of that type appends another suffix.
VoiceCaption::VoiceCaption(const HomeVoiceMaster& master) : _caption(VoiceUnlocked) {
    if (master.ConditionType1 == HomeVoiceUnlockCondition::CharacterLevel) {
        _caption += Format(AtCharacterLevel, master.ConditionValue1);
    }
    if (master.ConditionType2 == HomeVoiceUnlockCondition::CharacterLevel) {
        _caption += Format(AtCharacterLevel, master.ConditionValue2);
    }
}

} // namespace Tamsel::CharacterDetail
