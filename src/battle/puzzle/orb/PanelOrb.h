#pragma once

#include "battle/puzzle/attachment/PanelAttachmentBase.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "masterdata/icons/SpriteSettings.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

namespace Engine {
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Tamsel {
struct PanelUniqueMaster;
}

namespace Tamsel::Battle::Puzzle {

/// The durability counter shown on an orb; the number shows only while it is above `_boarder`.
class PanelEffectCountDown : public AutoDisableAnimatorCtrl {
    DESCRIBED(PanelEffectCountDown, AutoDisableAnimatorCtrl);

public:
    void Set(int count);
    void CountUp(int count);

private:
    Ref<Text> _main;
    int _boarder = 0;
};

/// A unique panel of the skills' board actions: an element plate, what it lets happen to it, and a chain of
/// attachments that shield it, count down and act on units.
class PanelOrb : public PanelBase {
    DESCRIBED(PanelOrb, PanelBase);

public:
    PanelOrb();

    void SetMaster(const PanelUniqueMaster& row);
    bool Chainable() const override { return _linkable && PanelBase::Chainable(); }
    bool Tappable() const override { return _tappable; }
    bool CaughtDisastor() const override { return _caughtable && PanelBase::CaughtDisastor(); }
    bool IsIncludedLinkCount() const override;
    void SetElement(Tamsel::Element element) override;
    void StartTurn() override;
    void EndTurn() override;
    void Init(PanelType panelType, Tamsel::Element element) override;
    void TransGenerate(PanelGenerateType type, float seconds, float delay) override;
    bool TransCaughtDisaster(float seconds, float delay, const Ref<Node>& disappearEffect,
                             PanelAdditionalKind ignored) override;
    bool EmulateChain(PanelAdditionalKind ignored) override;
    int TransChain(float seconds, float delay, PanelAdditionalKind ignored) override;
    void Delete() override;
    bool IsChainableElement(Tamsel::Element element) const override { return element == Element(); }

    void SetHex(std::shared_ptr<const Sprite> sprite);
    void AddAttachment(std::shared_ptr<PanelAttachmentBase> attachment);
    void SetDirectAnimation(const std::string& state, Engine::Action<> end);
    void SetDuabilityValue(int value);
    void OnDurabilityCount(int value, bool countUp);
    void DownDurability(int value);
    bool IsPopingCounter() const;

    const std::shared_ptr<AttachmentsCtrl>& Attachments() const { return _attachments; }
    std::shared_ptr<const ElementSpriteSetting> PlateSetting;

protected:
    void InitProc() override;

private:
    Ref<PanelEffectCountDown> _counsEff;
    Ref<SpriteRenderer> _hex;
    bool _linkable = true;
    bool _caughtable = true;
    bool _tappable = true;
    std::shared_ptr<AttachmentsCtrl> _attachments;
};

} // namespace Tamsel::Battle::Puzzle
