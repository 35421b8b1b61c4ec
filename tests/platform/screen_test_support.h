#pragma once
// What the screen tests of the start-up screens share: a data root holding the game's two language
// files with English loaded and the Qt user port installed, and a script that answers every modal
// dialog in turn so that no test ever blocks.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "flow/language_choice.h"
#include "flow/screens/save_name_prompt.h"
#include "platform/modal_runner.h"
#include "platform/qt_interaction.h"
#include "state/interaction.h"
#include "state/tables.h"
#include "support/temp_data_root.h"

// Answers each modal dialog with the next step; a dialog beyond the script is rejected. `seen`
// holds the class of every dialog shown, or the text of a message box.
class DialogScript {
public:
    using Step = std::function<int(QDialog &)>;

    DialogScript() : hook_([this](QDialog &dialog) { return Answer(dialog); }) {}
    DialogScript &Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    // Answers a message box with a button (Yes, No, Ok).
    DialogScript &ThenButton(int button) {
        return Then([button](QDialog &) { return button; });
    }
    QStringList seen;

private:
    int Answer(QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        seen << (box ? box->text() : QString(dialog.metaObject()->className()));
        if (steps_.empty()) return QDialog::Rejected;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        return step(dialog);
    }

    std::deque<Step> steps_;
    ScopedModalHook hook_;
};

// A fresh game, the language files of the build under an empty data root, English loaded.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGame();
        std::filesystem::create_directories(root.Path() / "sav");
        CopyLanguage(97);
        CopyLanguage(154);
        ASSERT_TRUE(LoadAndApplyLanguage(97));
        previousPort_ = InstallUserPort(std::make_shared<QtInteraction>());
        previousSavePort_ = InstallSavePort(std::make_shared<QtSavePrompts>());
    }
    void TearDown() override {
        InstallUserPort(previousPort_);
        InstallSavePort(previousSavePort_);
        ResetGame();
    }
    void CopyLanguage(int id) {
        std::filesystem::path name = "languages/" + std::to_string(id) + ".lqt";
        std::filesystem::create_directories(root.Path() / "languages");
        std::filesystem::copy_file(std::filesystem::path(QUORVANEL_GAME_DIR) / name, root.Path() / name);
    }

    TempDataRoot root;

private:
    std::shared_ptr<Interaction> previousPort_;
    std::shared_ptr<SavePrompts> previousSavePort_;
};
