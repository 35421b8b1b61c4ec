#pragma once
// What the screen tests of the start-up screens share: a data root holding the game's two language
// files with English loaded and the Qt user port installed, and a script that answers every modal
// dialog in turn so that no test ever blocks.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "flow/language_choice.h"
#include "flow/screens/save_name_prompt.h"
#include "platform/gradient_button.h"
#include "platform/message_boxes.h"
#include "platform/modal_runner.h"
#include "platform/qt_interaction.h"
#include "platform/screen_registry.h"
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
    // Answers a message box by clicking its button (Yes, No, OK), as the player does.
    DialogScript &ThenButton(MessageButton button) {
        return Then([button](QDialog &dialog) {
            auto *box = qobject_cast<GameMessageBox *>(&dialog);
            GradientButton *target = box ? box->Button(button) : nullptr;
            if (!target) {
                ADD_FAILURE() << "no such button on " << dialog.metaObject()->className();
                return int(QDialog::Rejected);
            }
            box->show();
            QTest::mouseClick(target, Qt::LeftButton);
            return box->result();
        });
    }
    QStringList seen;

private:
    int Answer(QDialog &dialog) {
        auto *box = qobject_cast<GameMessageBox *>(&dialog);
        seen << (box ? box->Text() : QString(dialog.metaObject()->className()));
        if (steps_.empty()) return QDialog::Rejected;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        return step(dialog);
    }

    std::deque<Step> steps_;
    ScopedModalHook hook_;
};

// Stands a form of the test's own in for a screen while it lives, then puts back what was
// registered before (or nothing).
class ScopedScreenEntry {
public:
    explicit ScopedScreenEntry(ScreenEntry entry) : screen_(entry.Screen) {
        if (const ScreenEntry *old = FindScreenEntry(screen_)) previous_ = *old;
        RegisterScreen(std::move(entry));
    }
    ~ScopedScreenEntry() {
        if (previous_.Screen != ScreenId::None) RegisterScreen(previous_);
        else UnregisterScreen(screen_);
    }
    ScopedScreenEntry(const ScopedScreenEntry &) = delete;
    ScopedScreenEntry &operator=(const ScopedScreenEntry &) = delete;

private:
    ScreenId screen_;
    ScreenEntry previous_;
};

// Picks an item of a combo box as the player does: a click opens the list, a click on the item
// chooses it.
inline void ChooseInCombo(QComboBox *combo, int index) {
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *list = combo->view();
    ASSERT_TRUE(list->window()->isVisible()) << "the list did not open";
    QRect item = list->visualRect(list->model()->index(index, 0));
    ASSERT_TRUE(item.isValid()) << index;
    QTest::mouseMove(list->viewport(), item.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(list->window()->isVisible()) << "the list stayed open";
}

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
        CloseScreensLeftOpen();
        InstallUserPort(previousPort_);
        InstallSavePort(previousSavePort_);
        ResetGame();
    }
    // A screen the test opened and left (the next day's main window after a Continue) would stay on
    // the screen, its timers and keys working in the tests that follow.
    static void CloseScreensLeftOpen() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog *>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
