#pragma once
// The round screen (TForm46): the matches of the day, one section at a time, as rows of clubs,
// score, venue, crests, latest event and attendance, played on the half-minute clock of the match
// day (match/match_day.h) that this screen's timer drives. The coach follows the scores, sets the
// clock's speed (F1..F6), switches the division shown (the tabs of the 20-club leagues) and steps
// into a match through the in-match screen (Enter or Space for his own, a click on any row), which
// also opens at half-time and when his side has a player sent off.
//
// Nothing starts while something else runs: no tick while a tick, a dialog, a pause or the
// bookkeeping of a section runs, and no key or click acts then either; a finished section is
// never played again (the match day refuses it, and the clock only restarts when a tick may start).
#include <array>
#include <map>
#include <vector>

#include "match/match_day.h"
#include "platform/game_form.h"
#include "platform/screen_metrics.h"

class CylinderGauge;
class GameTimer;
class HtmlLabel;
class QLabel;

class TForm46 : public GameForm, private RoundTickObserver {
    Q_OBJECT
public:
    explicit TForm46(QWidget *parent = nullptr);
    ~TForm46() override;

    // The controls of one row of matches: row r shows match slot r.
    struct MatchRowControls {
        QLabel *est = nullptr;        // venue
        QLabel *esc1 = nullptr;       // home crest
        QLabel *labt1 = nullptr;      // home club
        QLabel *labp1 = nullptr;      // home goals
        QLabel *labx = nullptr;       // "X"
        QLabel *labp2 = nullptr;      // away goals
        QLabel *labt2 = nullptr;      // away club
        QLabel *esc2 = nullptr;       // away crest
        QLabel *imgeven = nullptr;    // icon of the latest event
        HtmlLabel *labeven = nullptr;  // the latest event
        QLabel *labpub = nullptr;     // attendance
    };
    // The controls of the row of a match slot; nullptr when the section has no such row.
    const MatchRowControls *RowOfSlot(int32_t slot) const;
    // The day being played (read by tests and by whoever watches the screen).
    const MatchDay &Day() const { return day_; }
    // The clock's interval now, in milliseconds.
    int ClockInterval() const { return interval_; }

    QLabel *lcamp = nullptr;     // title of the section
    QLabel *label1 = nullptr;    // minute, half-time and full-time texts
    QLabel *labtempo = nullptr;  // the half being played
    CylinderGauge *g1 = nullptr;  // minute within the half
    std::array<HtmlLabel *, 3> labv{};  // division tabs 2, 3, 4
    std::array<QWidget *, 4> panels{};  // panel1..panel4 of the section shown

protected:
    bool FormKeyDown(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Row {
        int32_t slot = 0;  // 0: a row without a match
        MatchRowControls controls;
    };

    void CreateControls();
    void ShowSection();
    void BuildMatchRows();
    void AddRow(QWidget *panel, int32_t line, const RoundMatchRow &match);
    void ApplyLayout();
    void FillRow(Row &row, const RoundMatchRow &match);
    void ShowGoals(int32_t slot);
    void ShowMatchEvent(int32_t dayEvent);
    void ClearRowEvents();

    void ClockTick();
    void PlayTick();
    void HalfTime();
    void EndSection();
    void RestartClock();
    void LeaveRoundScreen();

    bool Busy() const;
    void OpenInMatchScreen(int32_t slot, int32_t side);
    int32_t SideToOpen(int32_t slot) const;
    void MatchRowClick(int32_t slot);
    void DivisionTabClick(int32_t division);

    void EventRecorded(int32_t dayEvent) override;
    void ShootoutsDecided() override;

    QRect Scaled(const QRect &design) const;
    QFont Font(int pointSize, bool bold = false) const;

    MatchDay day_;
    ScaleRatio ratio_;
    GameTimer *MatchClock = nullptr;
    GameTimer *leaveTimer_ = nullptr;
    int interval_ = 0;
    int busy_ = 0;
    bool left_ = false;
    std::vector<Row> rows_;
    std::vector<QWidget *> sectionWidgets_;  // rows and captions of the section shown
    std::map<QObject *, int32_t> clickableSlots_;
    std::map<std::string, QPixmap> icons_;
};
