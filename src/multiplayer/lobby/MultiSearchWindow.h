#pragma once

#include "Prelude.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel::Multi {

/// The lobby's search: check boxes of difficulties and banners of stages, a search and a cancel. While it is open it
/// takes the back key, which cancels it.
class MultiSearchWindow : public Component {
    DESCRIBED(MultiSearchWindow, Component);

public:
    Event<> OnSearchButton;
    Event<> OnCancelButton;

    const Ref<Node>& DifficultyTransform() const { return _difficultyTransform; }
    const Ref<Node>& BattleTransform() const { return _battleTransform; }

    /// Takes the back key from now on; called at every opening.
    void Register();

    /// Gives the back key up; at every closing.
    void Unregister();

protected:
    void WhenCreated() override;

private:
    void Cancel();

    Ref<Node> _difficultyTransform;
    Ref<Node> _battleTransform;
    UIButtonCtrl _searchButton;
    UIButtonCtrl _cancelButton;
    UIButtonCtrl _outWindowArea;
};

/// A difficulty's check box. A tap asks for the opposite of the tick it shows; the lobby's model decides the tick.
class DifficultyChoiceUI : public Component {
    DESCRIBED(DifficultyChoiceUI, Component);

public:
    Event<bool> OnCheckBox;
    int Difficulty = 0;

    void SetCheckButton(bool checked);
    void SetDifficultyText(const std::string& text);

protected:
    void WhenCreated() override;

private:
    UIButtonCtrl _checkButton;
    Ref<Node> _checkImage;
    Ref<Text> _difficultyText;
};

/// A stage's banner. A tap asks for the opposite of the frame it shows; the lobby's model decides the frame.
class BattleChoiceUI : public Component {
    DESCRIBED(BattleChoiceUI, Component);

public:
    Event<bool> OnSelectObject;
    int StageId = 0;

    void SetSelectObject(bool selected);
    void SetBannerSprite(std::shared_ptr<const Sprite> sprite);

protected:
    void WhenCreated() override;

private:
    UIButtonCtrl _bannerButton;
    Ref<Image> _bannerImage;
    Ref<Node> _selectedObject;
};

} // namespace Tamsel::Multi
