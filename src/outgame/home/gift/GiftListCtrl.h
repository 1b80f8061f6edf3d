#pragma once

#include "outgame/home/gift/GiftPanelCtrl.h"

namespace Tamsel {
struct GiftLogPageResponse;
struct GiftPageResponse;
struct MissionListResponse;
} // namespace Tamsel

namespace Tamsel::Home::Gift {

/// The rows of the gift box: gifts, the log, or missions. Rows are made as they are needed and then reused.
class GiftListCtrl : public Component {
    DESCRIBED(GiftListCtrl, Component);

public:
    /// One mission step.
    struct MissionKey {
        int missionId = 0;
        int missionGroupId = 0;
        int orderId = 0;

        auto operator<=>(const MissionKey&) const = default;
    };

    void UpdateGiftList(const GiftPageResponse* page);
    void UpdateGiftLogList(const GiftLogPageResponse* page);
    void UpdateMissionList(const MissionListResponse* missions);

    /// The shown rows come in one after another.
    void FadeIn();

    /// Destroys every row.
    void Dispose();

    int ClearedMissionNum() const;
    int ClearedMissionNum(int missionId) const;
    int ClearedMissionAndNotReceiveNum(int missionId) const;

    /// The receive button of a row.
    Action<const GiftPanelIconStatus&> OnPanelClick;

    int UsedGiftRows() const { return _useCount; }
    int UsedLogRows() const { return _logUseCount; }

private:
    void HideAll();
    Ref<GiftPanelCtrl> NextRow(std::vector<Ref<GiftPanelCtrl>>& pool, int& used, const Ref<GiftPanelCtrl>& prefab);
    void ToTop();
    Routine Enter();
    static Routine EnterAll(std::vector<Ref<GiftPanelCtrl>> rows, float span);

    Ref<GiftPanelCtrl> _panelPrefab;
    Ref<GiftPanelCtrl> _logPrefab;
    Ref<Node> _folder;
    Ref<Node> _enableInfo;
    Ref<Node> _enableLogInfo;
    float _span = 0.05f;
    std::vector<Ref<GiftPanelCtrl>> _panels;
    int _useCount = 0;
    std::vector<Ref<GiftPanelCtrl>> _logPanels;
    int _logUseCount = 0;
    RoutineHandle _thread;
};

} // namespace Tamsel::Home::Gift
