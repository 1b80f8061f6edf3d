/*
 * Declares the scene that holds one event entrance at a time, together with the prefab resource it
 * was made from. Disposing the scene releases both.
 */
#pragma once

#include "framework/assets/AssetBundleResourceCtrl.h"
#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel::Events {

class TermEventEntransManagerBase;

/// The entrance of one limited-time event, in the look that the event brings along.
class TermEventEntranceScene final : public Home::HomeSceneBase<TermEventEntranceScene> {
    DESCRIBED(TermEventEntranceScene, Component);

public:
    // The id fills both places: map 12 gives "Event/12/event12entrance.prefab".
    static constexpr char EntrancePathFormat[] = "Event/{0}/event{0}entrance.prefab";
    static constexpr char NotFound[] = "イベントが見つかりません";

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void DisposeScene() override { Release(); }
    bool InteraptBackButton() override;

    // Null until an entrance has been built, and again after a release or a failed load.
    const Ref<TermEventEntransManagerBase>& Manager() const { return _manager; }
    int MapId() const { return _memMapID; }

private:
    void AwakeScene() override {}
    void Release();
    void Fail();

    Ref<TermEventEntransManagerBase> _manager;
    AssetBundleResourceCtrl<Node> _abPrefab;
    // The map id that _manager was built for; 0 while there is none.
    int _memMapID = 0;
};

} // namespace Tamsel::Events
