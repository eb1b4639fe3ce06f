// SPDX-License-Identifier: GPL-3.0-or-later
// A sound decoded piece by piece by libsndfile, from a file or from an image in memory.
#include "platform/sound/SoundFile.h"

#include "platform/SharedLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform::sound {

namespace {

// libsndfile and the codecs it brings (some 800 kB resident) are loaded at the
// first sound rather than at start: a clock that does not speak may never
// need them.
#define SNDFILE_FUNCTIONS(X) X(sf_open) X(sf_open_virtual) X(sf_strerror) X(sf_close) X(sf_readf_short)

HORAVOX_LIBRARY_TABLE(Sndfile, "libsndfile.so.1", SNDFILE_FUNCTIONS)

// False, with error saying why, when libsndfile cannot be had.
bool Loaded(std::string& error)
{
    if (Sndfile::get().problem.empty())
        return true;
    error = Sndfile::get().problem;
    return false;
}

std::uint32_t LittleEndian32(const std::uint8_t* bytes)
{
    // The top byte is made unsigned before its shift, as 128 or more shifted by 24 does not fit an
    // int.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// A RIFF image says where it ends; whatever follows (a resource is padded to
// whole blocks) is not part of the sound.
std::span<const std::uint8_t> RiffExtent(std::span<const std::uint8_t> image)
{
    if (image.size() < 8 || std::memcmp(image.data(), "RIFF", 4) != 0)
        return image;
    // The size field does not count the 8 bytes up to its own end: a field of 36 means 44 bytes,
    // so a 48-byte image loses its last 4. The sum is 64-bit because a field near the 32-bit limit
    // would wrap.
    const std::uint64_t length = 8 + static_cast<std::uint64_t>(LittleEndian32(image.data() + 4));
    return image.first(static_cast<std::size_t>(std::min<std::uint64_t>(length, image.size())));
}

} // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path, std::string& error)
{
    if (!Loaded(error))
        return nullptr;
    std::unique_ptr<SoundFile> sound(new SoundFile);
    sound->file_ = Sndfile::get().sf_open(path.c_str(), SFM_READ, &sound->info_);
    if (!sound->check(error))
        return nullptr;
    return sound;
}

std::unique_ptr<SoundFile> SoundFile::fromImage(std::span<const std::uint8_t> image, std::string& error)
{
    if (!Loaded(error))
        return nullptr;
    std::unique_ptr<SoundFile> sound(new SoundFile);
    const auto extent = RiffExtent(image);
    sound->image_.assign(extent.begin(), extent.end());
    SF_VIRTUAL_IO io {
        &SoundFile::imageLength, &SoundFile::imageSeek, &SoundFile::imageRead, nullptr, &SoundFile::imageTell};
    // Opening already reads through the callbacks, so image_ must be filled by now. They are given
    // the object's address, which stays the same when the unique_ptr is moved.
    sound->file_ = Sndfile::get().sf_open_virtual(&io, SFM_READ, &sound->info_, sound.get());
    if (!sound->check(error))
        return nullptr;
    return sound;
}

bool SoundFile::check(std::string& error)
{
    if (!file_) {
        error = Sndfile::get().sf_strerror(nullptr);
        return false;
    }
    // read() divides by the channel count, so a zero must not get past here.
    if (info_.channels < 1 || info_.samplerate < 1) {
        error = "the sound has no samples";
        return false;
    }
    return true;
}

SoundFile::~SoundFile()
{
    if (file_)
        Sndfile::get().sf_close(file_);
}

std::size_t SoundFile::read(std::span<std::int16_t> buffer)
{
    // libsndfile counts frames here, not samples: a stereo buffer of 4096 samples asks for 2048
    // frames.
    const auto frames = static_cast<sf_count_t>(buffer.size() / static_cast<std::size_t>(info_.channels));
    const sf_count_t got = Sndfile::get().sf_readf_short(file_, buffer.data(), frames);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

sf_count_t SoundFile::imageLength(void* self)
{
    return static_cast<sf_count_t>(static_cast<SoundFile*>(self)->image_.size());
}

sf_count_t SoundFile::imageSeek(sf_count_t offset, int whence, void* self)
{
    auto& sound = *static_cast<SoundFile*>(self);
    const auto size = static_cast<sf_count_t>(sound.image_.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target += sound.position_;
    else if (whence == SEEK_END)
        target += size;
    // Keeps position_ within 0 to size, which imageRead relies on for its remainder. In a 100-byte
    // image, SEEK_END with -10 gives 90 and with 20 gives 100.
    sound.position_ = std::clamp<sf_count_t>(target, 0, size);
    return sound.position_;
}

sf_count_t SoundFile::imageRead(void* to, sf_count_t count, void* self)
{
    auto& sound = *static_cast<SoundFile*>(self);
    const auto size = static_cast<sf_count_t>(sound.image_.size());
    // At position 90 of 100 a request for 50 bytes yields 10, and the next one 0, which is the end
    // of the file.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - sound.position_);
    if (n > 0)
        std::memcpy(to, sound.image_.data() + sound.position_, static_cast<std::size_t>(n));
    sound.position_ += n;
    return n;
}

sf_count_t SoundFile::imageTell(void* self)
{
    return static_cast<SoundFile*>(self)->position_;
}

} // namespace platform::sound
