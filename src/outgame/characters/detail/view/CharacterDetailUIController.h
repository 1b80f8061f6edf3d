#pragma once

#include "Prelude.h"

namespace Engine {
class Skeleton;
class Text;
} // namespace Engine

namespace Tamsel {
class PlayMotionModuleCtrlObject;
class PossessionCharacter;
class StatusUICharaParamPack;
class VoicePlayer;
struct UserDress;
} // namespace Tamsel

namespace Tamsel::Party {
class CostumeWindow;
} // namespace Tamsel::Party

namespace Tamsel::CharacterDetail {

class CharacterDetailUI;
class DressIcon;
class HighlightToggle;
class ICharacterDetail;

/// Copies a character into the detail view.
struct CharacterDetailUIRefrector {
    static void Refrect(CharacterDetailUI& view, const ICharacterDetail& model);
    static void RefrectDressIcon(DressIcon& icon, const UserDress& dress, bool isSelected);
    /// Hidden for 0; a plus sign in yellow above it, red below.
    static void RefrectAddtionValueText(Text& text, int value);
};

/// Wires the detail view to one character: its figure, its marks and costumes, the two panels and the viewer. It
/// leaves each growth step to the screen through its events.
class CharacterDetailUIController : public Trackable {
public:
    enum class Mode { Status, Profile };

    CharacterDetailUIController(std::shared_ptr<ICharacterDetail> model, Ref<CharacterDetailUI> ui);

    void Init();
    void RefreshData();
    /// Reloads the figure and re-reads every value.
    void RefrectUI();
    void RefrectStatusUI();
    void Start();
    void SetMode(Mode mode);
    /// True clears the screen around the figure.
    void ChangeView(bool view);
    void LoadSpine();
    void UnloadSpine();
    Routine SetFavorite();
    Routine SetSupporter();
    void SetCostume(int dressId);
    void RefrectFavoriteToggle();
    void RefrectSupporterToggle();
    /// Subscribes to the pinch again: it ends whenever the view is switched off.
    void ListenToPinch();
    /// The panels of the present mode once more, for a view that was switched off and has forgotten its poses.
    void ShowPanels();
    void Dispose();

    Mode CurrentMode() const { return _mode; }
    const Ref<Skeleton>& Spine() const { return _spine; }

    Event<std::shared_ptr<ICharacterDetail>> ShowResonanceBoard;
    Event<> ShowSkillAbility;
    Event<> ShowStanceDetail;
    Event<> ShowCostumeWindow;
    Event<> ShowEquipmentDetail;
    Event<> ShowProficiencyDetail;

private:
    void InitButtons();
    void InitToggle(HighlightToggle& toggle, Routine (CharacterDetailUIController::*request)(), std::string refusal);
    void BindDressIcons();
    void OnTapCharacter();
    void OnPinch(float amount);
    void ShowSpine(Ref<Skeleton> spine);
    void OnCostumeChanged(int dressId, int beforeSpine);
    bool IsOwnModel() const;

    std::shared_ptr<ICharacterDetail> _model;
    Ref<CharacterDetailUI> _ui;
    Ref<Skeleton> _spine;
    Ref<PlayMotionModuleCtrlObject> _spinePlayModule;
    /// The character and dress that the figure was loaded for, to release it by.
    std::pair<int, uint8_t> _spineLoadedFor{0, 0};
    /// Counts the loads, so that a figure that arrives for one that was superseded is dropped.
    int _spineGeneration = 0;
    std::shared_ptr<VoicePlayer> _voicePlayer;
    std::vector<Subscription> _subscriptions;
    Subscription _pinch;
    Mode _mode = Mode::Status;
    RoutineHandle _request;
    RoutineHandle _stories;
};

/// What the costume window shows: the character's view pack.
struct CostumeWindowModel {
    explicit CostumeWindowModel(std::shared_ptr<const ICharacterDetail> model);

    /// Takes the character's pack afresh: a refresh of the detail replaces it, and the old one keeps the record, and
    /// so the dress, that it was made from.
    void RefreshData();

    std::shared_ptr<StatusUICharaParamPack> CharaParam;

private:
    std::shared_ptr<const ICharacterDetail> _detail;
};

/// Drives the scene's costume window for one character.
class CostumeWindowController : public Trackable {
public:
    CostumeWindowController(std::shared_ptr<CostumeWindowModel> model, Ref<Party::CostumeWindow> window);

    void Init();
    void Open();
    void Dispose();

    /// Hears the dress that the player chose.
    Action<int> OnChangedCostume;

private:
    std::shared_ptr<CostumeWindowModel> _model;
    Ref<Party::CostumeWindow> _window;
};

} // namespace Tamsel::CharacterDetail
