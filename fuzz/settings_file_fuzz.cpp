// Any text given to the settings reader and writer is read or rewritten, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    FindIniValue(text, "opcoes", "language");
    SetIniValue(text, "opcoes", "opsom", "1");
    return 0;
}
