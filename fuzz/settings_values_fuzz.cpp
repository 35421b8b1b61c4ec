// Whatever the settings file holds, a new game takes every value or its default, and the start menu
// its language and web address, never a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "flow/game_settings.h"
#include "flow/language_choice.h"
#include "flow/start_menu_actions.h"
#include "fuzz_data_root.h"
#include "state/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    WriteDataRootFile(SettingsFileName, data, size);
    ReadGameSettings();
    ChooseStartLanguage({97, 154});
    ProductWebAddress();
    return 0;
}
