#pragma once

#include "masterdata/table/Rows.h"

#include <string>

namespace Tamsel {

struct RefSkillMaster;

/// What the menus show of a character's main skill.
class SkillModel {
public:
    explicit SkillModel(int skillId);

    int SkillId() const;
    const std::string& Name() const;
    const std::string& Caption() const { return _caption; }
    void SetCaption(std::string caption) { _caption = std::move(caption); }

    /// The cool-down in turns.
    int CD() const;

private:
    Row<RefSkillMaster> _master;
    std::string _caption;
};

} // namespace Tamsel
