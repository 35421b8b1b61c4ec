// The main window's six popup menus: the picture bar's five and the squad grid's, their items from
// the core's table, their enabling each time they open.
#include <QAction>
#include <QMenu>

#include "club/screens/main_window.h"
#include "platform/form_style.h"
#include "platform/nx_grid.h"
#include "state/tables.h"

namespace {
// Sets both flags each time, so an item hidden or disabled at one opening can come back at the
// next. A null item, one whose name CreateMenus did not find, is passed over.
void Apply(QAction *item, const MenuItemState &state) {
    if (!item) return;
    item->setVisible(state.Visible);
    item->setEnabled(state.Enabled);
}
}  // namespace

// Builds one menu from its table. The object names set here are what CreateMenus later searches
// for, and the triggered items all end in Run.
QMenu *TForm13::AddMenu(MainMenu menu, const char *name) {
    auto *popup = new QMenu(this);
    popup->setObjectName(name);
    popup->setFont(GameFont(9));
    bool first = true;
    for (const MenuItem &item : MenuItems(menu)) {
        // Separators go between items only, so three items get two. Qt's menus by default fold
        // together separators left side by side by a hidden item.
        if (!first) popup->addSeparator();
        first = false;
        QAction *action = popup->addAction(LanguageString(item.Text));
        action->setObjectName(item.Name);
        // The command is copied because the lambda runs long after the loop variable is gone; a
        // captured reference would dangle.
        const MainCommand command = item.Command;
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    }
    return popup;
}

// The menus must be complete before the search below, which finds their actions by name. An item
// that a popup handler is to enable or hide needs a member and a line in this list.
void TForm13::CreateMenus() {
    Popupmenu2 = AddMenu(MainMenu::Game, "Popupmenu2");
    PopupMenu3 = AddMenu(MainMenu::Coaches, "PopupMenu3");
    PopupMenu4 = AddMenu(MainMenu::Clubs, "PopupMenu4");
    PopupMenu7 = AddMenu(MainMenu::Matches, "PopupMenu7");
    PopupMenu6 = AddMenu(MainMenu::Money, "PopupMenu6");
    PopupMenu1 = AddMenu(MainMenu::Squad, "PopupMenu1");
    struct Named {
        QAction **item;
        const char *name;
    };
    // Each entry holds the address of a member pointer, so the loop can fill the member itself.
    const Named items[] = {
        {&salvar, "salvar"},
        {&opcoes, "opcoes"},
        {&sedemitir1, "sedemitir1"},
        {&sairdojogo1, "sairdojogo1"},
        {&sobreojogo1, "sobreojogo1"},
        {&MenuItem3, "MenuItem3"},
        {&MenuItem5, "MenuItem5"},
        {&ltimascontrataesdetcnicos1, "ltimascontrataesdetcnicos1"},
        {&Rankingdeclubes1, "Rankingdeclubes1"},
        {&RansfernciasJogadores1, "RansfernciasJogadores1"},
        {&Histricocompletodejogos1, "Histricocompletodejogos1"},
        {&mn_seutime, "mn_seutime"},
        {&MenuItem7, "MenuItem7"},
        {&mn_copa, "mn_copa"},
        {&mn_lib, "mn_lib"},
        {&JogosAmistosos1, "JogosAmistosos1"},
        {&Finanas1, "Finanas1"},
        {&Emprstimobancrio1, "Emprstimobancrio1"},
        {&Alterarsalrio1, "Alterarsalrio1"},
        {&Venderjogador1, "Venderjogador1"},
        {&Aposentarjogador1, "Aposentarjogador1"},
        {&Escolhernmero1, "Escolhernmero1"},
        {&HistricoJogos1, "HistricoJogos1"},
        {&CancelarEmprstimo1, "CancelarEmprstimo1"},
        {&Comprarjogador1, "Comprarjogador1"},
        {&Disponibilizarparaemprstimo1, "Disponibilizarparaemprstimo1"},
        {&Retirardoemprstimo1, "Retirardoemprstimo1"},
    };
    // The search goes through all descendants, and it has to: the actions belong to the menus and
    // the menus to the window. A name that is not found leaves the member null.
    for (const Named &n : items) *n.item = findChild<QAction *>(n.name);
    // The signal comes just before the menu is drawn, so the items already have their new state
    // when the coach sees them.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm13::PopupMenu1Popup);
    connect(PopupMenu7, &QMenu::aboutToShow, this, &TForm13::PopupMenu7Popup);
}

// The state is worked out afresh from the current club and the selected row, with nothing kept
// from the last opening. With no row selected the player passed on is -1.
void TForm13::PopupMenu1Popup() {
    const SquadMenuState state = SquadMenu(GameState.CurrentClub, SelectedPlayer());
    Apply(Alterarsalrio1, state.ContractOffer);
    Apply(Venderjogador1, state.SellPlayer);
    Apply(Aposentarjogador1, state.RetirePlayer);
    Apply(Escolhernmero1, state.ShirtNumber);
    Apply(HistricoJogos1, state.PlayerHistory);
    Apply(CancelarEmprstimo1, state.EndLoan);
    Apply(Comprarjogador1, state.BuyLoanedPlayer);
    Apply(Disponibilizarparaemprstimo1, state.OfferForLoan);
    Apply(Retirardoemprstimo1, state.TakeOffLoanList);
}

void TForm13::PopupMenu7Popup() {
    // An item once hidden or disabled stays so for the life of the window.
    matchesMenu_ = MergeMatchesMenu(matchesMenu_, MatchesMenu());
    // The merged state is kept in matchesMenu_ and goes into the next merge, so these two items
    // depend on earlier openings as well as on the present one.
    Apply(mn_copa, matchesMenu_.CupBracket);
    Apply(mn_lib, matchesMenu_.ContinentalBracket);
}
