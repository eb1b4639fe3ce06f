// SPDX-License-Identifier: GPL-3.0-or-later
// A header one floor up, for the test of the floor check.
#pragma once
