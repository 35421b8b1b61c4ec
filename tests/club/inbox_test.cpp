// The inbox: a club's mails newest first, each subject line by its kind, the sender, the sale's
// amount, the read and answer flags and the unread count of the mail label.
#include <gtest/gtest.h>

#include "club/inbox.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_format.h"
#include "support/club_world.h"

namespace {
constexpr int Home = 0;

// Appends a mail and returns its index in Mails, which is how the inbox functions address it.
// Param3 and NeedsAnswer are not arguments; tests that need them set them on the stored row.
int Mail(int team, int subject, int p1 = 0, int p2 = 0, int body = 1, int sender = 1) {
    TMail mail{};
    mail.Team = team;
    mail.Subject = subject;
    mail.Param1 = p1;
    mail.Param2 = p2;
    mail.Body = body;
    mail.Sender = sender;
    Mails.push_back(mail);
    return static_cast<int>(Mails.size() - 1);
}

class InboxTest : public ::testing::Test {
protected:
    // Each subject text becomes its own number in angle brackets, so an expected line shows which
    // text was used and on which side of it the names were put.
    void SetUp() override {
        BuildClubWorld(3);
        Club(Home).Name = "Vila Real";
        Club(2).Name = "Porto Azul";
        a = AddWorldPlayer(Home, 25);
        b = AddWorldPlayer(Home, 25);
        PlayerAt(a).Name = "Silva";
        PlayerAt(b).Name = "Costa";
        for (int k = 1; k <= 19; ++k) MailSubjects[static_cast<std::size_t>(k)] = u"<" + Utf8ToUtf16(std::to_string(k)) + u">";
    }
    // The tests write into the global text tables, so the language tables are applied again after
    // each one to keep the markers out of later tests.
    void TearDown() override { ApplyLanguageTables(); }
    int a = 0, b = 0;
};
}  // namespace

TEST_F(InboxTest, SubjectLinesByKind) {
    struct Case {
        int subject;
        const char16_t *line;
    };
    const Case cases[] = {
        {1, u"<1>Vila Real"},       {2, u"Silva<2>"},          {3, u"<3>"},  {4, u"Silva<4>"},
        {5, u"<5>"},                {6, u"<6>"},               {7, u"<7>"},  {8, u"Silva<8>Porto Azul"},
        {9, u"<9>Silva"},           {10, u"<10>"},             {11, u"<11>"}, {12, u"<12>"},
        {13, u"<13>Silva e Costa"}, {14, u"<14>Silva"},        {15, u"Silva<15>Porto Azul"},
        {16, u"<16>Silva"},         {17, u"<17>Silva"},        {18, u"<18>Silva"}, {19, u"Silva<19>"},
    };
    for (const Case &c : cases) {
        // Param2 names the club for subjects 8 and 15 and the second player for 13.
        const int second = c.subject == 13 ? b : 2;
        // Param1 is the first player in each case. Subject 1 ignores him and names the receiving
        // club, which is why its line ends in Vila Real.
        EXPECT_EQ(MailSubjectLine(Mail(Home, c.subject, a, second)), c.line) << c.subject;
    }
    // Without a second player there is no " e "; player 0 is never named.
    EXPECT_EQ(MailSubjectLine(Mail(Home, 13, a, 0)), u"<13>Silva");
    // An index beyond the player table counts as no second player, just like 0.
    EXPECT_EQ(MailSubjectLine(Mail(Home, 13, a, 9999)), u"<13>Silva");
    EXPECT_EQ(MailSubjectLine(Mail(Home, 9, 0)), u"<9>");
    // Subject 0 and a mail index of -1 both give an empty line instead of reading outside a table.
    EXPECT_EQ(MailSubjectLine(Mail(Home, 0, a)), u"");
    EXPECT_EQ(MailSubjectLine(-1), u"");
}

// The label has three forms: text 72 for no unread mail, text 70 for exactly one, and the number
// followed by text 71 for more. The mail to club 1 must not enter the count of Home.
TEST_F(InboxTest, NewestFirstReadFlagsAnswersAndTheUnreadCount) {
    EXPECT_EQ(UnreadMailText(Home), GetLanguageText(72));
    const int first = Mail(Home, 3);
    Mail(1, 3);
    const int second = Mail(Home, 2, a);
    Mails[static_cast<std::size_t>(second)].NeedsAnswer = 1;
    const int third = Mail(Home, 5);
    // The helper gives its mails no date, so here newest first means the reverse of the order in
    // which they were appended.
    EXPECT_EQ(InboxMails(Home), (std::vector<int32_t>{third, second, first}));
    EXPECT_EQ(UnreadMailCount(Home), 3);
    EXPECT_EQ(UnreadMailText(Home), u"3 " + GetLanguageText(71));
    // ReadMail returns whether an answer is still due, and marks the mail as read in either case.
    EXPECT_TRUE(ReadMail(second));
    AnswerMail(second);
    EXPECT_FALSE(ReadMail(second));  // answered: the panel does not come back
    EXPECT_EQ(Mails[static_cast<std::size_t>(second)].Read, 1);
    EXPECT_FALSE(ReadMail(third));
    // Of the three mails, second and third have now been read, which leaves one and therefore the
    // singular text.
    EXPECT_EQ(UnreadMailText(Home), GetLanguageText(70));
    EXPECT_EQ(UnreadMailCount(1), 1);
}

TEST_F(InboxTest, SenderAndBody) {
    MailBodies[69] = u"Sold for $";
    MailBodies[3] = u"Text three";
    const int sale = Mail(Home, 15, a, 2, 69, 1);
    // The sale's body text ends where the amount belongs; Param3 is formatted and appended to it.
    Mails[static_cast<std::size_t>(sale)].Param3 = 1250000;
    EXPECT_EQ(MailBodyText(sale), u"Sold for $" + FormatNumberWide(1250000));
    EXPECT_EQ(MailBodyText(Mail(Home, 3, 0, 0, 3)), u"Text three");
    EXPECT_EQ(MailSenderName(sale), GetLanguageText(568));
    EXPECT_EQ(MailSenderName(Mail(Home, 11, a, 0, 1, 3)), GetLanguageText(570) + u" Silva");
    // Sender 3 adds the player's name after a space, and without a player the title stands alone
    // with no trailing space.
    EXPECT_EQ(MailSenderName(Mail(Home, 11, 0, 0, 1, 3)), GetLanguageText(570));
}
