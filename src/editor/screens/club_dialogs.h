#pragma once
// The team editor's club dialogs: TForm7 creates a club file (its boxes, colours, file name and an
// optional crest from the picker), TForm4 changes the header of the club shown. The editor's core
// checks the boxes and writes the file; a refusal is shown and the dialog stays open.
#include <string>

#include "platform/game_form.h"
#include "state/screen_request.h"

class ColourShape;
class GradientButton;
class HtmlComboBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TForm7 : public GameForm {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);

    void BitBtn1Click();
    // The crest box: the picker, whose choice is shown here and stored with the new club.
    void Image1MouseDown();

    QLabel *label9 = nullptr;
    QLineEdit *Edit1 = nullptr;  // full name
    QLineEdit *Edit2 = nullptr;  // short name
    QLineEdit *Edit3 = nullptr;  // coach
    QLineEdit *Edit5 = nullptr;  // stadium
    QComboBox *ComboBox1 = nullptr;  // level
    HtmlComboBox *combo1 = nullptr;  // country
    ColourShape *Shape1 = nullptr;   // background colour
    ColourShape *Shape2 = nullptr;   // text colour
    QLineEdit *Edit4 = nullptr;      // file name
    QLabel *Shape3 = nullptr;        // the crest frame
    QLabel *TntLabel6 = nullptr;     // its hint
    QLabel *Image1 = nullptr;        // the crest picked
    GradientButton *BitBtn1 = nullptr;
    GradientButton *BitBtn2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Emptied each time the dialog opens, so a crest picked for another team never slips in.
    std::string pickedCrest_;
};

class TForm4 : public GameForm {
    Q_OBJECT
public:
    TForm4(const ScreenRequest &request, QWidget *parent);

    void BitBtn1Click();

    QLabel *label9 = nullptr;
    QLineEdit *Edit1 = nullptr;  // full name
    QLineEdit *Edit2 = nullptr;  // short name
    QLineEdit *Edit3 = nullptr;  // coach
    QLineEdit *Edit4 = nullptr;  // stadium
    QComboBox *ComboBox1 = nullptr;  // level
    HtmlComboBox *combo1 = nullptr;  // country
    ColourShape *Shape1 = nullptr;
    ColourShape *Shape2 = nullptr;
    GradientButton *BitBtn1 = nullptr;
    GradientButton *BitBtn2 = nullptr;

private:
    int32_t club_ = -1;
};
