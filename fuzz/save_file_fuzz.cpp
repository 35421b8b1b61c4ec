// Any bytes given to the save reader are refused or loaded, never a crash or an overread.
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    ReadSaveBytes(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
