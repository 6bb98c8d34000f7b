#pragma once

#include <string>
#include <typeinfo>

namespace rummage {

/// The name of a class without its namespaces: "LivesManager".
std::string TypeName(const std::type_info& type);

} // namespace rummage
