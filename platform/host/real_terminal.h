// The terminal on standard input and output.
#pragma once

#include "platform/host/key_decoder.h"
#include "platform/host/painter.h"
#include "platform/machine.h"

namespace platform::host {

class RealTerminal final : public Terminal {
public:
    // The notice, if there is one, stands in the title, under the screen and on standard error at the end.
    RealTerminal(std::string_view program, std::string_view notice) : program_(program), notice_(notice) {}
    ~RealTerminal() override;

    std::optional<std::string> open() override;
    void show(const Screen& screen) override;
    void sound(int hertz) override;
    Duration collect_keys(std::deque<Key>& keys, Duration patience) override;
    int end_signal() override;

private:
    void repaint_if_asked();
    // Whether keys come within that time. It ends early, with false, once `output` can be written, unless that is -1.
    bool await_input(Duration patience, int output = -1);
    void read_input(std::deque<Key>& keys);

    std::string program_;
    std::string notice_;
    const Screen* screen_ = nullptr;
    bool opened_ = false;
    Painter painter_;
    KeyDecoder decoder_;
};

}  // namespace platform::host
