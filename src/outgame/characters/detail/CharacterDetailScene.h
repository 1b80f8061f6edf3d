#pragma once

#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel {
class IStatusUICharacterParamPack;
class PossessionCharacter;
} // namespace Tamsel

namespace Tamsel::Party {
class CostumeWindow;
} // namespace Tamsel::Party

namespace Tamsel::CharacterDetail {

class CharacterDetailUI;
class CharacterDetailUIController;
class CostumeWindowController;
class ICharacterDetail;
class ProficiencyDetailUI;
class ProficiencyDetailUIController;

/// The character detail screen: one character in full, and for one of the player's own the hub from which it grows.
class CharacterDetailScene final : public Home::HomeSceneBase<CharacterDetailScene>,
                                   public Home::HomeCommon::IStanceEventListener,
                                   public Home::HomeCommon::ISkillAbilityEventListener {
    DESCRIBED(CharacterDetailScene, Component);

public:
    /// Opens the player's own character over the current screen.
    static void Jump(int characterId);
    /// A long tap on a friend's character, or on a supporter's pack, opens nothing.
    static void JumpForFriend(std::shared_ptr<IStatusUICharacterParamPack>) {}

    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void DisposeScene() override;

    /// After the shared stance or ability window changed the character.
    void RefrectUI() override;

    const std::shared_ptr<ICharacterDetail>& Model() const { return _model; }

private:
    void BuildScreen(const std::shared_ptr<PossessionCharacter>& possession, ParamArgumentsPtr args);
    void BindControllerEvents();
    void JumpSkillTreeScene();
    void OpenSkillAbility();
    void OpenStanceDetail();
    void GotoEquipment();
    void RefreshData();

    Ref<CharacterDetailUI> _characterDetailUI;
    Ref<Party::CostumeWindow> _costumeWindow;
    Ref<ProficiencyDetailUI> _proficiencyDetailUI;
    std::shared_ptr<CharacterDetailUIController> _characterDetailUiController;
    std::shared_ptr<CostumeWindowController> _costumeWindowController;
    std::shared_ptr<ProficiencyDetailUIController> _proficiencyDetailController;
    std::shared_ptr<ICharacterDetail> _model;
    std::shared_ptr<PossessionCharacter> _possession;
};

} // namespace Tamsel::CharacterDetail
