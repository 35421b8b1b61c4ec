// The team editor as a player uses it: the start menu's Team editor, the loading screen, the main
// screen with its lists, a player edited, added, made a starter and dragged into his national team,
// the club and national-team dialogs with the crest picker, and the way back to the start menu. The
// world is a few files of the generated one, copied into the test's data root; every change must
// reach its file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QSlider>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "editor/editor_tables.h"
#include "editor/screens/club_dialogs.h"
#include "editor/screens/crest_picker.h"
#include "editor/screens/editor_load_screen.h"
#include "editor/screens/editor_main_screen.h"
#include "editor/screens/move_player_dialog.h"
#include "editor/screens/national_team_dialog.h"
#include "editor/screens/player_dialogs.h"
#include "flow/screens/start_menu.h"
#include "platform/colour_shape.h"
#include "platform/colours.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/club_file.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/national_team_file.h"

namespace fs = std::filesystem;

namespace {
constexpr int HomeCountry = 29;
constexpr int ClubFiles = 4;

fs::path GameTeams() { return fs::path(QUORVANEL_GAME_DIR) / "teams"; }

std::vector<fs::path> HomeClubFiles() {
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(GameTeams()))
        if (entry.path().extension() == ".tmz" && entry.path().filename().string().rfind("029_", 0) == 0)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    files.resize(ClubFiles);
    return files;
}

QRect CellRect(NxGrid *grid, const QString &column, int row) {
    return grid->visualRect(grid->model()->index(row, grid->ColumnIndex(column)));
}

void ClickCell(NxGrid *grid, const QString &column, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellRect(grid, column, row).center());
}

// A double click as the player makes it: a click, then the second press that the system reports as a
// double click, and its release.
void DoubleClickCell(NxGrid *grid, const QString &column, int row) {
    QPoint at = CellRect(grid, column, row).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void Retype(QLineEdit *box, const QString &text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void DeleteClosedScreens() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void Shoot(QWidget *form, const QString &name) {
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
}

int RowOfSlot(NxGrid *grid, int slot) {
    for (int row = 0; row < grid->RowCount(); ++row)
        if (grid->CellInt("idjog", row) == slot) return row;
    return -1;
}

class EditorScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        teams = root.Path() / "teams";
        fs::create_directories(teams / "escudos");
        fs::create_directories(teams / "selecoes");
        fs::create_directories(root.Path() / "img");
        for (const char *tile : {"img/f01.jpg", "img/f02.bmp"})
            fs::copy_file(fs::path(QUORVANEL_GAME_DIR) / tile, root.Path() / tile);
        for (const fs::path &file : HomeClubFiles()) {
            fs::copy_file(file, teams / file.filename());
            fs::path crest = GameTeams() / "escudos" / (file.stem().string() + ".png");
            if (fs::exists(crest)) fs::copy_file(crest, teams / "escudos" / crest.filename());
        }
        for (int country : {HomeCountry, 97})
            fs::copy_file(GameTeams() / "selecoes" / (std::to_string(country) + ".s10"),
                          teams / "selecoes" / (std::to_string(country) + ".s10"));
    }
    void TearDown() override {
        TheEditorTables() = EditorTables{};
        ScreenTest::TearDown();
    }
    // The start menu's Team editor clicked; the loading screen runs and hands over to the editor.
    TForm3 *OpenEditor(TForm1 &menu, std::vector<int> *progress = nullptr, bool shoot = false,
                       DialogScript::Step skippedFiles = {}) {
        menu.show();
        DialogScript script;
        script.Then([&](QDialog &dialog) {
            auto *load = qobject_cast<TForm2 *>(&dialog);
            EXPECT_NE(load, nullptr);
            if (!load) return int(QDialog::Rejected);
            QObject::connect(load, &TForm2::progressed, [&, load](int file) {
                if (progress) progress->push_back(file);
                if (shoot && file == 2) Shoot(load, "editor_loading");
            });
            return dialog.exec();
        });
        if (skippedFiles) script.Then(skippedFiles);
        QTest::mouseClick(menu.labinii[2], Qt::LeftButton, {}, QPoint(90, 8));
        EXPECT_EQ(script.seen.size(), skippedFiles ? 2 : 1);
        EXPECT_EQ(script.seen.value(0), "TForm2");
        TForm3 *editor = menu.findChild<TForm3 *>();
        // The editor is the active window, so that a click gives its controls the focus.
        if (editor) QApplication::setActiveWindow(editor);
        return editor;
    }
    ClubFile OnDisk(int club) {
        ClubFileRead read = ReadClubFile(teams / TheEditorTables().Clubs[club].FileName);
        EXPECT_TRUE(read) << TheEditorTables().Clubs[club].FileName;
        return read.record;
    }

    fs::path teams;
};
}  // namespace

