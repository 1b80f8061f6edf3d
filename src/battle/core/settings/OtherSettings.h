#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "sound/SoundAssets.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Battle {

/// A float array of fixed length. Reads outside it give 0 and writes outside it are ignored.
class FixFloatArray {
public:
    FixFloatArray() = default;

    /// Without a list for a length of 0 or less.
    FixFloatArray(int length, float defaultValue);

    void Reset();
    int Length() const { return static_cast<int>(_list.size()); }
    float operator[](int index) const;
    void Set(int index, float value);

private:
    float _defaultValue = 0;
    std::vector<float> _list;
};

} // namespace Tamsel::Battle

namespace Tamsel::Setting::Battle {

/// The looks of the treasure chests that enemies drop.
class TreasureBoxSetting final : public Asset {
    DESCRIBED(TreasureBoxSetting, Asset);

public:
    struct ChestSetting {
        int ChestId = 1;
        Ref<Node> DropTreasure;
        Ref<Node> IconTreasure;
        Ref<Node> ResultBox;
        Ref<Node> Missile;
        SoundAssets::SE Se = SoundAssets::SE::NONE;

        RECORD(ChestSetting, ChestId, Se);
        /// A row may serve the battle's drops, the result's boxes or both; each reader passes over what is unset.
        template <class Description> static void Refine(Description& type) {
            OPTIONAL_FIELDS(DropTreasure, IconTreasure, ResultBox, Missile);
        }
    };

    /// The first chest of that id, or null.
    const ChestSetting* operator[](int chestId) const;

    /// From the last entry to the first.
    std::vector<const ChestSetting*> GetAll() const;

    std::vector<ChestSetting> _pack;
};

/// The frames of the reward groups of multiplayer drops.
class DropGroupTypeSetting final : public Asset {
    DESCRIBED(DropGroupTypeSetting, Asset);

public:
    struct GroupSetting {
        MultiRewardGroupType _groupType{};
        std::shared_ptr<const Sprite> _groupSprite;

        RECORD(GroupSetting, _groupType, _groupSprite);
    };

    const GroupSetting* GetGroupSetting(MultiRewardGroupType type) const;

    std::vector<GroupSetting> _groupSetting;
};

} // namespace Tamsel::Setting::Battle

namespace Tamsel::Setting {

/// The labels shown when an ability fires, by tag.
class AbilityTagSetting final : public Asset {
    DESCRIBED(AbilityTagSetting, Asset);

public:
    struct TagLabelSetting {
        uint8_t _tagId = 0;
        std::shared_ptr<const Sprite> _flame;
        std::shared_ptr<const Sprite> _title;
        std::string _txtkey;
        VoiceAssets::VOICE _voice = VoiceAssets::VOICE::NONE;

        uint8_t Id() const { return _tagId; }

        /// The label's frame, name (the common text of the key) and voice.
        template <class Label> void Apply(Label& label) const {
            label.SetFrame(_flame);
            label.SetName(CommonText(_txtkey));
            label.SetVoice(_voice);
        }

        /// Gives the image the title frame; nothing without an image.
        void ApplyTitleFrame(const Ref<Image>& image) const;

        RECORD(TagLabelSetting, _tagId, _flame, _title, _txtkey, _voice);

    private:
        static std::string CommonText(const std::string& key);
    };

    /// The first entry of that tag, or null.
    const TagLabelSetting* operator[](int tagId) const;

    std::vector<TagLabelSetting> _tags;
};

/// The effect of an ability. Nothing in the battle reads it yet.
class AbbilityResourcePackage final : public Asset {
    DESCRIBED(AbbilityResourcePackage, Asset);

public:
    struct EffectJointSetting {
        Ref<Node> _effect;
        bool _targetMono = true;

        const Ref<Node>& Effect() const { return _effect; }
        bool TargetMono() const { return _targetMono; }

        RECORD(EffectJointSetting, _effect, _targetMono);
    };

    const EffectJointSetting& MainEffect() const { return _mainEffect; }

    EffectJointSetting _mainEffect;
};

} // namespace Tamsel::Setting
