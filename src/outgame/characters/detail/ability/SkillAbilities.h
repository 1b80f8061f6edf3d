#pragma once

#include "outgame/characters/detail/parts/NeedsItem.h"
#include "userdata/models/PossessionCharacter.h"

namespace Tamsel {
struct HasAbilityInfo;
} // namespace Tamsel

namespace Tamsel::CharacterDetail::SkillAbility {

class CharacterAbilityInfoUI;
class DetailsUI;
class EnhanceConfirmUI;
class EnhanceResultUI;
class SkillAbilitiesUI;

/// What the details window shows of one owned character.
class DetailsModel {
public:
    explicit DetailsModel(std::shared_ptr<PossessionCharacter> character) : _character(std::move(character)) {}

    std::shared_ptr<SkillModel> Skill() const { return _character->Skill(); }
    const PossessionCharacter::AbilityList& CharacterAbilities() const { return _character->CharacterAbilities(); }
    std::shared_ptr<StanceAbilityModel> StanceAbility() const { return _character->StanceAbility(); }
    bool IsSetStance() const { return _character->IsSetStance(); }
    std::shared_ptr<IEquipAbility> EquipAbility() const { return _character->EquipAbility(); }
    bool IsEquipped() const { return _character->IsEquipped(); }
    int CharacterId() const { return _character->CharacterId(); }
    void RefreshData() const { _character->RefreshData(); }

private:
    std::shared_ptr<PossessionCharacter> _character;
};

/// The overlay's model; without a character there is nothing to show.
struct SkillAbilitiesModel {
    explicit SkillAbilitiesModel(std::shared_ptr<PossessionCharacter> character)
        : Details(character ? std::make_shared<DetailsModel>(std::move(character)) : nullptr) {}

    int CharacterId() const { return Details->CharacterId(); }

    std::shared_ptr<DetailsModel> Details;
};

/// What raising one ability by a level costs, and whether the player can pay it.
class EnhanceConfirmModel : public Trackable {
public:
    explicit EnhanceConfirmModel(std::shared_ptr<CharacterAbilityModel> ability);

    bool IsEnoughItems() const;
    bool CanEnhance() const;
    bool IsReachedMaxLevel() const;
    void RefreshData() { GetNeedsItems(); }
    /// Ends once the server has answered; `onComplete` hears whether the level was reached.
    Routine ExecuteEnhance(Action<bool> onComplete);

    std::shared_ptr<CharacterAbilityModel> Ability;
    std::vector<Common::NeedsItemModel> NeedsItems;
    /// A level without a coin row costs no coins.
    Common::NeedsItemModel Coin;

private:
    void GetNeedsItems();
};

/// The ability record after a level-up.
struct EnhanceResultModel {
    explicit EnhanceResultModel(const EnhanceConfirmModel& model);

    std::shared_ptr<HasAbilityInfo> AbilityInfo;
};

class CharacterAbilityInfoController : public Trackable {
public:
    CharacterAbilityInfoController(std::shared_ptr<CharacterAbilityModel> model, Ref<CharacterAbilityInfoUI> ui)
        : _model(std::move(model)), _ui(std::move(ui)) {}

    void Init();
    void Dispose();
    void RefrectUI();

    Action<std::shared_ptr<CharacterAbilityModel>> OnPushedEnhance;

private:
    std::shared_ptr<CharacterAbilityModel> _model;
    Ref<CharacterAbilityInfoUI> _ui;
    Subscription _click;
};

class DetailsController : public Trackable {
public:
    DetailsController(std::shared_ptr<DetailsModel> model, Ref<DetailsUI> ui);

    void Init();
    void Dispose();
    void RefrectUI();
    void Open();
    bool Close();
    void SetOnPushedEnhance(Action<std::shared_ptr<CharacterAbilityModel>> action);

    Action<> OnPushedCloseButton;

private:
    std::shared_ptr<DetailsModel> _model;
    Ref<DetailsUI> _ui;
    std::vector<std::shared_ptr<CharacterAbilityInfoController>> _charaAbilityControllers;
};

class EnhanceConfirmUIController : public Trackable {
public:
    explicit EnhanceConfirmUIController(Ref<EnhanceConfirmUI> ui) : _ui(std::move(ui)) {}

    void Init();
    void Dispose();
    void Open(std::shared_ptr<EnhanceConfirmModel> model);
    void RefrectUI();
    bool Close(Action<> onClosed);
    Routine PlayEffect();
    bool IsOpen() const;

    Action<> Cancel;
    Action<std::shared_ptr<EnhanceConfirmModel>> Enhance;

private:
    Ref<EnhanceConfirmUI> _ui;
    std::shared_ptr<EnhanceConfirmModel> _model;
    std::vector<Subscription> _clicks;
};

class EnhanceResultUIController : public Trackable {
public:
    explicit EnhanceResultUIController(Ref<EnhanceResultUI> ui) : _ui(std::move(ui)) {}

    void Init() {}
    void Dispose() {}
    void RefrectUI() {}
    void Open(const EnhanceResultModel& model, Action<> onClosed);

private:
    Ref<EnhanceResultUI> _ui;
};

/// Drives the ability window for one opening, and tells its opener on close whether anything was raised.
class SkillAbilitiesController : public Trackable {
public:
    SkillAbilitiesController(std::shared_ptr<SkillAbilitiesModel> model, Ref<SkillAbilitiesUI> ui);

    void Init();
    void RefrectUI();
    void Open();
    /// False while it has nothing to show or a window still moves.
    bool Close();
    void ConfirmEnhanceAbility(std::shared_ptr<CharacterAbilityModel> ability);
    bool CancelEnhance();
    void RunEnhance(std::shared_ptr<EnhanceConfirmModel> model);
    void Dispose();

    /// Hears whether any level was raised.
    Action<bool> OnClosed;

private:
    Routine RunEnhanceCoroutine(std::shared_ptr<EnhanceConfirmModel> model);

    std::shared_ptr<SkillAbilitiesModel> _model;
    Ref<SkillAbilitiesUI> _ui;
    std::shared_ptr<DetailsController> _detailsController;
    std::shared_ptr<EnhanceConfirmUIController> _confirmController;
    std::shared_ptr<EnhanceResultUIController> _resultController;
    bool isChanged = false;
    /// A level-up on its way, with its effect: presses wait for it.
    bool _enhancing = false;
};

} // namespace Tamsel::CharacterDetail::SkillAbility
