#pragma once

#include "battle/presentation/result/ResultController.h"
#include "battle/presentation/result/ResultData.h"

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Setting::Battle {
class DropGroupTypeSetting;
class TreasureBoxSetting;
} // namespace Tamsel::Setting::Battle

namespace Tamsel::Battle::Presentation {

class ResultDropItemIcon;

/// The result's reward boxes: they enter one after another, then open one by one; a skip opens the remaining
/// ordinary boxes at once, while a special box always plays in full.
class ResultDropItemsModule final : public ResultModule {
    DESCRIBED(ResultDropItemsModule, ResultModule);

public:
    /// A reward box of a shared battle as a drop; never presented as special.
    class MultiDropDto final : public IDipDropDto {
    public:
        explicit MultiDropDto(MultiItemBoxDto box) : _box(std::move(box)) {}
        int ChestId() const override { return static_cast<int>(_box.BoxType); }
        int RewardType() const override { return static_cast<int>(_box.RewardType); }
        int Num() const override { return _box.Item ? _box.Item->Num : 0; }
        ItemID Item() const override { return _box.Item ? _box.Item->Item : ItemID::None; }
        bool Special() const override { return false; }

    private:
        MultiItemBoxDto _box;
    };

    bool Valid() const override { return true; }
    void Ready(const std::shared_ptr<const IResultDto>& data) override;
    void Skip() override { SkipRequest = true; }
    void Dispose() override;
    Routine Open() override;
    void Close() override;

    const std::vector<Ref<ResultDropItemIcon>>& Icons() const { return _itemIcons; }
    bool SkipRequest = false;

private:
    Routine OpenSequence();

    int _dispLimit = 10;
    std::shared_ptr<const Setting::Battle::TreasureBoxSetting> _tbSetting;
    std::shared_ptr<const Setting::Battle::DropGroupTypeSetting> _dropGroupTypeSetting;
    Ref<Node> _itemFolder;
    Ref<Node> _specialAnchor;
    Ref<AnimatorCtrl> _animator;
    bool _playOut = false;
    float _secInSpan = 0.1f;
    float _secOpenBegin = 0.2f;
    std::vector<Ref<ResultDropItemIcon>> _itemIcons;
    /// Shown in place of the boxes when there are none, so that an empty row says so.
    Ref<Node> _emptyUI;
    int _entering = 0;
};

} // namespace Tamsel::Battle::Presentation
