/*
 * Builds the stage's signs from templates, pops them up and runs what a tap starts. PanelStorage
 * creates and initialises the signs, waits a frame and then shows them. StartRun plays the tap's
 * sound, waits for the sign's own Run and then calls the completion action. For a scenario sign,
 * Run loads a script and plays it as a CommandProcess, which EachFrame updates as long as it runs.
 */
#include "story/introduction/panels/PanelIcon.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "sound/SeManager.h"
#include "story/introduction/script/CommandProcess.h"

namespace Tamsel::Introduct {

void PanelIconSetting::Refine(Describer<PanelIconSetting>& type) {
    type["IconSprite"].optional = true;
    // Only a scenario sign plays a script.
    type["CsvAsset"].optional = true;
}

DESCRIBE(PanelIcon) {
    FIELDS(_animator, _iconImage);
    OPTIONAL_FIELDS(_popupSeCueName, _tapSeCueName);
    type.States("_animator", {"Popup"});
}

DESCRIBE(ScenarioPanelIcon) {}

DESCRIBE(PanelStorage) {}

void PanelIcon::Init(const PanelIconSetting& setting) {
    _setting = setting;
    Owner().SetLocalPosition({setting.Position.x, setting.Position.y, 0});
    _iconImage->SetSprite(setting.IconSprite);
    // Only the image is switched off, since the sign itself must run the popup. IsShown reads this
    // same state.
    _iconImage->Owner().SetActive(false);
}

void PanelIcon::Show() {
    StartRoutine(ShowCoroutine());
}

Routine PanelIcon::ShowCoroutine() {
    PlaySe(_popupSeCueName);
    co_await Seconds(_setting.PopupDelay);
    _iconImage->Owner().SetActive(true);
    _animator->Play("Popup");
}

bool PanelIcon::IsShown() const {
    return _iconImage->Owner().ActiveSelf();
}

void PanelIcon::StartRun(Action<> onComplete) {
    _onComplete = std::move(onComplete);
    StartRoutine(RunCoroutine());
}

Routine PanelIcon::RunCoroutine() {
    PlaySe(_tapSeCueName);
    co_await Run();
    // Read when the run is over, so an action set by SetOnComplete during the run is the one
    // called. The copy stays valid if that action sets another.
    if (const Action<> complete = _onComplete) {
        complete();
    }
}

void PanelIcon::PlaySe(const std::string& cueName) const {
    if (!cueName.empty()) {
        SeManager::Instance()->PlayIntroduction(cueName, 0);
    }
}

Routine ScenarioPanelIcon::Run() {
    auto data = std::make_shared<CommandData>(_setting.CsvAsset);
    co_await data->Load();
    auto process = std::make_shared<CommandProcess>(data);
    // Set before the run so that EachFrame updates the script while Run waits for it, and cleared
    // afterwards to end those updates.
    _process = process;
    process->Init(this);
    co_await process->Run();
    _process = nullptr;
}

void ScenarioPanelIcon::EachFrame() {
    if (_process) {
        _process->OnUpdate();
    }
}

void PanelStorage::ShowAll() {
    StartRoutine(ShowCoroutine());
}

Routine PanelStorage::ShowCoroutine() {
    std::vector<Ref<PanelIcon>> icons;
    for (const PanelIconSetting& setting : _allSetting.IconSettings) {
        // The first template of the right kind is taken, and empty entries are skipped.
        const auto prefab = std::ranges::find_if(_allSetting.IconPrefabs, [&](const Ref<PanelIcon>& icon) {
            return icon && icon->GetPanelIconType() == setting.IconType;
        });
        if (prefab == _allSetting.IconPrefabs.end()) {
            Log::Error("the stage has no template for panel icons of the kind {}", EnumToString(setting.IconType));
            // A sign without a template is left out and the rest still appear: three settings with
            // one unknown kind give two signs.
            continue;
        }
        const Ref<PanelIcon> icon = Instantiate(*prefab, &Owner());
        icon->Owner().SetActive(true);
        icon->Init(setting);
        icons.push_back(icon);
    }
    _panelIcons = icons;
    co_await NextFrame();
    // Walks the local list, which stays whole if another ShowAll replaces _panelIcons during the
    // wait. The test passes over a sign that has gone since.
    for (const Ref<PanelIcon>& icon : icons) {
        if (icon) {
            icon->Show();
        }
    }
}

} // namespace Tamsel::Introduct
