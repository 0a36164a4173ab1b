/*
 * Defines the analytics record: a name with typed fields, which the map keeps sorted by key.
 */
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

using Property = std::variant<bool, int, float, std::string, std::vector<int>>;
using Properties = std::map<std::string, Property>;

struct AnalyticsEvent {
    std::string name;
    Properties fields;
};

}  // namespace sdk
