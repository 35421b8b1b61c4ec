#pragma once
// The start menu (TForm1): the start picture with the menu entries new game, load game, team
// editor and exit, the web-page link and the language choice. The program starts with it and ends
// when it closes.
#include <array>
#include <cstdint>
#include <vector>

#include "flow/start_menu_actions.h"
#include "platform/game_form.h"

class HtmlComboBox;
class HtmlLabel;
class QLabel;

class TForm1 : public GameForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // False when no language could be loaded: the message naming the folder was shown and the
    // program must end.
    bool LanguageLoaded() const { return languageLoaded_; }
    // Runs a menu action as a click on its label or hot area does.
    void RunAction(StartMenuAction action);
    // The player picked the language of combo item `index`: every caption is drawn again.
    void comboi2Change(int index);

    QLabel *Image2 = nullptr;                      // the start picture, with the hot areas
    std::array<HtmlLabel *, 3> labinii{};          // new game, load game, team editor
    QLabel *TntLabel1 = nullptr;                   // the prompt of the language choice
    HtmlComboBox *comboi2 = nullptr;               // the language choice
    QLabel *TntLabel2 = nullptr;                   // the wait notice
    HtmlLabel *TntLabel3 = nullptr;                // exit

signals:
    // Every menu action as it starts (the screens of new game and team editor hook in here).
    void actionStarted(StartMenuAction action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateControls();
    void FillLanguageCombo();
    void ApplyCaptions();
    void NewGame();
    void LoadGame();
    void TeamEditor();
    // The action of the picture under a point; the web-page link is greyed and does nothing while no
    // address that can be opened is set.
    StartMenuAction ActionAt(QPoint at) const;

    std::vector<int32_t> offeredLanguages_;
    bool languageLoaded_ = false;
    bool webPageOpens_ = false;
};
