/*
 * Lists a club's matches in a grid and opens the report of one on a double click. The constructor
 * fills the picker and kinds_ side by side, so a picker entry's position finds the competition
 * kind that FillFixtureList passes on. Each grid row carries its fixture number in a column of no
 * width, and OpenSelectedMatch goes from that number to the report and then to the match viewer.
 */
#include "tables/screens/fixture_list_screen.h"

#include <QComboBox>
#include <QLabel>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/short_date.h"
#include "platform/table_grid.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/tables.h"
#include "tables/fixture_list_view.h"
#include "tables/history_writers.h"

namespace {
constexpr int FormWidth = 700, FormHeight = 500;
const QColor HomeText(0x00, 0x00, 0x80);   // $800000 as the game stores it
const QColor AwayText(0xB9, 0x00, 0x00);   // $0000B9
}  // namespace

TForm18::TForm18(int club, QWidget *parent) : GameForm(parent), club_(club) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    SetEnterAction([this] { close(); });
    label32 = AddDialogTitle(this, "label32", {8, 6, FormWidth - 40, 22}, LanguageString(104));
    bt3 = AddCloseButton(*this, "bt3", FormWidth - 6, 6);
    escudo = AddPictureBox(this, "escudo", {8, 32, 36, 36}, QPixmap());
    Label1 = AddLabel(this, "Label1", {50, 40, 300, 22}, {}, {Qt::white, 11, true});
    label5 = AddLabel(this, "label5", {FormWidth - 330, 40, 100, 22}, LanguageString(329), {Qt::white, 9, true});
    combo1 = AddComboBox<QComboBox>(this, "combo1", {FormWidth - 226, 40, 218, 22});
    // The last two columns have no width and hold data rather than text to read: nxid the fixture
    // number, nxdatareal the date as a real date value.
    list1 = AddTableGrid(this, "list1", {8, 74, FormWidth - 16, FormHeight - 82},
                         {{"nxdata", 130}, {"nxforacasa", 50}, {"nxtime1", 120}, {"nxx", 36}, {"nxtime2", 120},
                          {"nxnomecamp", 110}, {"nxpublico", 50}, {"nxrenda", 70}, {"nxid", 0, 0, GridColumnKind::Number},
                          {"nxdatareal", 0, 0, GridColumnKind::Date}});
    list1->SetAlignment("nxtime1", Qt::AlignRight | Qt::AlignVCenter);
    list1->SetAlignment("nxx", Qt::AlignCenter);
    connect(list1, &NxGrid::rowDoubleClicked, this, [this](int) { OpenSelectedMatch(); });
    // With a club outside Teams the name and crest stay blank. An empty crest path likewise leaves
    // the picture box as it was created.
    if (club >= 0 && club < static_cast<int>(Teams.size())) {
        Label1->setText(Q(Cp1252ToUtf16(Teams[static_cast<std::size_t>(club)].Name.view())));
        if (const std::string crest = GetCrestPath(club); !crest.empty()) escudo->setPixmap(QPixmap(QString::fromStdString(crest)));
    }
    // Text and kind are appended in the same pass; adding to one without the other would make
    // later entries filter by the wrong competition.
    for (const FixtureChoice &choice : FixtureListChoices(club)) {
        combo1->addItem(Q(choice.Text));
        kinds_.push_back(choice.Kind);
    }
    // Set before the signal is connected, so the list is not filled here; the call at the end does
    // the first fill, with -1 for all competitions.
    combo1->setCurrentIndex(0);
    connect(combo1, &QComboBox::currentIndexChanged, this, [this](int entry) {
        // An index without a matching kind, such as -1 for no entry, falls back to the full list.
        FillFixtureList(entry >= 0 && entry < static_cast<int>(kinds_.size()) ? kinds_[static_cast<std::size_t>(entry)] : -1);
    });
    FillFixtureList(-1);
}

void TForm18::FillFixtureList(int kind) {
    list1->ClearRows();
    list1->BeginFill();
    // The leading :: reaches the free function that builds the rows; the plain name would be this
    // method.
    for (const FixtureRow &row : ::FillFixtureList(club_, kind)) {
        const int r = list1->AddRow();
        // The visible cell joins date and weekday into one text, so the plain date is stored
        // separately in nxdatareal.
        list1->SetCell("nxdata", r, FormatShortDate(row.Date) + " - " + Q(row.Weekday));
        list1->SetDate("nxdatareal", r, row.Date);
        list1->SetCell("nxforacasa", r, Q(row.HomeOrAway));
        list1->SetCellTextColour("nxforacasa", r, row.Home ? HomeText : AwayText);
        list1->SetCell("nxtime1", r, Q(row.HomeName));
        list1->SetCell("nxx", r, Q(row.Score));
        list1->SetCell("nxtime2", r, Q(row.AwayName));
        list1->SetCell("nxnomecamp", r, Q(row.Competition));
        list1->SetCell("nxpublico", r, Q(row.Attendance));
        list1->SetCell("nxrenda", r, Q(row.Income));
        // The number is kept with the row because the rows themselves are not stored, and a row's
        // position says nothing about its fixture once a competition is picked.
        list1->SetNumber("nxid", r, row.Fixture);
    }
    list1->EndFill();
}

// Goes from row to fixture to report and stops quietly at the first step that yields a negative
// number, so a double click on a match without a report does nothing.
void TForm18::OpenSelectedMatch() {
    const int row = list1->SelectedRow();
    if (row < 0) return;
    const int fixture = list1->CellInt("nxid", row);
    if (fixture < 0) return;
    const int report = FindFixtureReport(fixture);
    if (report < 0) return;
    OpenScreen({.Screen = ScreenId::MatchViewer, .Side = 1, .Report = report}, this);
}
