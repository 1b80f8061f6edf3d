#pragma once

#include "Prelude.h"
#include "battle/core/settings/CombatSetting.h"
#include "engine/animation/Ease.h"
#include "sound/SoundAssets.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Setting::Battle {

/// The battle's common effects.
ENUM(BtlCommonEffect, int32_t, Tamsel, PartyDamagedPop, InstantDeathAffect, Lose, Win, EnemyDamagePop, LinkCounter,
     EnemyDeathEffectS, EnemyDeathEffectL, SingleHealdPop, BuffTxt, ItemDrop, Wave, FinalWave, EnemyDeathEffectBefore,
     Critical, FocusPanelLight, BigTamsel, AbilityLabels, FocusPanelLing, SencerEffect, Lock);

/// The templates of the common effects, of the mana pop and the spreading of damage pops.
class BTLCommonEffectSetting final : public Asset {
    DESCRIBED(BTLCommonEffectSetting, Asset);

public:
    struct EffSetting {
        BtlCommonEffect Effect = BtlCommonEffect::Tamsel;
        Ref<Node> Prefab;

        RECORD(EffSetting, Effect, Prefab);
    };

    struct PopSetting {
        int Border = 0;
        std::string Key;

        RECORD(PopSetting, Border, Key);
    };

    struct ManaPop {
        Ref<Node> Prefab;
        std::vector<PopSetting> settings;

        /// The key of the last entry whose border the number reaches, walking in order; empty before the first.
        std::string GetKey(int number) const;

        RECORD(ManaPop, Prefab, settings);
    };

    struct DamagePop {
        float ShiftSpanSec = 0.15f;
        float ShiftDistance = 200;
        int ShiftLimit = 10;

        RECORD(DamagePop, ShiftSpanSec, ShiftDistance, ShiftLimit);
    };

    struct BuffBlockPop {
        Engine::Color Color = Engine::Color::Red;

        RECORD(BuffBlockPop, Color);
    };

    /// The first entry of the effect, or null.
    const EffSetting* Find(BtlCommonEffect effect) const;

    /// Its template, or null.
    Ref<Node> operator[](BtlCommonEffect effect) const;

    std::vector<EffSetting> Effects;
    ManaPop Mana;
    DamagePop DPop;
    BuffBlockPop BuffBlock;
};

/// Voice panning and delay by party index.
class MemberPanSetting final : public Asset {
    DESCRIBED(MemberPanSetting, Asset);

public:
    /// 0 for an index without an entry.
    float PanOf(int partyIndex) const;
    int DelayOf(int partyIndex) const;

    std::vector<float> Case;
    std::vector<int> Delay;
};

} // namespace Tamsel::Setting::Battle

namespace Tamsel::Setting::Battle::Fever {

/// The templates of the fever presentation.
class FerverDirectionResSetting final : public Asset {
    DESCRIBED(FerverDirectionResSetting, Asset);

public:
    Ref<Node> Begin;
    Ref<Node> Start;
    Ref<Node> CountDown;
    Ref<Node> End;
    Ref<Node> BG;
    Ref<Node> ONFever;
    Ref<Node> CutInPrefab;
};

/// The templates and timings of the fever attack presentation.
class FerverATKDirectionResSetting final : public Asset {
    DESCRIBED(FerverATKDirectionResSetting, Asset);

public:
    const Ref<Node>& Begin() const { return _begin; }
    const Ref<Node>& Burst() const { return _burst; }
    const Ref<Node>& Bg() const { return _bg; }
    const Ref<Node>& TotalPop() const { return _popTotal; }
    float DamageDelaySec() const { return _damageDelaySec; }
    float DamageSec() const { return _damageSec; }
    float DamageSpan() const { return _damageSpan; }

    Ref<Node> _begin;
    Ref<Node> _burst;
    Ref<Node> _bg;
    Ref<Node> _popTotal;
    float _damageDelaySec = 0;
    float _damageSec = 0;
    float _damageSpan = 0.1f;
};

} // namespace Tamsel::Setting::Battle::Fever

namespace Tamsel::Setting::Battle {

/// The sounds of damage on enemies. Nothing in the battle reads it yet.
class EnamyDamegeSoundSettingContainer final : public Asset {
    DESCRIBED(EnamyDamegeSoundSettingContainer, Asset);

public:
    struct EnamyDamegeLoopSoundSetting {
        int _min = 0;
        int _max = 0;
        ElementRelation _relation = ElementRelation::None;
        SoundAssets::SE _se = SoundAssets::SE::NONE;

