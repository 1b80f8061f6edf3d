#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/gestures/UIDraggableItem.h"
#include "ui/icons/characters/UICharaIconBase.h"

namespace Tamsel {
struct SupportMemberResponse;
} // namespace Tamsel

namespace Tamsel::TeamBuild {

class SurpportUserPanel;

/// The support candidates of a quest, one plate each; one of them, or none, is chosen.
class FrendSelectUI final : public Component {
    DESCRIBED(FrendSelectUI, Component);

public:
    static constexpr float LongTapSeconds = 0.5f;
    static constexpr char NoUserMessage[] = "ユーザーが見つかりませんでした";

    /// Asks for the candidates, unless an answer is still awaited.
    void SendRequest(bool fadeAll);
    void Dispose();
    void ApplyDisp();
    void TapClear();
    Routine FadeOutAll();

    bool Loading() const;
    void SetLoading(bool loading);
    const std::vector<Ref<SurpportUserPanel>>& Plates() const { return _plates; }
    const Ref<SurpportUserPanel>& Selected() const { return _selected; }

    std::shared_ptr<const QuestDto> Quest;
    Action<CharacterPack> OnPanelFocusChanged;
    Action<int, CharacterPack> OnDispDetail;

private:
    void WhenCreated() override;
    /// Hidden, the list lets go of its plates; shown again (the tab of the missions and back), it shows the same
    /// candidates and choice, or asks once more for those that never came.
    void WhenDisabled() override;
    void WhenEnabled() override;
    void EachFrame() override;

    Routine Request(bool fadeAll);
    void Apply(const std::shared_ptr<const SupportMemberResponse>& answer);
    Ref<SurpportUserPanel> MakePlate();
    void OnPlateClick(Ref<SurpportUserPanel> plate, CharacterPack pack);
    void OnDraggableEvent(CharacterPack pack, DraggableItemEvent event);
    void OpenDetail(int ownerId, CharacterPack pack);

    Ref<SurpportUserPanel> _prefab;
    UIButtonCtrl _updateBtn;
    UIButtonCtrl _displayBtn;
    Ref<Node> _contentsFolder;
    Ref<Node> _loading;
    float _inDelay = 0.05f;
    Ref<SurpportUserPanel> _selected;
    std::vector<Ref<SurpportUserPanel>> _plates;
    std::shared_ptr<const SupportMemberResponse> _answer;
    bool _hiddenWhileShown = false;
    bool _dispDetail = false;
    bool _click = false;
    float _tapTime = 0;
    CharacterPack _param;
};

} // namespace Tamsel::TeamBuild
