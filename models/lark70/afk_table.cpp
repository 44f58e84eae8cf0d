/*
 * Builds the 28-entry table by drawing straight lines between the counts of neighbouring charts,
 * then searches it for three threshold steps. The fill calls share one iterator and run from the
 * last entry to the first, so their order matters; they write 7 + 6 + 5 + 3 + 2 + 5 = 28 entries.
 * The search needs the finished table.
 */
#include "models/lark70/afk_table.h"

#include <initializer_list>

#include "platform/numbers.h"

namespace lark70 {

AfkTable build_afk_table(const AfCounts& counts) {
    AfkTable table{};
    auto& AFK = table.AFK;

    // From the nearest entry downwards: a chart's own count, then the entries on the line from `lower` to `upper`.
    auto entry = AFK.rbegin();
    const auto fill = [&](int chart, int lower, int upper, std::initializer_list<double> coefficients) {
        *entry++ = counts[chart];
        // With counts 600 at lower and 700 at upper, 0.5498 gives 54.98, cut to 54, and the entry
        // is 654.
        const int difference = counts[upper] - counts[lower];
        for (const double coefficient : coefficients)
            *entry++ = static_cast<std::int16_t>(platform::truncated<std::int16_t>(difference * coefficient).value() +
                                                 counts[lower]);
    };
    fill(5, 4, 5, {0.5498, 0.4596, 0.3695, 0.2807, 0.1854, 0.0918});
    fill(4, 3, 4, {0.8405, 0.6795, 0.5166, 0.354, 0.1887});
    fill(3, 2, 3, {0.7734, 0.5881, 0.4153, 0.2075});
    fill(2, 1, 2, {0.6673, 0.3327});
    fill(1, 0, 1, {0.502});
    fill(0, 0, 1, {-0.5068, -1.0183, -1.535, -2.0563});  // beyond the farthest chart

    std::size_t index = 0;
    // The index carries over between calls, so thresholds must rise. If AFK[9] is 250 and AFK[10]
    // is 260, the step for 256 is 12.
    const auto step_reaching = [&](int threshold) {
        while (index < AFK.size() && AFK[index] < threshold) ++index;
        return static_cast<std::int16_t>(index + 2);
    };
    table.AFS01 = step_reaching(256);
    table.AFS02 = step_reaching(512);
    table.AFS03 = step_reaching(768);
    return table;
}

}  // namespace lark70
