/*
 * Lays out run sheets, paths and lights as the bytes that sequor reads. Fields go out in file
 * order through a ByteWriter, with seeks and zeros over the places that get no value, so a change
 * to one width shifts whatever follows it. The small writers do names, reals, tables, effects,
 * poses and packets, and the Encode functions put them together.
 */
#include "samples/sequence_files.h"

namespace samples {

using namespace sequor;

namespace {

void WriteName(base::ByteWriter& writer, const std::string& name) {
    // The length byte counts the whole name, so a name must fit into MaxNameLength.
    writer.u8(name.size()).text(name, MaxNameLength);
}

void WriteReals(base::ByteWriter& writer, std::span<const Real48> reals) {
    for (const Real48 real : reals) {
        real.Write(writer);
    }
}

void WriteTable(base::ByteWriter& writer, std::vector<RunSheetEntry> table) {
    // The table is a copy, so it can be filled up with empty entries to its fixed length. A sheet
    // must not have more than MaxEntries, because the rest would be dropped here but still counted
    // by EncodeRunSheet.
    table.resize(MaxEntries);
    for (const RunSheetEntry& entry : table) {
        WriteName(writer, entry.EntryName);
        WriteName(writer, entry.Column2);
        WriteName(writer, entry.Column3);
        writer.i16(entry.FirstFrame).i16(entry.LastFrame);
    }
}

void WriteEffects(base::ByteWriter& writer, const EffectsRecord& effects) {
    // The zeros hold the place of fields that are not set; these 24 put Scale at byte 28 of the
    // record.
    writer.i16(effects.AntiAliasIndex).i16(effects.MergeFlag).zeros(24);
    WriteReals(writer, effects.Scale);
    WriteReals(writer, std::array{effects.NearPlane, effects.FarPlane});
    writer.i16(effects.ReverseFrames).i16(effects.ShowWireframe).i16(effects.ShowRendered);
    writer.i16(effects.ZPathRescale).zeros(4).i16(effects.ShadowOnModel);
    writer.u8(effects.FacetFlag).zeros(5).i16(effects.LinkToModel).zeros(6);
    WriteReals(writer, effects.Offset);
    writer.zeros(6);
}

void WritePose(base::ByteWriter& writer, const Pose& pose) {
    // Six floats, so 24 bytes a pose.
    for (const Vector& vector : {pose.Position, pose.Attitude}) {
        writer.f32(vector[X]).f32(vector[Y]).f32(vector[Z]);
    }
}

// Only its length matters to sequor, so it has no type.
void WritePacket(base::ByteWriter& writer, const base::ByteWriter& body) {
    writer.zeros(4).u32(body.bytes().size()).put(body.bytes());
}

} // namespace

base::Bytes EncodeSequenceHeader(const RunSheet& sheet) {
    base::ByteWriter writer;
    WriteName(writer.u8(0), sheet.SequenceName);
    return writer.bytes();
}

base::Bytes EncodeRunSheet(const RunSheet& sheet) {
    // The counts and the tables must go out in this same order, which is why both loops share the
    // list.
    const auto tables = {&sheet.Models, &sheet.Backgrounds, &sheet.Lights, &sheet.Cameras};
    base::ByteWriter writer;
    writer.zeros(2);
    for (const auto* table : tables) {
        writer.i16(table->size());
    }
    for (const auto* table : tables) {
        WriteTable(writer, *table);
    }
    for (const EffectsRecord& effects : sheet.Effects) {
        WriteEffects(writer, effects);
    }
    // Brings the file to its full fixed length after the last effects record.
    return writer.seek(RunSheetSize).bytes();
}

base::Bytes EncodeKeptRunSheet(const RunSheet& sheet) {
    return base::ByteWriter().put(EncodeSequenceHeader(sheet)).put(EncodeRunSheet(sheet)).bytes();
}

base::Bytes EncodePathFile(const PathFile& path) {
    base::ByteWriter writer;
    // The header is 50 bytes long. The ease coefficients have to end before byte 42, which leaves
    // room for six.
    writer.seek(2).u8(4).seek(10).u16(path.Keys.size()).seek(14).write(path.Retiming.Mode).seek(16);
    for (const float coefficient : path.Retiming.EaseCoefficients) {
        writer.f32(coefficient);
    }
    writer.seek(42).u16(path.Precomputed.size()).seek(50);

    const std::vector<int>& keyFrames = path.Retiming.KeyFrameNumbers;
    for (std::size_t i = 0; i < path.Keys.size(); ++i) {
        WritePose(writer, path.Keys[i]);
        // A key takes 28 bytes with its frame number, which is 0 where the path gives none. With
        // three keys the precomputed frames start at 50 + 3 * 28 + 4 = 138.
        writer.zeros(2).i16(i < keyFrames.size() ? keyFrames[i] : 0);
    }
    writer.zeros(4);
    for (const Pose& frame : path.Precomputed) {
        WritePose(writer, frame);
    }
    return writer.bytes();
}

base::Bytes EncodeLightKeyFile(const LightList& lights) {
    base::ByteWriter colours;
    base::ByteWriter positions;
    base::ByteWriter colourIndexes;
    // The three bodies have heads of 68, 82 and 64 bytes, then 18, 24 and 12 bytes for each light.
    // Two lights make 104, 130 and 88 bytes, and 346 in the file with the 8 bytes before each
    // body.
    colours.seek(68);
    positions.seek(12).u16(lights.size()).seek(82);
    colourIndexes.seek(64);
    for (std::uint16_t index = 0; const Light& light : lights) {
        const auto [x, y, z] = light.Position;
        colours.u8(light.Colour.red).u8(light.Colour.green).u8(light.Colour.blue).zeros(15);
        // Four zero bytes separate y from z.
        positions.f32(x).f32(y).zeros(4).f32(z).zeros(8);
        // Every light has a colour of its own, so the indexes simply count up from 0.
        colourIndexes.u16(index++).zeros(10);
    }

    base::ByteWriter writer;
    WritePacket(writer, colours);
    WritePacket(writer, positions);
    WritePacket(writer, colourIndexes);
    return writer.bytes();
}

} // namespace samples
