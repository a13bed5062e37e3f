/*
 * Checks a whole job before its batch is written, and throws a Refusal at the first fault.
 * CheckJob goes from the sequence name through models, backgrounds, lights and cameras to the
 * output names. The small checks at the top are shared: one for characters in a name, one for
 * names given without a directory, one for numbers in a range. The subject passed down to them
 * becomes the start of the message, so that the user can find the entry.
 */
#include "apps/sequor/batch/job_checks.h"

#include <algorithm>
#include <map>

#include "apps/sequor/batch/render_pipeline.h"
#include "platform/base/text.h"

namespace sequor {
namespace {

// To the command processor these end a word, redirect, join, expand or lead to other files.
bool IsSpecial(char character) {
    // Where char is signed, characters from 0x80 up are negative and so count as special too.
    return character <= ' ' || character == '\x7F' || base::contains("\\/*?><|+%:", character);
}

void CheckName(const std::string& subject, std::string name) {
    if (std::ranges::any_of(name, IsSpecial)) {
        // The name is a copy, so its control characters can be made printable for the message
        // without touching the job.
        std::ranges::replace_if(
            name, [](char character) { return character < ' '; }, '?');
        // The characters listed here repeat those in IsSpecial, so a change to one has to be made
        // in both.
        throw Refusal(
            subject + " has the name " + Quoted(name) + ",",
            "but a name cannot hold a blank, a control character or \\ / * ? > < | + % :");
    }
}

// For a name that the tools are given without a directory in front of it.
void CheckBareName(const std::string& subject, const std::string& name) {
    // CheckName lets an empty name through, since it holds no special character, so emptiness
    // needs a check of its own.
    CheckStem(subject, name);
    CheckName(subject, name);
    if (name.starts_with('-')) {
        throw Refusal(subject + " has the name " + Quoted(name) + ", but a name cannot",
                      "begin with a minus sign, which the tools take for an option");
    }
}

void CheckNumber(const std::string& subject, const std::string& what, int number, int lowest,
                 int highest) {
    // Both bounds are allowed values.
    if (number < lowest || number > highest) {
        throw Refusal(subject + " ", " has " + std::to_string(number) + " as its " + what +
                                         ", which must be " + std::to_string(lowest) + " to " +
                                         std::to_string(highest));
    }
}

void CheckPathLength(const std::string& subject, const RunSheetEntry& entry) {
    // The lower bound also refuses an entry whose frame count is zero or negative.
    CheckNumber(subject, "number of frames", entry.FrameCount(), 1, MaxPathFrames);
}

void CheckModel(const Model& model, bool rendered) {
    const std::string place = "Model #" + std::to_string(model.Number);
    CheckBareName(place, model.Entry.EntryName);
    CheckName("The path of model #" + std::to_string(model.Number), model.Entry.Column2);

    const std::string subject = DescribeEntry("Model", model.Number, model.Entry);
    if (!model.IsMetaSequence() && model.Entry.Column3 != "MODEL") {
        throw Refusal(subject + " ", " is neither MODEL nor META");
    }
    CheckPathLength(subject, model.Entry);
    // Link 0 means no parent. Any other link is used by Placements as an index into the poses of
    // placed models, so it has to be in range before placement starts.
    CheckNumber(subject, "link", model.Effects.LinkToModel, 0, MaxEntries);
    if (rendered) {
        CheckNumber(subject, "merge flag", model.Effects.MergeFlag, 0, 1);
    }
    // The anti-aliasing level is checked just for models that are merged in a rendered job; in
    // other cases a bad one is let through.
    if (rendered && model.IsMerged()) {
        CheckNumber(subject, "anti-aliasing", model.Effects.AntiAliasIndex, 1, AntiAliasLevels);
    }
}

void CheckBackground(int number, const RunSheetEntry& entry) {
    CheckName("Background #" + std::to_string(number), entry.EntryName);
}

void CheckLight(int number, const RunSheetEntry& entry) {
    CheckName("Light #" + std::to_string(number), entry.EntryName);
    const int model = TextToInt(entry.Column2);
    // A light whose model number is 0 is loaded as an infinite one. Its path length is not
    // checked, nor is that of a light without frames.
    if (model != 0 && entry.FrameCount() > 0) {
        const std::string subject = DescribeEntry("Light", number, entry);
        CheckNumber(subject, "model number", model, 1, MaxEntries);
        CheckPathLength(subject, entry);
    }
}

void CheckCamera(int number, const RunSheetEntry& entry) {
    CheckName("Camera #" + std::to_string(number), entry.EntryName);
    CheckName("The point of attention of camera #" + std::to_string(number), entry.Column2);
    // A camera without frames is accepted, but its two names must still pass.
    if (entry.FrameCount() > 0) {
        CheckPathLength(DescribeEntry("Camera", number, entry), entry);
    }
}

void CheckEach(std::span<const RunSheetEntry> table, void (&check)(int, const RunSheetEntry&)) {
    // Numbers count from 1, as the messages show them.
    for (int number = 1; const RunSheetEntry& entry : table) {
        check(number++, entry);
    }
}

// Names are cut to twelve characters, which can cost a long one the end of its frame number.
void CheckOutputNames(const BatchJob& job) {
    std::map<std::string, int> frames;
    for (int frame = 1, last = job.LastVisitedFrame(); frame <= last; ++frame) {
        if (!job.Range.IsSelectedFrame(frame)) {
            continue;
        }
        // With the rendered tape sequence "landscapes", frames 10 and 100 both become
        // "landscapes10". A failed emplace leaves the map as it was, so `first` still holds the
        // earlier frame.
        const auto [first, isNew] = frames.emplace(job.OutputName(frame), frame);
        if (!isNew) {
            throw Refusal("Frames #" + std::to_string(first->second) + " and #" +
                              std::to_string(frame) + " would both be saved as " +
                              Quoted(first->first) + ".",
                          "Give the sequence a shorter name.");
        }
    }
}

} // namespace

// BackgroundImage calls this too while lines are being written, so a Refusal can still come after
// CheckJob has passed.
void CheckStem(const std::string& subject, const std::string& name) {
    if (name.empty()) {
        throw Refusal(subject + " has the name " + Quoted(name) + ",",
                      "but a name cannot be empty");
    }
}

void CheckJob(const BatchJob& job) {
    CheckBareName("The sequence", job.Sheet.SequenceName);
    for (const Model& model : AllModels(job.Sheet)) {
        CheckModel(model, job.Options.RenderedFlag);
    }
    CheckEach(job.Sheet.Backgrounds, CheckBackground);
    CheckEach(job.Sheet.Lights, CheckLight);
    CheckEach(job.Sheet.Cameras, CheckCamera);
    CheckOutputNames(job);
}

} // namespace sequor
