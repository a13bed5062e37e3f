/*
 * Decodes a path file into key points, a re-timing and ready-made frames. The counts and the
 * re-timing stand at fixed offsets, but the keys and the frames behind them are read in one
 * forward run, so each record must be consumed whole for the next to be found.
 */
#include "apps/sequor/files/path_file.h"

namespace sequor {
namespace {

constexpr std::size_t FormatOffset = 2;
constexpr std::size_t KeyCountOffset = 10;
constexpr std::size_t ModeOffset = 14;
constexpr std::size_t EaseOffset = 16;
constexpr std::size_t FrameCountOffset = 42;
constexpr std::size_t KeysOffset = 50;

constexpr std::uint8_t CurrentFormat = 4;

Pose ReadPose(base::ByteReader& reader) {
    const auto next = [&](Axis) { return reader.f32(); };
    return {MakeVector(next), MakeVector(next)};
}

PathRetiming ReadRetiming(base::ByteReader& reader) {
    PathRetiming retiming;
    const auto mode = static_cast<RetimingMode>(reader.seek(ModeOffset).u8());
    // Another mode byte is no error: the path then keeps the mode None.
    if (mode == RetimingMode::Ease || mode == RetimingMode::KeyFrames) {
        retiming.Mode = mode;
    }
    if (mode == RetimingMode::Ease) {
        reader.seek(EaseOffset);
        for (float& coefficient : retiming.EaseCoefficients) {
            coefficient = Single(reader.f32());
        }
    }
    return retiming;
}

PathFile ReadPath(base::ByteReader reader, const std::string& name) {
    const int keyCount = reader.seek(KeyCountOffset).u16();
    const int frameCount = reader.seek(FrameCountOffset).u16();
    if (keyCount > MaxKeyPoints) {
        throw BeyondLimit(name, MaxKeyPoints, "key points");
    }
    if (frameCount > MaxPathFrames) {
        throw BeyondLimit(name, MaxPathFrames, "frames");
    }

    PathFile path{.Retiming = ReadRetiming(reader)};
    // ReadRetiming has moved the reader, so the keys need a seek of their own.
    reader.seek(KeysOffset);
    for (int key = 0; key < keyCount; ++key) {
        path.Keys.push_back(ReadPose(reader));
        // A key takes 24 bytes of pose, 2 that are passed over and 2 of frame number, so the keys
        // start at 50, 78, 106 and so on.
        reader.skip(2);
        path.Retiming.KeyFrameNumbers.push_back(reader.i16());
    }
    // Skipped only when frames follow, so a file without them may end right behind its last key.
    if (frameCount > 0) {
        reader.skip(4);
    }
    for (int frame = 0; frame < frameCount; ++frame) {
        path.Precomputed.push_back(ReadPose(reader));
    }
    return path;
}

} // namespace

std::optional<PathFile> DecodePathFile(base::ByteView bytes, const std::string& name) {
    try {
        base::ByteReader reader(bytes);
        // Tested before the rest is read, so that another format gives nothing instead of a
        // refusal.
        if (reader.seek(FormatOffset).u8() != CurrentFormat) {
            return std::nullopt;
        }
        return Blaming(name, [&] { return ReadPath(reader, name); });
    } catch (const base::OutOfBytes&) {
        throw NotInCurrentFormat(name);
    }
}

} // namespace sequor
