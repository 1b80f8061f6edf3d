/*
 * Stores texts in a map of categories, each a map from key to text. Waking fills Home from the
 * shipped resource, and rows that come later merge over it, so the last text loaded for a key
 * wins.
 */
#include "masterdata/text/LangTextManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/DictionaryExtensions.h"
#include "util/extensions/StringEx.h"
#include "util/serialization/JsonDotNetSerializer.h"

namespace Tamsel {

DESCRIBE(LangTextManager) {}

void LangTextManager::AwakeObject() {
    Load(TamselDefine::Home);
}

std::string LangTextManager::Text(const std::string& category, const std::string& key) {
    const Ref<LangTextManager> texts = Instance();
    return texts ? texts->GetText(category, key) : "";
}

std::string LangTextManager::GetText(const std::string& category, const std::string& key) const {
    const auto table = dict.find(category);
    return key.empty() || table == dict.end() ? "" : DictionaryExtensions::GetValueOrDefault(table->second, key);
}

void LangTextManager::Load(const std::string& category) {
    const auto resource = Resources::Load<TextAsset>("CommonTxt/jp");
    if (!resource) {
        return;
    }
    try {
        // The whole resource is decoded before the first row is merged, so an unreadable one
        // leaves the category as it was.
        Load(category, JsonDotNetSerializer::Deserialize<std::vector<LangTextMaster>>(resource->Text()));
    } catch (const CodecError& error) {
        Log::Warning("the common texts cannot be read: {}", error.what());
    }
}

void LangTextManager::Load(const std::string& category, const std::vector<LangTextMaster>& rows) {
    // Creates the category on first use, even for an empty list of rows.
    auto& table = dict[category];
    for (const LangTextMaster& row : rows) {
        table[row.Key] = StringEx::ReplaceNewLine(row.Text);
    }
}

} // namespace Tamsel
