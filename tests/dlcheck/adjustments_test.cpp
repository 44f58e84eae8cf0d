// The AF and AE menus, their items and the two chains.
#include <algorithm>

#include "tests/dlcheck/fixture.h"
#include "tests/support/rests.h"

namespace test::dl {
namespace {

const std::string af_measurement = "078=0 F6 F10 05C?? 05E?? 060?? 062?? 066?? 068?? 06A?? 054?? 056?? 058?? ";

class DlAdjustments : public Fixture {
protected:
    std::vector<int> pulse_table() const { return {&camera.eeprom[26], &camera.eeprom[48]}; }

    static std::vector<int> table_from(int step_1) {
        std::vector<int> table;
        for (int step = 0; step < 22; ++step) table.push_back((step_1 + 16 * step) & 0xFFFF);
        return table;
    }

    Step lens_at(int pulses) {
        return [=, this] {
            EXPECT_EQ(camera.lens_pulses, pulses);
            EXPECT_TRUE(camera.shutter_open);
        };
    }

    // The titles among these that have been on the screen, in the order of their first showing.
    std::vector<std::string> in_order_seen(std::vector<std::string> titles) const {
        const auto first_seen = [&](const std::string& title) {
            return std::ranges::find_if(visit.technician.screens, [&](const std::string& screen) {
                return screen.find(title) != std::string::npos;
            });
        };
        std::erase_if(titles, [&](const std::string& title) { return !visit.saw(title); });
        std::ranges::sort(titles, {}, first_seen);
        return titles;
    }

