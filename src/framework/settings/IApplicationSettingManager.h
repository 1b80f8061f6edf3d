#pragma once

#include <string>

namespace Tamsel {

/// Answers every question about server addresses, outside links, service ids and development switches.
class IApplicationSettingManager {
public:
    virtual ~IApplicationSettingManager() = default;

    // Base addresses end with a slash. In the shipped configuration they are empty until SetEntryPoints.
    virtual std::string GetApiDomain() = 0;
    virtual std::string GetCdnDomain() = 0;
    virtual std::string GetRuntimeManifestUrl() = 0;
    virtual std::string GetEnvironmentName() = 0;

    /// Takes the two domains that the gate file names.
    virtual void SetEntryPoints(const std::string& api, const std::string& cdn) = 0;
    virtual std::string GetMovieAssetPath() = 0;
    virtual std::string GetSoundAssetPath() = 0;

    virtual std::string GetNoticeTopURL() = 0;

    /// One notice has different numbers on the test site and on the live one.
    virtual std::string GetNoticeURL(const std::string& testPage, const std::string& page) = 0;
    virtual std::string GetLicenceURL() = 0;
    virtual std::string GetCreditURL() = 0;
    virtual std::string GetStoreURL() = 0;
    virtual std::string GetTermsOfServiceURL() = 0;
    virtual std::string GetMoneySettlementURL() = 0;
    virtual std::string GetSpecifiedCommerceURL() = 0;
    virtual std::string GetTwitterURL() = 0;
    virtual std::string GetFAQURL() = 0;

    virtual std::string GetQuillServiceId() = 0;
    virtual std::string GetQuillWebServiceId() = 0;

    virtual bool IsFeverFull() = 0;
    virtual bool IsMultiPlayDebugWork() = 0;
    virtual bool IsSinglePlayStampDisable() = 0;
    virtual bool IsSkillFull() = 0;
    virtual bool IsSkillFast() = 0;
    virtual void SetTutorialOn(bool flag) = 0;
    virtual bool IsUseAssetBundleSimulator() = 0;
    virtual bool IsUseLocalDb() = 0;
    virtual bool IsUseLocalSoundAssets() = 0;
    virtual bool IsTutorialOn() = 0;
    virtual bool IsForcePlayTutorial(int guideId) = 0;
};

} // namespace Tamsel
