/*
 * Gives text files the manners of DOS on a file system that tells letter cases apart. A name is
 * decoded from Shift-JIS and resolved step by step against the folders on disk before a file is
 * opened. Reading turns CR LF into a bare line feed, and writing turns it back, by way of a draft
 * that is renamed over the target.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string folded(std::string name) {
    // toupper is undefined for a negative char, hence the step through unsigned char.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

std::vector<fs::path> names_in(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code error;
    // With an error code, a folder that cannot be read ends the loop instead of throwing.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    // Names equal but for case are ordered by their own bytes: "A.CFG" comes before "a.cfg",
    // whatever order the folder gives. No name can contain the slash between the two parts.
    std::ranges::sort(names, {}, [](const fs::path& name) { return folded(name) + '/' + name.string(); });
    return names;
}

// The path that the name stands for: each step as typed if that exists, else in the letter case that does.
fs::path resolve(std::string_view name) {
    fs::path path = ".";
    std::error_code error;
    for (fs::path step : fs::path(decode(name, CodePage::shift_jis))) {
        if (!fs::exists(path / step, error)) {
            const auto names = names_in(path);
            const auto match = std::ranges::find(names, folded(step), folded);
            // Without a match the step stays as typed, which lets a new file be named.
            if (match != names.end()) step = *match;
        }
        path /= step;
    }
    return path;
}

// Only root may give a file away, and not every file system knows modes.
void inherit(int file, const struct stat& old) {
    for (const uid_t owner : {old.st_uid, geteuid()})
        if (fchown(file, owner, old.st_gid) == 0) break;
    fchmod(file, old.st_mode & ACCESSPERMS);
}

}  // namespace

std::optional<std::string> read_text_file(std::string_view name) {
    const fs::path path = resolve(name);
    std::error_code error;
    // Testing the type first keeps fopen from waiting on a pipe.
    std::FILE* file = fs::is_regular_file(path, error) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!file) return std::nullopt;

    constexpr int ctrl_z = 0x1A;
    std::string text;
    for (int previous = 0, byte = 0; (byte = std::getc(file)) != EOF && byte != ctrl_z; previous = byte) {
        // The CR is already in the text when its LF arrives, so it is taken off again; a CR on its
        // own stays.
        if (byte == '\n' && previous == '\r') text.pop_back();
        text += static_cast<char>(byte);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::nullopt : std::optional(text);
}

bool write_text_file(std::string_view name, std::string_view text) {
    const fs::path path = resolve(name);
    // The draft lies in the target's folder, since rename cannot cross file systems.
    const std::string draft = format("%s.%d.tmp", path.c_str(), getpid());
    struct stat old{};
    const bool found = lstat(path.c_str(), &old) == 0;
    // A link is replaced, and what it points to is not looked at.
    if (found && !S_ISLNK(old.st_mode) && (!S_ISREG(old.st_mode) || access(path.c_str(), W_OK) != 0)) return false;
    const bool replacing = found && S_ISREG(old.st_mode);
    // access tells root yes even where no write bit is set, so the bits are checked as well.
    if (replacing && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    // The "x" refuses a draft that already exists, and that one is then left alone.
    std::FILE* file = std::fopen(draft.c_str(), "wbx");
    if (!file) return false;
    if (replacing) inherit(fileno(file), old);

    for (const char byte : text) {
        if (byte == '\n') std::putc('\r', file);
        std::putc(byte, file);
    }
    // The text must be on disk before the rename, or a crash could leave the name on an incomplete
    // file.
    const bool written = std::fflush(file) == 0 && !std::ferror(file) && fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

std::vector<std::string> list_files(std::string_view extension) {
    std::vector<std::string> files;
    std::error_code error;
    for (const fs::path& name : names_in("."))
        if (folded(name.extension()) == folded(std::string(extension)) && fs::is_regular_file(name, error))
            files.push_back(encode(name.string(), CodePage::shift_jis));
    return files;
}

bool same_file(std::string_view one, std::string_view other) {
    std::error_code error;
    // A name that leads nowhere gives false, not an exception.
    return fs::equivalent(resolve(one), resolve(other), error);
}

}  // namespace platform
