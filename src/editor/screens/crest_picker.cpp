/*
 * Offers the pictures of one crest folder by file name, with a preview, and turns the selected one
 * into the base name a team record stores. Each change of row empties the choice first, and OK
 * stays disabled until a usable name has been found. For a team that already exists, OK writes the
 * choice into the editor's tables; for a new one it only closes, leaving the name for the caller
 * to read through OutcomeText. Cancel empties the name before closing, so no choice is left to
 * read.
 */
#include "editor/screens/crest_picker.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>

#include "editor/club_commands.h"
#include "editor/club_file_names.h"
#include "editor/editor_tables.h"
#include "editor/national_commands.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/message_boxes.h"
#include "state/paths.h"

namespace {
constexpr int FormWidth = 380, FormHeight = 300;
constexpr int ClubCrestCapacity = 25, NationalCrestCapacity = 30;
}  // namespace

Tform43::Tform43(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), mode_(request.Kind), team_(request.Team) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetStayOnTop(true);
    list1 = new QListWidget(this);
    list1->setObjectName("list1");
    list1->setGeometry(10, 10, 180, 240);
    list1->setSortingEnabled(true);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(200, 10, 170, 170);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setStyleSheet("background: white; border: 1px solid gray;");
    BitBtn1 = AddButton(this, "BitBtn1", {200, 220, 80, 30}, "OK");
    BitBtn2 = AddButton(this, "BitBtn2", {290, 220, 80, 30}, "Cancel");
    BitBtn1->setEnabled(false);
    connect(BitBtn1, &GradientButton::clicked, this, &Tform43::BitBtn1Click);
    connect(BitBtn2, &GradientButton::clicked, this, [this] {
        picked_.clear();
        reject();
    });
    // Filled once per opening: the pictures of the folder, by name.
    QDir folder(Folder());
    for (const QString &file : folder.entryList({"*.gif", "*.bmp", "*.png"}, QDir::Files)) list1->addItem(file);
    // Connected after the fill, so list1Select answers only to row changes made once the list is
    // complete.
    connect(list1, &QListWidget::currentRowChanged, this, &Tform43::list1Select);
}

bool Tform43::National() const { return mode_ == CrestForNewNationalTeam || mode_ == CrestForNationalEdit; }

QString Tform43::Folder() const {
    return QString::fromStdString(DataPath(National() ? "teams/selecoes" : "teams/escudos").string());
}

// The choice is cleared before any test, so both early returns leave picked_ empty and OK
// disabled. A row of -1, meaning no selection, yields a null item and ends there.
void Tform43::list1Select(int row) {
    QListWidgetItem *item = list1->item(row);
    picked_.clear();
    BitBtn1->setEnabled(false);
    if (!item) return;
    QPixmap preview(QDir(Folder()).filePath(item->text()));
    Image1->setPixmap(preview.isNull() ? QPixmap() : preview.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A name that does not fit the record's field, or that Windows-1252 cannot hold, cannot be stored.
    std::optional<std::string> base =
        CrestBaseName(item->text().toStdString(), National() ? NationalCrestCapacity : ClubCrestCapacity);
    if (!base) return;
    picked_ = *base;
    BitBtn1->setEnabled(true);
}

void Tform43::BitBtn1Click() {
    if (picked_.empty()) return;
    // Starts as carried out: the modes for a new team store nothing here, so they pass the check
    // below and go straight to accept().
    EditorResult result = EditorResult::Carried();
    if (mode_ == CrestForClubEdit) {
        // A picture that cannot be read is not stored: the player may pick another or cancel.
        if (Image1->pixmap().isNull()) return;
        result = SetClubCrest(TheEditorTables(), team_, picked_);
    } else if (mode_ == CrestForNationalEdit) {
        result = SetNationalCrest(TheEditorTables(), team_, picked_);
    }
    // After a refusal the picker stays open for another choice; a refusal without text shows
    // nothing.
    if (!result.Done) {
        QString text = QString::fromStdU16String(result.ShownText());
        if (!text.isEmpty()) ShowMessageBox(text, MessageIcon::Error, this);
        return;
    }
    accept();
}
