/*
 * Fills a small dialog with a coach's titles, all of it in the constructor. CoachTitleRows
 * delivers a flat list in which competition rows act as headings among the club rows, and the two
 * kinds are drawn differently. Image cells hold numbers: those in nxescudo index pictures_, which
 * grows as crests are loaded, and those in nxpais index the shared country flags.
 */
#include "tables/screens/coach_titles_screen.h"

#include <QLabel>

#include "platform/colours.h"
#include "platform/form_style.h"
#include "platform/nx_grid.h"
#include "platform/shared_pictures.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/crest_paths.h"
#include "tables/coach_rankings.h"
#include "tables/history_text.h"

namespace {
constexpr int FormWidth = 319, FormHeight = 515;
// Put in the flag column of competition rows, which have no country to show.
constexpr int NoFlag = -2;
const QColor CompetitionRow(0xFF, 0xD7, 0xAE);  // $AED7FF

}  // namespace

TForm19::TForm19(int32_t coach, QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, DialogGreen());
    SetPlacement(Placement::OwnerCentre);
    // These two must be added first and in this order: the code below uses picture 0 as the blank
    // and picture 1 for competition rows by number.
    pictures_.Add(QPixmap(":/lists/crest18/0.png"));
    pictures_.Add(QPixmap(":/lists/crest18/1.png"));
    XiButton1 = AddCloseButton(*this, "XiButton1", FormWidth - 6, 6);
    Label1 = AddLabel(this, "Label1", {8, 8, FormWidth - 40, 20}, Q(CoachNameText(coach)), {TitleYellow(), 10, true});
    label2 = AddLabel(this, "label2", {8, 30, FormWidth - 16, 18}, LanguageString(306), {Qt::white, 9, true});

    grid1 = new NxGrid(this);
    grid1->setObjectName("grid1");
    grid1->setGeometry(8, 52, FormWidth - 16, FormHeight - 60);
    grid1->AddColumn("nxano", GridColumnKind::Text, "Ano");
    grid1->AddColumn("nxescudo", GridColumnKind::Image);
    grid1->AddColumn("nxclube", GridColumnKind::Text, "Clube");
    grid1->AddColumn("nxpais", GridColumnKind::Image);
    grid1->SetColumnWidth("nxano", 40);
    grid1->SetColumnWidth("nxescudo", 22);
    grid1->SetColumnWidth("nxclube", 190);
    grid1->SetColumnWidth("nxpais", 26);
    // The grid is given the list's address before the crests are in it; CrestPicture adds them
    // during the fill below.
    grid1->SetPictures("nxescudo", &pictures_);
    grid1->SetPictures("nxpais", &CountryFlags());
    grid1->SetRowColours(EvenRowColour(), OddRowColour());
    grid1->SetSelectionColours(Qt::white, QColor(0, 128, 0));
    grid1->SetRowHeight(19);
    for (const CoachTitleRow &row : CoachTitleRows(coach)) {
        const int r = grid1->AddRow();
        grid1->SetCell("nxano", r, Q(row.Year));
        grid1->SetCell("nxclube", r, Q(row.Name));
        // A heading row gets its own background and bold text, then skips the crest and flag
        // lookup, which applies to club rows.
        if (row.IsCompetition) {
            grid1->SetNumber("nxescudo", r, 1);
            grid1->SetNumber("nxpais", r, NoFlag);
            grid1->SetRowBackground(r, CompetitionRow);
            grid1->SetCellBold("nxclube", r, true);
            continue;
        }
        grid1->SetNumber("nxescudo", r, CrestPicture(row.Team));
        grid1->SetNumber("nxpais", r, row.Country);
    }
}

// Loads the club's small crest and returns the number it gets in pictures_. A missing path, a file
// that does not load and a wrong size all end in the blank picture, so the caller can store the
// result unchecked.
int TForm19::CrestPicture(int32_t team) {
    const std::string path = GetMiniCrestPath(team);
    if (path.empty()) return 0;
    const QPixmap crest(QString::fromStdString(path));
    return !crest.isNull() && crest.size() == QSize(18, 18) ? pictures_.Add(crest) : 0;
}
