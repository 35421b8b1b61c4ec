#pragma once
// The port through which saving asks the player for the name of a new save.
#include <memory>
#include <string>

class SavePrompts {
public:
    virtual ~SavePrompts() = default;
    // The chosen file name ending in ".s10", or empty when the player gave none.
    virtual std::string AskSaveName() = 0;
};

// Answers with a name a test or a headless run set beforehand (none by default).
class AutomaticSavePrompts : public SavePrompts {
public:
    std::string AskSaveName() override { return scriptedSaveName; }
    std::string scriptedSaveName;
};

// The save port in use; automatic until the app installs the save-name dialog.
SavePrompts &SavePort();
// Installs a save port (nullptr restores the automatic one) and returns the previous one.
std::shared_ptr<SavePrompts> InstallSavePort(std::shared_ptr<SavePrompts> port);
