#pragma once

#include <string>

// Names each row of a TEST_P table by its Name field, in test listings and filters.
struct RowName {
    template <typename ParamInfo> std::string operator()(const ParamInfo& Info) const
    {
        return std::string(Info.param.Name);
    }
};
