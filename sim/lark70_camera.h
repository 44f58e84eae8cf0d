// A Lark 70, with its AF out of adjustment.
#pragma once

#include "sim/lark_camera.h"

namespace sim {

class Lark70Camera final : public LarkCamera {
public:
    Lark70Camera();

    bool battery_good = true;

private:
    Task<bool> hello() override;
    Task<> serve(std::uint8_t code) override;
    void obey(std::uint8_t code);

    void move_zoom(int position);
    void measure_distance();
};

}  // namespace sim
