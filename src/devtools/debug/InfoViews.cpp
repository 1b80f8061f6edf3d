/*
 * Fills the sections of the report sheet from the DebugInfo objects when their Init is called.
 * Sections without an Init of their own here fall back to the base class, which hides them.
 */
#include "devtools/debug/InfoViews.h"

#include "devtools/debug/DebugInfo.h"
#include "engine/core/Version.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(GeneralInfoView) {}
DESCRIBE(IOSInfoView) {
    OPTIONAL_FIELDS(bundleIdentifierText, versionText, buildNumberText);
}

DESCRIBE(CloudBuildInfoView) {
    OPTIONAL_FIELDS(buildTargetText, buildNumberText, branchNameText, commitIdText);
}

DESCRIBE(ApplicationInfoView) {
    FIELDS(environmentText, versionText);
    OPTIONAL_FIELDS(serviceIdText);
}

void ApplicationInfoView::Init() {
    // This text is described as optional and goes through the helper; the two below are
    // dereferenced directly and must be set.
    ComponentEx::SetText(serviceIdText, ApplicationInfo::ServiceId());
    environmentText->SetText(ApplicationInfo::Environment());
    versionText->SetText(Version);
}

DESCRIBE(UserInfoView) {
    FIELDS(userIdText, accountTypeText);
}

Routine UserInfoView::Load() {
    // Shown twice: first with the "now loading..." placeholder, then with the real values once the
    // login wait is over.
    Show();
    co_await UserInfo::Instance().Loading();
    Show();
}

void UserInfoView::Show() {
    userIdText->SetText(UserInfo::Instance().UserId());
    accountTypeText->SetText(UserInfo::Instance().AccountType());
}

DESCRIBE(AndroidInfoView) {
    FIELDS(packageNameText, versionNameText, versionCodeText);
}

void AndroidInfoView::Init() {
    Owner().SetActive(true);
    const AndroidInfo& info = AndroidInfo::Instance();
    packageNameText->SetText(info.PackageName);
    versionNameText->SetText(info.VersionName);
    versionCodeText->SetText(info.VersionCode);
}

} // namespace Tamsel
