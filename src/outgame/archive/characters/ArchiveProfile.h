#pragma once

#include "outgame/archive/ArchiveState.h"

namespace Engine {
class Bone;
class Button;
class Skeleton;
class Text;
} // namespace Engine

namespace Tamsel::CharacterDetail {
class ProfileModel;
class Tag;
class TagContainer;
} // namespace Tamsel::CharacterDetail

namespace Tamsel::Archive {

class ArchiveCharacterIconUI;

/// The animated character of a profile, in one costume.
class ArchiveProfileSpineData : public std::enable_shared_from_this<ArchiveProfileSpineData> {
public:
    /// Asks for the skeleton of the character in that costume.
    static std::shared_ptr<ArchiveProfileSpineData> Make(int charaId, uint8_t dressId);

    ArchiveProfileSpineData() = default;
    ~ArchiveProfileSpineData() { UnLoadSpine(); }
    ArchiveProfileSpineData(const ArchiveProfileSpineData&) = delete;
    ArchiveProfileSpineData& operator=(const ArchiveProfileSpineData&) = delete;

    void LoadSpine(int charaId, uint8_t dressId);
    void UnLoadSpine();
    /// False, changing nothing, for the costume that is worn; otherwise loads the character in the other costume.
    bool ChangeDress(uint8_t dressId);

    Ref<Skeleton> _spine;
    Ref<const Bone> _bone;
    int _charaId = 0;
    uint8_t _dressId = 0;
    /// Runs when a skeleton arrives, so that it can be placed.
    Action<> OnSpineArrived;

private:
    /// The character asked for last, which is what a change of costume keeps.
    int _wantedCharaId = 0;
    uint8_t _wantedDressId = 0;
};

/// The look of a profile: the character, its tags and text, its costume buttons, and a zoom that clears the panel.
class ArchiveProfileUI final : public Component {
    DESCRIBED(ArchiveProfileUI, Component);

public:
    Event<>& OnZoomButton() { return _zoomSubject; }
    Event<uint8_t>& OnCostumeButton() { return _costumeSubject; }
    Event<>& OnBackButton() { return _backSubject; }

    void SetCharacter(const ArchiveProfileSpineData& spine, const std::string& animationName);
    void SetArchiveProfileUI(const CharacterDetail::ProfileModel& model);
    void SetCostumeButton(const Ref<ArchiveCharacterIconUI>& button, uint8_t dressId);
    void SwitchProfileViewable();
    const Ref<Node>& CostumeAnchor() const { return _costumeAnchor; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<Node> _spineAnchor;
    std::string _sortingLayer;
    int _sortingOrder = 0;
    Ref<Node> _profileAnchor;
    Ref<CharacterDetail::Tag> _sexTag;
    Ref<CharacterDetail::Tag> _graduateTag;
    Ref<CharacterDetail::Tag> _jobTag;
    Ref<CharacterDetail::Tag> _hairStyleTag;
    Ref<CharacterDetail::TagContainer> _personalitiesTagContainer;
    Ref<CharacterDetail::TagContainer> _featureTagContainer;
    Ref<CharacterDetail::TagContainer> _optionTagContainer;
    Ref<Text> _captionText;
    Ref<Text> _cvNameText;
    Ref<Button> _zoomButton;
    Ref<Node> _costumeAnchor;
    Ref<Button> _backButton;
    SubscriptionBag _buttons;
    SubscriptionBag _costumes;

    Event<> _zoomSubject;
    Event<uint8_t> _costumeSubject;
    Event<> _backSubject;
};

/// The profile of one character: the figure, the profile, and a button for each owned costume when there are several.
class ArchiveProfileController final : public Component {
    DESCRIBED(ArchiveProfileController, Component);

public:
    Event<ArchiveState>& OnStateChange() { return _stateSubject; }
    /// Runs once when the profile is hidden, and is then cleared.
    Action<> OnClose;

    void CreateModelData(int charaId, uint8_t dressId);
    const std::shared_ptr<ArchiveProfileSpineData>& SpineModel() const { return _spineModel; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void PlaceCharacter();
    void OnCostume(uint8_t dressId);

    Ref<ArchiveProfileUI> _archiveProfileUI;
    Ref<ArchiveCharacterIconUI> _archiveCharacterIconUI;
    std::shared_ptr<CharacterDetail::ProfileModel> _profileModel;
    std::shared_ptr<ArchiveProfileSpineData> _spineModel;

    Event<ArchiveState> _stateSubject;
};

} // namespace Tamsel::Archive
