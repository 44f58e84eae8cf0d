/*
 * Reports the soft stack limit, capped so that an unlimited stack reads as UINT_MAX.
 */
#include "platform/program.h"

#include <sys/resource.h>

#include <algorithm>
#include <climits>

namespace platform {

unsigned stack_size() {
    rlimit limit{};
    getrlimit(RLIMIT_STACK, &limit);
    return static_cast<unsigned>(std::min<rlim_t>(limit.rlim_cur, UINT_MAX));
}

}  // namespace platform
