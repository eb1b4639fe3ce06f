// SPDX-License-Identifier: GPL-3.0-or-later
// Virtual-key numbers as the key-down handlers see them.
#pragma once

namespace platform {

// Virtual-key numbers as key-down handlers see them.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;
constexpr int VK_NEXT = 34;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_INSERT = 45;
constexpr int VK_DELETE = 46;
// The keypad digits follow in order: 5 is 96 + 5 = 101.
constexpr int VK_NUMPAD0 = 96;
// F2 onwards count up from here: F5 is 116.
constexpr int VK_F1 = 112;

} // namespace platform
