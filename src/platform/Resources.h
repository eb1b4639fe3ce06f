// SPDX-License-Identifier: GPL-3.0-or-later
// Resources compiled into the program, found by type and name without regard to case.
#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

namespace platform {

// The bytes of a resource compiled into the program. Resources live at
// ":/<TYPE>/<NAME>"; type and name are matched without regard to case.
// nullopt when there is no such resource.
std::optional<QByteArray> FindResource(std::string_view type, std::string_view name);

} // namespace platform