TEST_F(EditorScreensTest, TheEditorOpensFromTheStartMenuEditsAPlayerAndGoesBack) {
    // A damaged club file among them: counted and read, then named in a message and left out.
    std::ofstream(teams / "zz_broken.tmz") << "not a club";
    TForm1 menu;
    std::vector<int> progress;
    QString skipped;
    TForm3 *editor = OpenEditor(menu, &progress, false, [&](QDialog &box) {
        if (auto *message = qobject_cast<GameMessageBox *>(&box)) skipped = message->Text();
        return int(QDialog::Accepted);
    });
    ASSERT_NE(editor, nullptr);
    DeleteClosedScreens();
    EXPECT_EQ(menu.findChild<TForm2 *>(), nullptr);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(skipped.contains("zz_broken.tmz")) << skipped.toStdString();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(menu.isVisible());

    // Every club listed, the first one shown with its squad.
    ASSERT_EQ(editor->gridtimes->RowCount(), ClubFiles);
    EXPECT_TRUE(editor->gridtimes->isVisible());
    EXPECT_FALSE(editor->gridselecoes->isVisible());
    ClickCell(editor->gridtimes, "clube", 1);
    const int32_t club = editor->gridtimes->CellInt("id", 1);
    EXPECT_EQ(editor->View().Club, club);
    const TClubHeader &header = TheEditorTables().Clubs[club].File.Header;
    EXPECT_EQ(editor->Label4->text(), QString::fromStdU16String(Cp1252ToUtf16(header.ShortName.view())));
    EXPECT_EQ(editor->label9->text(), CountryNameString(header.Country));
    NxGrid *squad = editor->Grid1;
    ASSERT_GT(squad->RowCount(), 11);
    EXPECT_EQ(editor->label13->text(), QString::number(squad->RowCount()) + " " + LanguageString(751));
    EXPECT_EQ(squad->CellText("posicaojog", 0), QString::fromStdU16String(PositionLetters[0]));

    // The player of the third row, edited in his dialog: a new name, a star, the third trait by F3.
    const int32_t slot = squad->CellInt("idjog", 2);
    const int32_t position = TheEditorTables().Clubs[club].File.Squad.Position[slot];
    DialogScript script;
    script.Then([&](QDialog &dialog) {
        auto *edit = qobject_cast<TForm6 *>(&dialog);
        EXPECT_NE(edit, nullptr);
        if (!edit) return int(QDialog::Rejected);
        edit->show();
        EXPECT_EQ(edit->combobox1->currentIndex(), position);
        Retype(edit->Edit1, "Tavi Moreno");
        QTest::mouseClick(edit->CheckBox1, Qt::LeftButton, {}, QPoint(6, edit->CheckBox1->height() / 2));
        edit->combobox2->setFocus();
        QTest::keyClick(edit, Qt::Key_F3);
        EXPECT_EQ(edit->combobox2->currentIndex(), 2);
        QTest::keyClick(edit->TrackBar1, Qt::Key_Right);
        Click(edit->BitBtn1);
        return edit->result();
    });
    const int32_t age = TheEditorTables().Clubs[club].File.Squad.Age[slot];
    DoubleClickCell(squad, "nome", 2);
    EXPECT_EQ(script.seen, QStringList{"TForm6"});
    int row = RowOfSlot(squad, slot);
    ASSERT_GE(row, 0);
    EXPECT_EQ(squad->CellText("nome", row), "Tavi Moreno");
    ClubFile written = OnDisk(club);
    EXPECT_EQ(written.Squad.Names[slot].view(), "Tavi Moreno");
    EXPECT_EQ(written.Squad.Star[slot], 1);
    EXPECT_EQ(written.Squad.Age[slot], age + 1);
    EXPECT_EQ(written.Squad.Characteristic1[slot], CharacteristicCode(position, 2));

    // The squad filled to 25 through the add dialog; then the button and F1 say the squad is full.
    while (squad->RowCount() < 25) {
        DialogScript fill;
        fill.Then([](QDialog &dialog) {
            dialog.show();
            QTest::keyClicks(dialog.findChild<QLineEdit *>("Edit1"), "Reserva");
            Click(dialog.findChild<GradientButton *>("BitBtn1"));
            return dialog.result();
        });
        const int before = squad->RowCount();
        Click(editor->TntBitBtn6);
        ASSERT_EQ(squad->RowCount(), before + 1);
    }
    DialogScript full;
    full.ThenButton(MessageButton::Ok).ThenButton(MessageButton::Ok);
    Click(editor->TntBitBtn6);
    ClickCell(squad, "nome", 0);
    QTest::keyClick(squad, Qt::Key_F1);
    EXPECT_EQ(full.seen, (QStringList{LanguageString(755), "25 players limit"}));

    // Back: the start menu again, the editor gone.
    Click(editor->TntBitBtn5);
    DeleteClosedScreens();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.findChild<TForm3 *>(), nullptr);
}

