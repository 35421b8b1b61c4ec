// The inbox writer: which body, sender and subject texts each kind of message gets.
#include "club/mail_writer.h"

#include <iterator>

#include "club/mail_writer.h"
#include "state/calendar_date.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// A text number, or a range of them of which one is drawn.
struct TextRange {
    int32_t first;
    int32_t last;
};

// How many of the call's values (subject, second, amount) a message keeps, in that order.
enum MailParams { NoParams = 0, SubjectOnly = 1, SubjectAndSecond = 2, AllParams = 3 };

struct MailTemplate {
    int32_t category;
    int32_t firstKind;
    int32_t lastKind;
    TextRange body;
    int32_t sender;
    TextRange subject;
    bool needsAnswer;
    MailParams params;
};

// Category 1 (suspensions) and 3 (injuries) are keyed by the number of games or weeks.
constexpr MailTemplate MailTemplates[] = {
    {0, 0, 0, {73, 73}, 1, {1, 1}, false, NoParams},            // greeting at a new game
    {0, 1, 1, {1, 1}, 1, {1, 1}, false, NoParams},              // greeting after a new job
    {1, 2, 2, {12, 17}, 1, {2, 2}, true, SubjectOnly},          // suspensions
    {1, 3, 3, {7, 11}, 1, {2, 2}, true, SubjectOnly},
    {1, 5, 5, {4, 5}, 1, {2, 2}, true, SubjectOnly},
    {1, 10, 10, {2, 2}, 1, {2, 2}, true, SubjectOnly},
    {2, 1, 1, {67, 67}, 3, {10, 10}, false, SubjectOnly},       // contract renewed
    {2, 2, 2, {53, 54}, 3, {11, 11}, false, SubjectOnly},       // squad morale
    {2, 4, 4, {57, 58}, 3, {13, 13}, false, SubjectAndSecond},
    {2, 5, 5, {59, 60}, 3, {13, 13}, false, SubjectOnly},
    {2, 6, 6, {62, 63}, 3, {11, 11}, false, SubjectOnly},       // a tired starter fielded
    {3, 2, 2, {25, 27}, 5, {4, 4}, false, SubjectOnly},         // injuries
    {3, 3, 3, {28, 29}, 5, {4, 4}, false, SubjectOnly},
    {3, 4, 4, {30, 31}, 5, {4, 4}, false, SubjectOnly},
    {3, 5, 6, {32, 35}, 5, {4, 4}, false, SubjectOnly},
    {3, 7, 7, {36, 37}, 5, {4, 4}, false, SubjectOnly},
    {3, 8, 10, {38, 41}, 5, {4, 4}, false, SubjectOnly},
    {3, 15, 20, {42, 45}, 5, {4, 4}, false, SubjectOnly},
    {4, 0, 0, {46, 48}, 2, {5, 7}, false, NoParams},            // a heavy defeat
    {9, 0, 0, {22, 24}, 4, {8, 8}, false, SubjectAndSecond},    // a star moves
    {9, 1, 1, {70, 70}, 1, {16, 16}, false, NoParams},          // the world tournament is near
    {11, 0, 0, {51, 52}, 1, {9, 9}, false, SubjectOnly},        // too many stars
    {12, 0, 0, {69, 69}, 1, {15, 15}, false, AllParams},        // a player sold
    {13, 0, 0, {71, 71}, 1, {17, 17}, false, AllParams},        // a contract ends soon
    {13, 1, 1, {72, 72}, 1, {18, 18}, false, AllParams},        // a contract has ended
    {14, 0, 0, {74, 74}, 1, {19, 19}, false, AllParams},        // a loan cannot end
};

const MailTemplate *FindMailTemplate(int category, int kind) {
    for (const MailTemplate &entry : MailTemplates)
        if (entry.category == category && kind >= entry.firstKind && kind <= entry.lastKind) return &entry;
    return nullptr;
}

// A single text number is taken as it is; only a real range costs a draw.
int32_t PickText(TextRange range) {
    return range.last > range.first ? range.first + Random(range.last - range.first + 1) : range.first;
}

void FillMail(TMail &mail, const MailTemplate &entry, int subject, int second, int amount) {
    mail.Body = PickText(entry.body);  // body before subject: the order of the draws
    mail.Sender = entry.sender;
    mail.Subject = PickText(entry.subject);
    mail.NeedsAnswer = entry.needsAnswer ? 1 : 0;
    if (entry.params >= SubjectOnly) mail.Param1 = subject;
    if (entry.params >= SubjectAndSecond) mail.Param2 = second;
    if (entry.params >= AllParams) mail.Param3 = amount;
}
}  // namespace

void SendMail(int team, int category, int kind, int subject, int second, int amount) {
    if (category == 12 && subject < 1) return;  // a sale without a player to name
    TMail mail{};
    mail.Team = team;
    mail.Date = CurrentDate();
    // A pair outside the table still leaves a dated message, with no texts.
    if (const MailTemplate *entry = FindMailTemplate(category, kind)) FillMail(mail, *entry, subject, second, amount);
    Mails.push_back(mail);
}

void DiscardMails(int team) {
    for (TMail &mail : Mails)
        if (mail.Team == team) mail.Team = -1;
}
