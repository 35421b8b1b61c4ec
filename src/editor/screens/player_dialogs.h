#pragma once
// The team editor's player dialogs: TForm5 adds a player to the club or national team shown, TForm6
// edits the selected one. Both have the same boxes and keys (Enter for OK, F1..F10 for the first
// characteristic, 0..9 for the second); the characteristic lists follow the position. The command of
// the editor's core writes the team's file; the dialog closes when it was carried out.
#include <cstdint>

#include "editor/editor_tables.h"
#include "editor/player_commands.h"
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class HtmlComboBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

class PlayerDialog : public GameForm {
    Q_OBJECT
public:
    // Refills both characteristic lists for a position group, their first items chosen.
    void FillCharacteristicLists(int position);

    QLabel *label9 = nullptr;  // title
    QLineEdit *Edit1 = nullptr;
    QComboBox *combobox1 = nullptr;  // position group
    QComboBox *combobox4 = nullptr;  // side
    HtmlComboBox *combo1 = nullptr;  // nationality (clubs only)
    QComboBox *combobox2 = nullptr;  // first characteristic
    QComboBox *combobox3 = nullptr;  // second characteristic
    QSlider *TrackBar1 = nullptr;    // age
    QLabel *Label5 = nullptr;
    QCheckBox *CheckBox1 = nullptr;  // star
    GradientButton *BitBtn1 = nullptr;
    GradientButton *BitBtn2 = nullptr;

protected:
    PlayerDialog(const ScreenRequest &request, int titleText, QWidget *parent);
    PlayerFields Fields() const;
    // What the dialog's command answered: done closes it; a refusal shows its text.
    void Finish(const EditorResult &result);
    virtual void BitBtn1Click() = 0;
    bool FormKeyDown(QKeyEvent *event) override;

    EditorTeam team_;

private:
    void CreateControls(int titleText);
};

class TForm5 : public PlayerDialog {
    Q_OBJECT
public:
    TForm5(const ScreenRequest &request, QWidget *parent);

protected:
    void BitBtn1Click() override;
};

class TForm6 : public PlayerDialog {
    Q_OBJECT
public:
    TForm6(const ScreenRequest &request, QWidget *parent);

protected:
    void BitBtn1Click() override;

private:
    int32_t slot_ = 0;
};
