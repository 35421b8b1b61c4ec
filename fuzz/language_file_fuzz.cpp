// Any bytes given to the language-file reader are refused or parsed, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    std::vector<TSample> texts;
    ParseLanguageFile(std::string(reinterpret_cast<const char *>(data), size), texts);
    return 0;
}
