#pragma once

#include "outgame/characters/status/sort/SortPanels.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
struct AutoOrganizeRequest;
} // namespace Tamsel

namespace Tamsel::Party {

class PartyModel;
using Sort::CharacterFilterType;

/// Fills one party with the strongest characters of an element, gives each the strongest piece it can wear that no
/// earlier member took, sends that in one request and, once it is answered, applies it to the player data.
class AutoOrganizeModel : public Trackable {
public:
    explicit AutoOrganizeModel(std::shared_ptr<PartyModel> party) : _party(std::move(party)) {}

    /// The request for the characters and equipment owned now.
    AutoOrganizeRequest BuildRequest(CharacterFilterType filter) const;
    Routine Organize(CharacterFilterType filter);
    /// Whether the last organising was answered and applied.
    bool Organized() const { return _organized; }

private:
    std::shared_ptr<PartyModel> _party;
    bool _organized = false;
};

class AutoOrganizeUI : public Component {
    DESCRIBED(AutoOrganizeUI, Component);

public:
    /// Turns on the first choice unless one is on from an earlier opening.
    void Init();
    void Dispose();

    Ref<Sort::CharacterFilterTypeToggleGroup> ToggleGroup;
    Ref<Button> CloseButton;
    Ref<Button> OrganizeButton;
    Ref<AnimatorCtrl> Animator;
};

class AutoOrganizeUIController : public Trackable {
public:
    AutoOrganizeUIController(std::shared_ptr<AutoOrganizeModel> model, Ref<AutoOrganizeUI> ui);

    void Init();
    void Dispose();
    void Open(Action<bool> onClose);
    /// Refused, with false, while the window's animation plays.
    bool Close(bool changed);
    Routine Organize();

private:
    std::shared_ptr<AutoOrganizeModel> _model;
    Ref<AutoOrganizeUI> _ui;
    Action<bool> _onClose;
    std::vector<Subscription> _clicks;
    RoutineHandle _organizing;
};

} // namespace Tamsel::Party
