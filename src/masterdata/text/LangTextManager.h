#pragma once

#include "masterdata/text/LangTextMaster.h"
#include "util/instances/UniqueInstanceObject.h"

#include <unordered_map>

namespace Tamsel {

/// The texts shown to the player, by category and key. The common ones are shipped; master data adds the rest.
class LangTextManager : public UniqueInstanceObject<LangTextManager> {
    DESCRIBED(LangTextManager, Component);

public:
    /// GetText of the instance; empty while there is none.
    static std::string Text(const std::string& category, const std::string& key);

    /// Empty for an empty or unknown key.
    std::string GetText(const std::string& category, const std::string& key) const;

    /// Merges the shipped texts into a category.
    void Load(const std::string& category);

    /// Merges rows into a category, replacing texts that are there.
    void Load(const std::string& category, const std::vector<LangTextMaster>& rows);
    void UnLoad(const std::string& category) { dict.erase(category); }

private:
    void AwakeObject() override;

    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> dict;
};

} // namespace Tamsel
