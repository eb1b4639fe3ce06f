// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's help book: its compiled-in pages and which page explains each help context number.
#pragma once

#include "platform/help/HelpBrowser.h"

// The clock's help pages, compiled in, and which page explains each context
// number its controls carry.
const platform::HelpBook& HoravoxHelp();
