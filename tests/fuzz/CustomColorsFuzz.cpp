// SPDX-License-Identifier: GPL-3.0-or-later
// Any custom colours file: read and written back unchanged, byte for byte;
// then one slot set, written and read again: the slot reads back as set, every
// other slot as it was, and a second round trip changes nothing.
#include "FuzzTarget.h"

#include "options/CustomColors.h"
#include "platform/Files.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Five bytes choose the slot and its colour; the rest is the file.
    if (size < 5)
        return 0;
    const int slot = data[0] % CustomColorCount;
    std::uint32_t color = 0;
    std::memcpy(&color, data + 1, sizeof color);
    color &= 0xFFFFFF;
    const std::string path = FuzzFolder() + CustomColorsFileName;
    const std::string file(reinterpret_cast<const char*>(data + 5), size - 5);
    platform::WriteFileAtomically(path, file);

    CustomColorList list;
    list.Load(path);
    list.Save(path);
    FUZZ_CHECK(platform::ReadWholeFile(path) == file);
    std::optional<std::uint32_t> before[CustomColorCount];
    for (int i = 0; i < CustomColorCount; ++i)
        before[i] = list.Color(i);
    list.SetColor(slot, color);
    list.Save(path);

    CustomColorList again;
    again.Load(path);
    for (int i = 0; i < CustomColorCount; ++i)
        FUZZ_CHECK(again.Color(i) == (i == slot ? std::optional<std::uint32_t>(color) : before[i]));
    const std::string saved = platform::ReadWholeFile(path);
    again.Save(path);
    FUZZ_CHECK(platform::ReadWholeFile(path) == saved);
    return 0;
}
