/*
 * Saves the screen as a numbered text file, one line per row; a failed write uses up its number
 * too.
 */
#include "core/hard_copy.h"

#include "core/console.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace core {

using namespace platform;

HardCopy hard_copy_screen() {
    beep(1);
    std::string text;
    for (int row = 1; row <= Screen::rows; ++row) text += screen().row_bytes(row) + '\n';
    return write_text_file(format("HC_%05d.txt", ++hard_copy_count), text) ? HardCopy::written : HardCopy::failed;
}

}  // namespace core
