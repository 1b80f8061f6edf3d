#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// A section of the problem report sheet.
class GeneralInfoView : public Component {
    DESCRIBED(GeneralInfoView, Component);

public:
    /// A section that has nothing to say on this platform hides itself.
    virtual void Init() { Owner().SetActive(false); }
};

class ApplicationInfoView final : public GeneralInfoView {
    DESCRIBED(ApplicationInfoView, GeneralInfoView);

    void Init() override;

    Ref<Text> serviceIdText;
    Ref<Text> environmentText;
    Ref<Text> versionText;
};

class UserInfoView final : public GeneralInfoView {
    DESCRIBED(UserInfoView, GeneralInfoView);

    void Init() override { StartRoutine(Load()); }
    Routine Load();
    void Show();

    Ref<Text> userIdText;
    Ref<Text> accountTypeText;
};

class AndroidInfoView final : public GeneralInfoView {
    DESCRIBED(AndroidInfoView, GeneralInfoView);

    void Init() override;

    Ref<Text> packageNameText;
    Ref<Text> versionNameText;
    Ref<Text> versionCodeText;
};

/// Its texts are never written here: the game runs on no such phone, and hides the section.
class IOSInfoView final : public GeneralInfoView {
    DESCRIBED(IOSInfoView, GeneralInfoView);

    Ref<Text> bundleIdentifierText;
    Ref<Text> versionText;
    Ref<Text> buildNumberText;
};

/// Nothing tells the game about the build service's build, so this section hides itself too.
class CloudBuildInfoView final : public GeneralInfoView {
    DESCRIBED(CloudBuildInfoView, GeneralInfoView);

    Ref<Text> buildTargetText;
    Ref<Text> buildNumberText;
    Ref<Text> branchNameText;
    Ref<Text> commitIdText;
};

} // namespace Tamsel
