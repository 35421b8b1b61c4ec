#pragma once
// The team editor's crest picker (Tform43): the pictures of teams/escudos/ (clubs) or
// teams/selecoes/ (national teams) by name, a preview, and OK. For the team shown it stores the crest
// and writes the file; for a team being added it hands the name back to its dialog.
#include <string>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QLabel;
class QListWidget;

class Tform43 : public GameForm {
    Q_OBJECT
public:
    Tform43(const ScreenRequest &request, QWidget *parent);

    void list1Select(int row);
    void BitBtn1Click();
    // The crest's base name (Windows-1252), for the dialog that adds a team.
    std::string OutcomeText() const override { return picked_; }

    QListWidget *list1 = nullptr;
    QLabel *Image1 = nullptr;
    GradientButton *BitBtn1 = nullptr;
    GradientButton *BitBtn2 = nullptr;

private:
    bool National() const;
    QString Folder() const;

    int32_t mode_;
    int32_t team_;
    std::string picked_;
};
