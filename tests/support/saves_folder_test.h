#pragma once
// A fixture for the tests of saving and loading: an empty data root with its "sav" folder, and the
// automatic user port, which records the messages a save or a load shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "state/interaction.h"
#include "state/tables.h"
#include "support/temp_data_root.h"

class SavesFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root.Path() / "sav");
        previousPort = InstallUserPort(port);
    }
    void TearDown() override {
        InstallUserPort(previousPort);
        ResetGame();
    }

    TempDataRoot root;
    std::shared_ptr<AutomaticInteraction> port = std::make_shared<AutomaticInteraction>();
    std::shared_ptr<Interaction> previousPort;
};
