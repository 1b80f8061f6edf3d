#pragma once

#include <string>

namespace Tamsel {

/// The texts that the main manager gives every screen, for a file that needs nothing else of the manager. A missing
/// text is empty.
class MainTexts {
public:
    static std::string GetCommonTxt(const std::string& key);
    static std::string GetBuffTxt(const std::string& key);
    static std::string GetHomeHeaderTxt(const std::string& key);
    static std::string GetErrorTxt(int code);
};

} // namespace Tamsel
