#pragma once
// The champions history (TForm29): season by season, newest first, the champion, runner-up, top
// scorer and champion's coach of a division, a national cup, a continental cup, the club world
// tournament or a national-team tournament, chosen by country and competition.
#include <vector>

#include "platform/game_form.h"
#include "platform/table_screen.h"
#include "tables/champions_history.h"

class GradientButton;
class HtmlComboBox;
class HtmlLabel;
class QLabel;
class QScrollArea;

class TForm29 : public GameForm {
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);

    // Rebuilds the competition chooser for the chosen country.
    void updatecontrole();
    // The list of a chooser entry.
    void ShowEntry(const TChooserEntry &entry);

    HtmlLabel *label32 = nullptr, *p_camp = nullptr;
    QLabel *Label2 = nullptr, *label7 = nullptr, *TntLabel1 = nullptr, *TntLabel2 = nullptr, *TntLabel3 = nullptr,
           *TntLabel4 = nullptr;
    HtmlComboBox *combo1 = nullptr, *combopais = nullptr;
    GradientButton *XiButton1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;

private:
    void ChooseCountry(int choice);
    QString CrestSource(int32_t team);

    SmallCrests crests_;
    std::vector<ChooserItem> entries_;
    int countryChoice_ = 0;
    int rememberedKind_ = -1;
};
