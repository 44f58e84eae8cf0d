// Page files: what is loaded is whole lines, and saves and loads again as the same bytes.
#include "camterm/page_file.h"

#include <algorithm>

#include "tests/fuzz/fuzz.h"

void fuzz(std::string_view input) {
    using namespace camterm;
    is_page_file(input) ? page_file_to_word_file(input) : word_file_to_page_file(input);

    const auto bytes = parse_page_file(input);
    if (!bytes) return;
    require(bytes->size() <= page_size && bytes->size() % 16 == 0);
    Page page{};
    std::ranges::copy(*bytes, page.begin());
    require(std::ranges::equal(parse_page_file(page_file_text(page)).value(), page));
}
