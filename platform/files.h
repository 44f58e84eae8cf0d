// Text files, whose names match whatever their letter case. Names are in the screen's code page, as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text up to a Ctrl-Z, with every line end as '\n'; nothing if the file cannot be read.
std::optional<std::string> read_text_file(std::string_view name);

// Replaces the file, with every '\n' as CR LF. On failure the old file is untouched, and one that nobody may write is
// a failure for root too. The new file has the old one's mode and, if that can be set, its owner. A symbolic link is
// replaced, not followed.
[[nodiscard]] bool write_text_file(std::string_view name, std::string_view text);

// The files of the current folder with that extension (".cfg"), in alphabetical order.
std::vector<std::string> list_files(std::string_view extension);

// Whether both names lead to one existing file.
bool same_file(std::string_view one, std::string_view other);

}  // namespace platform
