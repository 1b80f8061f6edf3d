#pragma once

// What a problem report says about the application, the player and the build.

#include "Prelude.h"

namespace Tamsel {

/// One block of a chat message.
struct ReportBlock {
    std::string title;
    std::string color;
    std::string text;

    RECORD(ReportBlock, title, color, text);
};

/// One kind of information, made when it is first asked for.
template <class T> class DebugInfo : public Trackable {
public:
    static T& Instance() { return *_instance; }
    virtual ReportBlock ToHashtable() const = 0;

private:
    static inline PerRun<T> _instance;
};

class ApplicationInfo final : public DebugInfo<ApplicationInfo> {
public:
    static std::string ServiceId();
    static std::string Environment();
    ReportBlock ToHashtable() const override;
};

class UserInfo final : public DebugInfo<UserInfo> {
public:
    const std::string& UserId() const { return _userId; }
    const std::string& AccountType() const { return _accountType; }

    /// Fills in both, once the player is logged in.
    Routine Loading();
    ReportBlock ToHashtable() const override;

private:
    std::string _userId = "now loading...";
    std::string _accountType = _userId;
};

/// The running package.
class AndroidInfo final : public DebugInfo<AndroidInfo> {
public:
    AndroidInfo();
    ReportBlock ToHashtable() const override;

    std::string PackageName;
    std::string VersionName;
    std::string VersionCode;
};

/// Nothing fills this in.
class IOSInfo final : public DebugInfo<IOSInfo> {
public:
    ReportBlock ToHashtable() const override;

    std::string BundleIndetifier;
    std::string Version;
    std::string BuildNumber;
};

/// Nothing fills this in.
class CloudBuildInfo final : public DebugInfo<CloudBuildInfo> {
public:
    ReportBlock ToHashtable() const override;

    std::string BuildTarget;
    std::string BuildNumber;
    std::string BranchName;
    std::string Commit;
};

} // namespace Tamsel
