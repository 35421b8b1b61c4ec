// The club's own affairs played as a coach plays them, through the screens the main window opens:
// a contract renewed through the counter-demand, two loans and the report, an expansion built, a
// player retired for a youth, a veteran's notice, a mail read and answered, a shirt number, the
// club's and the rows' colours, the referee's card. Each dialog is answered by the script as the
// modal runner hands it over, and leaves its picture in build/screenshots/.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "club/bank.h"
#include "club/contract_renewal.h"
#include "club/screens/bank_dialogs.h"
#include "club/screens/colour_dialogs.h"
#include "club/screens/contract_dialogs.h"
#include "club/screens/inbox_screen.h"
#include "club/screens/referee_card.h"
#include "club/screens/retirement_dialogs.h"
#include "club/screens/shirt_number_dialog.h"
#include "club/screens/stadium_dialogs.h"
#include "platform/colour_shape.h"
#include "platform/colours.h"
#include "platform/cylinder_gauge.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/money_text.h"
#include "platform/nx_grid.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "platform/up_down.h"
#include "state/codepage.h"
#include "state/fixed_tables.h"
#include "state/language.h"
#include "state/money.h"
#include "state/settings_file.h"
#include "state/tables.h"
#include "support/lineup_world.h"
#include "support/market_world.h"

namespace {
// Renders the form to a pixmap and saves it, the file type following from the .png ending. A
// failed save marks the test failed and names the picture, but the test goes on.
void Shoot(QWidget &form, const QString &name) {
    EXPECT_TRUE(form.grab().save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
}

// The box emptied and the text typed key by key; a letter without a key of its own (an accented
// one) comes as the keyboard sends it, with its text.
void Retype(QLineEdit *box, const QString &text) {
    // One Backspace over the full selection empties the box, so an empty text leaves it empty: the
    // loop then sends nothing.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Each character travels as the event's text with no real key code, so the box inserts it
    // without any key having to be found for it.
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The form the script was handed, shown as the player sees it.
template <typename Form>
Form &Shown(QDialog &dialog) {
    // The cast yields null when another form was opened than the script expected; the failure
    // message then names the class that did open.
    auto *form = qobject_cast<Form *>(&dialog);
    EXPECT_NE(form, nullptr) << dialog.metaObject()->className();
    // Children count as visible only inside a shown window, so the steps' isVisible checks depend
    // on this call.
    dialog.show();
    return *form;
}

// A colour chosen in the colour dialog, as the player picks it there and presses OK.
DialogScript::Step PickColour(const QColor &colour) {
    // The colour is captured by value because the step runs later, when the dialog opens, long
    // after the caller's temporary is gone.
    return [colour](QDialog &dialog) {
        static_cast<QColorDialog &>(dialog).setCurrentColor(colour);
        return int(QDialog::Accepted);
    };
}

// Starts each test from the line-up world with known cash, division, stands and ticket prices, so
// the tests can expect exact sums.
class ClubAffairsScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildLineupWorld();
        // The expansion test subtracts its building cost from exactly this sum.
        Club(HumanClub).Cash = UnitsToCurrency(5'000'000);
        Club(HumanClub).Division = 1;
        // Stands count from 1 here. Capacities become 1000, 2000, 3000 and 100, prices 10, 20, 30
        // and 40.
        for (int s = 1; s <= 4; ++s) {
            Club(HumanClub).Capacity[s] = s < 4 ? 1000 * s : 100;
            Club(HumanClub).TicketPrice[s] = 10 * s;
        }
    }
};
}  // namespace

