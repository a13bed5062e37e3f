/*
 * Converts between the 303-byte defaults record and its struct. Decoding and encoding walk the
 * same table of offsets, so a field added there is handled in both directions. Bytes that the
 * table doesn't name are skipped when reading and written as zero, so encoding a decoded record
 * does not bring them back.
 */
#include "frontend/common/defaults.h"

#include <type_traits>

#include "frontend/common/files.h"

namespace frontend {
namespace {

// The record's layout: calls visit(offset, field) for every field.
template <typename Record, typename Visitor> void ForEachField(Record& defaults, Visitor visit) {
    // The field's type sets how many bytes are taken: BarResolutionX fills 52 and 53, and the next
    // field starts at 54. PromptFlag at 302 is the last byte of the record.
    visit(48, defaults.AntiAliasType);
    visit(52, defaults.BarResolutionX);
    visit(54, defaults.BarResolutionY);
    visit(126, defaults.WireframeMode);
    visit(127, defaults.RenderedFlag);
    visit(128, defaults.TapeMode);
    visit(129, defaults.OnlineMode);
    visit(130, defaults.DisplayEachFrame);
    visit(131, defaults.SequenceResolutionX);
    visit(133, defaults.SequenceResolutionY);
    visit(135, defaults.PerspectiveCode);
    visit(189, defaults.BarTransparency);
    visit(191, defaults.BarDepth);
    visit(193, defaults.BarSpacing);
    visit(195, defaults.BaseType);
    visit(196, defaults.SaveWireframe);
    visit(197, defaults.SaveRendered);
    visit(198, defaults.SaveBase);
    visit(199, defaults.SaveDataFile);
    visit(302, defaults.PromptFlag);
}

// A flag is stored as a byte, and any but 0 is true.
template <typename Field> using Stored =
    std::conditional_t<std::is_same_v<Field, bool>, std::uint8_t, Field>;

} // namespace

DefaultsRecord ReadDefaultsRecord(const PathSettings& paths) {
    return DecodeDefaults(
        ReadRecord(paths.WorkDirBS + std::string(DefaultsFile), DefaultsRecord::Size));
}

DefaultsRecord DecodeDefaults(base::ByteView record) {
    base::ByteReader reader(record);
    DefaultsRecord defaults;
    ForEachField(defaults, [&]<typename Field>(std::size_t offset, Field& field) {
        // The cast makes a flag byte of 2 true; encoded again, it becomes 1.
        field = static_cast<Field>(reader.seek(offset).read<Stored<Field>>());
    });
    return defaults;
}

base::Bytes EncodeDefaults(const DefaultsRecord& defaults) {
    base::ByteWriter writer;
    // The full length is laid down first, so that seeking to an offset stays inside the record.
    writer.zeros(DefaultsRecord::Size);
    // Taken by value, unlike in DecodeDefaults: a reference into the const record would make the
    // type `const bool`, which Stored does not match.
    ForEachField(defaults, [&]<typename Field>(std::size_t offset, Field field) {
        writer.seek(offset).write(static_cast<Stored<Field>>(field));
    });
    return writer.bytes();
}

} // namespace frontend
