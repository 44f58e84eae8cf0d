// Main-menu items 3 to 12.
#include "dlcheck/mailbox.h"
#include "dlcheck/outputs.h"
#include "dlcheck/shutter.h"
#include "tests/dlcheck/fixture.h"

namespace test::dl {
namespace {

using DlChecks = Fixture;

TEST_F(DlChecks, EepromReadOut) {
    camera.eeprom[0] = 0x8000;
    camera.eeprom[1] = 0xFF00;
    camera.eeprom[25] = 0x0107;
    camera.eeprom[49] = 0xFFFF;
    std::string frames = "F4 ";
    for (int address = 0; address < 50; ++address) frames += eeprom_read(address);
    run(keys(connect(), choose(3), choose(4), choose(1), sent(frames + version_frames), reads(6, 6, " 0", grey),
             reads(6, 8, "-32768", red), reads(7, 14, "255    0", green), reads(12, 8, "   305", red),
             reads(18, 31, "25", grey), reads(18, 39, "  1    7", green), reads(6, 58, "    64", red),
             reads(16, 71, "49    -1", grey), reads(18, 67, "CPU Ver. 23", cyan), up, choose(3), at_main_menu()));
}

TEST_F(DlChecks, EepromRewritingAsksAgainForWhatDoesNotFitAndWritesOnlyWhenTold) {
    camera.eeprom[7] = 0x8000;
    camera.eeprom[25] = 0x8001;
    run(keys(connect(), choose(3), choose(2), choose(50), choose(-1), "6.5", enter, sent(""),  //
             choose(7), sent(eeprom_read(7)), reads(11, 21, "  7         -32768", grey), choose(65536), choose(-1),
             "4294967297", enter, choose(65535), reads(11, 45, "65535", red),                        //
             choose(0), choose(4), "2.5", enter, sent(""), choose(3), sent(eeprom_write(7, 65535)),  //
             choose(25), reads(12, 21, " 25      128     1", grey), choose(256), choose(1), choose(256), enter,
             reads(12, 42, "  1     0", red), choose(2), sent(eeprom_read(25) + eeprom_write(25, 256)),  //
             choose(2), choose(26), choose(5), choose(1), sent(eeprom_read(26)), choose(3),              //
             rewrite_word(49, 258), rewrite_bytes(8, 3, 4)));
    EXPECT_EQ(camera.eeprom[49], 258);
    EXPECT_EQ(camera.eeprom[8], 0x0304);
}

TEST_F(DlChecks, BatteryVoltageIsLiveAndItsRepliesAreNotMasked) {
    run(keys(
        connect(), choose(4), once_shown{"6.0V"}, sent(ad_conversion),
        [&] { camera.garble = [](int) { return 0xFF; }; }, once_shown{"158.1V"},
        [&] { camera.garble = {}, camera.battery_volts = 4.85; }, once_shown{"4.8V"}, reads(11, 44, "4.8V    ", cyan),
        "x", at_main_menu()));
}

std::string lcd_frames(int lcd_switch, const std::string& patterns) {
    std::string frames = platform::format("F8E=%d ", lcd_switch);
    for (int cell = 0; cell < 8; ++cell) frames += platform::format("%03X=%c ", 0x1EC + cell, patterns[cell]);
    return frames;
}

TEST_F(DlChecks, LcdAllOnAndOff) {
    run(keys(connect(), choose(5), choose(1), sent(lcd_frames(1, "77777777")), choose(5),
             reads(11, 55, " ->  turning on.", red), choose(2), sent(lcd_frames(0, "00000000")),
             reads(13, 55, " ->  turning off.", red), choose(4), sent(lcd_frames(0, "00000000")), at_main_menu()));
}

TEST_F(DlChecks, TheLcdWalkStartsFromNothingEvenAfterABrokenOne) {
    // Each segment is lit for half a second before the next; they go dark without a pause.
    std::string lighting, darkening = "+500 ";
    for (int segment = 0; segment < 24; ++segment) {
        const int cell = segment / 3;
        lighting +=
            (segment > 0 ? "+500 " : "") + lcd_frames(1, std::string(cell, '7') + "137"[segment % 3] + "0000000");
        darkening += lcd_frames(1, std::string(cell, '0') + "640"[segment % 3] + "7777777");
    }
    run(keys(
        choose(5), [&] { camera.cut_at_byte = camera.bytes_moved + 200; }, choose(3), at_main_menu(), choose(5),
        forget_frames(), choose(3), sent_with_pauses(lighting),
        reads(9, 16, "SB cancel           R.numeral L-left    2nd Selftimer", grey), reads(16, 56, "AF frame", grey),
        "x", sent_with_pauses(darkening), shows("3. Each segment turns on.")));
}

TEST_F(DlChecks, EachSwitchHasItsPlace) {
    const std::tuple<const char*, int, int> switches[] = {
        {"Barrel SW", 0xFF1, 2},     {"Pre-release SW", 0xFF6, 0},
        {"Release SW", 0xFF0, 0},    {"Manual U turn SW", 0xFF7, 3},
        {"Flash mode SW", 0xFF6, 3}, {"Mode SW", 0xFF6, 2},
        {"Zooming up SW", 0xFF7, 1}, {"Zooming down SW", 0xFF7, 0},
        {"Back door SW", 0xFF1, 1},  {"Encoder 0", 0xFF2, 0},
        {"Encoder 1", 0xFF2, 1},     {"Encoder 2", 0xFF2, 2},
        {"Encoder 3", 0xFF2, 3},     {"Free sprocket SW", 0xFF3, 2},
        {"DX-2", 0xFF8, 0},          {"DX-3", 0xFF8, 1},
        {"DX-4", 0xFF8, 2},
    };
    Script script = keys(connect(), choose(6), "7.9", enter, once_shown{"Return to the main menu"},
                         sent_with_pauses("04C:=0 F16 +1250 FDE:=255 FEE:=0 FF0? FF1? FF2? FF3? FF6? FF7? FF8? "));
    const auto set_ports = [&](int address, int value) {
        return [=, this] {
            std::fill(&camera.cells[0xFF0], &camera.cells[0xFF9], 15);
            camera.cells[address] = value;
        };
    };
    const auto no_other_is_on = [&] { EXPECT_EQ(visit.picture().find(" ON"), visit.picture().rfind(" ON")); };
    for (int i = 0; const auto& [name, address, bit] : switches) {
        const int row = 9 + i % 9;
        const bool left = i++ < 9;
        script = keys(script, set_ports(address, 15 - (1 << bit)), watch{1ms}, reads(row, left ? 6 : 46, name, grey),
                      reads(row, left ? 31 : 66, "  ON ", green), no_other_is_on);
    }
    for (int dx = 7; const char* iso : {"NON DX", "    64", "   100", "   200", "   400", "  1000", "  1600", "      "})
        script = keys(script, set_ports(0xFF8, dx--), watch{1ms}, reads(17, 64, iso, green));
    run(keys(script, reads(9, 31, " OFF ", green), forget_frames(), "x", sent_with_pauses("F14 +2000 FDE:=0 "),
             at_main_menu()));
}

TEST_F(DlChecks, AZoneOutsideTheEncodersRangeIsTheWideEnd) {
    Script script;
    for (const auto& [typed, code] :
         {std::pair{"0.9", 14}, {"1", 7}, {"15.9", 12}, {"17", 14}, {"-3", 14}, {"1e30", 14}})
        script = keys(
            script, choose(6), typed, enter, once_shown{"Return to the main menu"},
            [this, expected = code] { EXPECT_EQ(camera.zoom_code, expected); }, enter);
    run(script);
}

TEST_F(DlChecks, Leds) {
    run(keys(connect(), choose(7), choose(1), sent("FF4=2 FF5=11 "), choose(2), sent("FF4=2 FF5=13 "), choose(5),
             reads(15, 45, "  ->   Now turning on.", red), reads(13, 45, "        ", grey), choose(3),
             sent("FF4=2 FF5=14 "), choose(4), sent("FF4=2 FF5=15 "), at_main_menu()));
}

TEST_F(DlChecks, Motor) {
    const std::string rest = "FF3=8 FF5=15 FF4=4 FF3? ";
    run(keys(connect(), choose(9), choose(1), sent(rest + "FF3=7 FF5=15 "), choose(2), sent(rest + "FF3=15 FF5=11 "),
             choose(5), reads(15, 41, " ->  Now rotating.", red), choose(3), sent(rest + "FF3=15 FF5=15 "),
             reads(17, 41, " ->  Now stopping.", red), choose(4), sent(rest + "FF3=15 FF5=15 "), at_main_menu()));
}

TEST_F(DlChecks, TheFlashChargesAndFires) {
    const std::string signals = "FF1? FF3? FF8? ";
    const std::string rest = reset_ports + signals;
    const auto charged = [&] {
        const std::string frames = new_frames();
        EXPECT_TRUE(frames.starts_with(signals + "FF3=7 FF5=15 "));
        EXPECT_NE(frames.find(signals + "FF3=15 FF5=15 "), std::string::npos);
        EXPECT_TRUE(frames.ends_with(signals + "FF3=15 FF5=11 "));
    };
    const auto fired = [&](const std::string& ff3) {
        return sent(reset_ports + signals + "FF3=15 FF5=11 FF3? FF4=6 " + ff3 + "FF5=7 FF5=15 " + rest);
    };
    run(keys(connect(), choose(8), sent(rest), reads(18, 63, "OFF", red), choose(1), charged, reads(18, 63, " ON", red),
             reads(19, 63, " ON", red), choose(2), fired("FF3=7 "), reads(19, 63, "OFF", red), choose(1), charged,
             choose(3), fired("FF3=15 "), choose(3), forget_frames(), choose(4), sent(rest), at_main_menu()));
    EXPECT_EQ(camera.pre_flashes, 1);
    EXPECT_EQ(camera.full_flashes, 2);
}

TEST_F(DlChecks, AFlashThatNeverChargesIsGivenUpAfterAMinute) {
    camera.flash_charges = false;
    // A PC that dawdles between two bytes gets through the minute with fewer of them.
    const auto dawdle = [&] {
        visit.bench.on_write = [&](int, int value) {
            if (value == 0xFF) visit.clock.wait_until(visit.clock.now() + 10ms);
        };
    };
    Duration start{};
    const auto gives_up = [&](int choice) {
        return keys([&] { start = visit.clock.now(); }, choose(choice), reads(24, 1, "Flash is not charged up", red),
                    [&] {
                        EXPECT_EQ((visit.clock.now() - start) / 1s, 60);
                        const std::string frames = new_frames();
                        EXPECT_TRUE(frames.ends_with(reset_ports + "FF1? FF3? FF8? "));
                        EXPECT_EQ(frames.find("FF4=6"), std::string::npos);
                    },
                    enter, reads(24, 1, "Input appropriate number", grey), shows("2. Pre-flash."));
    };
    run(keys(choose(8), dawdle, gives_up(1), gives_up(3)));
}

TEST_F(DlChecks, OperationsTakeValuesThatNoScreenGivesThem) {
    using namespace dlcheck;
    const auto operate = [&] {
        set_led_outputs({true, true, true});
        set_zoom_zone(17);
        run_transfer_list(std::span<const Frame>{}, {});
        EXPECT_EQ(new_frames(), "FF4=2 FF5=8 04C:=15 F16 ");
        drive_wr_motor(Motor::both_lines);
        drive_wr_motor(static_cast<Motor>(5));
        EXPECT_EQ(new_frames(), "FF3=8 FF5=15 FF4=4 FF3? FF3=7 FF5=11 FF3=8 FF5=15 FF4=4 FF3? ");
        EXPECT_TRUE(fire_flash({.pre = true, .full = true}));
        EXPECT_TRUE(new_frames().ends_with("FF3? FF4=6 FF3=7 FF5=7 FF5=15 FF3=15 FF5=7 FF5=15 "));
    };
    run(keys(connect(), operate));
}

const std::string release_frames = reset_ports + "F8 01E?? 020?? 022?? 00C? 03A?? 03C?? 03E?? 040?? F12 ";

TEST_F(DlChecks, EachSpaceIsOneRelease) {
    const std::string frames =
        "079=1 014=2 00C=0 00A=0 064:=1 01E:=56 020:=56 022:=56 04A:=16 01C:=2 " + release_frames;
    run(keys(connect(), choose(10), space, space, "x", sent(times(2, frames)), at_main_menu()));
    EXPECT_EQ(camera.releases, 2);
}

TEST_F(DlChecks, AMeteredReleaseAtATrialCountPutsTheBorrowedCellBack) {
    camera.eeprom[26] = 0xFFFF;
    run(keys(
        connect(), [] { dlcheck::run_shutter_release({dlcheck::trial_step, 300}, std::nullopt); },
        sent(eeprom_read(26) + eeprom_write(26, 300) + "079=1 014=2 00C=0 00A=0 064:=1 " + prepared_ae_measurement +
             release_frames + eeprom_write(26, 0xFFFF))));
}

class DlBulb : public Fixture {
protected:
    Step held_open(bool open) {
        return [=, this] {
            EXPECT_EQ(camera.shutter_open, open);
            EXPECT_EQ(camera.hold_line_high(), open);
        };
    }
};

TEST_F(DlBulb, OpensAtEachStepUntilItIsClosed) {
    run(keys(connect(), choose(11), "x", enter, "t", sent("04C:=7 F16 "), choose(0), choose(23), choose(22),
             sent_with_pauses("+1500 00A=1 014=2 064:=22 F12 "), held_open(true),
             reads(9, 26, "  AF-step   ->   22", green),                                                   //
             "9", choose(23), "9", choose(-5), sent(""), "9", choose(1), sent("00A=1 014=2 064:=1 F12 "),  //
             enter, choose(0), sent_with_pauses("+500 F13 "), held_open(false), "W", sent("04C:=14 F16 "), choose(5),
             forget_frames(), enter, choose(99), sent("F13 F14 "), held_open(false), at_main_menu()));
}

TEST_F(DlBulb, ClosesByItselfAfterThirtySecondsWithoutAKey) {
    run(keys(choose(11), "w", choose(5), watch{29s}, held_open(true), enter, watch{60s}, held_open(true), choose(23),
             forget_frames(), watch{31s}, sent("F13 "), held_open(false), shows("Hit W-key(wide) or T-key(tele).")));
}

TEST_F(DlBulb, ALinkFailureLeavesTheHoldLineUntilTheNextConnection) {
    run(keys(
        choose(11), "w", choose(5), [&] { camera.cut_at_byte = camera.bytes_moved; }, enter, choose(6), at_main_menu(),
        [&] { EXPECT_TRUE(camera.hold_line_high()); }, choose(3), held_open(false)));
}

TEST_F(DlChecks, EachZoomZoneHasItsCode) {
    Script script = keys(connect(), choose(12), choose(17), choose(-1), choose(0), sent("F14 "));
    for (int zone = 1; const int code : {7, 6, 6, 4, 5, 1, 0, 2, 3, 11, 10, 8, 9, 13, 12, 14})
        script = keys(script, choose(zone++), sent(platform::format("04C:=%d F16 ", code)));
    run(keys(script, choose(99), sent("F14 "), at_main_menu()));
}

}  // namespace
}  // namespace test::dl
