#pragma once

#include "api/records/GachaRecords.h"
#include "story/introduction/script/IProcess.h"
#include "userdata/UserData.h"

namespace Engine {
class Button;
class Image;
class Skeleton;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class IDrawPerformance;
class UIItemIcon;
namespace CharacterDetail {
class MasterCharacterDetailModel;
}
} // namespace Tamsel

namespace Tamsel::Introduct {

/// Shows the character that a tutorial draw gave: its figure and its numbers.
class GachaResultUI final : public Component {
    DESCRIBED(GachaResultUI, Component);

public:
    /// Needs at least one drawn item, the first of which is taken as a character.
    Routine ShowResult(std::shared_ptr<const UserData::UserGachaResponse> response);
    Routine HideResult();
    void RefrectUI(const CharacterDetail::MasterCharacterDetailModel& model);
    void LoadSpine(int characterId, uint8_t dressId);
    void UnloadSpine();
    const Ref<Skeleton>& Spine() const { return _spine; }

private:
    void OnSpineLoaded(int characterId, uint8_t dressId, const Ref<Skeleton>& loaded);

    Ref<Node> _prizeWindow;
    Ref<Node> _spineAnchor;
    std::string _sortingLayer;
    int _sortingOrder = 0;
    Ref<Text> NameText;
    Ref<Text> VoiceActorNameText;
    Ref<Image> RarityImage;
    Ref<Image> ElementImage;
    Ref<Image> RoleIconImage;
    Ref<Text> RoleName;
    Ref<Text> LevelValueText;
    Ref<Text> MaxLevelValueText;
    Ref<Text> TotalStatusValueText;
    Ref<Text> HpValueText;
    Ref<Text> AtkValueText;
    Ref<Text> DefValueText;
    Ref<Text> HealValueText;
    Ref<Text> CriticalRatioValueText;
    Ref<Text> CriticalScaleValueText;
    Ref<Skeleton> _spine;
    int _characterId = 0;
    uint8_t _dressId = 0;
};

/// One prize in the introduction's own icon window.
class GachaResultIcon final : public Component {
    DESCRIBED(GachaResultIcon, Component);

public:
    void SetItemID(const ItemID& item);
    void Change(const UserItemDataResponse& item);
    void Open();
    void EnableLongTap();
    const Ref<UIItemIcon>& Icon() const { return _mainIcon; }
    bool IsChanged() const { return _change; }
    void Dispose();

private:
    Ref<AnimatorCtrl> _animator;
    Ref<UIItemIcon> _changeItem;
    Ref<Node> _iconAnchor;
    bool _change = false;
    Ref<UIItemIcon> _mainIcon;
};

/// The introduction's window of prize icons, opened one after another. The draw's flow does not open it.
class GachaPrizeWindow final : public Component {
    DESCRIBED(GachaPrizeWindow, Component);

public:
    void InitIcons(const UserData::UserGachaResponse& response);
    Routine ShowIcons(int pattern, std::shared_ptr<const UserData::UserGachaResponse> response);
    Routine HideIcons();
    void Dispose();
    const std::vector<Ref<GachaResultIcon>>& UsedIcons() const { return _used; }

private:
    Ref<GachaResultIcon> TakeIcon(const Ref<Node>& anchor);

    Ref<AnimatorCtrl> _animator;
    Ref<GachaResultIcon> _iconPrefab;
    std::vector<Ref<Node>> _iconAnchor;
    Ref<Button> _tapArea;
    float _openSpan = 0.2f;
    std::vector<Ref<GachaResultIcon>> _free;
    std::vector<Ref<GachaResultIcon>> _used;
};

/// The introduction's first draw: a real draw that the server does not keep, redrawn as often as the player likes,
/// until the player accepts one and the server keeps that.
class GachaProcess final : public Component, public IProcess {
    DESCRIBED(GachaProcess, Component);

public:
    static constexpr int GachaId = 99;

    Routine Run() override;
    void OnUpdate() override;
    /// A skip stops here and changes nothing.
    bool Skip() override { return true; }

    /// The one request of every draw and of the decision, made on first use.
    const GachaRequest& Request();
    const std::shared_ptr<const UserData::UserGachaResponse>& Response() const { return _response; }

    /// The highest rarity among the drawn items (equipment counting one lower), and how many have it.
    static std::pair<int, int> HighestRarity(const std::vector<UserItemDataResponse>& adds);

private:
    Routine WaitPushGachaButton();
    Routine FadeOut();
    /// True when a draw came back with something to show.
    Routine ExecuteGacha(std::shared_ptr<bool> drawn);
    Routine ShowResult(std::shared_ptr<const UserData::UserGachaResponse> response);
    Routine Talk(std::string text);
    Routine ConfirmResult(std::shared_ptr<bool> accepted);
    Routine DetermineGacha();
    /// Draws until a draw brings something, saying so after each that does not.
    Routine DrawUntilShown();

    Ref<IDrawPerformance> _gachaPrefab;
    Ref<Button> _gachaButton;
    Ref<Button> _okButton;
    Ref<Button> _repeatButton;
    Ref<GachaResultUI> _gachaResult;
    std::optional<GachaRequest> _gachaRequest;
    std::shared_ptr<const UserData::UserGachaResponse> _response;
};

/// Brings the stage into place for the draw.
class GachaPrepareCommand;

} // namespace Tamsel::Introduct
