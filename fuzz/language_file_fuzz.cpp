// Any bytes as a language file are refused, leaving the texts as they were, or loaded and spread
// over the shared text tables as the start menu does; never a crash.
#include <cstddef>
#include <cstdint>

#include "flow/language_choice.h"
#include "fuzz_data_root.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    WriteDataRootFile("languages/97.lqt", data, size);
    LoadAndApplyLanguage(97);
    return 0;
}