        int Min() const { return _min; }
        int Max() const { return _max; }
        ElementRelation Relation() const { return _relation; }
        SoundAssets::SE Se() const { return _se; }

        RECORD(EnamyDamegeLoopSoundSetting, _min, _max, _relation, _se);
    };

    struct EnamyDamegeSoundSetting {
        int _total = 0;
        ElementRelation _relation = ElementRelation::None;
        SoundAssets::SE _se = SoundAssets::SE::NONE;

        int Total() const { return _total; }
        ElementRelation Relation() const { return _relation; }
        SoundAssets::SE Se() const { return _se; }

        RECORD(EnamyDamegeSoundSetting, _total, _relation, _se);
    };

    const std::vector<EnamyDamegeLoopSoundSetting>& EnamyDamegeLoopSoundSettings() const {
        return _enamyDamegeLoopSoundSettings;
    }
    const std::vector<EnamyDamegeSoundSetting>& EnamyDamegeSoundSettings() const { return _enamyDamegeSoundSettings; }

    std::vector<EnamyDamegeLoopSoundSetting> _enamyDamegeLoopSoundSettings;
    std::vector<EnamyDamegeSoundSetting> _enamyDamegeSoundSettings;
};

} // namespace Tamsel::Setting::Battle

namespace Tamsel::Setting {

/// The voices and sounds of a chain of clearing steps and of link lengths.
class ComboSoundsSetting final : public Asset {
    DESCRIBED(ComboSoundsSetting, Asset);

public:
    struct BorderedSE {
        int Border = 0;
        std::string SE;

        RECORD(BorderedSE, Border, SE);
    };

    void Play(int combo) const {
        PlayComboVoice(combo);
        PlayComboSE(combo);
    }

    /// Every Span-th combo the rotation member speaks the next voice, the last one from then on.
    void PlayComboVoice(int combo) const;
    void PlayComboSE(int combo) const;
    void PlayLinkSE(int link) const;

    /// Which voice, sound or link sound would play; none when nothing plays.
    std::optional<int> ComboVoiceIndex(int combo) const;
    std::optional<int> ComboSEIndex(int combo) const;
    std::optional<int> LinkSEIndex(int link) const;

    int Span = 2;
    std::vector<VoiceAssets::VOICE> Voices;
    std::vector<std::string> SeNames;
    std::vector<BorderedSE> LinkSEs;
};

} // namespace Tamsel::Setting

namespace Tamsel::Battle {

/// One tween of an audio parameter, in unscaled seconds.
struct AisacSetting {
    float Start = 0;
    float End = 0;
    float Duration = 0.5f;
    Ease EaseType = Ease::Linear;

    RECORD(AisacSetting, Start, End, Duration, EaseType);
};

/// The final hit stop: its time scale and length, and the tweens of the music's "FINISH_SLOW".
struct HitStopSetting {
    float TimeScale = 0.05f;
    float WholeTime = 2;
    float DefaultAisacValue = 0.5f;
    AisacSetting Start{0.5f, 0, 0.5f, Ease::Linear};
    AisacSetting Stop{0, 0.5f, 0.5f, Ease::Linear};

    /// The real seconds between the two tweens; 0 when they fill the whole time.
    float HoldTime() const;

    RECORD(HitStopSetting, TimeScale, WholeTime, DefaultAisacValue, Start, Stop);
};

/// The battle music's tension: its drop when the player idles or the continue question is open, and its return.
struct BgmTenstionSetting {
    int DownWaitTime = 5;
    float DefaultAisacValue = 0.5f;
    AisacSetting LeaveDown{0.5f, 0.3f, 6, Ease::Linear};
    AisacSetting LeaveUp{0.3f, 0.5f, 0.3f, Ease::Linear};
    AisacSetting ContinueDown{0.5f, 0.3f, 1, Ease::Linear};
    AisacSetting ContinueUp{0.3f, 0.5f, 0.3f, Ease::Linear};

    RECORD(BgmTenstionSetting, DownWaitTime, DefaultAisacValue, LeaveDown, LeaveUp, ContinueDown, ContinueUp);
};

} // namespace Tamsel::Battle
