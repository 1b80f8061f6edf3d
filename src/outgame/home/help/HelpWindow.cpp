/*
 * Builds the list of help topics from the master data when the window is enabled and destroys it
 * when it is disabled. For each topic HelpWindow makes a HelpTextBox, which in turn makes a
 * HelpTextDetail for each paragraph. OnDispose holds one handler per box, through which the list
 * is taken down.
 */
#include "outgame/home/help/HelpWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/home/HelpMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/IEnumerableEx.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Home::Help {

DESCRIBE(HelpTextDetail) {
    FIELDS(_subTitleText, _messageText);
}

void HelpTextDetail::Init(const MessageDetail& detail) {
    _subTitleText->SetText(StringEx::ReplaceNewLine(detail._subTitle));
    _messageText->SetText(StringEx::ReplaceNewLine(detail._message));
}

DESCRIBE(HelpTextBox) {
    FIELDS(_helpTextTitle, button);
    OPTIONAL_FIELDS(_helpTextMessage, _helpTextAnchor);
}

// A null box leaves the texts as they are, yet the button still folds.
void HelpTextBox::Init(const HelpBox* box) {
    if (box) {
        _helpTextTitle->SetText(box->_title);
        if (_helpTextMessage) {
            for (const MessageDetail& detail : box->_messageDetail) {
                Instantiate(_helpTextMessage, _helpTextAnchor)->Init(detail);
            }
        }
    }
    button.SetListener(Bind(this, &HelpTextBox::DetailActiveChange));
}

// The flag starts false, so the first tap opens the topic; the anchor has to start switched off to
// match.
void HelpTextBox::DetailActiveChange() {
    _viewableTextMessage = !_viewableTextMessage;
    ComponentEx::SetActiveSafe(_helpTextAnchor, _viewableTextMessage);
}

void HelpTextBox::Dispose() {
    Destroy(Owner());
}

DESCRIBE(HelpWindow) {
    FIELDS(_helpAnchor);
    OPTIONAL_FIELDS(_helpPrefab);
    type.States({"In"});
}

void HelpWindow::WhenEnabled() {
    const auto help = MasterManager::Current().HelpMasterItems;
    if (!help || !_helpPrefab) {
        return;
    }
    for (const auto& topic : IEnumerableEx::OrderBy(help->HelpTitle, &HelpTitleMaster::Order).ToList()) {
        HelpBox box{._title = topic->Title};
        for (const auto& paragraph : RowsWhere(help->HelpMessage, &HelpMessageMaster::Id, topic->Id)) {
            box._messageDetail.push_back({paragraph->SubTitle, paragraph->Message});
        }
        const Ref<HelpTextBox> entry = Instantiate(_helpPrefab, _helpAnchor);
        // box lives for this turn of the loop only; Init reads it at once and keeps no pointer to
        // it.
        entry->Init(&box);
        OnDispose.Add(Bind(entry.Get(), &HelpTextBox::Dispose));
    }
}

void HelpWindow::WhenDisabled() {
    DisposeEntries();
}

void HelpWindow::DisposeEntries() {
    // Moved out before it is called, so OnDispose is empty while the entries go; Clear gives the
    // moved-from event a known state.
    const Event<> dispose = std::move(OnDispose);
    OnDispose.Clear();
    dispose();
}

} // namespace Tamsel::Home::Help
