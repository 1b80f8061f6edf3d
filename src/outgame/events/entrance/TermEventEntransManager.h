#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "ui/icons/characters/UICharaIcon.h"

namespace Tamsel {
class AnimatorCtrl;
class HomeUIStaffAnchor;
} // namespace Tamsel

namespace Tamsel::Events {

class TermEventEntranceUI;

/// What the scene asks of an event's entrance, whatever its look.
class TermEventEntransManagerBase : public Component {
    DESCRIBED(TermEventEntransManagerBase, Component);

public:
    /// The entrance has its event.
    virtual bool Valid() const = 0;
    /// Fills the entrance; without the map's record it asks the server for it.
    virtual Routine Ready(int mapId, std::shared_ptr<MapDto> dto) = 0;
    virtual void PlayIn() = 0;
    /// Back from a screen that lay above it.
    virtual void Refresh() {}
};

/// An event's entrance: its front, its guide with her greeting, and the characters that raise its drops.
class TermEventEntransManager : public TermEventEntransManagerBase {
    DESCRIBED(TermEventEntransManager, TermEventEntransManagerBase);

public:
    /// The guide: her figure and voice, and the frame that brings her in.
    struct StaffCtrl {
        Ref<HomeUIStaffAnchor> _staff;
        std::string _voice;
        Ref<AnimatorCtrl> _anime;

        RECORD(StaffCtrl, _staff, _voice, _anime);
    };

    /// The characters that raise the event's drops.
    struct SpecialPCs {
        Ref<Node> _frame;
        Ref<Node> _folder;
        Ref<UICharaIcon> _prefab;

        RECORD(SpecialPCs, _frame, _folder, _prefab);
    };

    bool Valid() const override { return _dto != nullptr; }
    Routine Ready(int mapId, std::shared_ptr<MapDto> dto) override;
    void PlayIn() override;
    void Refresh() override;

    const std::vector<Ref<UICharaIcon>>& Specials() const { return _icons; }

private:
    void WhenCreated() override;
    void WhenDisabled() override { ClearSpecials(); }
    void ClearSpecials();
    void MakeSpecials(int mapId);

    Ref<TermEventEntranceUI> _ui;
    StaffCtrl _staff;
    SpecialPCs _specials;
    std::vector<Ref<UICharaIcon>> _icons;
    std::shared_ptr<MapDto> _dto;
};

} // namespace Tamsel::Events
