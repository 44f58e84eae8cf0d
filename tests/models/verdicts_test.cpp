// What the screens tell a technician: each verdict at its limits, and each switch by itself.
#include <gtest/gtest.h>

#include "tests/models/bench.h"

namespace {

using namespace test;

struct Window {
    int low;
    int high;
};

struct Inspection {
    Script start;
    std::function<Script(int value)> measure;  // from a step's prompt to its verdict
    const char* again;                         // the answer that repeats a step; "1" goes on
    int first_row;
    int rows_apart;
};

// At each step, both limits are good and their neighbours beyond are not.
void expect_windows(auto& bench, const Inspection& inspection, std::initializer_list<Window> windows) {
    Script script = inspection.start;
    for (int row = inspection.first_row; const auto [low, high] : windows) {
        for (const int value : {low - 1, low, high, high + 1}) {
            const auto judged = [&bench, row, value, good = value >= low && value <= high] {
                const std::string line = bench.visit.row(row);
                EXPECT_TRUE(line.find("GOOD") != line.npos && (line.find("NO GOOD") == line.npos) == good)
                    << value << ": " << line;
            };
            append(script, keys(inspection.measure(value), judged, value <= high ? inspection.again : "1"));
        }
        row += inspection.rows_apart;
    }
    bench.run(script);
}

Script type_reading(int value) { return keys(enter, std::to_string(value), enter); }

// The camera answers the value's low byte from that RAM address, and its high byte from the one before.
auto camera_reads(sim::LarkCamera& camera, int address) {
    return [&camera, address](int value) {
        const auto answer = [&camera, address, value](std::uint8_t byte) -> std::uint8_t {
            const int asked = camera.frames.back().back();
            return asked == address ? value : asked == address - 1 ? value >> 8 : byte;
        };
        return keys([&camera, answer] { camera.garble = answer; }, enter);
    };
}

TEST(Verdicts, Lark300) {
    Lark300 bench;
    expect_windows(bench, {keys("6", enter, Lark300::connect()), type_reading, "3", 14, -2},
                   {{-245, 275}, {-350, 390}, {-395, 445}, {-445, 475}, {-460, 460}, {-565, 435}});
    // The AF data are 4096 divided by the metres from the film.
    expect_windows(bench, {keys("4", Lark300::connect()), camera_reads(bench.camera, 0xB3), "2", 7, 1},
                   {{1284, 1408}, {1952, 2075}, {3919, 4042}, {4887, 5005}, {6469, 6582}});
}

TEST(Verdicts, Lark250) {
    Lark250 bench;
    constexpr Window zone{-300, 300};
    expect_windows(bench, {keys("6", enter, enter, "2"), type_reading, "3", 14, -2}, {zone, zone, zone, zone, zone});
    expect_windows(bench, {keys("4", enter), camera_reads(bench.camera, 0x54), "3", 7, 2}, {{39, 40}, {7, 9}});
}

TEST(Verdicts, Lark450) {
    Lark450 bench;
    expect_windows(bench, {keys("4", enter), camera_reads(bench.camera, 0xD0), "2", 7, 2},
                   {{9, 12}, {15, 18}, {27, 30}, {39, 42}, {40, 42}});
}

TEST(Verdicts, Lark70) {
    Lark70 bench;
    constexpr Window zone{-300, 300};
    expect_windows(bench, {keys("3", enter, enter), type_reading, "3", 14, -2},
                   {{-200, 200}, zone, zone, zone, zone, zone});
    expect_windows(bench, {keys("2", enter), camera_reads(bench.camera, 0xCE), "2", 7, 1},
                   {{6, 7}, {8, 9}, {11, 12}, {16, 17}, {22, 23}, {29, 30}});
}

// The names of the switches in a byte, from bit 0 on. Those of the other bits are empty.
struct SwitchByte {
    std::uint8_t& byte;
    std::array<std::string_view, 8> names;
};

// The captions, without their dashes, of the switches that are shown as on. A row can hold two.
std::string switches_on(const Visit& visit) {
    std::string names;
    for (int row = 3; row <= 18; ++row) {
        const std::string line = visit.row(row);
        for (std::size_t on = 0; (on = line.find(" ON", on + 1)) != line.npos;) {
            const std::size_t start = on > 50 ? 34 : 0;
            names += line.substr(start, std::min(line.find(" SW", start), line.find(" --", start)) - start);
        }
    }
    return names;
}

void expect_switches(auto& bench, Script script, std::uint8_t all_open, std::initializer_list<SwitchByte> bytes) {
    for (const SwitchByte& source : bytes) {
        source.byte = all_open;
        for (int bit = 0; bit < 8; ++bit) {
            const auto flip = [&source, bit] { source.byte ^= 1 << bit; };
            const auto look = [&bench, &source, bit] { EXPECT_EQ(switches_on(bench.visit), source.names[bit]) << bit; };
            append(script, keys(watch{0s}, flip, watch{500ms}, look, flip));
        }
    }
    bench.run(script);
}

TEST(Switches, Lark300) {
    Lark300 bench;
    expect_switches(
        bench, keys("E", Lark300::connect()), 0xFF,
        {{bench.camera.first_scan, {"", "PRE-RELEASE", "MODE", "SB", "MODE/SEL", "REWIND", "PANORAMA", "POP-UP"}},
         {bench.camera.second_scan, {"", "", "ZOOM DOWN", "ZOOM UP", "ADJUST"}},
         {bench.camera.ram[0x02], {"MAIN", "", "", "BACK DOOR", "", "", "", "RELEASE"}}});
}

TEST(Switches, Lark250) {
    Lark250 bench;
    expect_switches(
        bench, keys("D", enter), 0,
        {{bench.camera.switches, {"", "PRE-RELEASE", "RELEASE", "SB", "SELF", "REWIND", "ZOOM UP", "ZOOM DOWN"}}});
}

TEST(Switches, Lark450) {
    Lark450 bench;
    expect_switches(
        bench, keys("D", enter), 0,
        {{bench.camera.ram[0x30], {"PRE-RELEASE", "SB", "ZOOM UP", "SELF", "ZOOM DOWN", "MAIN", "BACK DOOR", "REWIND"}},
         {bench.camera.ram[0x32], {"DX-2", "DX-3", "DX-4", "RELEASE", "LENS BARREL"}}});
}

TEST(Switches, Lark70) {
    Lark70 bench;
    expect_switches(bench, keys("8", enter), 0,
                    {{bench.camera.ram[0x30],
                      {"PRE-RELEASE", "RELEASE", "ZOOM UP", "ZOOM DOWN", "REWIND", "SB MODE", "BACK DOOR", "MAIN"}},
                     {bench.camera.ram[0x32], {"", "MACRO", "", "SELF MODE"}}});
}

}  // namespace
