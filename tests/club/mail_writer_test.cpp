/*
 * Tests how mails are written and withdrawn. SendMail turns a category and a kind into a row of
 * the global Mails, choosing a body and a subject from a range of texts, and DiscardMails detaches
 * a club's rows. Each test builds a fresh club world first, since both work on shared tables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "club/mail_writer.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"

TEST(SendMail, EveryMessageGetsItsTextsSenderAndValues) {
    struct Case {
        // The first and last numbers bound the range a text is drawn from, and equal ones mean a
        // fixed text. The last field says how many of the three values the message keeps, counted
        // from the first.
        int category, kind, firstBody, lastBody, sender, firstSubject, lastSubject, answer, params;
    } cases[] = {
        {0, 0, 73, 73, 1, 1, 1, 0, 0},    {0, 1, 1, 1, 1, 1, 1, 0, 0},      {1, 2, 12, 17, 1, 2, 2, 1, 1},
        {1, 3, 7, 11, 1, 2, 2, 1, 1},     {1, 5, 4, 5, 1, 2, 2, 1, 1},      {1, 10, 2, 2, 1, 2, 2, 1, 1},
        {2, 1, 67, 67, 3, 10, 10, 0, 1},  {2, 2, 53, 54, 3, 11, 11, 0, 1},  {2, 4, 57, 58, 3, 13, 13, 0, 2},
        {2, 5, 59, 60, 3, 13, 13, 0, 1},  {2, 6, 62, 63, 3, 11, 11, 0, 1},  {3, 2, 25, 27, 5, 4, 4, 0, 1},
        {3, 3, 28, 29, 5, 4, 4, 0, 1},    {3, 4, 30, 31, 5, 4, 4, 0, 1},    {3, 5, 32, 35, 5, 4, 4, 0, 1},
        {3, 6, 32, 35, 5, 4, 4, 0, 1},    {3, 7, 36, 37, 5, 4, 4, 0, 1},    {3, 8, 38, 41, 5, 4, 4, 0, 1},
        {3, 10, 38, 41, 5, 4, 4, 0, 1},   {3, 15, 42, 45, 5, 4, 4, 0, 1},   {3, 20, 42, 45, 5, 4, 4, 0, 1},
        {4, 0, 46, 48, 2, 5, 7, 0, 0},    {9, 0, 22, 24, 4, 8, 8, 0, 2},    {9, 1, 70, 70, 1, 16, 16, 0, 0},
        {11, 0, 51, 52, 1, 9, 9, 0, 1},   {12, 0, 69, 69, 1, 15, 15, 0, 3}, {13, 0, 71, 71, 1, 17, 17, 0, 3},
        {13, 1, 72, 72, 1, 18, 18, 0, 3}, {14, 0, 74, 74, 1, 19, 19, 0, 3},
    };
    BuildClubWorld(3);
    SeedRandom(11);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " kind " << c.kind);
        Mails.clear();
        // Enough messages that every text of a range turns up at least once.
        for (int i = 0; i < 100; ++i) SendMail(2, c.category, c.kind, 7, 8, 9);
        ASSERT_EQ(Mails.size(), 100u);
        auto [lowBody, highBody] = std::minmax_element(Mails.begin(), Mails.end(),
            [](const TMail &a, const TMail &b) { return a.Body < b.Body; });
        auto [lowSubject, highSubject] = std::minmax_element(Mails.begin(), Mails.end(),
            [](const TMail &a, const TMail &b) { return a.Subject < b.Subject; });
        // Comparing the lowest and highest number drawn checks both ends of the range. The fixed
        // seed makes the result the same on each run.
        EXPECT_EQ(lowBody->Body, c.firstBody);
        EXPECT_EQ(highBody->Body, c.lastBody);
        EXPECT_EQ(lowSubject->Subject, c.firstSubject);
        EXPECT_EQ(highSubject->Subject, c.lastSubject);
        const TMail &mail = Mails[0];
        EXPECT_EQ(mail.Team, 2);
        EXPECT_EQ(mail.Date, WorldDate);
        EXPECT_EQ(mail.Sender, c.sender);
        EXPECT_EQ(mail.NeedsAnswer, c.answer);
        EXPECT_EQ(mail.Read, 0);
        // Values the message does not use are stored as 0: with params 2 the fields hold 7, 8 and
        // 0.
        EXPECT_EQ(mail.Param1, c.params >= 1 ? 7 : 0);
        EXPECT_EQ(mail.Param2, c.params >= 2 ? 8 : 0);
        EXPECT_EQ(mail.Param3, c.params >= 3 ? 9 : 0);
    }
}

TEST(SendMail, SaleWithoutPlayerWritesNothing) {
    BuildClubWorld(1);
    // The first value is the sold player here. Both 0 and -1 mean nobody, and player 1 is the
    // first that gives a mail.
    SendMail(0, 12, 0, 0, 5, 100);
    SendMail(0, 12, 0, -1, 5, 100);
    EXPECT_TRUE(Mails.empty());
    SendMail(0, 12, 0, 1, 5, 100);
    EXPECT_EQ(Mails.size(), 1u);
}

TEST(SendMail, FixedTextsDrawNothing) {
    BuildClubWorld(1);
    const uint64_t before = RandomState();
    SendMail(0, 12, 0, 1, 0, 0);
    SendMail(0, 1, 10, 1, 0, 0);
    // A message with one possible text must leave the generator untouched, as an extra draw would
    // change each random result after it.
    EXPECT_EQ(RandomState(), before);
}

TEST(DiscardMails, TakesEveryMessageAwayFromTheClubAndKeepsTheRows) {
    BuildClubWorld(2);
    SendMail(0, 0, 0, 0, 0, 0);
    SendMail(1, 0, 0, 0, 0, 0);
    SendMail(0, 9, 1, 0, 0, 0);
    DiscardMails(0);
    ASSERT_EQ(Mails.size(), 3u);
    // The rows are kept with team -1, so indices of other clubs' mails stay valid and the text of
    // a withdrawn one can still be read.
    EXPECT_EQ(Mails[0].Team, -1);
    EXPECT_EQ(Mails[1].Team, 1);
    EXPECT_EQ(Mails[2].Team, -1);
    EXPECT_EQ(Mails[2].Body, 70);
}
