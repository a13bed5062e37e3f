/*
 * Decodes the two hand-over records into a RunSheet and answers questions about its entries.
 * DecodeRunSheet reads the run sheet in one forward pass: four counts, four tables, then the
 * effects. A table takes up its full room whatever its count, which keeps what follows in place.
 * The models from AllModels only refer to the sheet, so it must outlive them and its model table
 * must not be resized meanwhile.
 */
#include "apps/sequor/files/run_sheet.h"

#include <algorithm>

#include "platform/base/text.h"

namespace sequor {
namespace {

constexpr std::size_t CountsOffset = 2;
// Three names of 1 + 12 bytes and two 16-bit frame numbers: 3 * 13 + 4 = 43.
constexpr std::size_t EntrySize = 43;
constexpr std::size_t EffectsSize = 110;

std::string ReadName(base::ByteReader& reader) {
    // The field is taken whole even for a short name, so that the reader ends at the next field. A
    // length above 12 gives just the 12 characters.
    const std::size_t length = reader.u8();
    return std::string(base::asText(reader.take(MaxNameLength)).substr(0, length));
}

std::vector<RunSheetEntry> ReadTable(base::ByteReader& sheet, int count, const std::string& name) {
    if (count > MaxEntries) {
        throw BeyondLimit("The table of " + name, MaxEntries, "entries");
    }
    // Takes 36 * 43 = 1548 bytes even for an empty table, which leaves the sheet's reader at the
    // next one.
    base::ByteReader reader(sheet.take(MaxEntries * EntrySize));
    // A negative count gives an empty table.
    std::vector<RunSheetEntry> table(std::max(count, 0));
    for (RunSheetEntry& entry : table) {
        entry = {ReadName(reader), ReadName(reader), ReadName(reader), reader.i16(), reader.i16()};
    }
    return table;
}

Triple<Real48> ReadReals(base::ByteReader& reader) {
    return {Real48::Read(reader), Real48::Read(reader), Real48::Read(reader)};
}

EffectsRecord ReadEffects(base::ByteView record) {
    base::ByteReader reader(record);
    // The offsets count from the start of the record, and the bytes between the fields are left
    // undecoded. A Real48 takes six bytes, so Scale fills 28 to 45 and NearPlane follows at 46.
    return {
        .AntiAliasIndex = reader.seek(0).i16(),
        .MergeFlag = reader.seek(2).i16(),
        .Scale = ReadReals(reader.seek(28)),
        .NearPlane = Real48::Read(reader.seek(46)),
        .FarPlane = Real48::Read(reader.seek(52)),
        .ReverseFrames = reader.seek(58).i16(),
        .ShowWireframe = reader.seek(60).i16(),
        .ShowRendered = reader.seek(62).i16(),
        .ZPathRescale = reader.seek(64).i16(),
        .ShadowOnModel = reader.seek(70).i16(),
        .FacetFlag = reader.seek(72).u8(),
        .LinkToModel = reader.seek(78).i16(),
        .Offset = ReadReals(reader.seek(86)),
    };
}

} // namespace

RunSheet DecodeRunSheet(base::ByteView sequenceHeader, base::ByteView runSheet) {
    RunSheet sheet;
    base::ByteReader header(sequenceHeader);
    header.skip(1); // the editor's own flag
    sheet.SequenceName = ReadName(header);

    base::ByteReader reader(runSheet);
    reader.seek(CountsOffset);
    const std::array counts{reader.i16(), reader.i16(), reader.i16(), reader.i16()};
    sheet.Models = ReadTable(reader, counts[0], "models");
    sheet.Backgrounds = ReadTable(reader, counts[1], "backgrounds");
    sheet.Lights = ReadTable(reader, counts[2], "lights");
    sheet.Cameras = ReadTable(reader, counts[3], "cameras");
    // All 36 records are read, however few models there are.
    for (EffectsRecord& effects : sheet.Effects) {
        effects = ReadEffects(reader.take(EffectsSize));
    }
    return sheet;
}

std::vector<Model> AllModels(const RunSheet& sheet) {
    std::vector<Model> models;
    for (std::size_t i = 0; i < sheet.Models.size(); ++i) {
        models.push_back({static_cast<int>(i + 1), sheet.Models[i], sheet.Effects[i]});
    }
    return models;
}

std::optional<std::size_t> LastActiveIndex(std::span<const RunSheetEntry> table, int frame) {
    // The test comes before the decrement, so index 0 is still looked at and an empty table ends
    // the loop at once.
    for (std::size_t i = table.size(); i-- > 0;) {
        if (table[i].IsActive(frame)) {
            return i;
        }
    }
    return std::nullopt;
}

int HighestLastFrame(const RunSheet& sheet) {
    // This start makes 0 the answer for a sheet without entries.
    int highest = 0;
    for (const auto* table : {&sheet.Models, &sheet.Backgrounds, &sheet.Lights, &sheet.Cameras}) {
        for (const RunSheetEntry& entry : *table) {
            highest = std::max(highest, entry.LastFrame);
        }
    }
    return highest;
}

std::string DescribeEntry(std::string_view table, int number, const RunSheetEntry& entry) {
    return std::string(table) + " #" + std::to_string(number) + " " + Quoted(entry.EntryName);
}

int TextToInt(std::string_view text) {
    text = base::skipLeading(text, " ");
    // Without the second test "+-5" would reach parseNumber as "-5".
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return base::parseNumber<int>(text).value_or(0);
}

} // namespace sequor
