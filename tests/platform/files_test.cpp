/*
 * Checks how text files are found, read, saved and listed, on real files in a scratch folder made
 * anew for each test. Contents are put and fetched as raw bytes, so that the conversion of line
 * ends shows, and the saving tests look at what a refused or finished save leaves behind.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/support/visit.h"

namespace {

using namespace platform;
using Names = std::vector<std::string>;

TEST(Files, MatchNamesInAnyCaseAndKeepDosLineEnds) {
    const test::ScratchFolder folder;
    // Both kinds of line end read as a plain newline, and the byte 1A ends the text, so "hidden"
    // is never returned.
    test::put_file("MODEL.CFG", "a\r\nb\nc\x1Ahidden");
    test::put_file("box.cfg", "");
    test::put_file("box.rts", "");
    EXPECT_EQ(read_text_file("model.cfg"), "a\nb\nc");
    EXPECT_EQ(read_text_file("other.cfg"), std::nullopt);
    EXPECT_EQ(read_text_file("."), std::nullopt);
    EXPECT_TRUE(same_file("Model.Cfg", "./model.cfg"));

    EXPECT_TRUE(write_text_file("model.cfg", "new\n"));
    EXPECT_EQ(test::file_bytes("MODEL.CFG"), "new\r\n");
    // The order ignores case; by byte value MODEL.CFG would come first.
    EXPECT_EQ(list_files(".cfg"), (Names{"box.cfg", "MODEL.CFG"}));
}

TEST(Files, AFailedSaveKeepsTheOldFile) {
    const test::ScratchFolder folder;
    test::put_file("page.eep", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full_disk{4, usual.rlim_max};
    // Unless ignored, this signal would kill the test when the 12 characters pass the limit of 4
    // bytes, instead of letting the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full_disk);
    const bool saved = write_text_file("page.eep", "far too long");
    // The limit holds for the whole process, so it is lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(test::file_bytes("page.eep"), "old");
    EXPECT_EQ(list_files(".tmp"), Names{});
    EXPECT_FALSE(write_text_file("nowhere/page.eep", ""));
}

TEST(Files, ASaveKeepsModeAndOwnerSparesWhatIsProtectedAndReplacesALink) {
    namespace fs = std::filesystem;
    const test::ScratchFolder folder;
    test::put_file("page.eep", "old");
    // Only root may give a file away; other users name themselves, which chown allows.
    const uid_t owner = geteuid() == 0 ? 1234 : geteuid();
    const gid_t group = geteuid() == 0 ? 5678 : getegid();
    ASSERT_EQ(chown("page.eep", owner, group), 0);
    chmod("page.eep", 0600);
    EXPECT_TRUE(write_text_file("page.eep", "new"));
    struct stat saved{};
    stat("page.eep", &saved);
    EXPECT_EQ(std::tuple(saved.st_mode & 0777, saved.st_uid, saved.st_gid), std::tuple(0600U, owner, group));

    fs::create_symlink("page.eep", "link.eep");
    EXPECT_TRUE(write_text_file("link.eep", "linked"));
    EXPECT_FALSE(fs::is_symlink("link.eep"));
    chmod("page.eep", 0444);
    // This must be refused for root too, whom the system itself would let write.
    EXPECT_FALSE(write_text_file("page.eep", "newer"));
    EXPECT_EQ(test::file_bytes("page.eep"), "new");

    fs::create_symlink("page.eep", "protected.eep");
    EXPECT_TRUE(write_text_file("protected.eep", "beside"));
    EXPECT_FALSE(fs::is_symlink("protected.eep"));
    EXPECT_EQ(test::file_bytes("page.eep"), "new");
}

}  // namespace
