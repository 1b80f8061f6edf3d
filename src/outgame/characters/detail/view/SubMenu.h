#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class PossessionCharacter;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {

class HighlightToggle;

/// The favourite and supporter marks of one of the player's characters, for a menu of their own.
class SubMenuModel {
public:
    explicit SubMenuModel(std::shared_ptr<PossessionCharacter> character) : _character(std::move(character)) {}

    bool IsFavorite() const;
    bool IsSupporter() const;
    Routine SetFavorite();
    Routine SetSupporter();

private:
    std::shared_ptr<PossessionCharacter> _character;
};

/// A small menu of the two marks and a few buttons.
class SubMenuUI : public Component {
    DESCRIBED(SubMenuUI, Component);

public:
    Ref<HighlightToggle> FavoriteToggle;
    Ref<HighlightToggle> SupporterToggle;
    Ref<Button> ScenarioButton;
    Ref<Button> VoiceButton;
    Ref<Button> IllustButton;
    Ref<Button> CostumeButton;
};

/// Wires the marks of the menu to their requests.
class SubMenuUIController : public Trackable {
public:
    SubMenuUIController(std::shared_ptr<SubMenuModel> model, Ref<SubMenuUI> ui)
        : _model(std::move(model)), _ui(std::move(ui)) {}

    void Init();
    void RefrectUI();
    void Show();
    void Hide();
    Routine SetFavorite();
    Routine SetSupporter();
    void Dispose() {}

private:
    std::shared_ptr<SubMenuModel> _model;
    Ref<SubMenuUI> _ui;
    RoutineHandle _request;
};

} // namespace Tamsel::CharacterDetail
