#include "story/tutorial/guide/TutorialGuideManager.h"

#include "app/scene/SceneID.h"
#include "app/scene/TutorialGuides.h"
#include "engine/scene/Scenes.h"
#include "story/tutorial/TutorialConditionChecker.h"
#include "story/tutorial/guide/TutorialGuideScene.h"
#include "userdata/UserKeptChoices.h"

namespace Tamsel {

namespace {

struct Running {
    std::shared_ptr<TutorialGuideManager> instance;
    std::optional<TutorialMaster> master;
    /// Tells one guide's end from that of a guide before it.
    int serial = 0;
    /// A root of the guide scene that an ended guide has let go, until the scene is gone at the end of the frame.
    Ref<Node> leaving;
};

PerRun<Running> running;

// The scene manager and the back key ask after the guides through the application's front.
const bool guidesGiven = (TutorialGuides::Provide({
                              .IsPlaying = &TutorialGuideManager::IsPlaying,
                              .StartFirstOpen = &TutorialGuideManager::StartFirstOpen,
                              .SceneLoaded = [] { TutorialGuideManager::ResetWait(WaitTag::シーン読み込み); },
                          }),
                          true);

} // namespace

Routine TutorialGuideManager::Start(TutorialMaster master) {
    auto instance = std::make_shared<TutorialGuideManager>();
    running->instance = instance;
    running->master = master;
    const int serial = ++running->serial;
    co_await instance->StartGuide(master.GuideId, serial);
}

Routine TutorialGuideManager::StartGuide(int guideId, int serial) {
    _isPlaying = true;
    // A guide that starts as the last one ends waits for its scene to go and plays in a new one.
    co_await While([] { return static_cast<bool>(running->leaving); });
    if (!Scenes::IsValid(SceneName)) {
        Scenes::Load(SceneName, Scenes::LoadMode::Additive);
    }
    co_await Until([] { return Scenes::IsLoaded(SceneName); });

    const auto onEnd = [serial](bool played) {
        if (running->serial != serial || !running->instance) {
            return;
        }
        running->instance->_isPlaying = false;
        if (!played) {
            // A guide that could not be played may come again.
            running->master.reset();
        }
        Exit();
    };
    for (const Ref<Node>& root : Scenes::RootsOf(SceneName)) {
        if (const Ref<TutorialGuideScene> scene = root->GetComponent<TutorialGuideScene>()) {
            scene->Init(guideId, onEnd);
            co_return;
        }
    }
    Log::Warning("The scene {} has no guide", SceneName);
    onEnd(false);
}

Routine TutorialGuideManager::StartFirstOpen(SceneID scene, const ParamArgumentsPtr& args) {
    std::vector<TutorialMaster> open;
    for (const TutorialMaster& master : TutorialMasterManager::Table().Masters) {
        if (!TutorialConditionChecker::IsClear(master, scene, args)) {
            open.push_back(master);
        }
    }
    if (open.empty()) {
        return {};
    }
    std::ranges::stable_sort(open, {}, &TutorialMaster::Priority);
    return Start(open.front());
}

bool TutorialGuideManager::IsPlaying() {
    return running->instance && running->instance->_isPlaying;
}

void TutorialGuideManager::SetWait(WaitTag tag) {
    if (!running->instance) {
        return;
    }
    auto& tags = running->instance->_waitTags;
    if (std::ranges::find(tags, tag) != tags.end()) {
        Log::Warning("{} is duplicate", EnumName(tag));
        return;
    }
    tags.push_back(tag);
}

void TutorialGuideManager::ResetWait(WaitTag tag) {
    if (running->instance) {
        std::erase(running->instance->_waitTags, tag);
    }
}

bool TutorialGuideManager::IsWait(WaitTag tag) {
    return running->instance &&
           std::ranges::find(running->instance->_waitTags, tag) != running->instance->_waitTags.end();
}

void TutorialGuideManager::Exit() {
    if (const auto& master = running->master) {
        const auto user = UserKeptChoices::Current();
        if (user && master->ConditionType == TutorialConditionType::CurrentQuestAndFirstTime) {
            user->AddDispTutorial(fmt::format("firstcleartutrial{}", std::atoi(master->ConditionValue.c_str())));
        } else if (user && master->ConditionType == TutorialConditionType::FirstTime) {
            user->AddDispTutorial(std::string(EnumName(master->Scene)));
        }
    }
    if (Scenes::IsValid(SceneName)) {
        if (const auto roots = Scenes::RootsOf(SceneName); !roots.empty()) {
            running->leaving = roots.front();
        }
        Scenes::Unload(SceneName);
    }
    running->instance.reset();
    running->master.reset();
}

} // namespace Tamsel
