/*
 * Asks the player for a store review when a particular quest is next and the review tutorial is
 * not yet marked as ended. Induce makes these checks; OpenConfirm loads the dialog, sets the mark
 * and opens the store page if the answer is Yes.
 */
#include "ui/dialog/Review.h"

#include "engine/host/Device.h"
#include "framework/FrameworkServices.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "masterdata/quest/QuestRows.h"
#include "ui/dialog/CommonDialog.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

Routine Review::Induce(Ref<Node> anchor) {
    const std::shared_ptr<UserData> player = UserData::Current();
    const Row<RefQuestMaster> quest = player ? player->NextQuest() : nullptr;
    if (quest && quest->QuestId == TamselDefine::ReviewInduceQuestId &&
        !TutorialManager::Instance()->IsEnd(TutorialId::Review)) {
        co_await OpenConfirm(anchor);
    }
}

Routine Review::OpenConfirm(Ref<Node> anchor) {
    // The callbacks hold copies of the flag and the cell, which share their state with this
    // routine.
    const Flag answered;
    const Cell<Ref<CommonDialog>> dialog;
    const auto loaded = [dialog, answered](const std::string&, const Ref<CommonDialog>& prefab) {
        dialog.Set(prefab);
        answered.Set();
    };
    FrameworkServices::AssetBundleFacade()->AssetBundle_LoadAsset<CommonDialog>(PrefabPath, loaded, answered.Setter());
    co_await Until(answered);
    // Leaves before the mark is set, so a load that brought no prefab does not use up the
    // question.
    if (!*dialog) {
        co_return;
    }

    // Set before the answer is known, so a No counts as asked too.
    TutorialManager::Instance()->Clear(TutorialId::Review);
    const auto openStore = [](int id) {
        if (id == CommonDialog::Accepted) {
            Device::OpenUrl(FrameworkServices::ApplicationSettingManager()->GetStoreURL());
        }
    };
    // Disabling the close area also disables the back key, which leaves Yes and No as the ways
    // out.
    co_await CommonDialog::ShowDialog(*dialog, anchor, openStore,
                                      {.title = "応援メッセージ",
                                       .message = "運営チームに向けた\n応援メッセージを送ってください！",
                                       .subMessage = "「はい」を押すとストアのレビューページが表示されます。",
                                       .closeAreaEnabled = false,
                                       .btnParams = CommonDialog::YesNoButtons()});
}

} // namespace Tamsel
