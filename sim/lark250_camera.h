// A LARK 250, with its AE and AF out of adjustment. Its busy line is low while it is busy.
#pragma once

#include "sim/lark_camera.h"

namespace sim {

class Lark250Camera final : public LarkCamera {
public:
    Lark250Camera();

    // A closed switch sets its bit.
    std::uint8_t switches = 0;
    // How far one step of the second AE byte moves its reading.
    int lvstp2_gain = 1;
    // The AF code at the middle chart with `afadj1` at 0.
    int middle_af_code = 106;

private:
    Task<bool> hello() override;
    Task<> serve(std::uint8_t code) override;
    void obey(std::uint8_t code);

    double af_code() const;
    void measure_light();

    // The photometry steps at LV15 and at LV9.
    int first_reference_ = 21;
    int second_reference_ = 47;
};

}  // namespace sim
