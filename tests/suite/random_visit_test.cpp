// Random keys and random camera replies through each program, which must neither crash nor hang.
// VELTA_SEED=n replays one visit; VELTA_VISITS=n makes that many, from that seed on.
#include <gtest/gtest.h>

#include <random>

#include "tests/suite/setting.h"
#include "tests/suite/subject.h"

namespace {

using namespace test;

struct Program {
    const char* name;
    Subject (*subject)(const Options&);
    // The words that its keys are drawn from. One that stands twice is twice as likely.
    std::vector<std::string_view> words;
};

const std::vector<std::string_view> model_words = {
    "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", " ", " ", "\033", "1", "1",    "1",      "2", "2",
    "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "a",  "b", "c", "d",    "-", "25\r", "1234\r", "\b"};

const Program programs[] = {
    {"Lark300", lark300_subject, model_words},
    {"Lark250", lark250_subject, model_words},
    {"Lark450", lark450_subject, model_words},
    {"Lark70", lark70_subject, model_words},
    {"Dl", dl_subject, {"\r",   "\r",   "\r",   "\r",   " ",    " ",     "+",     "-",   "t",
                        "1\r",  "2\r",  "3\r",  "4\r",  "5\r",  "6\r",   "7\r",   "8\r", "9\r",
                        "10\r", "11\r", "12\r", "13\r", "99\r", "0.4\r", "1e9\r", "1"}},
    {"Camterm", camterm_subject, {"\r", "\r", "\r", " ", "\033", "\033", "y", "y",  "n",     "1",  "2", "3",
                                  "t",  "c",  "w",  "l", "s",    "d",    "r", "7F", "model", "\b", "\a"}},
};

// Every key comes after a moment of its own, so a program that only looks at the keyboard gets it too.
Script random_script(std::mt19937& random, const Program& program) {
    Script script;
    const auto press = [&](Press key) { append(script, keys(watch{random() % 50 * 1ms}, key)); };
    for (int i = 0; i < 300; ++i) {
        constexpr Press cursor_keys[] = {up, down, left, right};
        const auto kind = random() % 20;
        if (kind == 0) press(cursor_keys[random() % 4]);
        if (kind == 1) press({static_cast<platform::Key>(1 + random() % 255)});
        if (kind > 1)
            for (const platform::Key key : program.words[random() % program.words.size()]) press({key});
    }
    return script;
}

void visit_at_random(const Program& program, unsigned seed) {
    std::mt19937 random(seed);
    Options options{.japanese = random() % 2 == 0};
    for (const char* word : {"/d", "/p"})
        if (random() % 2 == 0) options.switches.emplace_back(word);
    Subject subject = program.subject(options);

    // Some visits garble a reply now and then, and some every one. A Lark 300 keeps its version, at RAM 0x80xx,
    // or its procedures would all be refused.
    const unsigned one_in = std::array{1U, 8U, 200U}[random() % 3];
    subject.camera.garble = [&](std::uint8_t byte) {
        const bool spared = subject.camera.frames.back().size() == 3 && subject.camera.frames.back()[1] == 0x80;
        return !spared && random() % one_in == 0 ? static_cast<std::uint8_t>(random()) : byte;
    };

    Visit& visit = subject.visit;
    visit.technician.begin(random_script(random, program));
    try {
        // A key may end the program; it is then started again.
        for (;;) ASSERT_EQ(visit.machine.run(subject.program).code, 0);
    } catch (const Technician::Gone&) {
        EXPECT_TRUE(visit.technician.script.empty()) << visit.picture();
        EXPECT_FALSE(visit.bench.interrupts_held);
    }
}

class RandomVisit : public testing::TestWithParam<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(To, RandomVisit, testing::Range<std::size_t>(0, std::size(programs)),
                         [](auto row) { return programs[row.param].name; });

TEST_P(RandomVisit, TakesEveryKey) {
    const int first = setting("VELTA_SEED", 1);
    for (int seed = first; seed < first + setting("VELTA_VISITS", 1); ++seed) {
        std::printf("VELTA_SEED=%d\n", seed);  // before the visit, since a sanitizer gives no second chance
        std::fflush(stdout);
        visit_at_random(programs[GetParam()], seed);
    }
}

}  // namespace
