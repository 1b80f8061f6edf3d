#pragma once

#include "outgame/characters/status/sort/SortPanels.h"
#include "ui/carousel/ItemSelectorAdapter.h"
#include "ui/carousel/SelectableCell.h"
#include "ui/toggles/UIToggle.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class EquipIcon;
class ItemSelector;
class OrderAscendingSwitch;
class PossessionCharacter;
class StanceInfoUI;
class UICharaIcon;
} // namespace Tamsel

namespace Tamsel::Party {

using Sort::CharacterFilterType;
using Sort::CharacterSortType;
using CharacterPtr = std::shared_ptr<PossessionCharacter>;

/// Whether a character passes the filters: a rarity, an element and a role group, each passing everyone while none
/// of its values is chosen and otherwise anyone who matches one of them.
struct CharacterDetailModelEx {
    static bool IsValid(const PossessionCharacter& character,
                        const std::optional<std::vector<CharacterFilterType>>& filterTypes);
};

/// All owned characters, sorted by one key with the acquisition as the tie-break and then filtered.
class CharacterSelectorAdapter : public ItemSelectorAdpter<CharacterPtr> {
public:
    CharacterSelectorAdapter();

    bool IsAscending() const { return _ascending; }
    void SetSortType(CharacterSortType type) { _sortType = type; }
    void SetOrderAscending(bool ascending) { _ascending = ascending; }
    void SetFilterTypes(std::optional<std::vector<CharacterFilterType>> filterTypes) {
        _filterTypes = std::move(filterTypes);
    }

protected:
    std::vector<CharacterPtr> GetSortedList(std::vector<CharacterPtr> items) override;

private:
    bool _ascending = false;
    CharacterSortType _sortType = CharacterSortType::Acquisition;
    std::optional<std::vector<CharacterFilterType>> _filterTypes;
};

class CharacterSelectorModel : public Trackable, public IItemSelectHandler {
public:
    std::shared_ptr<CharacterSelectorAdapter> ListAdapter = std::make_shared<CharacterSelectorAdapter>();
    int CurrentIndex = 0;

    /// Null when the index lies outside the list, as it does when the filters keep nobody.
    CharacterPtr CurrentCharacter() const;
    /// Every owned character, whatever the filters keep.
    int HasCount() const;

    void SetSortType(CharacterSortType type) { ListAdapter->SetSortType(type); }
    void SetOrderAscending(bool ascending) { ListAdapter->SetOrderAscending(ascending); }
    void SetFilterTypes(std::optional<std::vector<CharacterFilterType>> types) {
        ListAdapter->SetFilterTypes(std::move(types));
    }
    void RefreshList() { ListAdapter->Refresh(); }
    void RefreshCurrentCharacter() const;
    /// -1 for a character that the list does not show.
    int GetIndex(int characterId) const;
    void OnItemSelected(int index) override;
};

/// One character's icon in the carousel.
class CharacterIconCell : public SelectableCell<CharacterPtr> {
    DESCRIBED(CharacterIconCell, SelectableCellBase);

public:
    void Dispose() override;
    void UpdateCell() override;
    void Enable() override;
    void Disable() override;
    void Init(const CharacterPtr& item) override;

    void Show();
    void Hide();
    void PlayFrameIn();
    void CreateIcon();

private:
    void WhenCreated() override;

    Ref<UICharaIcon> _icon;
    Ref<AnimatorCtrl> _animator;
};

/// The panel of the character in the middle of the carousel.
class CharacterDetail : public Component {
    DESCRIBED(CharacterDetail, Component);

public:
    Ref<Text> CharacterNameText;
    Ref<Image> ElementImage;
    Ref<Image> RoleImage;
    Ref<Text> RoleName;
    Ref<Image> RarityImage;
    Ref<Tamsel::StanceInfoUI> StanceInfoUI;
    Ref<Text> CurrentLevelText;
    Ref<Text> MaxLevelText;
    Ref<Text> CombatPowerText;
    Ref<Text> HpValueText;
    Ref<Text> AtkValueText;
    Ref<Text> DefValueText;
    Ref<Text> HealValueText;
    Ref<Text> CriticalRatioValueText;
    Ref<Text> CriticalScaleValueText;
    Ref<Tamsel::EquipIcon> EquipIcon;
};

struct CharacterDetailUIRefrector {
    static void Refrect(CharacterDetail& view, const CharacterPtr& character);
};

/// The lower half of the party editor.
class CharacterSelectorUI : public Component {
    DESCRIBED(CharacterSelectorUI, Component);

public:
    void Init(std::shared_ptr<CharacterSelectorAdapter> adapter);
    Routine FrameInAnimation();
    void RefreshAndFrameIn();
    void Refresh(int index);

    Ref<ItemSelector> Selector;
    Ref<Button> ChangeMemberButton;
    Ref<Button> CancelChangeMemberButton;
    Ref<Text> HasCountText;
    Ref<Tamsel::OrderAscendingSwitch> OrderAscendingSwitch;
    Ref<Button> SortButton;
    Ref<Party::CharacterDetail> CharacterDetail;
    Ref<Node> FadeScreen;
    Ref<Button> OpenCharacterDetailButton;
    Ref<Button> OpenStanceDetailButton;
    Ref<Button> OpenSkillAbilitiesButton;
    Ref<Button> OpenResonaceBoardButton;
    Ref<Button> EquipmentButton;
    Ref<AnimatorCtrl> Animator;

private:
    float _frameInAnimationCellDelay = 0.05F;
};

class CharacterSelectorController : public Trackable {
public:
    CharacterSelectorController(std::shared_ptr<CharacterSelectorModel> model, Ref<CharacterSelectorUI> ui,
                                Sort::CharacterSortUIController* sortUIController);

    /// -1 while the list is empty.
    int CurrentCharacterId() const;
    const CharacterSelectorModel& Model() const { return *_model; }

    void Init();
    void Open();
    void Dispose();
    void RefrectUI();
    void RefrectCharacterDetailUI();
    void OnChangedCharacter(int index);
    void UpdateCells();
    void SetSortType(CharacterSortType type) { _model->SetSortType(type); }
    void SetOrderAscending(bool ascending);
    void SetFilterTypes(std::optional<std::vector<CharacterFilterType>> types) {
        _model->SetFilterTypes(std::move(types));
    }
    /// Without a frame-in the carousel keeps its place and moves to that character when the list shows it.
    void ResetList(bool frameIn, int characterId);
    void StartChangeMember(bool chosen, Action<> onCancel);
    void EndChangeMember();
    void SetInteractableChangeMemberButton(bool interactable);
    void Up();
    void Down();

    Action<CharacterPtr> OnStartChangeMember;
    Action<> OpenSortUI;
    Action<CharacterPtr> OpenCharacterDetail;
    Action<CharacterPtr> OpenStanceDetail;
    Action<CharacterPtr> OpenSkillAbilitiesDetail;
    Action<CharacterPtr> OpenResonanceBoard;
    Action<CharacterPtr> OnClickEquipment;

private:
    /// Calls the action with the current character, when there is one.
    Action<> WithCurrent(Action<CharacterPtr>& action);

    std::shared_ptr<CharacterSelectorModel> _model;
    Ref<CharacterSelectorUI> _ui;
    Sort::CharacterSortUIController* _sortUIController;
    Action<> _onCancelChangeMember;
    std::vector<Subscription> _clicks;
};

} // namespace Tamsel::Party
