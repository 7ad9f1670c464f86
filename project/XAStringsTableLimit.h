#pragma once

// The largest strings table (`.strings`, `.stringsdict`) that is read: reading one costs many times its size in
// memory, and real tables are far smaller. A larger one is not read, with an error naming it.

#include "core/XAError.h"

#include <cstdint>
#include <optional>
#include <string>

constexpr std::uintmax_t XAMaximumStringsTableSize = 16 * 1024 * 1024;

// No value when the file may be read as a strings table (or cannot be measured, which its reading reports); else the
// error that says it is too large.
std::optional<XAError> XAStringsTableSizeError(const std::string &path);
