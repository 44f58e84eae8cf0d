/*
 * Asks for two file names, tells from the source's first line which way to convert, and writes the
 * result after a Y. A source that cannot be read ends the screen without a message.
 */
#include "camterm/converter.h"

#include "camterm/dialogue.h"
#include "camterm/page_file.h"
#include "camterm/tool_console.h"
#include "platform/files.h"

namespace camterm {

void convert_data_file() {
    ansi_clear_screen();
    print_at(12, 3, shift_jis("旧調整プログラムとの間でデータファイルを変換します"));
    print_at(23, 15, shift_jis("ファイル名は拡張子まで入力して下さい"));
    print_at(20, 7, shift_jis("変換元ファイル名＝"));
    const std::string source = input_field(38, 7, "", 12).text;
    print_at(20, 10, shift_jis("変換先ファイル名＝"));
    const std::string destination = input_field(38, 10, "", 12).text;

    const auto text = platform::read_text_file(source);
    if (!text) return;
    const bool from_page_file = is_page_file(*text);
    // The source stands in row 7, so "new file" is put there for a page file, and in row 10
    // otherwise.
    print_at(26, from_page_file ? 7 : 10, shift_jis("新ファイル＝"));
    print_at(26, from_page_file ? 10 : 7, shift_jis("旧ファイル＝"));
    if (!ask_yes(20, 20, shift_jis("変換しますか？ [Y/N]"))) return;

    // Saving here would replace the source with its converted form.
    if (platform::same_file(source, destination))
        show_message("Refused: the destination is the source file");
    else
        save_file(destination, from_page_file ? page_file_to_word_file(*text) : word_file_to_page_file(*text));
}

}  // namespace camterm
