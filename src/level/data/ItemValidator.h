// Checks one record of the item catalogue: that its art exists, and that only normal items carry tags.
#pragma once

#include "level/data/ValidationIssue.h"

#include <vector>

namespace rummage {

struct ItemProperties;

namespace ItemValidator {

/// Every issue is an error.
std::vector<ValidationIssue> Validate(const ItemProperties& item);
bool IsValid(const ItemProperties& item);

} // namespace ItemValidator
} // namespace rummage
