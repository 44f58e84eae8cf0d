// A LARK450, with its AE and AF out of adjustment.
#pragma once

#include "sim/lark_camera.h"

namespace sim {

class Lark450Camera final : public LarkCamera {
public:
    Lark450Camera();

    // The barrel's position; 0 is home.
    int edge_count = 0;
    // The stops by which the photodiode's reading moves for each of the light.
    double sensitivity = 0.7;

private:
    Task<bool> hello() override;
    Task<> serve(std::uint8_t code) override;
    void obey(std::uint8_t code);

    void move_barrel(int edge);
    std::uint8_t photodiode(int range) const;
    void measure_light();
    void measure_distance();
};

}  // namespace sim
