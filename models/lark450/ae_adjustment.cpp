// The AE adjustment: the photodiode is read at LV9, LV12 and LV15, and the constants go into EEPROM words 3 to 7.
#include "core/console.h"
#include "models/common/prompts.h"
#include "models/lark450/ae_steps.h"
#include "models/lark450/link.h"
#include "models/lark450/steps.h"

namespace lark450 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// Some bits of an EEPROM word.
struct Field {
    // The number of the word, not a byte address.
    std::uint16_t word;
    // Counted from 0 at the low end of the word.
    int first_bit;
    int bits;
};
// Word 3 holds the high range in bits 1 to 3, the low range in bits 4 to 6, the adjusting bit in
// bit 7 and AmL in the high byte. Bit 0 belongs to none of these fields and is preserved by every
// write.
constexpr Field rpd_h_field{3, 1, 3};
constexpr Field rpd_l_field{3, 4, 3};
constexpr Field rpd_fields{3, 1, 6};  // both at once
constexpr Field adjusting_field{3, 7, 1};
// The two ranges and the adjusting bit, which lie side by side, so that one write can put back all
// three.
constexpr Field trial_fields{3, 1, 7};  // all that is written before the constants are known
constexpr Field aml_field{3, 8, 8};
constexpr Field khh_field{4, 0, 2};
constexpr Field klh_field{4, 2, 2};
constexpr Field kll_field{5, 0, 8};
constexpr Field rl_field{5, 8, 8};
constexpr Field khl_field{6, 0, 8};
constexpr Field rh_field{6, 8, 8};
constexpr std::uint16_t lv_word = 7;
constexpr std::uint8_t LVH = 0x50;
constexpr std::uint8_t LVL = 0x20;

// The whole word on both sides of a write, not just the field, so that a caller can recover the
// other fields from it.
struct Change {
    std::uint16_t before;
    std::uint16_t after;
};

// For rpd_l_field this is (8 - 1) << 4 = 0x70.
constexpr int mask_of(Field field) { return ((1 << field.bits) - 1) << field.first_bit; }

// Reads the word and writes it back with the value's low bits in the field.
Change write_field(Field field, int value) {
    const int mask = mask_of(field);
    const std::uint16_t before = lark450_eeprom_read(field.word);
    // The shift binds tighter than the mask, so bits of the value that are too high for the field
    // are dropped and cannot spill into its neighbour. The functions that write KL and KH rely on
    // this.
    const auto after = static_cast<std::uint16_t>((before & ~mask) | (value << field.first_bit & mask));
    lark450_eeprom_write(field.word, after);
    return {before, after};
}

// The layout of rpd_fields: the low range lies above the high one. Ranges 1 and 2 give 1 << 3 | 2
// = 0x0A.
constexpr int both_ranges(int RpdL, int RpdH) { return RpdL << rpd_h_field.bits | RpdH; }

// The run stops here for a key in debug mode, and the call does nothing otherwise, so callers need
// no test of their own.
void debug_step(int row, const std::string& text) {
    if (!settings.debug_mode) return;
    print_at(1, row, white, text);
    wait_any_key();
}

void debug_range_change(int row, Change change, int RpdL, int RpdH) {
    if (settings.debug_mode) clear_screen();
    debug_step(row, format("書換前 = %x  書換後 = %x  RpdL = %x  RpdH = %x", change.before, change.after, RpdL, RpdH));
}

Change set_ae_adjust_bit(bool running) { return write_field(adjusting_field, running ? 1 : 0); }

// The camera's constants were made for the ranges that the run found. The same write clears the adjusting bit.
void restore_ranges(std::uint16_t found) {
    // trial_fields is one bit wider than rpd_fields, and that top bit comes out as 0. A found word
    // of 0x1294 is masked to 0x14 and shifted to 0x0A, which puts the ranges 1 and 2 back and
    // clears bit 7, even if it was already set when the run began.
    write_field(trial_fields, (found & mask_of(rpd_fields)) >> trial_fields.first_bit);
}

// The camera is given low_range and high_range. RpdL is the range chosen at LV9, or 0 before that,
// and is passed on for the debug line alone.
void ae_rpdl_rpdh_write(int low_range, int high_range, int RpdL) {
    debug_range_change(3, write_field(rpd_fields, both_ranges(low_range, high_range)), RpdL, high_range);
}

// The high range stays as the last trial left it, so it is read back out of the written word for
// the debug line.
void ae_rpdl_write(int RpdL) {
    const Change change = write_field(rpd_l_field, RpdL);
    debug_range_change(9, change, RpdL, change.after >> rpd_h_field.first_bit & 7);
}

// Measures, and reads what the converter saw.
AdReadings ae_w_sk_adl_adh_read() {
    // The call is made for its effect on the camera and its result is dropped. It has to come
    // before the two RAM reads, which would otherwise return the values of an earlier measurement.
    measure_lv();
    const AdReadings readings{.adl = lark450_ram_read(0xEA), .adh = lark450_ram_read(0xEB)};
    debug_step(5, format("Ａ／Ｄ値 adl = %x  adh = %x", readings.adl, readings.adh));
    return readings;
}

Outcome lark450_show_set_brightness(int level) {
    show_screen({ae_title});
    beep(1);
    beep(level < 2 ? 3 : 4);
    print_at(1, 4, white, set_brightness[level]);
    return ask_next_step();
}

