#pragma once

#include "outgame/archive/notes/ArchiveScenarioData.h"
#include "ui/lists/ReusableListCell.h"
#include "ui/paging/UITabsCtrl.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Tamsel::Archive {

/// A note of the list: its picture and title; a tap opens it.
class ArchiveScenarioBoxUI final : public ReusableListCell<ArchiveScenarioBoxDataPtr> {
    DESCRIBED(ArchiveScenarioBoxUI, ReusableListCellBase);

public:
    Event<ArchiveScenarioBoxDataPtr>& OnTapSubject() { return _tapSubject; }

    void OnUpdate(const ArchiveScenarioBoxDataPtr& note) override;

private:
    void WhenDisabled() override;

    Ref<Image> _icon;
    Ref<Text> _title;
    Ref<Button> _tapArea;
    Subscription _tap;
    Subscription _iconArrival;

    Event<ArchiveScenarioBoxDataPtr> _tapSubject;
};

/// The look of the story notes: four tabs, the list, and the staff character beside it with a line of hers.
class ArchiveScenarioUI final : public ArchiveListUI {
    DESCRIBED(ArchiveScenarioUI, ArchiveListUI);

public:
    Event<int>& OnTabChange() { return _tabSubject; }

    /// On the first tab with an empty list.
    void Init();
    void SetCharacter(const ArchiveScenarioStaffData& staff);
    Routine Set(std::shared_ptr<ArchiveScenarioBoxList> list);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    UITabsCtrl _tabCtrl;
    std::string _sortingLayer;
    int _sortingOrder = 0;
    Ref<Node> _characterAnchor;
    Ref<Text> _characterNameText;
    Ref<Text> _characteMessageText;

    Event<int> _tabSubject;
};

/// One story note opened: its picture, title and text.
class ArchiveNoteUI final : public Component {
    DESCRIBED(ArchiveNoteUI, Component);

public:
    Event<>& OnBackButton() { return _backSubject; }

    void SetArchiveNote(const ArchiveScenarioBoxData& note);

private:
    void WhenDisabled() override { _back.Dispose(); }

    Ref<Image> _characterAnchor;
    Ref<Text> _name;
    Ref<Text> _caption;
    Ref<Button> _backButton;
    Subscription _back;

    Event<> _backSubject;
};

} // namespace Tamsel::Archive
