/*
 * Types names into the save-name dialog and clicks its confirm button, then checks which names
 * become a file name, which are refused and with what text, and when the overwrite question comes
 * first. A DialogScript answers the dialogs that open on the way: answers queued with Then and
 * ThenButton are used in order, and seen lists what opened. The last test takes the same path
 * through SaveGame and looks into the sav folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <iterator>

#include "flow/save_game.h"
#include "flow/screens/overwrite_dialog.h"
#include "flow/screens/save_name_dialog.h"
#include "platform/gradient_button.h"
#include "platform/screen_test_support.h"
#include "state/language.h"
#include "support/saved_games.h"

namespace {
QString RefusalText() { return QString::fromStdU16String(GetLanguageText(767)); }
QString CodePageRefusalText() { return QString::fromStdU16String(GetLanguageText(768)); }

// Letters beyond ASCII reach the field as a player's input method commits them.
void TypeThroughInputMethod(QWidget *field, const QString &text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}
}  // namespace

using SaveDialogs = ScreenTest;

TEST_F(SaveDialogs, NamesThatCouldLeaveTheSavesFolderAreRefused) {
    for (const char *name : {"../x", "a/b", ".hidden", "a\\b"}) {
        DialogScript script;
        TForm40 dialog;
        dialog.show();
        QTest::keyClicks(dialog.Edit1, name);
        ASSERT_TRUE(dialog.bt1->isEnabled());
        QTest::mouseClick(dialog.bt1, Qt::LeftButton);
        EXPECT_EQ(script.seen, QStringList{RefusalText()}) << name;
        // Rejected is also the result a QDialog starts with, so together with the empty name this
        // shows that the click did not accept the dialog.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << name;
        EXPECT_EQ(dialog.ChosenName(), "") << name;
    }
    TForm40 dialog;
    dialog.show();
    QTest::keyClicks(dialog.Edit1, "x");
    QTest::keyClick(dialog.Edit1, Qt::Key_Backspace);
    EXPECT_FALSE(dialog.bt1->isEnabled());  // nothing to confirm
    EXPECT_EQ(dialog.Edit1->maxLength(), 30);
}

TEST_F(SaveDialogs, LettersThatASavedGameCannotStoreAreRefusedWithTheirOwnText) {
    ASSERT_NE(CodePageRefusalText(), RefusalText());
    // Sixteen characters stay under the field's limit of 30, so the field keeps the whole name and
    // the refusal is about its letters, not its length.
    const QString chinese(16, QChar(0x4E2D));
    for (const QString &name : {chinese, QStringLiteral(u"\u039A\u03CD\u03C0\u03B5\u03BB\u03BB\u03BF")}) {
        DialogScript script;
        TForm40 dialog;
        TypeThroughInputMethod(dialog.Edit1, name);
        ASSERT_EQ(dialog.Edit1->text(), name);
        QTest::mouseClick(dialog.bt1, Qt::LeftButton);
        EXPECT_EQ(script.seen, QStringList{CodePageRefusalText()}) << name.toStdString();
        EXPECT_EQ(dialog.ChosenName(), "");
    }
    // Accented letters of the code page are taken.
    TForm40 dialog;
    QTest::keyClicks(dialog.Edit1, "Jos");
    TypeThroughInputMethod(dialog.Edit1, QStringLiteral(u"\u00E9"));
    QTest::mouseClick(dialog.bt1, Qt::LeftButton);
    // ChosenName is UTF-8: U+00E9 becomes the two bytes C3 A9, followed by the added extension.
    EXPECT_EQ(dialog.ChosenName(), "Jos\xC3\xA9.s10");
}

TEST_F(SaveDialogs, ANameThatBeginsAnExistingSaveIsTakenOnlyAfterYes) {
    WriteSampleSave("campaign.s10");
    DialogScript script;
    script.Then([](QDialog &question) {
        // The cast to a reference throws if another dialog than the overwrite question opens, so a
        // wrong one cannot pass unnoticed.
        auto &form = dynamic_cast<TForm41 &>(question);
        form.show();
        QTest::mouseClick(form.TntBitBtn1, Qt::LeftButton);  // no: the player may type another name
        return form.result();
    });
    TForm40 dialog;
    dialog.show();
    QTest::keyClicks(dialog.Edit1, "camp");
    QTest::mouseClick(dialog.bt1, Qt::LeftButton);
    EXPECT_EQ(script.seen, QStringList{"TForm41"});
    EXPECT_EQ(dialog.ChosenName(), "");

    script.Then([](QDialog &question) {
        auto &form = dynamic_cast<TForm41 &>(question);
        form.show();
        QTest::mouseClick(form.bt1, Qt::LeftButton);
        return form.result();
    });
    // The answer no left camp in the field, so a second click, without new typing, asks again.
    QTest::mouseClick(dialog.bt1, Qt::LeftButton);
    EXPECT_EQ(dialog.ChosenName(), "camp.s10");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // A name no save begins with is taken at once.
    TForm40 fresh;
    fresh.show();
    QTest::keyClicks(fresh.Edit1, "Liga 2010");
    QTest::keyClick(fresh.Edit1, Qt::Key_Return);  // Enter confirms as the button does
    EXPECT_EQ(fresh.ChosenName(), "Liga 2010.s10");
    EXPECT_EQ(script.seen, (QStringList{"TForm41", "TForm41"}));
}

TEST_F(SaveDialogs, SavingAGameWithoutANameAsksThroughTheDialog) {
    GameState.FormatTag = 10;
    DialogScript script;
    script.Then([](QDialog &dialog) {
        auto &form = dynamic_cast<TForm40 &>(dialog);
        form.show();
        QTest::keyClicks(form.Edit1, "../escape");
        QTest::mouseClick(form.bt1, Qt::LeftButton);  // refused: the dialog stays open for another name
        // Ctrl+A selects the refused text so that typing replaces it; without it the field would
        // hold ../escapeTemporada.
        QTest::keyClick(form.Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.Edit1, "Temporada");
        QTest::mouseClick(form.bt1, Qt::LeftButton);
        return form.result();
    });
    // The refusal opens while the dialog's own answer above is still running, so its Ok must be
    // queued before SaveGame starts.
    script.ThenButton(MessageButton::Ok);
    SaveGame();
    EXPECT_EQ(script.seen, (QStringList{"TForm40", RefusalText()}));
    EXPECT_EQ(GameState.SaveName.str(), "Temporada.s10");
    EXPECT_TRUE(std::filesystem::exists(root.Path() / "sav" / "Temporada.s10"));
    // From inside sav, ../escape would have landed here, one folder up.
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "escape.s10"));

    // Closed without a name (Esc): nothing is written.
    GameState.SaveName = "";
    script.Then([](QDialog &dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    SaveGame();
    EXPECT_TRUE(GameState.SaveName.empty());
    // The one entry is Temporada.s10 from the first save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.Path() / "sav"), {}), 1);
}
