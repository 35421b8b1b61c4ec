#include "flow/screens/save_name_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "flow/save_game.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/message_boxes.h"
#include "platform/screen_registry.h"

namespace {
// The refusals of a name that is no plain file name, and of one with a character that the saved
// record cannot hold.
constexpr int BadSaveNameText = 767;
constexpr int SaveNameCodePageText = 768;
}  // namespace

TForm40::TForm40(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 439, 243, DialogGreen());
    SetStayOnTop(true);
    SetSwallowAltF4(true);
    TntLabel1 = AddLabel(this, "TntLabel1", {24, 20, 391, 26}, LanguageString(93), {TitleYellow(), 13, true});
    TntLabel2 = AddLabel(this, "TntLabel2", {24, 82, 391, 20}, LanguageString(488), {Qt::white, 10});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(24, 108, 391, 28);
    Edit1->setFont(GameFont(11));
    Edit1->setMaxLength(30);
    bt1 = AddButton(this, "bt1", {295, 184, 120, 34}, LanguageString(489));
    bt1->setEnabled(false);
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &text) { bt1->setEnabled(!text.isEmpty()); });
    connect(bt1, &GradientButton::clicked, this, &TForm40::bt1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (bt1->isEnabled()) bt1Click();
    });
    // Alt+F4 is swallowed, but Esc leaves without a name, so the dialog never traps the player.
    SetEscapeAction([this] { reject(); });
}

void TForm40::showEvent(QShowEvent *event) {
    GameForm::showEvent(event);
    Edit1->setFocus();
}

void TForm40::bt1Click() {
    std::string typed = Edit1->text().toStdString();
    if (SaveNameCheck check = CheckSaveName(typed); check != SaveNameCheck::Valid) {
        const int text = check == SaveNameCheck::NotWindows1252 ? SaveNameCodePageText : BadSaveNameText;
        ShowMessageBox(LanguageString(text), MessageIcon::Warning, this);
        Edit1->setFocus();
        return;
    }
    if (SaveNamePrefixTaken(typed)) {
        // The player may type another name after a no.
        if (OpenScreen({.Screen = ScreenId::OverwriteQuestion}, this).Result != QDialog::Accepted) return;
    }
    chosenName_ = SaveNameFor(typed);
    accept();
}

