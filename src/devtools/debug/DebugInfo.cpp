/*
 * Gathers facts about the application, the player and the package, and turns each group into a
 * titled ReportBlock of text lines. Application settings are read anew at each call, the package
 * facts are set in a constructor, and the player's stay at their placeholder until Loading has
 * seen a login.
 */
#include "devtools/debug/DebugInfo.h"

#include "api/account/AccountWrapper.h"
#include "app/main/GameMainManager.h"
#include "engine/core/Version.h"
#include "framework/Orvane.h"

namespace Tamsel {
namespace {

// Writes one line for each pair, in the order given: the pair build number and 42 becomes "build
// number : 42" and a line break. An empty value still gets its line.
ReportBlock Block(std::string title, std::initializer_list<std::pair<const char*, std::string>> lines) {
    ReportBlock block{std::move(title), "#000000"};
    for (const auto& [name, value] : lines) {
        block.text += fmt::format("{} : {}\n", name, value);
    }
    return block;
}

/// Empty until the application has started.
std::string Setting(std::string (IApplicationSettingManager::*read)()) {
    // Both the manager and its settings are checked, since either may be null; the result is then
    // an empty string.
    const Ref<GameMainManager> main = GameMainManager::Instance();
    return main && main->ApplicationSettingManager() ? std::invoke(read, main->ApplicationSettingManager()) : "";
}

} // namespace

std::string ApplicationInfo::ServiceId() {
    return Setting(&IApplicationSettingManager::GetQuillServiceId);
}

std::string ApplicationInfo::Environment() {
    return Setting(&IApplicationSettingManager::GetEnvironmentName);
}

ReportBlock ApplicationInfo::ToHashtable() const {
    return Block("Appication", {{"ServiceId", ServiceId()}, {"Environment", Environment()}, {"Engine", Version}});
}

Routine UserInfo::Loading() {
    const auto account = AccountWrapper::Instance();
    // The lambda refers to the local account, which lives in the routine's frame for as long as
    // the wait lasts.
    co_await Until([&] { return account->IsLogined(); });
    _userId = account->VhSn();
    _accountType = EnumToString(account->LoginType());
}

ReportBlock UserInfo::ToHashtable() const {
    return Block("User", {{"UserId", _userId}, {"AccountType", _accountType}});
}

AndroidInfo::AndroidInfo()
    : PackageName("tamsel"), VersionName(Version), VersionCode(std::to_string(KestroFW::Orvane::BuildNumber())) {}

ReportBlock AndroidInfo::ToHashtable() const {
    return Block("Android",
                 {{"package name", PackageName}, {"version name", VersionName}, {"version code", VersionCode}});
}

ReportBlock IOSInfo::ToHashtable() const {
    return Block("IOS", {{"bundle identifier", BundleIndetifier}, {"version", Version}, {"build number", BuildNumber}});
}

ReportBlock CloudBuildInfo::ToHashtable() const {
    return Block(
        "CloudBuild",
        {{"build target", BuildTarget}, {"build number", BuildNumber}, {"branch", BranchName}, {"commit", Commit}});
}

} // namespace Tamsel
