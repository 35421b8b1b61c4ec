#pragma once
// The team editor's main screen (TForm3): the club list or the national list, the header and the
// squad of the team selected there, and the buttons, keys, popup menu and drag that change them.
// Every change is a command of the editor's core (editor/*_commands.h), which writes the team's file
// at once; the screen shows the tables and redraws. It hides the start menu (its parent) while open.
#include <QPoint>
#include <cstdint>
#include <vector>

#include "editor/editor_result.h"
#include "editor/editor_tables.h"
#include "platform/game_form.h"
#include "platform/picture_list.h"

class GradientButton;
class NxGrid;
class QLabel;
class QMenu;
class QWidget;

class TForm3 : public GameForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // What is shown: the club list or the national list, the club, the country and the player
    // selected (-1, -1 and 0 for none).
    struct Shown {
        bool National = false;
        int32_t Club = -1;
        int32_t Country = -1;
        int32_t Slot = 0;
    };
    const Shown &View() const { return view_; }

    // The two tabs: the club list, the national list.
    void xbt1Click();
    void xbt2Click();
    // Shows a club's header and squad, or a national team's.
    void listtime(int32_t club);
    void listjogselecao(int32_t country);
    // Re-sorts the club list by country, then level (highest first), then short name.
    void sortbypaisnivel();

    GradientButton *xbt1 = nullptr;
    GradientButton *xbt2 = nullptr;  // also where a dragged club player is dropped
    NxGrid *gridtimes = nullptr;
    NxGrid *gridselecoes = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *Label4 = nullptr;   // short name (national: the country)
    QLabel *Label1 = nullptr;   // full name
    QLabel *label10 = nullptr;  // "Stadium"
    QLabel *Label11 = nullptr;  // stadium
    QLabel *label5 = nullptr;   // "Coach"
    QLabel *Label6 = nullptr;   // coach
    QLabel *label7 = nullptr;   // "Level"
    QLabel *Label8 = nullptr;   // level
    QLabel *label9 = nullptr;   // country
    QLabel *Image1 = nullptr;   // crest
    QLabel *Image2 = nullptr;   // country flag
    NxGrid *Grid1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QLabel *label13 = nullptr;  // number of players
    QLabel *Label14 = nullptr;  // number of starters
    GradientButton *TntBitBtn1 = nullptr;  // add team
    GradientButton *TntBitBtn2 = nullptr;  // edit team
    GradientButton *TntBitBtn3 = nullptr;  // delete club
    GradientButton *TntBitBtn6 = nullptr;  // add player
    GradientButton *TntBitBtn7 = nullptr;  // edit player
    GradientButton *TntBitBtn8 = nullptr;  // delete player
    GradientButton *TntBitBtn5 = nullptr;  // back to the start menu
    GradientButton *TntBitBtn4 = nullptr;  // quit

protected:
    bool FormKeyDown(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateHeader();
    void CreateSquadGrid();
    void CreateButtons();
    void FillClubList(const std::vector<int32_t> &clubs);
    void FillNationalList();
    void SetClubRow(int row, int32_t club);
    void SelectFirstClub();
    void SelectFirstNationalTeam();
    void ShowTabs();
    void ShowClubControls(bool shown);
    void ShowHeader(const QString &title, const QColor &back, const QColor &text);
    void FillSquad();
    void ShowCounts();
    void UpdateButtons();
    EditorTeam ShownTeam() const;
    int32_t SelectedSlot() const;
    int RowOfSlot(int32_t slot) const;
    // Shows what a refused command says; true when it was carried out.
    bool Report(const EditorResult &result);
    // After a command on the shown team: the squad again, the selected player kept.
    void Refresh();
    void RefreshClubRow(int32_t club);

    void AddTeam();
    void EditTeam();
    void CrestClicked();
    void DeleteClubClicked();
    void AddPlayerClicked(bool fromKey);
    void EditPlayerClicked();
    void DeletePlayerClicked();
    void MovePlayerClicked();
    void StarterClicked(int row);
    void DropOnNationalTab(int32_t slot);
    bool GridKey(int key);
    void Back();

    Shown view_;
    PictureList squadPictures_;  // 0 not a starter, 1 starter, 3 star, 4 none
    // The drag of a squad row onto the national tab, in the grid's own mouse handlers.
    QPoint pressAt_;
    bool pressed_ = false;
    bool dragging_ = false;
    int32_t pressedSlot_ = 0;  // the player the drag carries
};
