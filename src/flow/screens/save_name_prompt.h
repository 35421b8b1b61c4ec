#pragma once
// The save port on Qt: the save-name dialog, opened through the registry over the active window.
#include "flow/save_prompts.h"

class QtSavePrompts : public SavePrompts {
public:
    std::string AskSaveName() override;
};
