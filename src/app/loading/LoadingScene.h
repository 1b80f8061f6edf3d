#pragma once

#include "app/scene/GameSceneBase.h"
#include "app/scene/StepList.h"
#include "framework/assets/PrefabController.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {

class AnecdoteControllerManager;
class BalloonControllerBase;
class DownloadProgressDescriptor;

/// An interlude on the way to the map: a character tells two anecdotes while a bar fills. Nothing is really loaded.
class LoadingScene final : public GameSceneBase<LoadingScene> {
    DESCRIBED(LoadingScene, Component);

public:
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override {}
    void DisposeScene() override { _balloonPrefab.Dispose(); }

private:
    void AwakeScene() override;
    void EachFrame() override { _steps.Update(); }

    void SetUp();
    bool AwaitCharacter();
    void TellFirstAnecdote();
    bool FillBar();
    void OfferNext();
    void TellSecondAnecdote();
    void EnterMap();

    void ShowCurrentLine();
    void ShowWithSound();

    /// A tap on the background. At the end of the anecdote, `repeatsLast` tells the last line again.
    void TurnPage(bool repeatsLast);

    Ref<AnecdoteControllerManager> _anecdoteControllerManager;
    Ref<Button> _backGroundImage;
    Ref<Button> _nextButton;
    Ref<Button> _startButton;
    PrefabController _balloonPrefab;
    PrefabController _downloadProgressPrefab;
    Ref<Node> _characterAnchor;

    Ref<BalloonControllerBase> _balloonController;
    Ref<DownloadProgressDescriptor> _downloadProgress;
    float _debugDownloadProgress = 0;
    StepList _steps;
    bool _clickedNextButton = false;
    bool _clickedStartButton = false;
};

} // namespace Tamsel
