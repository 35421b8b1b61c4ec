#pragma once
// The team editor's national-team dialog (TForm73): a national team for a country that has none
// (request Kind 0), or the coach, level, colours and crest of the one shown (Kind 1, Team the
// country). The editor's core checks and writes the file; a refusal keeps the dialog open.
#include <string>

#include "platform/game_form.h"
#include "state/screen_request.h"

class ColourShape;
class GradientButton;
class HtmlComboBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TForm73 : public GameForm {
    Q_OBJECT
public:
    TForm73(const ScreenRequest &request, QWidget *parent);

    void BitBtn1Click();
    void image1MouseDown();
    // The country added, for the main screen to list and select.
    std::string OutcomeText() const override { return std::to_string(added_); }

    QLabel *Label12 = nullptr;  // title
    HtmlComboBox *combo1 = nullptr;  // the countries by id
    QComboBox *ComboBox1 = nullptr;  // level 1..25
    QLineEdit *Edit3 = nullptr;      // coach
    ColourShape *Shape1 = nullptr;
    ColourShape *Shape2 = nullptr;
    QLabel *image1 = nullptr;
    QLabel *Label13 = nullptr;
    GradientButton *BitBtn1 = nullptr;
    GradientButton *BitBtn2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowCrest(const std::string &crestName);

    bool editing_;
    int32_t country_;
    int32_t added_ = -1;
    std::string newTeamCrest_;  // the crest picked for a team still to be added
};