TEST_F(ClubAffairsScreensTest, ARenewalThroughTheCounterDemand) {
    const int player = 13;
    PlayerAt(player).Strength = 80;
    PlayerAt(player).Salary = UnitsToCurrency(600);
    // Worked out before the dialog opens, from the strength and salary just set; the renewal
    // overwrites the salary, so the expected sum must be fixed now.
    const int64_t demand = ContractDemand(player, ContractLength::TwelveMonths);
    // Keeps the offer of 1500 typed below surely under the demand; otherwise the counter-demand
    // might not open and the second step would go unused.
    ASSERT_GT(demand, 2000);
    DialogScript script;
    script.Then([&](QDialog &dialog) {
        TForm24 &offer = Shown<TForm24>(dialog);
        EXPECT_TRUE(offer.CHButton1->isEnabled());
        Retype(offer.Edit1, "");
        EXPECT_FALSE(offer.CHButton1->isEnabled());  // nothing to offer
        Retype(offer.Edit1, "1000");
        // Two steps up and one down leave one step net: 1000 becoming 1500 means the arrows move
        // by 500.
        Click(offer.UpDown1->UpArrow());
        Click(offer.UpDown1->UpArrow());
        Click(offer.UpDown1->DownArrow());
        EXPECT_EQ(offer.Edit1->text(), "1500");
        // The entry chosen has to match the twelve-month length used for the expected demand, or
        // the counter-demand's label would show another sum.
        ChooseInCombo(offer.combom, 1);
        Shoot(offer, "TForm24");
        // The click returns only after the second step has closed the counter-demand, so the
        // result read next already reflects that answer.
        Click(offer.CHButton1);  // below the demand: the counter-demand, answered below
        return offer.result();
    });
    script.Then([&](QDialog &dialog) {
        TForm25 &counter = Shown<TForm25>(dialog);
        EXPECT_EQ(counter.Label2->text(), MoneyText(demand));
        Shoot(counter, "TForm25");
        Click(counter.button1);
        return counter.result();
    });
    EXPECT_EQ(OpenScreen({.Screen = ScreenId::ContractRenewal, .Player = player}).Result, QDialog::Accepted);
    EXPECT_EQ(script.seen, QStringList({"TForm24", "TForm25"}));
    // The salary ends at the full demand, not at the 1500 offered, and the wage bill must again
    // equal the sum of the squad's salaries.
    EXPECT_EQ(CurrencyToUnits(PlayerAt(player).Salary), demand);
    EXPECT_EQ(Finances[HumanClub].WageBill, SalarySum(HumanClub));
}

TEST_F(ClubAffairsScreensTest, TwoLoansAndTheFinanceReport) {
    const Currency cash = Club(HumanClub).Cash;
    DialogScript script;
    script.Then([](QDialog &dialog) {
        TForm28 &bank = Shown<TForm28>(dialog);
        EXPECT_FALSE(bank.bt2->isEnabled());
        // Each click borrows one LoanStep. Two of them make the $1 000 000 shown, so a step is 500
        // 000, and the $30 000 beneath is 3% of the total.
        Click(bank.bt1);
        Click(bank.bt1);
        EXPECT_EQ(bank.Label6->text(), "$1 000 000");
        EXPECT_EQ(bank.Label7->text(), "$30 000");
        EXPECT_TRUE(bank.bt2->isEnabled());
        Shoot(bank, "TForm28");
        Click(bank.bt3);
        return bank.result();
    });
    // Runs for the second screen, after the bank has closed, and finds the loan just taken in the
    // report's row 4.
    script.Then([](QDialog &dialog) {
        TForm22 &report = Shown<TForm22>(dialog);
        EXPECT_EQ(report.findChild<QLabel *>("row4caption")->text(), " " + LanguageString(355));
        EXPECT_EQ(report.findChild<QLabel *>("row4value")->text(), "$1 000 000");
        Shoot(report, "TForm22");
        QTest::keyClick(&report, Qt::Key_Escape);
        return report.result();
    });
    OpenScreen({.Screen = ScreenId::Bank, .Team = HumanClub});
    OpenScreen({.Screen = ScreenId::FinanceReport, .Team = HumanClub});
    EXPECT_EQ(script.seen, QStringList({"TForm28", "TForm22"}));
    // Cash is held as Currency and is compared through UnitsToCurrency, while Loan is a plain
    // number of units.
    EXPECT_EQ(Club(HumanClub).Cash - cash, UnitsToCurrency(2 * LoanStep));
    EXPECT_EQ(Finances[HumanClub].Loan, 1'000'000);
}

