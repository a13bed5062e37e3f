// A batch file being run: its lines, its labels and the place that has been reached.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace command {

class Batch {
public:
    explicit Batch(std::string_view text);

    // The next line that is neither blank nor a label.
    std::optional<std::string> nextCommand();

    // To the first label of that name, in any letter case. False when there is none.
    bool jumpTo(std::string_view label);

    void end() { next_ = commands_.size(); }

private:
    std::vector<std::string> commands_;
    std::unordered_map<std::string, std::size_t> labels_; // a render batch jumps twice a frame
    std::size_t next_ = 0;
};

} // namespace command
