// SPDX-License-Identifier: GPL-3.0-or-later
// The count-up's recent hourly rates, newest first, in Timeup.Rec.
#pragma once

#include <string>
#include <vector>

// The count-up timer's recent hourly rates, newest first, one a line in this
// file of the program folder.
inline constexpr const char* RateFileName = "Timeup.Rec";
// The entry a window lists when there is no rate file.
inline constexpr const char* NoRate = "00.00";

// The file's lines, or NoRate alone when the file does not exist.
std::vector<std::string> LoadRates(const std::string& path);
// Every entry ended by CR LF, written atomically.
void SaveRates(const std::string& path, const std::vector<std::string>& rates);

// A rate text as money mode reads it: empty, one blank and three blanks are "0".
std::string RateText(const std::string& text);

// Puts a rate first unless it is listed already (as text) or its value is 0;
// with ten or more entries the tenth goes. True when the list changed. Throws
// EConvertError on a text that is not a number.
bool AddRate(std::vector<std::string>& rates, const std::string& text);
