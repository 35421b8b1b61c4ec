// Any file in the saves folder is previewed by the load screen as a sound game or as "invalid
// file", never a crash, a hang or an overread.
#include <cstddef>
#include <cstdint>

#include "flow/save_list.h"
#include "fuzz_data_root.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    WriteDataRootFile("sav/fuzz.s10", data, size);
    SummariseSavedGame("fuzz.s10");
    return 0;
}
