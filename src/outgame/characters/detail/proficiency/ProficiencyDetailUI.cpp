/*
 * Shows the proficiency levels in an overlay and the current proficiency in a small gauge. The
 * controller's Init builds one view per level and one caption view per line, and RefrectUI then
 * fills those views by index from the same model, so Init must come first. Open and Close play the
 * animations, and Dispose removes the built views and the back-key handler. Without a usable
 * model, Init only hides the overlay, and RefrectUI, Open and Close do nothing.
 */
#include "outgame/characters/detail/proficiency/ProficiencyDetailUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/characters/detail/parts/ProficiencyCaptions.h"
#include "outgame/characters/detail/proficiency/ProficiencyDetailModel.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::CharacterDetail {

DESCRIBE(CaptionUI) {
    FIELDS(CaptionText);
}

DESCRIBE(ProficiencyInfoUI) {
    FIELDS(GradeText, CaptionsAnchor, GetIcon, CaptionUIPrefab);
}

DESCRIBE(ProficiencyDetailUI) {
    FIELDS(InfosAnchor, CloseButton, Animator, InfoUIPrefab);
    // These names must match the strings that the controller passes to Play.
    type.States("Animator", {"Open", "Close"});
}

DESCRIBE(ProfiencySimpleUI) {
    FIELDS(CurrentValueText, MaxValueText, BarSlider);
    OPTIONAL_FIELDS(LevelText, Limited);
}

namespace {

void DetachChildren(Node& anchor) {
    for (const Ref<Node>& child : anchor.Children()) {
        child->SetParent(nullptr);
    }
}

} // namespace

// Views

void ProficiencyInfoUI::Init(int captionCount) {
    CaptionUIPrefab->Owner().SetActive(false);
    CaptionUIs.clear();
    for (int index = 0; index < captionCount; ++index) {
        const Ref<CaptionUI> caption = Instantiate(CaptionUIPrefab, CaptionsAnchor);
        caption->Owner().SetActive(true);
        CaptionUIs.push_back(caption);
    }
}

void ProficiencyInfoUI::Dispose() {
    for (const Ref<CaptionUI>& caption : CaptionUIs) {
        ComponentEx::DestroyNode(caption);
    }
    CaptionUIs.clear();
    DetachChildren(*CaptionsAnchor);
}

void ProficiencyDetailUI::Init(const std::vector<ProficiencyInfoModel>& models) {
    InfoUIPrefab->Owner().SetActive(false);
    InfoUIs.clear();
    for (const ProficiencyInfoModel& model : models) {
        const Ref<ProficiencyInfoUI> info = Instantiate(InfoUIPrefab, InfosAnchor);
        info->Owner().SetActive(true);
        // Only the number of lines matters here. The texts are set later by
        // ProficiencyInfoUIRefrector.
        info->Init(static_cast<int>(model.Captions.size()));
        InfoUIs.push_back(info);
    }
}

void ProficiencyDetailUI::Dispose() {
    for (const Ref<ProficiencyInfoUI>& info : InfoUIs) {
        if (info) {
            // Inner views go first: the info view destroys its captions while its own node still
            // exists.
            info->Dispose();
            ComponentEx::DestroyNode(info);
        }
    }
    InfoUIs.clear();
    DetachChildren(*InfosAnchor);
    ButtonEx::RemoveAllListeners(CloseButton);
    if (Animator) {
        Animator->Dispose();
    }
}

void ProficiencyInfoUIRefrector::Refrect(ProficiencyInfoUI& view, const ProficiencyInfoModel& model) {
    view.GradeText->SetText(Format("{0}", model.Level()));
    view.GetIcon->SetActive(model.IsGet);
    // The shorter list ends the loop: with three views and two captions, two views are filled and
    // the third keeps its text.
    for (size_t index = 0; index < view.CaptionUIs.size() && index < model.Captions.size(); ++index) {
        view.CaptionUIs[index]->CaptionText->SetText(model.Captions[index]->Caption());
    }
}

void ProficiencySimpleUIRefrector::Refrect(ProfiencySimpleUI& view, const ProficiencyModel* model) {
    view.Owner().SetActive(model != nullptr);
    if (!model) {
        return;
    }
    view.CurrentValueText->SetText(Format("{0}", model->Current()));
    view.MaxValueText->SetText(Format("{0}", model->Max()));
    // LevelText and Limited are declared as optional fields, so a layout may leave them out; the
    // other fields are used unchecked.
    if (view.LevelText) {
        view.LevelText->SetText(Format("{0}", model->Level()));
    }
    const bool atCap = model->Limit();
    // At the cap the bar is full whatever the counts are. Below it, 30 of 120 gives 0.25; without
    // the casts the integer division would give 0.
    view.BarSlider->SetValueWithoutNotify(
        atCap ? 1.0f : static_cast<float>(model->Current()) / static_cast<float>(model->Max()));
    if (view.Limited) {
        view.Limited->SetSwitch(atCap);
    }
}

// The controller

ProficiencyDetailUIController::ProficiencyDetailUIController(std::shared_ptr<ProficiencyDetailModel> model,
                                                             Ref<ProficiencyDetailUI> ui)
    : _ui(std::move(ui)) {
    // A model built without a character has no Infos and is not kept. A non-null _model therefore
    // means that Infos() holds a list, which Init and RefrectUI dereference without another check.
    if (model && model->Infos()) {
        _model = std::move(model);
    }
    // Each opening of the screen makes a controller of its own, so the back key must reach this one.
    OverlapWindowCtrl::SetOverlapWindow(_ui, [self = Ref(this)] { return self && self->Close(); });
}

void ProficiencyDetailUIController::Init() {
    _ui->Owner().SetActive(false);
    if (!_model) {
        return;
    }
    _ui->Init(*_model->Infos());
    _closeClick = ButtonEx::SetOnClick(_ui->CloseButton, Bind(this, [this] { Close(); }));
}

void ProficiencyDetailUIController::RefrectUI() {
    if (!_model) {
        return;
    }
    const auto& infos = *_model->Infos();
    for (size_t index = 0; index < _ui->InfoUIs.size() && index < infos.size(); ++index) {
        ProficiencyInfoUIRefrector::Refrect(*_ui->InfoUIs[index], infos[index]);
    }
}

void ProficiencyDetailUIController::Open() {
    if (!_model) {
        return;
    }
    _ui->Owner().SetActive(true);
    _ui->Animator->Play("Open");
}

bool ProficiencyDetailUIController::Close() {
    // A press during the opening or closing animation is refused, and the back key gets the same
    // false.
    if (!_model || _ui->Animator->IsPlaying()) {
        return false;
    }
    _ui->Animator->Play("Close");
    // The node stays active until the closing animation ends. The callback captures the view and
    // not the controller, so it does not depend on the controller still existing.
    _ui->Animator->OnAnimationEnd().Add([ui = _ui] {
        if (ui) {
            ui->Owner().SetActive(false);
        }
    });
    return true;
}

void ProficiencyDetailUIController::Dispose() {
    _closeClick = {};
    // Views were built only if there was a model. The back-key handler was registered in the
    // constructor either way, so it is cleared outside this check.
    if (_model) {
        _ui->Dispose();
    }
    OverlapWindowCtrl::SetOverlapWindow(_ui, {});
}

} // namespace Tamsel::CharacterDetail
