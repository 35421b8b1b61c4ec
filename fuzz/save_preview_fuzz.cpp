// Any file in the saves folder is previewed by the load screen as a sound game or as "invalid
// file", never a crash, a hang or an overread.
#include <cstddef>
#include <cstdint>

#include "fuzz_data_root.h"
#include "state/save_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    WriteDataRootFile("sav/fuzz.s10", data, size);
    SummariseSavedGame("fuzz.s10");
    return 0;
}
