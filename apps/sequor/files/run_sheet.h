// The run sheet: which models, backgrounds, lights and cameras take part in which frames.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/sequor/arithmetic.h"
#include "platform/base/bytes.h"

namespace sequor {

inline constexpr int MaxEntries = 36; // of each table
inline constexpr int MaxNameLength = 12;

inline constexpr std::size_t SequenceHeaderSize = 14;
inline constexpr std::size_t RunSheetSize = 11'890;

struct RunSheetEntry {
    std::string EntryName;
    std::string Column2; // a model's path, a local light's model, a camera's point of attention
    std::string Column3; // of a model: "MODEL" or "META"
    int FirstFrame = 0;
    int LastFrame = 0;

    bool IsActive(int frame) const { return FirstFrame <= frame && frame <= LastFrame; }
    int FrameCount() const { return LastFrame - FirstFrame + 1; }

    // From 1 at the entry's first frame or, reversed, at its last.
    int FrameInEntry(int frame, bool reversed = false) const {
        return (reversed ? LastFrame - frame : frame - FirstFrame) + 1;
    }
};

// The values given here are those of a model that has no special effects.
struct EffectsRecord {
    int AntiAliasIndex = 2;
    int MergeFlag = 1; // 1: rendered and merged into the frame; 0: combined with a later model
    Triple<Real48> Scale{1, 1, 1};
    Real48 NearPlane = 384;
    Real48 FarPlane = 99'999'999;
    int ReverseFrames = 0;
    int ShowWireframe = 0;
    int ShowRendered = 1;
    int ZPathRescale = 1;
    int ShadowOnModel = 0;
    int FacetFlag = 0;
    int LinkToModel = 0;
    Triple<Real48> Offset{};
};

// Entries are numbered from 1, and a model has the effects of its number.
struct RunSheet {
    std::string SequenceName;
    std::vector<RunSheetEntry> Models;
    std::vector<RunSheetEntry> Backgrounds;
    std::vector<RunSheetEntry> Lights;
    std::vector<RunSheetEntry> Cameras;
    std::array<EffectsRecord, MaxEntries> Effects;
};

// A model entry together with its effects.
struct Model {
    int Number;
    const RunSheetEntry& Entry;
    const EffectsRecord& Effects;

    bool IsMetaSequence() const { return Entry.Column3 == "META"; }
    bool IsMerged() const { return Effects.MergeFlag == 1; }
    std::string ModelImageName() const { return Entry.EntryName + ".6rn"; }
    int FrameIndex(int frame) const {
        return Entry.FrameInEntry(frame, Effects.ReverseFrames == 1);
    }
};

// From the two hand-over records. Throws Refusal for a table that claims too many entries.
RunSheet DecodeRunSheet(base::ByteView sequenceHeader, base::ByteView runSheet);

std::vector<Model> AllModels(const RunSheet& sheet);

// Of backgrounds and of cameras only one counts in a frame: the last that is active.
std::optional<std::size_t> LastActiveIndex(std::span<const RunSheetEntry> table, int frame);

int HighestLastFrame(const RunSheet& sheet);

// For messages: Model #2 "CUBE".
std::string DescribeEntry(std::string_view table, int number, const RunSheetEntry& entry);

// Leading blanks are allowed. 0 for a text that is no 32-bit number.
int TextToInt(std::string_view text);

} // namespace sequor
