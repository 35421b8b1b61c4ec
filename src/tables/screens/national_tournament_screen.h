#pragma once
// The national-team tournament of the season (TForm78): one group at a time with its table and six
// matches, and the knock-out tree as far as the tournament has got. A click on a played match's
// score opens the match viewer over this screen.
#include <array>
#include <memory>

#include "platform/game_form.h"
#include "platform/table_screen.h"

class GradientButton;
class HtmlLabel;
class QLabel;
struct TournamentMatchRow;

class TForm78 : public GameForm {
    Q_OBJECT
public:
    explicit TForm78(QWidget *parent = nullptr);

    void ShowGroup(int group);
    int Group() const { return group_; }

    struct MatchRow {
        QLabel *Venue = nullptr, *HomeFlag = nullptr, *HomeName = nullptr, *AwayName = nullptr, *AwayFlag = nullptr;
        QLabel *Number = nullptr;  // the knock-out rows only
        HtmlLabel *Score = nullptr;
        int Report = -1;
    };
    std::array<HtmlLabel *, 8> gr{};         // the group letters A..H
    QLabel *labdivisaoe4 = nullptr;          // the group's heading
    std::unique_ptr<StandingsTable> table;
    std::array<MatchRow, 6> groupMatches{};  // est, e, j t1, p, j t2
    std::array<MatchRow, 16> knockout{};     // esto, eo, lo, po, num
    QLabel *Image1 = nullptr;
    GradientButton *bt3 = nullptr;

private:
    void BuildGroupBlock();
    void BuildKnockoutBlock();
    void FillKnockout();
    void OpenMatch(const MatchRow &row);
    MatchRow AddMatchRow(const QString &suffix, int top, int left, bool knockout);
    void SetMatch(MatchRow &row, const TournamentMatchRow &match);

    int group_ = 1;
};
