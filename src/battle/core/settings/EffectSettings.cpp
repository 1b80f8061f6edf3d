/*
 * Looks up the battle's effects and sounds from lists held in settings assets. Each lookup turns a
 * number or effect into an entry and answers with null, zero, an empty key or no index when there
 * is nothing to use. The combo and link sounds separate choosing from playing: the index methods
 * only calculate, and the play methods act on the index they return.
 */
#include "battle/core/settings/EffectSettings.h"

#include "battle/presentation/voices/BattleVoice.h"
#include "engine/reflect/Describe.h"
#include "sound/SeManager.h"

#include <algorithm>

namespace Tamsel::Setting::Battle {

DESCRIBE(BTLCommonEffectSetting) {
    FIELDS(Effects);
    OPTIONAL_FIELDS(Mana, DPop, BuffBlock);
}

const BTLCommonEffectSetting::EffSetting* BTLCommonEffectSetting::Find(BtlCommonEffect effect) const {
    const auto found = std::ranges::find(Effects, effect, &EffSetting::Effect);
    return found == Effects.end() ? nullptr : &*found;
}

// Null means either that no entry lists the effect or that the first one found has no template.
Ref<Node> BTLCommonEffectSetting::operator[](BtlCommonEffect effect) const {
    const EffSetting* found = Find(effect);
    return found != nullptr ? found->Prefab : nullptr;
}

std::string BTLCommonEffectSetting::ManaPop::GetKey(int number) const {
    const PopSetting* passed = nullptr;
    // Stops at the first border not reached, so the entries must be in ascending order. With
    // borders 0, 100 and 500, the number 120 gives the key of 100; were 500 listed before 100, it
    // would give the key of 0.
    for (const PopSetting& setting : settings) {
        if (number < setting.Border) {
            break;
        }
        passed = &setting;
    }
    return passed != nullptr ? passed->Key : std::string();
}

DESCRIBE(MemberPanSetting) {
    OPTIONAL_FIELDS(Case, Delay);
}

// Case and Delay are checked separately, so one list may be shorter than the other.
float MemberPanSetting::PanOf(int partyIndex) const {
    return partyIndex >= 0 && partyIndex < static_cast<int>(Case.size()) ? Case[static_cast<size_t>(partyIndex)] : 0;
}

int MemberPanSetting::DelayOf(int partyIndex) const {
    return partyIndex >= 0 && partyIndex < static_cast<int>(Delay.size()) ? Delay[static_cast<size_t>(partyIndex)] : 0;
}

DESCRIBE(EnamyDamegeSoundSettingContainer) {
    OPTIONAL_FIELDS(_enamyDamegeLoopSoundSettings, _enamyDamegeSoundSettings);
}

} // namespace Tamsel::Setting::Battle

namespace Tamsel::Setting::Battle::Fever {

DESCRIBE(FerverDirectionResSetting) {
    OPTIONAL_FIELDS(Begin, Start, CountDown, End, BG, ONFever, CutInPrefab);
}

DESCRIBE(FerverATKDirectionResSetting) {
    OPTIONAL_FIELDS(_begin, _burst, _bg, _popTotal, _damageDelaySec, _damageSec, _damageSpan);
}

} // namespace Tamsel::Setting::Battle::Fever

namespace Tamsel::Setting {

DESCRIBE(ComboSoundsSetting) {
    OPTIONAL_FIELDS(Span, Voices, SeNames, LinkSEs);
}

std::optional<int> ComboSoundsSetting::ComboVoiceIndex(int combo) const {
    // Span is tested before the remainder is taken, which avoids a division by zero. With a Span
    // of 2 and three voices, combos 2, 4 and 6 give 0, 1 and 2, combo 8 stays at 2, and combo 3
    // gives none.
    if (Voices.empty() || combo == 0 || Span == 0 || combo % Span != 0) {
        return std::nullopt;
    }
    return std::min(combo / Span - 1, static_cast<int>(Voices.size()) - 1);
}

std::optional<int> ComboSoundsSetting::ComboSEIndex(int combo) const {
    // The clamp below needs at least one sound, or its upper bound would lie under its lower one.
    // With four sounds, combo 1 gives 0, combo 6 gives 3, and combo 0 also gives 0.
    if (SeNames.empty()) {
        return std::nullopt;
    }
    return std::clamp(combo - 1, 0, static_cast<int>(SeNames.size()) - 1);
}

std::optional<int> ComboSoundsSetting::LinkSEIndex(int link) const {
    if (LinkSEs.empty()) {
        return std::nullopt;
    }
    int index = 0;
    // The first entry's border is never compared, so it also serves links below it. Borders must
    // ascend: with 0, 5 and 8, a link of 6 stops at index 1.
    while (index + 1 < static_cast<int>(LinkSEs.size()) && link >= LinkSEs[static_cast<size_t>(index + 1)].Border) {
        ++index;
    }
    return index;
}

void ComboSoundsSetting::PlayComboVoice(int combo) const {
    if (const std::optional<int> index = ComboVoiceIndex(combo)) {
        Tamsel::Battle::Presentation::BattleVoice::PlayRotation(Voices[*index]);
    }
}

void ComboSoundsSetting::PlayComboSE(int combo) const {
    const std::optional<int> index = ComboSEIndex(combo);
    const Ref<SeManager> se = SeManager::Instance();
    // Without a sound list or a sound manager the call does nothing.
    if (index && se) {
        se->PlayCommon(SeNames[static_cast<size_t>(*index)]);
    }
}

void ComboSoundsSetting::PlayLinkSE(int link) const {
    const std::optional<int> index = LinkSEIndex(link);
    const Ref<SeManager> se = SeManager::Instance();
    if (index && se) {
        se->PlayCommon(LinkSEs[static_cast<size_t>(*index)].SE);
    }
}

} // namespace Tamsel::Setting

namespace Tamsel::Battle {

float HitStopSetting::HoldTime() const {
    // With the defaults, 2 - 0.5 - 0.5 leaves 1 second.
    return std::max(0.0f, WholeTime - Start.Duration - Stop.Duration);
}

} // namespace Tamsel::Battle