namespace {
// Moves a combo box to an item with the keyboard, as a player may without opening its list.
void ChooseWithKeys(QComboBox *combo, int index) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
}

int StarterRows(NxGrid *grid) {
    int starters = 0;
    for (int row = 0; row < grid->RowCount(); ++row) starters += grid->CellInt("status", row) == 1;
    return starters;
}

int RowNamed(NxGrid *grid, const QString &name) {
    for (int row = 0; row < grid->RowCount(); ++row)
        if (grid->CellText("nome", row) == name) return row;
    return -1;
}

// A press on a squad row, the pointer moved in steps onto the national tab, the release there.
void DragRowOntoTab(NxGrid *grid, int row, QWidget *tab) {
    QWidget *viewport = grid->viewport();
    QPoint from = CellRect(grid, "nome", row).center();
    QPoint to = viewport->mapFrom(grid->window(), tab->mapTo(grid->window(), tab->rect().center()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(viewport, from + (to - from) * step / 4);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}
}  // namespace

TEST_F(EditorScreensTest, SquadCommandsReachTheFilesAndAClubPlayerIsDraggedIntoHisNationalTeam) {
    TForm1 menu;
    TForm3 *editor = OpenEditor(menu);
    ASSERT_NE(editor, nullptr);

    // A click on the country header sorts by country, then the higher level first.
    QHeaderView *header = editor->gridtimes->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(editor->gridtimes->ColumnIndex("paisnome")) + 10, 8));
    for (int row = 1; row < editor->gridtimes->RowCount(); ++row)
        EXPECT_GE(editor->gridtimes->CellInt("nivel", row - 1), editor->gridtimes->CellInt("nivel", row)) << row;

    ClickCell(editor->gridtimes, "clube", 0);
    const int32_t club = editor->View().Club;
    NxGrid *squad = editor->Grid1;

    // Starters: at most eleven; a click on a starter clears him.
    ASSERT_EQ(StarterRows(squad), 11);
    int bench = -1, starter = -1;
    for (int row = 0; row < squad->RowCount(); ++row) (squad->CellInt("status", row) ? starter : bench) = row;
    ASSERT_GE(bench, 0);
    const int32_t benchSlot = squad->CellInt("idjog", bench), starterSlot = squad->CellInt("idjog", starter);
    ClickCell(squad, "status", bench);
    EXPECT_EQ(StarterRows(squad), 11);
    EXPECT_EQ(OnDisk(club).Squad.Starter[benchSlot], 0);
    ClickCell(squad, "status", RowOfSlot(squad, starterSlot));
    EXPECT_EQ(StarterRows(squad), 10);
    EXPECT_EQ(editor->Label14->text(), "10");
    EXPECT_EQ(OnDisk(club).Squad.Starter[starterSlot], 0);

    // F5 makes the selected player a year older, F8 and F9 set his side; each is written at once.
    ClickCell(squad, "nome", RowOfSlot(squad, starterSlot));
    const int32_t age = OnDisk(club).Squad.Age[starterSlot];
    QTest::keyClick(squad, Qt::Key_F5);
    QTest::keyClick(squad, Qt::Key_F8);
    EXPECT_EQ(OnDisk(club).Squad.Age[starterSlot], std::min(age + 1, 42));
    EXPECT_EQ(OnDisk(club).Squad.Side[starterSlot], 1);
    EXPECT_EQ(squad->CellText("nxlado", RowOfSlot(squad, starterSlot)), LanguageString(155));
    QTest::keyClick(squad, Qt::Key_F9);
    EXPECT_EQ(OnDisk(club).Squad.Side[starterSlot], 0);
    EXPECT_EQ(squad->CellText("nxlado", RowOfSlot(squad, starterSlot)), LanguageString(153));

    // Delete on the grid frees the selected player's slot at once.
    const int players = squad->RowCount();
    ClickCell(squad, "nome", RowOfSlot(squad, benchSlot));
    QTest::keyClick(squad, Qt::Key_Delete);
    EXPECT_EQ(squad->RowCount(), players - 1);
    EXPECT_EQ(RowOfSlot(squad, benchSlot), -1);
    EXPECT_EQ(editor->label13->text(), "Total:" + QString::number(players - 1) + " jogadores");
    EXPECT_EQ(OnDisk(club).Squad.Names[benchSlot].view(), EmptySlotName);

    // A forward of the home country added with the keys: F2 picks the second first trait, 3 the
    // fourth second one.
    DialogScript script;
    script.Then([&](QDialog &dialog) {
        auto *add = qobject_cast<TForm5 *>(&dialog);
        EXPECT_NE(add, nullptr);
        if (!add) return int(QDialog::Rejected);
        add->show();
        EXPECT_EQ(add->combobox2->count(), 4);  // a goalkeeper's traits at first
        QTest::keyClicks(add->Edit1, "Rui Sol");
        ChooseWithKeys(add->combobox1, 4);
        EXPECT_EQ(add->combobox2->count(), 10);
        ChooseWithKeys(add->combo1, SortedItemOfCountry(HomeCountry));
        QTest::keyClick(add->combobox2, Qt::Key_F2);
        QTest::keyClick(add->combobox3, Qt::Key_3);
        Click(add->BitBtn1);
        return add->result();
    });
    Click(editor->TntBitBtn6);
    ASSERT_EQ(script.seen, QStringList{"TForm5"});
    int added = RowNamed(squad, "Rui Sol");
    ASSERT_GE(added, 0);
    const int32_t addedSlot = squad->CellInt("idjog", added);
    ClubFile written = OnDisk(club);
    EXPECT_EQ(written.Squad.Position[addedSlot], 4);
    EXPECT_EQ(written.Squad.Characteristic1[addedSlot], CharacteristicCode(4, 1));
    EXPECT_EQ(written.Squad.Characteristic2[addedSlot], CharacteristicCode(4, 3));
    EXPECT_EQ(written.Squad.Nationality[addedSlot], HomeCountry);
    EXPECT_EQ(written.Squad.Starter[addedSlot], 0);

    // Dragged onto the national tab, he joins his country's national team; the club keeps him.
    const int32_t nationalBefore = TheEditorTables().NationalTeams[HomeCountry].Squad.PlayerCount;
    ClickCell(squad, "nome", added);
    DragRowOntoTab(squad, added, editor->xbt2);
    EXPECT_FALSE(editor->View().National);
    EXPECT_GE(RowNamed(squad, "Rui Sol"), 0);
    NationalTeamFileRead national = ReadNationalTeamFile(teams / "selecoes" / "29.s10");
    ASSERT_TRUE(national);
    EXPECT_EQ(national.record.PlayerCount, nationalBefore + 1);
    // A second drop of the same player is refused.
    DragRowOntoTab(squad, RowNamed(squad, "Rui Sol"), editor->xbt2);
    EXPECT_EQ(TheEditorTables().NationalTeams[HomeCountry].Squad.PlayerCount, nationalBefore + 1);

    // The national list: the country's team shown with him; the club keys do nothing there.
    Click(editor->xbt2);
    ASSERT_TRUE(editor->gridselecoes->isVisible());
    EXPECT_EQ(editor->gridselecoes->RowCount(), 2);
    EXPECT_EQ(editor->View().Country, HomeCountry);
    EXPECT_EQ(editor->Label4->text(), CountryNameString(HomeCountry));
    EXPECT_FALSE(editor->Label11->isVisible());
    int national_row = RowNamed(squad, "Rui Sol");
    ASSERT_GE(national_row, 0);
    ClickCell(squad, "nome", national_row);
    const int32_t ageBefore = squad->CellInt("idade", national_row);
    QTest::keyClick(squad, Qt::Key_F5);
    EXPECT_EQ(squad->CellInt("idade", RowNamed(squad, "Rui Sol")), ageBefore);

    // Back to the clubs; the club is deleted only after its question is answered Yes.
    Click(editor->xbt1);
    ClickCell(editor->gridtimes, "clube", 0);
    const std::string file = TheEditorTables().Clubs[club].FileName;
    DialogScript question;
    question.ThenButton(MessageButton::No).ThenButton(MessageButton::Yes);
    Click(editor->TntBitBtn3);
    EXPECT_TRUE(fs::exists(teams / file));
    EXPECT_EQ(editor->gridtimes->RowCount(), ClubFiles);
    Click(editor->TntBitBtn3);
    ASSERT_EQ(question.seen.size(), 2);
    EXPECT_TRUE(question.seen[0].startsWith(LanguageString(756) + " "));
    EXPECT_FALSE(fs::exists(teams / file));
    EXPECT_EQ(editor->gridtimes->RowCount(), ClubFiles - 1);
    EXPECT_NE(editor->View().Club, club);
    Click(editor->TntBitBtn5);
}

