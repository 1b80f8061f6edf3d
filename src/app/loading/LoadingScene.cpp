/*
 * Runs the interlude as a list of steps that EachFrame drives. Methods that return nothing do
 * their work once, while the bool methods and the two clicked flags hold the list until they are
 * true. Taps on the background run beside the steps and move the cursor of the
 * AnecdoteControllerManager, whose current line is then put into the balloon. The first anecdote
 * lasts until the next button is pressed, the second until the start button, which leads to the
 * map.
 */
#include "app/loading/LoadingScene.h"

#include "app/loading/AnecdoteControllerManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/title/DownloadProgressDescriptor.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "framework/NetWorkErrorType.h"
#include "sound/AmbienceManager.h"
#include "sound/SeManager.h"
#include "ui/text/BalloonControllerBase.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
namespace {

// The share of the bar that fills in a second.
constexpr float SlowestFill = 0.02f;
// With these two rates, the bar takes between 10 and 50 seconds.
constexpr float FastestFill = 0.1f;

} // namespace

DESCRIBE(LoadingScene) {
    FIELDS(_anecdoteControllerManager, _backGroundImage, _nextButton, _startButton, _balloonPrefab,
           _downloadProgressPrefab, _characterAnchor);
}

void LoadingScene::AwakeScene() {
    // A step that cannot be done ends as a network failure does: with a message and the way back to the title.
    _steps.WhenFailed(Bind(this, [this] { GameSceneCommon::OnErrorRecever(NetWorkErrorType::Other); }));
}

Routine LoadingScene::ReadyScene(ParamArgumentsPtr) {
    co_await GameSceneCommon::ReadyScene(nullptr);
    AmbienceManager::Instance()->PlayTitle(SoundAssets::TITLE::AMB_LOADING);
    // Fetched before the steps start, because TellFirstAnecdote already writes into the balloon.
    _balloonController = _balloonPrefab.GetComponent<BalloonControllerBase>();
    _steps.SetMethods(this, &Self::SetUp, &Self::AwaitCharacter, &Self::TellFirstAnecdote, &Self::FillBar,
                      &Self::OfferNext, &Self::_clickedNextButton, &Self::TellSecondAnecdote,
                      &Self::_clickedStartButton, &Self::EnterMap);
    _steps.Start();
}

void LoadingScene::SetUp() {
    _downloadProgress = _downloadProgressPrefab.GetComponent<DownloadProgressDescriptor>();
    ComponentEx::SetActive(_nextButton, false);
    ComponentEx::SetActive(_startButton, false);
    // Starts the load that the next step, AwaitCharacter, waits for.
    _anecdoteControllerManager->Init(_characterAnchor);
}

bool LoadingScene::AwaitCharacter() {
    return _anecdoteControllerManager->IsLoadSpine();
}

// The first line comes without a sound. Taps count only from here on, so no page is turned before
// the character's load has ended.
void LoadingScene::TellFirstAnecdote() {
    ShowCurrentLine();
    _backGroundImage->OnClick.Add(this, [this] { TurnPage(true); });
}

// The rate is drawn anew in each call, so the bar moves unevenly: a frame of 1/60 second adds
// between about 0.0003 and 0.0017.
bool LoadingScene::FillBar() {
    _debugDownloadProgress += Random::Range(SlowestFill, FastestFill) * Time::Delta();
    if (_downloadProgress) {
        _downloadProgress->SetProgress(_debugDownloadProgress, 1, 1);
    }
    return _debugDownloadProgress >= 1;
}

void LoadingScene::OfferNext() {
    ComponentEx::SetActive(_nextButton, true);
    _clickedNextButton = false;
    _nextButton->OnClick.Add(this, [this] {
        _clickedNextButton = true;
        // The first anecdote's handler must go before TellSecondAnecdote adds its own; with both
        // in place, one tap would turn two pages.
        _backGroundImage->OnClick.Clear();
    });
    _downloadProgressPrefab.Dispose();
}

// The start button appears along with the first line, so the player may leave without hearing the
// anecdote out. A tap after its last line does nothing.
void LoadingScene::TellSecondAnecdote() {
    _anecdoteControllerManager->NextAnecdote();
    ShowWithSound();
    _backGroundImage->OnClick.Add(this, [this] { TurnPage(false); });

    ComponentEx::SetActive(_nextButton, false);
    ComponentEx::SetActive(_startButton, true);
    _clickedStartButton = false;
    _startButton->OnClick.Add(this, [this] { _clickedStartButton = true; });
}

void LoadingScene::EnterMap() {
    GameSceneManager::Instance()->MoveNextScene(SceneID::Map);
}

// A tap on a text that is still appearing only completes it, and the next tap turns the page.
// NextLine is asked first because it moves the cursor; when it returns null, the cursor may still
// stand on the last line, which `repeatsLast` shows again.
void LoadingScene::TurnPage(bool repeatsLast) {
    if (_balloonController && !_balloonController->IsCompleteDisplayText()) {
        _balloonController->IsUserEnd = true;
    } else if (_anecdoteControllerManager->NextLine() || repeatsLast) {
        ShowWithSound();
    }
}

// Without a current line there is neither a new text nor a sound, and the balloon keeps what it
// shows.
void LoadingScene::ShowWithSound() {
    if (_anecdoteControllerManager->GetCurrentLineSet()) {
        ShowCurrentLine();
        SeManager::Instance()->PlayCommon(SoundAssets::SE::SE194);
    }
}

void LoadingScene::ShowCurrentLine() {
    const auto* line = _anecdoteControllerManager->GetCurrentLineSet();
    if (line && _balloonController) {
        _balloonController->Clear();
        _balloonController->SetBalloon(_anecdoteControllerManager->CharacterName(), CharacterPosition::None,
                                       line->Text);
        _balloonController->Init();
    }
}

} // namespace Tamsel
