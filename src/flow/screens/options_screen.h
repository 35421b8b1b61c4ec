#pragma once
// The options of a running game (TForm32): every combo and check box changes the game-state copy
// and writes its settings key at once (state/options.h); the followed countries are ticked in a
// list, a click anywhere in a row flipping its tick.
#include <vector>

#include "flow/options.h"
#include "platform/game_form.h"

class GradientButton;
class NxGrid;
class QCheckBox;
class QComboBox;
class QLabel;

class TForm32 : public GameForm {
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);

    // Close: saves first when autosave is chosen and the game has no save name yet.
    void XiButton2Click();
    // A click in a row of the country list flips its followed tick.
    void list1CellClick(int row);

    QComboBox *ComboBox2 = nullptr;  // autosave
    QComboBox *ComboBox1 = nullptr;  // speed of the matches with a human team
    QComboBox *ComboBox4 = nullptr;  // speed of the other matches
    QComboBox *ComboBox3 = nullptr;  // watch computer shoot-outs
    QComboBox *combobox5 = nullptr;  // report other clubs' coach changes
    QComboBox *combobox6 = nullptr;  // line-up screen at half-time
    QComboBox *combobox7 = nullptr;  // contract e-mails
    QCheckBox *ckcontrato = nullptr;
    QCheckBox *CheckBox1 = nullptr;  // second-half minutes from 46
    QCheckBox *cksom = nullptr;
    QCheckBox *cknegrito = nullptr;
    QCheckBox *ckcor = nullptr;
    QLabel *Image1 = nullptr;        // the row colours (their screen is still to come)
    NxGrid *list1 = nullptr;         // the chosen countries
    GradientButton *XiButton2 = nullptr;

private:
    void CreateLabels();
    void CreateCombos();
    void CreateCheckBoxes();
    void CreateCountryList();
    QComboBox *AddCombo(const QString &name, int row, int labelText, const std::vector<int> &texts,
                        OptionCombo combo);
    QCheckBox *AddCheck(const QString &name, int row, int text, OptionCheck check);
    void ShowTick(int row);
};
