/*
 * Takes the introduction scene from set-up to the move to the next scene. ReadyScene brings the
 * processor through Init, Preload and Ready in that order; StartScene then starts its Run,
 * EachFrame updates it, and the end of Run leads to the next scene. The processor queues the draw
 * ahead of the name entry and offers a skip to the current process before the queued ones.
 */
#include "story/introduction/flow/IntroductionScene.h"

#include "app/main/MainDialogs.h"
#include "app/main/MainServices.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "framework/NetWorkErrorType.h"
#include "masterdata/text/LangTextManager.h"
#include "masterdata/text/MainTexts.h"
#include "sound/SeManager.h"
#include "sound/SoundManager.h"
#include "story/introduction/characters/CharacterModel.h"
#include "story/introduction/flow/Downloads.h"
#include "story/introduction/flow/GachaProcess.h"
#include "story/introduction/flow/IntroductionUIController.h"
#include "story/introduction/flow/NameEntry.h"
#include "story/introduction/flow/SceneSettings.h"
#include "story/introduction/stage/Items.h"
#include "story/introduction/stage/ScreenUI.h"
#include "story/talk/TalkUI.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Introduct {

DESCRIBE(IntroductionUIController) {
    FIELDS(DownloadConfirmUI, Progress, NameEntry, ResultTalk, DownloadComplete, ProloguePlayConfirmWindow);
}

DESCRIBE(IntroductionScenarioProcessor) {
    FIELDS(_gachaProcess);
}

DESCRIBE(IntroductionScene) {
    FIELDS(_processor);
}

void IntroductionUIController::Init(const SceneSettings& settings) {
    UIController::Init(settings);
    DownloadConfirmUI->Init();
    Progress->OnProgress(0, 1, 1);
    Progress->Hide();
    NameEntry->Init();
    ResultTalk->Init();
    DownloadComplete->SetActive(false);
    ProloguePlayConfirmWindow->Init();
}

void IntroductionScenarioProcessor::Init() {
    ScenarioProcessor::Init();
    UIController::Instance()->Front->Skip.Add(this, &IntroductionScenarioProcessor::Skip);
    UIController::Instance()->ScreenUI->SetScreen(ScreenType::Download);
}

void IntroductionScenarioProcessor::Ready() {
    ScenarioProcessor::Ready();
    // The queue holds shared pointers, but the draw is a component of the scene, so the empty
    // deleter keeps the queue from deleting it. The name entry is made here and does belong to its
    // pointer.
    Enqueue(std::shared_ptr<IProcess>(_gachaProcess.Get(), [](IProcess*) {}));
    Enqueue(std::make_shared<NameEntryProcess>());
}

void IntroductionScenarioProcessor::Skip() {
    if (!IsAllowSkip) {
        return;
    }
    IntroductionDebug::Log("<color=#ff0000>!!!!!!!!!!! Skip !!!!!!!!!!!</color>");
    SeManager::Instance()->StopIntroduction("gaya");
    SeManager::Instance()->StopIntroduction("warunori");
    // True means that the skip goes no further. The draw returns true without doing anything, so a
    // skip cannot get past it to the name entry queued behind it.
    if (_currentProcess && _currentProcess->Skip()) {
        return;
    }
    // Walks a copy, so a Skip that changes the queue cannot upset the loop.
    for (const std::shared_ptr<IProcess>& process : std::deque(_processes)) {
        if (process->Skip()) {
            return;
        }
    }
}

void IntroductionScene::AwakeScene() {
    IntroductionData::Init();
    EffectFactory::Init();
    ItemPrefabCache::Instance()->Init();
}

Routine IntroductionScene::ReadyScene(ParamArgumentsPtr args) {
    // A scene entered without arguments keeps an empty set instead of null.
    _args = args ? args : ParamArguments::Of({});
    co_await GameSceneCommon::ReadyScene(args);
    SoundManager::Instance()->StopAll();
    _processor->Init();
    co_await _processor->Preload();
    _processor->Ready();
}

void IntroductionScene::StartScene() {
    StartRoutine(RunScene());
}

Routine IntroductionScene::RunScene() {
    co_await _processor->Run();
    GameSceneManager::Instance()->MoveNextScene(SceneID::Junction, nullptr, true);
}

void IntroductionScene::EachFrame() {
    if (_processor) {
        _processor->Update();
    }
}

void IntroductionScene::DisposeScene() {
    IntroductionData::Dispose();
    EffectFactory::Dispose();
}

void IntroductionScene::OnErrorRecever(NetWorkErrorType error) {
    const Ref<IntroductionUIController> ui = IntroductionUIController::Instance();
    // A bad request counts as a refused name only while the name is being sent; every other error
    // goes to the common handler below.
    if (error == NetWorkErrorType::BadRequest && ui && ui->NameEntry->IsSending()) {
        // This path returns before the common handler, so the loading display is switched off
        // here, ahead of the dialog.
        MainServices::SetNowLoading(false);
        const std::string reason = LangTextManager::Text(TamselDefine::ErrorCode, "BadName");
        MainDialogs::OpenDialogOK(
            "", reason.empty() ? MainTexts::GetCommonTxt("BadName") : reason, Bind(this, [](bool) {
                // Looked up again when the dialog is answered, because the controller may be gone
                // by then.
                if (const Ref<IntroductionUIController> controller = IntroductionUIController::Instance()) {
                    controller->NameEntry->OnRefused();
                }
            }));
        return;
    }
    GameSceneCommon::OnErrorRecever(error);
}

} // namespace Tamsel::Introduct
