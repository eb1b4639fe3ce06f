// SPDX-License-Identifier: GPL-3.0-or-later
// One reset that puts every subsystem's process-wide records back as at program start.
#pragma once

// Puts every process-wide record of every subsystem back as at program start.
void ResetProcessState();
