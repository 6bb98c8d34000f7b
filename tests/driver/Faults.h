// What can be made to go wrong in the stand-ins of outside services, by name, for the driver's --fault and `fault`.
// A new stand-in fault is one line of the table in Faults.cpp.
#pragma once

#include <string>
#include <string_view>

namespace rummage {

/// Sets one fault of this run's stand-ins. Throws a DriverError for an unknown name or a value that it cannot take.
void SetFault(std::string_view name, std::string_view value);

/// One line for each fault: its name and the values it takes.
std::string DescribeFaults();

} // namespace rummage
