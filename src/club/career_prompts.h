#pragma once
// The port through which a coach's career asks him: the clubs that offer him a job, the national
// team that invites him, his national team's call-up, the pre-season friendlies; and tells him: his
// dismissal, a computer club's change of coach. The automatic side gives the answers of a coach who
// takes no part (offers declined, the invitation left unanswered, the computer's call-up, no
// friendlies) and shows nothing, as every headless run does.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Job offers to a coach: up to four clubs, -1 for an empty slot.
struct JobOfferPrompt {
    int32_t Coach = -1;
    std::array<int32_t, 4> Clubs = {-1, -1, -1, -1};
};

// The notice that the human coach of a club lost it: why (language text 416..420), who leaves and
// who follows him. The coaches have moved when it is shown.
struct DismissalNotice {
    int32_t Club = -1;
    int32_t OutgoingCoach = -1;
    int32_t SuccessorCoach = -1;
    int32_t ReasonText = 0;
    // What the notice says, written while the outgoing coach still held the club.
    std::u16string Title;          // text 423
    std::u16string Heading;        // text 422
    std::u16string CoachName;      // the outgoing coach
    std::u16string ReasonLine;     // "<coach>, <club> 415 <reason>"
    std::u16string SuccessorLine;  // "421 <successor>"
};

// The notice that a computer-managed club changes coach, shown before anybody moves; PoachedFromClub
// is the club whose coach comes (and which takes the outgoing one), -1 for a free coach.
struct CoachChangeNotice {
    int32_t Club = -1;
    int32_t OutgoingCoach = -1;
    int32_t ReplacementCoach = -1;
    int32_t PoachedFromClub = -1;
    int32_t ReasonText = 0;
    // What the notice says: a free coach comes (text 544) or two clubs swap coaches (545).
    std::u16string Heading;
    std::u16string Coaches;          // "<outgoing>", or "<outgoing> <> <replacement>"
    std::u16string ReasonLine;       // "<outgoing> 546 <club> <reason>."
    std::u16string ReplacementLine;  // "547: <replacement>", and where the outgoing coach goes
};

// An invitation to lead a national team of a seeding pot in tournament kind 7, 8 or 9.
struct InvitationPrompt {
    int32_t Coach = -1;
    int32_t Pot = 0;
    int32_t Kind = 0;
};

class CareerPrompts {
public:
    virtual ~CareerPrompts() = default;
    // The slot 0..3 of the offer the coach takes, or -1 when he declines them all.
    virtual int ChooseJobOffer(const JobOfferPrompt &) = 0;
    // The national team the coach takes on, or -1 when he leaves the invitation unanswered.
    virtual int32_t AnswerInvitation(const InvitationPrompt &) = 0;
    // Lets the coach of the human national team at this 1-based position pick its squad; false when
    // he did not and the computer's call-up is made for him.
    virtual bool PickCallUp(int32_t teamPosition) = 0;
    // The question whether to arrange pre-season friendlies; true for yes.
    virtual bool WantFriendlies() = 0;
    // The friendly planner of one human club, after a yes.
    virtual void PlanFriendlies(int32_t club) = 0;
    // The notice that a human coach lost his club; display only.
    virtual void ShowDismissal(const DismissalNotice &) = 0;
    // The notice that a computer-managed club changes coach; display only.
    virtual void ShowCoachChange(const CoachChangeNotice &) = 0;
    // The question whether the coach resigns from his club (text 653); true for yes. The automatic
    // side asks the user port's confirm, as any other yes/no question of the game.
    virtual bool ConfirmResignation();
};

class AutomaticCareerPrompts : public CareerPrompts {
public:
    int ChooseJobOffer(const JobOfferPrompt &) override { return -1; }
    int32_t AnswerInvitation(const InvitationPrompt &) override { return -1; }
    bool PickCallUp(int32_t) override { return false; }
    bool WantFriendlies() override { return false; }
    void PlanFriendlies(int32_t) override {}
    void ShowDismissal(const DismissalNotice &) override {}
    void ShowCoachChange(const CoachChangeNotice &) override {}
};

// The career port in use; automatic until the app installs its dialogs.
CareerPrompts &CareerPort();
// Installs a career port (nullptr restores the automatic one) and returns the previous one.
std::shared_ptr<CareerPrompts> InstallCareerPort(std::shared_ptr<CareerPrompts> port);
