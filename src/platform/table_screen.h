#pragma once
// What the screens that show the game's tables share: the modal frame (fixed size, borderless and
// on top, the form's colour under the tiled background, Esc closes, freed once closed), its "X"
// button, the small crests of the clubs listed, and a standings table of rows (place, crest, name,
// eight numbers under their headers) in the rows' zone colours.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/picture_list.h"

class GameForm;
class GradientButton;
class QLabel;
class QWidget;

// The colour of a grid's header rows (a division's, a group's name) between the rows of matches.
QColor TableHeaderRowColour();

// Gives a table screen its frame.
void StyleTableScreen(GameForm &form, int width, int height, const QColor &colour);
// The small "X" button at the top right that closes the screen.
GradientButton *AddCloseButton(GameForm &form, const QString &name, int right, int top);

// The small crests of the clubs a screen lists, each file read once. Picture 0 is no crest.
class SmallCrests {
public:
    SmallCrests();
    // The picture number of a crest file (0 when the path is empty, the file is missing or, when
    // exactSize is asked, its picture is not 18 x 18 pixels).
    int Index(const std::string &path, bool exactSize = false);
    QPixmap Picture(const std::string &path) { return pictures_.Picture(Index(path)); }
    const PictureList &Pictures() const { return pictures_; }

private:
    PictureList pictures_;
    std::map<std::string, int> indexes_;
};

// The cells of one row of a standings table.
struct StandingsCells {
    QString Place, Name, Hint;
    QPixmap Crest;
    std::array<int, 8> Numbers{};
    QColor Background = Qt::white;
};

// A standings table of a fixed number of rows whose cells lie side by side from its top-left
// corner, the column headers (texts 86, 84, 79 ... with their hints) above them and a caption over
// the headers. Its cells are named after the screen's: prefix "cla", "esc", "labnome", "labresult",
// "lablegen" followed by the table's number, then the column and the row.
class StandingsTable {
public:
    StandingsTable(QWidget *parent, const QString &number, int left, int top, int rows, int nameWidth);
    void SetCaption(const QString &text);
    void SetRow(int row, const StandingsCells &cells);
    // Shows the row empty: "--", no crest, no name, no numbers, in white.
    void ClearRow(int row);
    void SetVisible(bool visible);
    int Rows() const { return static_cast<int>(names_.size()); }
    QLabel *Place(int row) const { return places_[static_cast<std::size_t>(row - 1)]; }
    QLabel *Name(int row) const { return names_[static_cast<std::size_t>(row - 1)]; }
    QLabel *Number(int row, int column) const;
    QLabel *Caption() const { return caption_; }

private:
    QLabel *caption_ = nullptr;
    std::vector<QLabel *> places_, crests_, names_, headers_;
    std::vector<std::array<QLabel *, 8>> numbers_;
};
