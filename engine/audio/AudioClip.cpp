/*
 * Finds the sound at an asset path, measures its length and keeps one shared clip for each. An OGG
 * file is preferred to a WAV of the same path. Only successes are kept, so a failed path is looked
 * up and logged again at the next request.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <map>

#include "engine/assets/Resources.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), 4);
    return tag;
}

std::uint32_t ReadUint32(std::istream& in) {
    std::uint32_t value = 0;
    // The lowest byte comes first. Past the end of the file each `get` yields 255 after masking,
    // so the value means nothing unless the stream is still good.
    for (int byte = 0; byte < 4; ++byte) value |= static_cast<std::uint32_t>(in.get() & 255) << 8 * byte;
    return value;
}

std::optional<float> WavLength(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (ReadTag(in) != "RIFF" || ReadTag(in.ignore(4)) != "WAVE") return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    while (in) {
        const std::string chunk = ReadTag(in);
        const std::streamoff size = ReadUint32(in);
        // RIFF chunks are padded to an even length: one of 5 bytes is followed by a pad byte, so
        // the next starts 6 bytes on.
        const std::streampos next = in.tellg() + size + size % 2;
        // The byte rate follows the format tag, channel count and sample rate, which take 2, 2 and
        // 4 bytes.
        if (chunk == "fmt ") bytesPerSecond = ReadUint32(in.ignore(8));
        // With 88200 bytes of data at 44100 bytes per second the length is 2 seconds.
        if (chunk == "data" && in && bytesPerSecond > 0) return static_cast<float>(size) / bytesPerSecond;
        in.seekg(next);
    }
    return std::nullopt;
}

std::optional<float> OggLength(const fs::path& file) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!stream) return std::nullopt;
    const float length = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
    return length;
}

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
    static std::map<fs::path, AudioClipPtr> loaded;
    // Asked before the disk is: every cube of every board loads its sounds.
    const fs::path key = Resources::root() / path;
    // The key includes the root, so the same path under another root is a clip of its own.
    if (const auto known = loaded.find(key); known != loaded.end()) return known->second;

    const bool isOgg = Resources::Exists(path, ".ogg");
    const fs::path file = Resources::Locate(path, isOgg ? ".ogg" : ".wav");

    const std::optional<float> length = isOgg ? OggLength(file) : WavLength(file);
    if (length) return loaded[key] = std::make_shared<AudioClip>(AudioClip{path, file, *length});
    Log::Error(file.empty() ? path : file.string(), ": expected a WAV or OGG sound");
    return nullptr;
}

}  // namespace engine
