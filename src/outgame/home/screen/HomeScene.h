#pragma once

#include "app/time/TimeZoneData.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/home/UIMasterItem.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "outgame/home/screen/HomeProcessManager.h"
#include "sound/voices/MemberVoice.h"
#include "util/input/EventTriggerCtrl.h"

namespace Engine {
class Graphic;
class Skeleton;
} // namespace Engine

namespace Tamsel {
class PinchManager;
class VoicePlayer;
} // namespace Tamsel

namespace Tamsel::Home {

class HomeUI;

/// The home screen: one of the player's characters, who answers a tap, before a background that follows the hour.
class HomeScene final : public HomeSceneBase<HomeScene> {
    DESCRIBED(HomeScene, Component);

public:
    using ProcessID = HomeProcessID;

    static constexpr int PartyCharacterNum = 4;

    /// The party, and after it the favourite.
    static constexpr int HomeCharacterNum = 5;
    static constexpr int NoCharacter = -1;

    struct BackgroundData {
        Tamsel::TimeZone TimeZone{};
        BGAmbience BG{};
    };

    /// Which sounds and background an hour has. Declared for the content's sake; the screen goes by its table.
    struct AmbienceRule {
        int From = 0;
        int To = 0;
        std::string Ambience;
        std::string Bgm;
        BGAmbience Bg{};
    };

    struct PlayerDressInfo {
        int _charaId = NoCharacter;
        uint8_t _dressId = 0;
    };

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    void Pause() override;
    Routine Resume(ParamArgumentsPtr args) override;

    void NextProcess(ProcessID id);

    /// Who is to be shown.
    PlayerDressInfo GetCharacter();

    /// Steps through the party and the favourite, passing over empty slots and the favourite's own.
    void ChangeSpine(int num = 1);
    void ChangeFavoriteCharacterSpine();

    /// The model is in place, or there is none to be had.
    bool SpineLoaded = false;

private:
    static constexpr int FavoriteIndex = PartyCharacterNum;

    void AwakeScene() override;
    void EachFrame() override;
    Routine NextProcessReady(ProcessID id, ParamArgumentsPtr args, Action<> onReady = {});

    void CalcAmbience();
    void MakeAmbienceBG();
    void RemoveBackground();

    void SetSpine();
    void ShowSpine(const Ref<Skeleton>& source, PlayerDressInfo character);
    void PlaceSpine();
    void RemoveSpine();
    void OnPinch(float amount);

    void LoadMemberVoices();
    bool IsVoicePlaying() const;
    void StopSounds();
    void OnTap();
    void OnSequencerEvent(const std::string& text);

    Ref<HomeUI> UI;
    EventTriggerCtrl _eventTriggerCtrl;
    Ref<Graphic> _tapArea;

    /// A tap has been handled in this frame.
    bool IsClick = false;
    std::string SpineSortingLayer;
    Ref<Node> BGAnchor;
    std::vector<BackgroundData> _timeZoneBgs = {
        {TimeZone::Morning, BGAmbience::Morning},     {TimeZone::Daytime, BGAmbience::Daytime},
        {TimeZone::Evening, BGAmbience::Night},       {TimeZone::Night, BGAmbience::LateNight},
        {TimeZone::LateNight, BGAmbience::LateNight}, {TimeZone::MidNight, BGAmbience::LateNight},
    };
    BGAmbience _nowBg = BGAmbience::None;
    Ref<PinchManager> _pinchManager;

    /// The least and the greatest scale of the model.
    Vec2 _characterLimitScale{0};
    HomeProcessManager _procMgr;
    int BeforeSpineID = NoCharacter;
    uint8_t BeforeDressID = 0;
    Ref<Skeleton> SpineObject;
    int memberNum = FavoriteIndex;
    bool _isLoading = true;
    std::shared_ptr<VoicePlayer> _voicePlayer;
    std::vector<MemberVoice> _memberVoices;
    Ref<Node> BGEntity;
    AssetBundleResourceCtrl<Node> _bgRes;
    Subscription _sequencerEvents;

    /// Rises with every load and removal, so that a model which arrives late is not shown.
    int _spineGeneration = 0;

    /// The frame in which the shown model arrived, until it is placed in the frame's update after it.
    std::optional<int> _spineArrivedFrame;
};

} // namespace Tamsel::Home