TEST_F(ClubAffairsScreensTest, AnExpansionBuiltFromTheStadium) {
    DialogScript script;
    script.Then([&](QDialog &dialog) {
        TForm8 &stadium = Shown<TForm8>(dialog);
        // The form's arrays count from 0 and the club's from 1: PriceUpDowns[0] changes
        // TicketPrice[1], from 10 to 11.
        Click(stadium.PriceUpDowns[0]->UpArrow());
        EXPECT_EQ(stadium.PriceLabels[0]->text(), "$11");
        EXPECT_FALSE(stadium.Label2->isVisible());
        Shoot(stadium, "TForm8");
        // The planner opens and is answered inside this click. When it returns the expansion is
        // ordered, so the label appears and the button that opened the planner is gone.
        Click(stadium.bt1);  // the planner, answered below
        EXPECT_TRUE(stadium.Label2->isVisible());
        EXPECT_FALSE(stadium.bt1->isVisible());
        Shoot(stadium, "TForm8_works_under_way");
        Click(stadium.bt3);
        return stadium.result();
    });
    script.Then([&](QDialog &dialog) {
        TForm10 &planner = Shown<TForm10>(dialog);
        // SeatBoxes[1] stands for stand 2, which is why the seats are later found in
        // AddedSeats[2].
        QTest::keyClicks(planner.SeatBoxes[1], "99999");  // beyond the stands' cap
        Click(planner.xibutton1);
        EXPECT_EQ(planner.label1->text(), LanguageString(734));
        EXPECT_FALSE(planner.btconstruir->isVisible());
        // The refused number has to be cleared first, as plain key clicks would add to it. With
        // 1000 seats the build button appears together with the price.
        Retype(planner.SeatBoxes[1], "1000");
        Click(planner.xibutton1);
        EXPECT_TRUE(planner.btconstruir->isVisible());
        EXPECT_TRUE(planner.label1->text().contains("$420 000")) << planner.label1->text().toStdString();
        Shoot(planner, "TForm10");
        Click(planner.btconstruir);
        return planner.result();
    });
    OpenScreen({.Screen = ScreenId::TicketPrices, .Team = HumanClub});
    EXPECT_EQ(script.seen, QStringList({"TForm8", "TForm10"}));
    EXPECT_EQ(Club(HumanClub).TicketPrice[1], 11);
    ASSERT_EQ(StadiumExpansions.size(), 1u);
    EXPECT_EQ(StadiumExpansions[0].AddedSeats[2], 1000);
    // The price quoted by the planner is what the club pays: 5 000 000 less 420 000 leaves 4 580
    // 000, and the same 420 000 is booked under StadiumWorks.
    EXPECT_EQ(Club(HumanClub).Cash, UnitsToCurrency(5'000'000 - 420'000));
    EXPECT_EQ(Finances[HumanClub].StadiumWorks, 420'000);
}

TEST_F(ClubAffairsScreensTest, APlayerRetiredForAYouthAndAVeteransNotice) {
    const int veteran = 19;
    // The count is taken beforehand because the youth is appended to Players. The retired player
    // keeps his entry with team -1, so the list grows by one and existing indices stay valid.
    const std::size_t before = Players.size();
    DialogScript script;
    script.Then([&](QDialog &dialog) {
        TForm48 &retire = Shown<TForm48>(dialog);
        EXPECT_EQ(retire.Edit1->text(), "P19");
        EXPECT_EQ(retire.combopos->currentIndex(), 4);
        Retype(retire.Edit1, "   ");
        Click(retire.XiButton1);  // blanks are no name: the dialog stays
        EXPECT_TRUE(retire.isVisible());
        Retype(retire.Edit1, "Tomás Novo");
        Shoot(retire, "TForm48");
        Click(retire.XiButton1);
        return retire.result();
    });
    script.Then([](QDialog &dialog) {
        TForm72 &notice = Shown<TForm72>(dialog);
        EXPECT_EQ(notice.Label3->text(), "P7");
        Shoot(notice, "TForm72");
        Click(notice.bt3);
        return notice.result();
    });
    EXPECT_EQ(OpenScreen({.Screen = ScreenId::Retirement, .Player = veteran}).Result, QDialog::Accepted);
    ASSERT_EQ(Players.size(), before + 1);
    EXPECT_EQ(PlayerAt(veteran).Team, -1);
    // Names are stored in code page 1252, so the stored bytes are converted before the comparison;
    // the accented letter shows that typing and storing both keep it.
    EXPECT_EQ(Cp1252ToUtf16(Players.back().Name.view()), u"Tomás Novo");
    EXPECT_EQ(Players.back().Team, HumanClub);
    // Raised through the user port instead of OpenScreen. It must come after the retirement, since
    // the script's second step is waiting for this notice.
    UserPort().ShowRetirementNotice(7);
    EXPECT_EQ(script.seen, QStringList({"TForm48", "TForm72"}));
}

TEST_F(ClubAffairsScreensTest, AMailReadAndAnswered) {
    // Three mails on consecutive days, with bodies 12, 13 and 14 and parameters 4, 5 and 6. Only
    // the last, which is also the newest, asks for an answer.
    for (int k = 0; k < 3; ++k) {
        TMail mail{};
        mail.Team = HumanClub;
        mail.Date = WorldDate + k;
        mail.Body = 12 + k;
        mail.Sender = 1;
        mail.Subject = 2;
        mail.Param1 = 4 + k;
        mail.NeedsAnswer = k == 2;
        Mails.push_back(mail);
    }
    DialogScript script;
    script.Then([](QDialog &dialog) {
        TForm62 &inbox = Shown<TForm62>(dialog);
        NxGrid *grid = inbox.grid1;
        EXPECT_EQ(grid->RowCount(), 3);
        // Leaves early when rows are missing, as the checks below read row 0 and click on it.
        if (grid->RowCount() != 3) return int(QDialog::Rejected);
        EXPECT_EQ(grid->CellInt("id", 0), 2);  // newest first
        EXPECT_TRUE(grid->CellBold("assunto", 0));
        Shoot(inbox, "TForm62");
        // visualRect gives the cell in viewport coordinates, so the click has to go to the
        // viewport and not to the grid itself.
        const QRect row = grid->visualRect(grid->model()->index(0, grid->ColumnIndex("assunto")));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(inbox.memo1->toPlainText(), QString::fromStdU16String(MailBodies[14]));
        EXPECT_TRUE(inbox.Panel1->isVisible());
        // Bold marks an unread mail: selecting the row shows its body and takes the bold away.
        EXPECT_FALSE(grid->CellBold("assunto", 0));
        // Parameter 6 of this mail appears as the name of player 6, put before the subject text.
        EXPECT_EQ(grid->CellText("assunto", 0), QString::fromStdU16String(u"P6" + MailSubjects[2]));
        Shoot(inbox, "TForm62_answer");
        // Answering hides the panel and clears NeedsAnswer, checked on the stored mail after the
        // screen has closed.
        Click(inbox.XiButton2);
        EXPECT_FALSE(inbox.Panel1->isVisible());
        Click(inbox.bt1);
        return inbox.result();
    });
    OpenScreen({.Screen = ScreenId::Inbox, .Team = HumanClub});
    EXPECT_EQ(Mails[2].Read, 1);
    EXPECT_EQ(Mails[2].NeedsAnswer, 0);
    // Opening the inbox alone marks nothing: a mail that was not clicked stays unread.
    EXPECT_EQ(Mails[1].Read, 0);
}

TEST_F(ClubAffairsScreensTest, AShirtNumberAndTheClubsAndRowsColours) {
    const int player = 5;  // wears 5; player 9 wears 9
    // Known starting colours, so that the new back colour is a real change and the text colour can
    // be shown to stay as it was.
    Club(HumanClub).BackColour = FromQColor(Qt::white);
    Club(HumanClub).TextColour = FromQColor(Qt::black);
    DialogScript script;
    script.Then([&](QDialog &dialog) {
        TForm82 &shirt = Shown<TForm82>(dialog);
        EXPECT_EQ(shirt.combo1->currentIndex(), 5);
        EXPECT_EQ(shirt.combo1->itemText(9), "9 - P9");
        // The number belongs to player 9. Taking it leaves him with 0, so that no two players
        // share a shirt number.
        ChooseInCombo(shirt.combo1, 9);
        Shoot(shirt, "TForm82");
        Click(shirt.button1);
        return shirt.result();
    });
    script.Then([](QDialog &dialog) {
        TForm86 &colours = Shown<TForm86>(dialog);
        QTest::mouseClick(colours.Shape1, Qt::LeftButton);  // the colour dialog, answered below
        EXPECT_EQ(colours.Shape1->Colour(), QColor(200, 20, 40));
        Shoot(colours, "TForm86");
        Click(colours.XiButton1);
        return colours.result();
    });
    // Steps are used up in the order the dialogs open, so each colour choice follows the step
    // whose click opens the colour dialog.
    script.Then(PickColour(QColor(200, 20, 40)));
    script.Then([](QDialog &dialog) {
        TForm64 &rows = Shown<TForm64>(dialog);
        QTest::mouseClick(rows.Shapes[2], Qt::LeftButton);  // answered below
        Shoot(rows, "TForm64");
        Click(rows.XiButton1);
        return rows.result();
    });
    script.Then(PickColour(QColor(10, 120, 30)));
    OpenScreen({.Screen = ScreenId::ShirtNumber, .Player = player});
    EXPECT_EQ(PlayerAt(player).ShirtNumber, 9);
    EXPECT_EQ(PlayerAt(9).ShirtNumber, 0);
    EXPECT_EQ(OpenScreen({.Screen = ScreenId::ClubColours, .Team = HumanClub}).Result, QDialog::Accepted);
    EXPECT_EQ(Club(HumanClub).BackColour, FromQColor(QColor(200, 20, 40)));
    EXPECT_EQ(Club(HumanClub).TextColour, FromQColor(Qt::black));
    OpenScreen({.Screen = ScreenId::RowColours});
    EXPECT_EQ(GameState.PositionColours[2], FromQColor(QColor(10, 120, 30)));
    // The setting is written as hex in the order blue, green, red: 30, 120 and 10 become 1E, 78
    // and 0A.
    EXPECT_EQ(ReadSetting(SettingsSection, "cor2"), "$001E780A");
    EXPECT_EQ(script.seen, QStringList({"TForm82", "TForm86", "QColorDialog", "TForm64", "QColorDialog"}));
}

TEST_F(ClubAffairsScreensTest, TheRefereesCard) {
    // Runs before the card opens, since both the card and the expectations read the Referees
    // table.
    InitFixedTables();
    DialogScript script;
    script.Then([](QDialog &dialog) {
        TForm80 &card = Shown<TForm80>(dialog);
        EXPECT_EQ(card.Label1->text(), QString::fromStdU16String(Cp1252ToUtf16(Referees[2].Name)));
        EXPECT_EQ(card.gp1->Value(), Referees[2].Rating);
        EXPECT_EQ(card.Label5->text(), QString::number(Referees[2].SecondRating));
        Shoot(card, "TForm80");
        Click(card.bt3);
        return card.result();
    });
    // Kind counts referees from 1, so 3 shows the entry at Referees[2].
    OpenScreen({.Screen = ScreenId::RefereeCard, .Kind = 3});
    EXPECT_EQ(script.seen, QStringList({"TForm80"}));
}
