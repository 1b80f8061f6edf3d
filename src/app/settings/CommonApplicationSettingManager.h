/*
 * Holds the link getters shared by the configurations and the on-demand loading behind their
 * settings objects. The derived class still decides the notice host, through GetNoticeTopURL.
 */
#pragma once

#include "app/settings/EnvironmentSettings.h"
#include "framework/settings/IApplicationSettingManager.h"

namespace Tamsel {

/// The answers that are the same in every configuration.
class CommonApplicationSettingManager : public IApplicationSettingManager {
public:
    // The virtual call lets the page follow the host that the derived class picks, be it live or
    // test.
    std::string GetLicenceURL() override { return GetNoticeTopURL() + "/1399"; }
    std::string GetCreditURL() override { return GetNoticeTopURL() + "/2880"; }
    std::string GetStoreURL() override { return Links().Store; }
    std::string GetTermsOfServiceURL() override { return Links().TermsOfService; }
    std::string GetMoneySettlementURL() override { return Links().MoneySettlement; }
    std::string GetSpecifiedCommerceURL() override { return Links().SpecifiedCommerce; }
    std::string GetTwitterURL() override { return Links().Twitter; }
    std::string GetFAQURL() override { return Links().FAQ; }

protected:
    /// A settings object, loaded on first use.
    template <class T> static T& Cached(std::shared_ptr<T>& slot) {
        // Loading happens once for each slot. LoadSettingOrDefault falls back to a default object,
        // so the slot is filled before it is dereferenced, and the reference stays valid while the
        // slot keeps that object.
        if (!slot) {
            slot = LoadSettingOrDefault<T>();
        }
        return *slot;
    }

    const LinkSetting& Links() { return Cached(_links); }

private:
    std::shared_ptr<LinkSetting> _links;
};

} // namespace Tamsel
