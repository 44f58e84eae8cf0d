// The screen that turns a page file into the older adjustment program's word file, or back. No menu offers it.
#pragma once

namespace camterm {

void convert_data_file();

}  // namespace camterm
