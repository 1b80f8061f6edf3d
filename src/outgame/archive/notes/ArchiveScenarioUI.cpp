/*
 * Draws the story notes: the cells of the list, the tabs with the staff character, and the page of
 * an opened note. Data is pushed in by the controllers, and button clicks and tab changes go back
 * out as events. Cells and the note page may be given new data while still enabled, so each drops
 * its old click subscription before making the next.
 */
#include "outgame/archive/notes/ArchiveScenarioUI.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/lists/ReusableListView.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Archive {

DESCRIBE(ArchiveScenarioBoxUI) {
    FIELDS(_icon, _title, _tapArea);
}

DESCRIBE(ArchiveScenarioUI) {
    FIELDS(_tabCtrl, _sortingLayer, _sortingOrder, _characterAnchor, _characterNameText, _characteMessageText);
}

DESCRIBE(ArchiveNoteUI) {
    FIELDS(_characterAnchor, _name, _caption, _backButton);
}

void ArchiveScenarioBoxUI::OnUpdate(const ArchiveScenarioBoxDataPtr& note) {
    ShowEntryPicture(*this, _icon, note, _iconArrival);
    _title->SetText(note->_title);
    _tap.Dispose();
    // The handler holds its own copy of the note pointer, so a tap reports the note that was drawn
    // in the cell at that time.
    _tap = _tapArea->OnClick.Add(this, [this, note] { _tapSubject(note); });
}

void ArchiveScenarioBoxUI::WhenDisabled() {
    _tap.Dispose();
    _iconArrival.Dispose();
}

void ArchiveScenarioUI::WhenEnabled() {
    _tabCtrl.Init();
}

void ArchiveScenarioUI::WhenDisabled() {
    // The tab callback, set in Init, is dropped before the base class does its own clean-up.
    _tabCtrl.OnChangeTab = nullptr;
    ArchiveListUI::WhenDisabled();
}

void ArchiveScenarioUI::Init() {
    // The first tab is chosen before OnChangeTab is bound, so this reset raises no tab event; the
    // controller starts the first tab itself.
    _tabCtrl.Set(0);
    InitList();
    _tabCtrl.OnChangeTab = Bind(this, [this](int tab) { _tabSubject(tab); });
}

void ArchiveScenarioUI::SetCharacter(const ArchiveScenarioStaffData& staff) {
    _characterNameText->SetText(staff._charaName);
    _characteMessageText->SetText(staff._message);
    // Without a skeleton only the texts change. The controller calls again when the figure
    // arrives, and that call places it.
    if (!staff._spine) {
        return;
    }
    Node& model = staff._spine->Owner();
    model.SetParent(_characterAnchor, Keep::Local);
    model.SetLayer(_characterAnchor->Layer());
    ComponentEx::SetSortingLayer(Ref<Node>(model), _sortingLayer, _sortingOrder);
    // A motion name the skeleton lacks is skipped, and the figure is still placed.
    if (staff._spine->HasMotion(staff._animationName)) {
        staff._spine->LoopMotion(staff._animationName);
    }
}

Routine ArchiveScenarioUI::Set(std::shared_ptr<ArchiveScenarioBoxList> list) {
    co_await Fill(list->Adapter());
}

void ArchiveNoteUI::SetArchiveNote(const ArchiveScenarioBoxData& note) {
    _characterAnchor->SetSprite(note._iconSprite);
    _name->SetText(note._title);
    _caption->SetText(note._caption);
    _back.Dispose();
    _back = _backButton->OnClick.Add(this, [this] { _backSubject(); });
}

} // namespace Tamsel::Archive