    // On a new connection, so that only what reached the EEPROM counts.
    void expect_standards_met(const Script& chain) {
        Script script =
            keys(chain, at_main_menu(), choose(13), [&] { std::fill(&camera.cells[0x180], &camera.cells[0x1A4], 0); });
        const auto near = [&](int address, int target) { EXPECT_NEAR(camera.byte(address), target, 1) << address; };
        for (const auto& [metres, target] : {std::pair{1.346, 92}, {0.748, 180}, {3.062, 36}})
            script = keys(
                script, [this, chart = metres] { camera.chart_metres = chart; },
                af_item(7, keys(once_shown{"Return the sub-menu"}, enter)),
                [=, aim = target] { near(0x5C, aim), near(0x5E, aim), near(0x60, aim); });
        for (const auto& [light, target] : {std::pair{9, 48}, {15, 96}})
            script = keys(
                script, [this, level = light] { camera.light_value = level; },
                ae_item(4, keys(once_shown{"Return to sub-menu"}, enter)),
                [=, aim = target] { near(0x18, aim), near(0x1A, aim); });
        run(keys(script, ae_item(3, keys(enter, enter))));
        EXPECT_EQ(camera.exposure_error, 0);
        EXPECT_EQ(pulse_table(), table_from(sim::DlCamera::true_pulses(1)));
    }
};

const std::vector<std::string> af_then_ae = {"regurated",        "eccentric pins", "0.748 m.",
                                             "following figure", "at step 21",     "Adjustment AE accuracy",
                                             "shutter-tester to"};

TEST_F(DlAdjustments, TheChainFromTheAfMenuBringsTheCameraToItsStandards) {
    expect_standards_met(af_chain());
    EXPECT_EQ(in_order_seen(af_then_ae), af_then_ae);
}

TEST_F(DlAdjustments, TheChainFromTheAeMenuDoesTooWithItsAeHalfFirst) {
    expect_standards_met(ae_chain());
    std::vector<std::string> ae_then_af = af_then_ae;
    std::rotate(ae_then_af.begin(), ae_then_af.end() - 2, ae_then_af.end());
    EXPECT_EQ(in_order_seen(af_then_ae), ae_then_af);
}

TEST_F(DlAdjustments, IredCurrentAndAfSensor) {
    run(keys(connect(), choose(1), choose(0), choose(9), choose(2), once_shown{"to 6.0 ±0.03[V]."},
             sent(eeprom_write(49, 416) + ad_conversion), watch{100ms}, sent_with_pauses("+250 " + ad_conversion), "x",
             choose(3), once_shown{"is finished."}, sent(af_measurement), reads(10, 41, " 121", red),
             reads(11, 41, " 108", red), reads(12, 41, " 103", red), "x", choose(8), sent(""), at_main_menu()));
}

TEST_F(DlAdjustments, AfAccuracyWritesOnlyOnSpace) {
    const std::string middle = af_measurement + "190?? 192?? 194?? ";
    const std::string near = af_measurement + "196?? 198?? 19A?? ";
    const std::string far = times(3, af_measurement) + "19C?? 19E?? 1A0?? ";
    run(keys(connect(), choose(1), choose(4), sent("F4 "), reads(14, 28, "Standard              11.4 ", green),  //
             enter, sent(middle), reads(9, 50, "  10.8", magenta), reads(10, 50, "  11.9", magenta),
             reads(24, 1, "If hit Space-Key", magenta),                                                //
             space, sent("190:=46 192:=37 194:=50 " + middle), reads(11, 50, "  11.5", magenta), esc,  //
             enter, sent(near), space, sent("196:=119 198:=137 19A:=105 " + near), enter,              //
             enter, sent(far), space, sent("19C:=142 19E:=114 1A0:=155 " + far), enter,                //
             reads(22, 1, "End of adjustment.        ", brown), sent(""), enter, sent("F3 "),
             shows("AF adjustment menu")));
    EXPECT_EQ(visit.technician.tones.size(), 6);
}

TEST_F(DlAdjustments, TheFarLimitIsCheckedAtTheTeleEndAfterItsFigure) {
    const auto& plane = visit.machine.screen.plane();
    const auto figure = [&] {
        EXPECT_EQ(plane.at({150, 131}), brown);  // the camera's corner
        EXPECT_EQ(plane.at({154, 140}), 0);      // inside it
        EXPECT_EQ(plane.at({450, 175}), red);    // the chart's foot
        EXPECT_EQ(plane.at({300, 187}), grey);   // the distance
    };
    run(keys(
        connect(), choose(1), choose(5), sent("04C:=7 F16 "), figure, reads(13, 36, "6.5 m", grey), "x",
        once_shown{"If you checked"}, [&] { EXPECT_TRUE(plane.blank()); }, reads(11, 46, "   0.4", cyan), "x",
        sent_with_pauses("+1750 " + af_measurement + "F14 "), shows("AF adjustment menu")));
}

TEST_F(DlAdjustments, TheOutputScreens) {
    camera.chart_metres = 1.346;
    camera.light_value = 1;
    run(keys(
        connect(), choose(1), choose(7), once_shown{"Return the sub-menu"}, reads(9, 53, "  10.8", cyan),
        reads(10, 53, "  11.9", cyan), reads(11, 53, "  10.9", cyan), reads(12, 53, "  11.9", cyan),
        reads(16, 53, " 103", red), "x", sent(af_measurement), choose(8),  //
        choose(2), choose(4), once_shown{"Return to sub-menu"}, reads(9, 43, "-2.0 ", cyan),
        [&] { camera.light_value = 15; }, forget_frames(), watch{1ms}, reads(9, 43, " 8.3 ", cyan),
        reads(10, 43, " 7.6 ", cyan), reads(12, 43, "13.3 ", cyan), reads(13, 43, "12.6 ", cyan),
        reads(14, 43, "13.0 ", cyan), "x", sent(prepared_ae_measurement + "FF4=2 FF5=15 "),  //
        choose(6), choose(5), sent("F14 "), at_main_menu()));
}

TEST_F(DlAdjustments, AfStepPulseTriesSixCountsAPassAndThenWritesTheTable) {
    const auto opens_at = [](int pulses) {
        return eeprom_read(26) + eeprom_write(26, pulses) + "00A=1 014=2 064:=1 F12 " + eeprom_write(26, 64);
    };
    std::string table;
    for (int step = 1; step <= 22; ++step) table += eeprom_write(25 + step, 42 + 16 * step);
    // The zoom rests on its way back, before the camera hears anything else.
    const Script rested = keys(
        choose(7), once_shown{"Return the sub-menu"}, [this] { EXPECT_TRUE(new_frames(true).starts_with("+1750 ")); },
        "x");
    run(keys(connect(), choose(1), choose(6),
             sent_with_pauses(eeprom_write(49, 416) + "04C:=7 F16 +1750 " + eeprom_read(27) + opens_at(75)),
             reads(11, 25, "Checking at step 2. ", cyan), enter, "x", sent(""), "+", sent("F13 " + opens_at(80)),
             reads(22, 56, "  2 time(s)", red), "+", lens_at(85), space, lens_at(379),
             reads(11, 25, "Checking at step 21.", magenta), " +", lens_at(389), space,  //
             lens_at(69), repeated(5, keys(space)), forget_frames(), space, sent("F13 " + table + "F14 "),
             reads(24, 1, "Hit Enter-key.                    ", grey), "x", shows("AF adjustment menu"), rested));
    EXPECT_FALSE(camera.shutter_open);
}

TEST_F(DlAdjustments, AfStepPulseReplacesOnlyACountThatIsTooHigh) {
    Script script;
    for (const auto& [stored, step_1] : {std::pair{95, 79}, {96, 60}, {0xFFFF, -17}})
        script = keys(
            script, [this, count = stored] { camera.eeprom[27] = count, camera.eeprom[26] = 500; },
            af_item(6, keys("      ", enter)), [this, table = table_from(step_1)] { EXPECT_EQ(pulse_table(), table); });
    run(script);
}

TEST_F(DlAdjustments, AFailedAfStepPulseChangesNoTableCell) {
    const std::vector<int> before = pulse_table();
    const std::pair<const char*, Script> failures[] = {
        {"the steps disagree", keys("+  -  ")},
        {"the top of the table would be 416", keys("--- --", "  -- -", "      ")},
        {"a ninth pass", keys(repeated(4, keys("+  +  ", "-  -  ")), "      ")},
    };
    Script script;
    for (const auto& [reason, answers] : failures)
        script = keys(
            script, choose(1), choose(6),
            // After a failure the zoom goes back and rests before the next attempt.
            [this, first = script.empty()] {
                if (!first) EXPECT_TRUE(new_frames(true).starts_with("+2500 "));
            },
            answers, at_main_menu(),
            [&, why = reason] {
                EXPECT_TRUE(visit.saw("Can not be adjusted. Check the lens operation.")) << why;
                EXPECT_EQ(pulse_table(), before) << why;
                EXPECT_EQ(camera.zoom_code, std::nullopt) << why;
                visit.technician.screens.clear();
            },
            forget_frames());
    run(script);
}

TEST_F(DlAdjustments, AFailureEndsAChainAndLeavesNothingOfIt) {
    run(keys(choose(1), choose(1), ired_current_keys(), af_sensor_keys(), af_accuracy_keys(), far_limit_keys(),
             "+++   ", at_main_menu(), af_item(2, ired_current_keys()), ae_item(2, ae_accuracy_keys()),
             at_main_menu()));
}

TEST_F(DlAdjustments, AeAccuracySetsTheOffsetsAndThenTheGain) {
    const std::string both_lights = times(2, ae_measurement) + "180?? 182?? 184?? ";
    // Between the write of 1FA and the measurement, a fiftieth of a second more than between the writes of the offsets.
    const auto settled = [this] { EXPECT_NEAR(rests_longer(camera, {0x21, 0xFA}, {0x31, 0x80}), 20, 0.1); };
    run(keys(connect(), choose(2), choose(2), sent("F15 F4 "), shows("Set the brightness to LV9"), "anything", enter,
             sent(ae_measurement + "180?? 182?? 180:=99 182:=95 "), settled, reads(9, 53, " 8.4 ", cyan),
             reads(24, 1, "Hit Enter-key.      ", grey), enter, sent(ae_measurement),                             //
             enter, shows("Set the brightness to LV15"), enter, sent(both_lights), reads(12, 53, "13.7 ", cyan),  //
             space, sent("180:=66 182:=61 184:=147 "), shows("Set the brightness to LV9"), enter, enter, esc,
             sent(both_lights), reads(22, 1, "End of adjustment.", brown), enter, sent("F3 "),
             shows("AE adjustment menu")));
}

TEST_F(DlAdjustments, AeAccuracyRefusesReadingsThatGiveNoGain) {
    const auto light_stays_at_lv9 = [&] { visit.instruments_follow = false; };
    run(keys(choose(2), choose(2), enter, enter, light_stays_at_lv9, enter, enter,
             reads(24, 1, "These readings give no gain", red), forget_frames(), enter, space, sent(""),
             shows("Set the brightness to LV9"), enter, enter, enter, enter, shows("End of adjustment.")));
}

TEST_F(DlAdjustments, TheLv9LoopAcceptsTwoEighthsAndGivesUpAfterTwentyPasses) {
    const auto all_read = [&](int reading) { return [=, this] { camera.garble = [=](int) { return reading; }; }; };
    run(keys(choose(2), choose(1), all_read(51), repeated(19, keys(enter)), forget_frames(), enter,
             sent(ae_measurement + "180?? 182?? 180:=48 182:=48 "), reads(24, 1, "Can not be adjusted at LV9.", red),
             enter, sent(""), at_main_menu(),  //
             choose(2), choose(2), all_read(46), forget_frames(), enter, sent(ae_measurement)));
}

TEST_F(DlAdjustments, AeTriggerWritesEachCorrectionBeforeTheNextFiveReleases) {
    const auto releases = [](int trigger) {
        return times(5, platform::format("18A:=%d 188:=%d 03C:=0 03A:=150 040:=0 03E:=150 064:=0 00A=0 00C=0 F12 ",
                                         trigger / 256, trigger % 256));
    };
    const auto corrects = [&](const char* typed, int trigger) {
        return keys(typed, enter, sent(eeprom_write(6, trigger) + releases(trigger)));
    };
    camera.eeprom[6] = 4;
    run(keys(connect(), choose(2), choose(3), sent("F15 "), "x", sent(eeprom_read(6) + releases(4)), "10.1", enter,
             "-11", enter, "ok", enter, sent(""), corrects("1.0", 0xFFFF), corrects("-0.3", 1), corrects("0.1", 1),
             corrects("-10", 51), enter, sent(""), shows("AE adjustment menu")));
}

}  // namespace
}  // namespace test::dl
