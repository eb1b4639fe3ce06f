// SPDX-License-Identifier: GPL-3.0-or-later
// A sound decoded piece by piece by libsndfile, from a file or from an image in memory.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::sound {

// A sound decoded piece by piece by libsndfile, from a file or from an image
// in memory that it keeps its own copy of.
class SoundFile {
public:
    // nullptr when the file cannot be read as a sound; error then says why.
    static std::unique_ptr<SoundFile> open(const std::string& path, std::string& error);
    static std::unique_ptr<SoundFile> fromImage(std::span<const std::uint8_t> image, std::string& error);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int rate() const { return info_.samplerate; }
    int channels() const { return info_.channels; }
    // Decodes the next frames as interleaved 16-bit samples into buffer (a
    // whole number of frames); the number of frames read, 0 at the end.
    std::size_t read(std::span<std::int16_t> buffer);

private:
    SoundFile() = default;
    bool check(std::string& error);

    static sf_count_t imageLength(void* self);
    static sf_count_t imageSeek(sf_count_t offset, int whence, void* self);
    static sf_count_t imageRead(void* to, sf_count_t count, void* self);
    static sf_count_t imageTell(void* self);

    SNDFILE* file_ = nullptr;
    SF_INFO info_ {};
    std::vector<std::uint8_t> image_;
    sf_count_t position_ = 0;
};

} // namespace platform::sound