TEST_F(EditorScreensTest, TheClubAndNationalDialogsCreateAndChangeTeamsWithTheirScreenshots) {
    TForm1 menu;
    TForm3 *editor = OpenEditor(menu, nullptr, true);
    ASSERT_NE(editor, nullptr);
    ClickCell(editor->gridtimes, "clube", 0);
    Shoot(editor, "editor_clubs");

    // A new club, its crest from the picker; a file name that exists already is refused first.
    const std::string existing = fs::path(TheEditorTables().Clubs[0].FileName).stem().string();
    DialogScript script;
    script.Then([&](QDialog &dialog) {
        auto *add = qobject_cast<TForm7 *>(&dialog);
        EXPECT_NE(add, nullptr);
        if (!add) return int(QDialog::Rejected);
        add->show();
        QTest::keyClicks(add->Edit1, "Clube Atletico Vale Novo");
        QTest::keyClicks(add->Edit2, "Vale Novo");
        QTest::keyClicks(add->Edit3, "Lia Prado");
        QTest::keyClicks(add->Edit5, "Estadio do Vale");
        QTest::keyClicks(add->Edit4, QString::fromStdString(existing));
        QTest::mouseClick(add->Image1, Qt::LeftButton);
        Shoot(add, "editor_new_club");
        Click(add->BitBtn1);  // refused: the file exists
        EXPECT_TRUE(add->isVisible());
        Retype(add->Edit4, "vale_novo");
        Click(add->BitBtn1);
        return add->result();
    });
    script.Then([&](QDialog &dialog) {
        auto *picker = qobject_cast<Tform43 *>(&dialog);
        EXPECT_NE(picker, nullptr);
        if (!picker) return int(QDialog::Rejected);
        picker->show();
        EXPECT_FALSE(picker->BitBtn1->isEnabled());
        EXPECT_GT(picker->list1->count(), 0);
        QListWidgetItem *first = picker->list1->item(0);
        QTest::mouseClick(picker->list1->viewport(), Qt::LeftButton, {}, picker->list1->visualItemRect(first).center());
        EXPECT_TRUE(picker->BitBtn1->isEnabled());
        Shoot(picker, "editor_crest_picker");
        Click(picker->BitBtn1);
        return picker->result();
    });
    script.ThenButton(MessageButton::Ok);
    Click(editor->TntBitBtn1);
    EXPECT_EQ(script.seen, (QStringList{"TForm7", "Tform43", LanguageString(766)}));
    ASSERT_EQ(editor->gridtimes->RowCount(), ClubFiles + 1);
    EXPECT_EQ(editor->gridtimes->CellText("clube", 0), "Vale Novo");
    EXPECT_EQ(editor->Label4->text(), "Vale Novo");
    EXPECT_EQ(editor->Grid1->RowCount(), 0);
    EXPECT_EQ(editor->gridtimes->CellTextColour("clube", 0), QColor(255, 0, 0));  // no squad yet
    ClubFileRead created = ReadClubFile(teams / "vale_novo.tmz");
    ASSERT_TRUE(created);
    EXPECT_EQ(created.record.Header.Valid, 0);
    EXPECT_FALSE(created.record.Header.CrestName.view().empty());

    // The header of the club shown: a new stadium and a background colour chosen in the dialog.
    DialogScript edit;
    edit.Then([&](QDialog &dialog) {
        auto *header = qobject_cast<TForm4 *>(&dialog);
        EXPECT_NE(header, nullptr);
        if (!header) return int(QDialog::Rejected);
        header->show();
        EXPECT_EQ(header->Edit2->text(), "Vale Novo");
        Retype(header->Edit4, "Arena do Vale");
        QTest::mouseClick(header->Shape1, Qt::LeftButton);
        Shoot(header, "editor_club_header");
        Click(header->BitBtn1);
        return header->result();
    });
    edit.Then([](QDialog &colours) {
        static_cast<QColorDialog &>(colours).setCurrentColor(QColor(10, 60, 140));
        return int(QDialog::Accepted);
    });
    Click(editor->TntBitBtn2);
    EXPECT_EQ(edit.seen, (QStringList{"TForm4", "QColorDialog"}));
    EXPECT_EQ(editor->Label11->text(), "Arena do Vale");
    ClubFileRead changed = ReadClubFile(teams / "vale_novo.tmz");
    EXPECT_EQ(changed.record.Header.Stadium.view(), "Arena do Vale");
    EXPECT_EQ(changed.record.Header.BackColour, FromQColor(QColor(10, 60, 140)));

    // The crest of the club shown, changed from the main screen's crest.
    DialogScript crest;
    crest.Then([&](QDialog &dialog) {
        auto *picker = qobject_cast<Tform43 *>(&dialog);
        EXPECT_NE(picker, nullptr);
        if (!picker) return int(QDialog::Rejected);
        picker->show();
        QListWidgetItem *last = picker->list1->item(picker->list1->count() - 1);
        QTest::mouseClick(picker->list1->viewport(), Qt::LeftButton, {}, picker->list1->visualItemRect(last).center());
        Click(picker->BitBtn1);
        return picker->result();
    });
    QTest::mouseClick(editor->Image1, Qt::LeftButton);
    EXPECT_EQ(crest.seen, QStringList{"Tform43"});
    EXPECT_EQ(ReadClubFile(teams / "vale_novo.tmz").record.Header.CrestName.view(),
              fs::path(HomeClubFiles().back()).stem().string());
    EXPECT_FALSE(editor->Image1->pixmap().isNull());

    // The add-player dialog, looked at and cancelled.
    DialogScript player;
    player.Then([&](QDialog &dialog) {
        dialog.show();
        Shoot(&dialog, "editor_add_player");
        Click(dialog.findChild<GradientButton *>("BitBtn2"));
        return dialog.result();
    });
    Click(editor->TntBitBtn6);
    EXPECT_EQ(player.seen, QStringList{"TForm5"});

    // A player of another club moved into the new one through the popup menu's move dialog.
    ClickCell(editor->gridtimes, "clube", 1);
    const int32_t from = editor->View().Club;
    const int players = editor->Grid1->RowCount();
    ClickCell(editor->Grid1, "nome", 0);
    const QString moved = editor->Grid1->CellText("nome", 0);
    // The system's context-menu request of a right click on the row.
    QPoint at = CellRect(editor->Grid1, "nome", 0).center();
    QTest::mouseClick(editor->Grid1->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, editor->Grid1->viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor->Grid1->viewport(), &request);
    ASSERT_TRUE(editor->PopupMenu1->isVisible());
    QAction *move = editor->PopupMenu1->actions().at(3);
    QTest::mouseClick(editor->PopupMenu1, Qt::LeftButton, {}, editor->PopupMenu1->actionGeometry(move).center());
    TForm79 *dialog = editor->findChild<TForm79 *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Label2->text().startsWith(moved));
    EXPECT_FALSE(dialog->XiButton1->isEnabled());
    const int32_t newClub = int32_t(TheEditorTables().Clubs.size()) - 1;
    int newClubRow = -1;
    for (int row = 0; row < dialog->grid1->RowCount(); ++row)
        if (dialog->grid1->CellInt("idtr", row) == newClub) newClubRow = row;
    ASSERT_GE(newClubRow, 0);
    ClickCell(dialog->grid1, "clube", newClubRow);
    EXPECT_TRUE(dialog->XiButton1->isEnabled());
    Shoot(dialog, "editor_move_player");
    Click(dialog->XiButton1);
    DeleteClosedScreens();
    EXPECT_EQ(editor->findChild<TForm79 *>(), nullptr);
    EXPECT_EQ(editor->View().Club, from);
    EXPECT_EQ(editor->Grid1->RowCount(), players - 1);
    ClubFileRead target = ReadClubFile(teams / "vale_novo.tmz");
    EXPECT_EQ(QString::fromStdU16String(Cp1252ToUtf16(target.record.Squad.Names[1].view())), moved);

    // The national list, and a national team added for a country that has none.
    Click(editor->xbt2);
    Shoot(editor, "editor_national_teams");
    const int32_t added = 154;
    // A crest picked while the team is being added goes into its file with it.
    fs::copy_file(GameTeams() / "escudos" / "nullescudo.gif", teams / "selecoes" / "quinas.gif");
    DialogScript national;
    national.Then([&](QDialog &dialog) {
        auto *team = qobject_cast<TForm73 *>(&dialog);
        EXPECT_NE(team, nullptr);
        if (!team) return int(QDialog::Rejected);
        team->show();
        EXPECT_EQ(team->combo1->currentIndex(), -1);
        QTest::keyClicks(team->Edit3, "Rui Anselmo");
        Click(team->BitBtn1);  // no country yet: refused
        EXPECT_TRUE(team->isVisible());
        ChooseWithKeys(team->combo1, added);
        ChooseWithKeys(team->ComboBox1, 19);
        QTest::mouseClick(team->image1, Qt::LeftButton);
        Shoot(team, "editor_national_team");
        Click(team->BitBtn1);
        return team->result();
    });
    national.ThenButton(MessageButton::Ok);
    national.Then([&](QDialog &dialog) {
        auto *picker = qobject_cast<Tform43 *>(&dialog);
        EXPECT_NE(picker, nullptr);
        if (!picker) return int(QDialog::Rejected);
        picker->show();
        QTest::mouseClick(picker->list1->viewport(), Qt::LeftButton, {},
                          picker->list1->visualItemRect(picker->list1->item(0)).center());
        Click(picker->BitBtn1);
        return picker->result();
    });
    Click(editor->TntBitBtn1);
    ASSERT_EQ(national.seen.size(), 3);
    EXPECT_EQ(national.seen[0], "TForm73");
    EXPECT_EQ(editor->gridselecoes->RowCount(), 3);
    EXPECT_EQ(editor->View().Country, added);
    EXPECT_EQ(editor->Label8->text(), "20");
    NationalTeamFileRead written = ReadNationalTeamFile(teams / "selecoes" / "154.s10");
    ASSERT_TRUE(written);
    EXPECT_EQ(written.record.CoachName.view(), "Rui Anselmo");
    EXPECT_EQ(written.record.Level, 20);
    EXPECT_EQ(written.record.PlayerCount, 0);
    EXPECT_EQ(written.record.CrestName.view(), "quinas");

    // The team shown, edited: its country fixed, a crest picked from teams/selecoes/ stored at once.
    DialogScript change;
    change.Then([&](QDialog &dialog) {
        auto *team = qobject_cast<TForm73 *>(&dialog);
        EXPECT_NE(team, nullptr);
        if (!team) return int(QDialog::Rejected);
        team->show();
        EXPECT_EQ(team->Label12->text(), "Editar Seleção");
        EXPECT_FALSE(team->combo1->isEnabled());
        EXPECT_EQ(team->combo1->currentIndex(), added);
        EXPECT_EQ(team->ComboBox1->currentText(), "20");
        QTest::mouseClick(team->image1, Qt::LeftButton);
        Retype(team->Edit3, "Ana Quinta");
        Click(team->BitBtn1);
        return team->result();
    });
    change.Then([&](QDialog &dialog) {
        auto *picker = qobject_cast<Tform43 *>(&dialog);
        EXPECT_NE(picker, nullptr);
        if (!picker) return int(QDialog::Rejected);
        picker->show();
        EXPECT_EQ(picker->list1->count(), 1);
        QTest::mouseClick(picker->list1->viewport(), Qt::LeftButton, {},
                          picker->list1->visualItemRect(picker->list1->item(0)).center());
        Click(picker->BitBtn1);
        return picker->result();
    });
    Click(editor->TntBitBtn2);
    EXPECT_EQ(change.seen, (QStringList{"TForm73", "Tform43"}));
    NationalTeamFileRead edited = ReadNationalTeamFile(teams / "selecoes" / "154.s10");
    EXPECT_EQ(edited.record.CrestName.view(), "quinas");
    EXPECT_EQ(edited.record.CoachName.view(), "Ana Quinta");
    EXPECT_EQ(editor->Label6->text(), "Ana Quinta");
    Click(editor->TntBitBtn5);
}
