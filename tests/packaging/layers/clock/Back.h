// SPDX-License-Identifier: GPL-3.0-or-later
// An include that runs back up a floor, which the floor check must refuse.
#pragma once

#include "alarms/Up.h"
