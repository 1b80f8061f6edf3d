#pragma once

#include "story/introduction/flow/UIController.h"

namespace Tamsel::Introduct {

class DownloadConfirmUI;
class NameEntryUI;
class ProloguePlayConfirmWindow;

/// The introduction's interface: the stage's parts, and those of the download, the draw and the name.
class IntroductionUIController final : public UIController {
    DESCRIBED(IntroductionUIController, UIController);

public:
    static Ref<IntroductionUIController> Instance() {
        return dynamic_cast<IntroductionUIController*>(UIController::Instance().Get());
    }

    void Init(const SceneSettings& settings) override;

    Ref<DownloadConfirmUI> DownloadConfirmUI;
    Ref<ProgressUI> Progress;
    Ref<NameEntryUI> NameEntry;
    /// The draw's own balloon.
    Ref<TalkUI> ResultTalk;
    /// Shown when the download has finished.
    Ref<Node> DownloadComplete;
    Ref<ProloguePlayConfirmWindow> ProloguePlayConfirmWindow;
};

} // namespace Tamsel::Introduct