// Asks for the level's brightness, and reads it in the ranges 1 and 2 at LV9, else in 3 and 4. Nothing on Esc.
std::optional<AdReadings> lark450_ae_measure_level(int level, int RpdL = 0) {
    // On Esc the function leaves before the ranges are written, so word 3 stays as the level
    // before left it.
    if (lark450_show_set_brightness(level) == escaped) return std::nullopt;
    lark450_show_adjusting(1s);
    delay(4s);
    level == 0 ? ae_rpdl_rpdh_write(1, 2, RpdL) : ae_rpdl_rpdh_write(3, 4, RpdL);
    return ae_w_sk_adl_adh_read();
}

// LV12 is read twice. The first reading tries ranges 3 and 4, and the second uses the low range
// chosen at LV9 and supplies AmL. Which half of the first one counts is known only after LV15, so
// it is kept until then. Esc at any level gives up the whole set.
std::optional<AeReadings> measure_all_levels() {
    const auto at_lv9 = lark450_ae_measure_level(0);
    if (!at_lv9) return std::nullopt;
    const ChosenReading all = get_all(*at_lv9);
    debug_step(7, format("採用値 all = %x  RpdL = %x", all.value, all.rpd));

    const auto at_lv12 = lark450_ae_measure_level(1, all.rpd);
    if (!at_lv12) return std::nullopt;
    // This must come before the second reading at LV12, which would otherwise repeat range 3.
    ae_rpdl_write(all.rpd);
    const std::uint8_t AmL = ae_w_sk_adl_adh_read().adl;

    const auto at_lv15 = lark450_ae_measure_level(2, all.rpd);
    if (!at_lv15) return std::nullopt;
    const ChosenReading ahh = get_ahh(*at_lv15);
    debug_step(11, format("採用値 ahh = %x  RpdH = %x", ahh.value, ahh.rpd));
    // The trial at LV12 had range 3 as its low side and 4 as its high side, so the choice made at
    // LV15 picks adh for 4 and adl for 3. Both readings then come from the same range.
    return AeReadings{all, ahh, AmL, ahh.rpd == 4 ? at_lv12->adh : at_lv12->adl};
}

void dump_constants(const AeReadings& readings, const AeConstants& constants) {
    const auto [KL, KH, RL, RH] = constants;
    clear_screen();
    print_at(1, 4, white, format("KL = %hx     KH = %hx", KL, KH));
    print_at(1, 8, white, "EEPROM 調整値");
    print_at(1, 10, white,
             format("[03H]  AmL = %x   |    RpdL = %x   RpdH = %x", readings.AmL, readings.all.rpd, readings.ahh.rpd));
    print_at(1, 12, white,
             format("[04H]             |                   KLH = %x    KHH = %x", KL >> 8 & 3, KH >> 8 & 3));
    print_at(1, 14, white, format("[05H]   RL = %hx   |  KLL = %x", RL, low_byte(KL)));
    print_at(1, 16, white, format("[06H]   RH = %hx   |  KHL = %x", RH, low_byte(KH)));
    print_at(1, 18, white, format("[07H]  LVH = %x   |  LVL = %x", LVH, LVL));
    wait_any_key();
}

// Word 7 is written whole and without a read, so nothing else can be kept in it.
void ae_write_lv_word() { lark450_eeprom_write(lv_word, make_word(LVH, LVL)); }
void ae_write_rpd_fields(int RpdL, int RpdH) { write_field(rpd_fields, both_ranges(RpdL, RpdH)); }
void ae_write_aml(int AmL) { write_field(aml_field, AmL); }

// KL and KH are ten bits wide, and lie in two words each.
void ae_write_kl(int KL) {
    // The upper two bits go into word 4 and the lower eight into word 5. A KL of 0x2A5 is stored
    // as 2 and 0xA5, with write_field cutting off the rest in the second call.
    write_field(klh_field, KL >> 8);
    write_field(kll_field, KL);
}

// KH shares word 4 with KL, in the two bits below it, and has its lower eight bits in word 6.
void ae_write_kh(int KH) {
    write_field(khh_field, KH >> 8);
    write_field(khl_field, KH);
}

// These are the high bytes of words 5 and 6, whose low bytes belong to KL and KH. As write_field
// keeps the other half, the order of these calls does not matter.
void ae_write_rl_rh(int RL, int RH) {
    write_field(rl_field, RL);
    write_field(rh_field, RH);
}

// Everything is measured and computed before the first constant is written. If the run is given up
// or the brightness is abnormal, just the trial bits of word 3 have changed, and
// lark450_ae_adjust_run puts those back.
Outcome adjust() {
    const auto readings = measure_all_levels();
    if (!readings) return escaped;
    const auto constants = compute_ae_constants(*readings);
    if (!constants) return show_abnormal_brightness();
    if (settings.debug_mode) dump_constants(*readings, *constants);
    ae_write_lv_word();
    // Word 3 still holds ranges 3 and 4 from the trial at LV15, and the chosen ones have to
    // replace them to go with the new constants.
    ae_write_rpd_fields(readings->all.rpd, readings->ahh.rpd);
    ae_write_kl(constants->KL);
    ae_write_kh(constants->KH);
    ae_write_rl_rh(constants->RL, constants->RH);
    ae_write_aml(readings->AmL);
    return done;
}

}  // namespace

// The adjusting bit is set before the first measurement, and the word as it was before that is
// kept in found. Success clears the bit and leaves the new ranges in place. Any other outcome
// restores the old ranges, which match the constants still in EEPROM, and clears the bit as well.
Outcome lark450_ae_adjust_run() {
    return with_lens_prepared([] {
        const std::uint16_t found = set_ae_adjust_bit(true).before;
        const Outcome outcome = adjust();
        if (outcome == done)
            set_ae_adjust_bit(false);
        else
            restore_ranges(found);
        return outcome;
    });
}

}  // namespace lark450
