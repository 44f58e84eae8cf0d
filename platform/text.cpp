/*
 * Formats text in the manner of printf and converts between UTF-8 and the two code pages through
 * iconv. encode() and decode() hand pure ASCII back unchanged. Each opens its two converters at
 * its first other text and keeps them until the program ends.
 */
#include "platform/text.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

class Converter {
public:
    // iconv_open() takes the target first, the reverse of this constructor.
    Converter(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (usable()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string operator()(std::string_view text) const {
        std::string source(text);
        std::string result(3 * text.size(), '\0');  // no byte grows to more than three
        char* from = source.data();
        char* to = result.data();
        std::size_t unread = source.size();
        std::size_t room = result.size();
        while (unread > 0) {
            // This advances the pointers and counts up to the first byte it cannot convert. That
            // byte is replaced below and the loop goes on behind it, so one character may leave
            // several marks. Without a usable handle, only ASCII survives.
            if (usable()) iconv(handle_, &from, &unread, &to, &room);
            if (unread == 0) break;
            *to++ = static_cast<std::uint8_t>(*from) < 0x80 ? *from : '?';
            ++from, --unread, --room;
        }
        result.resize(result.size() - room);
        return result;
    }

private:
    // iconv_open() reports failure as -1, which is no handle to convert with or to close.
    bool usable() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }

    iconv_t handle_;
};

bool is_ascii(std::string_view text) {
    return std::ranges::all_of(text, [](std::uint8_t byte) { return byte < 0x80; });
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    std::string text = format_list(pattern, values);
    va_end(values);
    return text;
}

std::string format_list(const char* pattern, std::va_list values) {
    std::va_list measured;
    va_copy(measured, values);
    // Measuring uses up a list, hence the copy. A formatting error measures as negative and gives
    // an empty text.
    std::string text(static_cast<std::size_t>(std::max(std::vsnprintf(nullptr, 0, pattern, measured), 0)), '\0');
    va_end(measured);
    // The extra byte is the terminating zero, which falls on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, values);
    return text;
}

std::string encode(std::string_view utf8, CodePage page) {
    if (is_ascii(utf8)) return std::string(utf8);
    static const Converter to_shift_jis("UTF-8", "CP932");
    static const Converter to_cp437("UTF-8", "CP437");
    return page == CodePage::shift_jis ? to_shift_jis(utf8) : to_cp437(utf8);
}

std::string decode(std::string_view bytes, CodePage page) {
    if (is_ascii(bytes)) return std::string(bytes);
    static const Converter from_shift_jis("CP932", "UTF-8");
    static const Converter from_cp437("CP437", "UTF-8");
    return page == CodePage::shift_jis ? from_shift_jis(bytes) : from_cp437(bytes);
}

}  // namespace platform
