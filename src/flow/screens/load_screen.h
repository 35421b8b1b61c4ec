#pragma once
// The load-game screen (TForm21): the saved games of the saves folder, a preview of the selected
// one (coach, club, year and stage), its deletion after a question, and the load.
#include <string>

#include "platform/game_form.h"

class GradientButton;
class NxGrid;
class QLabel;

class TForm21 : public GameForm {
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);

    // The file name of the selected saved game; empty when none.
    const std::string &SelectedName() const { return selectedName_; }
    // Shows the preview of the selected row.
    void ShowSaveSummary();
    // Loads the selected game; on success the screen closes (accepted) with the game in the tables.
    void LoadGame();
    // Deletes the selected game after "Delete file?".
    void BitBtn3Click();
    // Back: no game is selected any more and the screen closes.
    void BitBtn2Click();

    QLabel *TntLabel1 = nullptr;  // title
    NxGrid *grid1 = nullptr;      // the saved games, column "nxarquivo"
    QLabel *label1 = nullptr, *label2 = nullptr;  // coach
    QLabel *label3 = nullptr, *label4 = nullptr;  // club
    QLabel *label6 = nullptr, *label8 = nullptr;  // stage
    QLabel *Label5 = nullptr;                     // year
    GradientButton *BitBtn1 = nullptr;  // load
    GradientButton *BitBtn2 = nullptr;  // back
    GradientButton *BitBtn3 = nullptr;  // delete

private:
    void CreateControls();
    void FillList();
    void ClearPreview();

    std::string selectedName_;
};
