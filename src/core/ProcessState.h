// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts every process-wide record of every subsystem back as at program start.
void ResetProcessState();
