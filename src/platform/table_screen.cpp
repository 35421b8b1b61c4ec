/*
 * Builds the shared parts of the table screens: the frame, the close button, the crest cache and
 * the standings table. The standings table creates its labels once, in the constructor, as
 * children of the given parent; SetRow and ClearRow then just change their texts, pictures and
 * colours. Rows and columns count from 1 for callers and in the labels' object names, and from 0
 * in the vectors.
 */
#include "platform/table_screen.h"

#include <QLabel>

#include "platform/form_style.h"
#include "platform/game_form.h"
#include "platform/gradient_button.h"

namespace {
// RowStep is CellHeight plus Gap (18 + 1), so a change to either must be carried into it.
constexpr int CellHeight = 18, RowStep = 19, Gap = 1, PlaceWidth = 20, CrestWidth = 18;
constexpr int NumberWidths[8] = {20, 20, 20, 20, 20, 25, 25, 25};
constexpr int HeaderTexts[8] = {86, 84, 79, 80, 81, 82, 83, 85};
// The eight hints are consecutive language texts, 469 to 476, in column order, unlike the header
// texts above, which are listed one by one.
constexpr int FirstHeaderHint = 469;
const QColor HeaderOrange(0x00, 0x80, 0xFF);  // $FF8000 as the game stores it

QLabel *Cell(QWidget *parent, const QString &name, const QRect &at, const QColor &background, const QColor &text,
             Qt::Alignment alignment, bool bold) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    // Without this a label does not paint its palette's Window colour, and the row colours would
    // not show.
    label->setAutoFillBackground(true);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(GameFont(8, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    return label;
}

void Paint(QLabel *label, const QColor &background) {
    // Starting from the label's own palette keeps the text colour that Cell gave it.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
}
}  // namespace

QColor TableHeaderRowColour() { return {0xFF, 0xD7, 0xAE}; }  // $AED7FF as the game stores it

void StyleTableScreen(GameForm &form, int width, int height, const QColor &colour) {
    StyleForm(form, width, height, colour);
    form.SetStayOnTop(true);
    form.SetFreeOnClose(true);
    form.SetKeyPreview(true);
    form.SetEscapeAction([&form] { form.close(); });
}

GradientButton *AddCloseButton(GameForm &form, const QString &name, int right, int top) {
    // The caller gives the right edge: with right 600 the button covers 578 to 599.
    GradientButton *button = AddButton(&form, name, {right - 22, top, 22, 20}, "X");
    QObject::connect(button, &GradientButton::clicked, &form, [&form] { form.close(); });
    return button;
}

// Takes number 0 for an empty picture, so that Index can return 0 for "no crest" and the number
// still finds a picture in the list.
SmallCrests::SmallCrests() { pictures_.Add(QPixmap()); }

int SmallCrests::Index(const std::string &path, bool exactSize) {
    if (path.empty()) return 0;
    const auto found = indexes_.find(path);
    if (found != indexes_.end()) return found->second;
    const QPixmap picture(QString::fromStdString(path));
    const bool usable = !picture.isNull() && (!exactSize || picture.size() == QSize(18, 18));
    const int index = usable ? pictures_.Add(picture) : 0;
    // Failures are remembered as 0 as well, so a missing or unusable file is not read again for
    // each row that asks for it.
    indexes_[path] = index;
    return index;
}

// The top argument is the top of the first row; caption and headers lie one RowStep above it. With
// left 10 and nameWidth 100 the place is at 10, the crest at 31, the name at 50 and the numbers
// start at 151, 172, 193, 214, 235, 256, 282 and 308.
StandingsTable::StandingsTable(QWidget *parent, const QString &number, int left, int top, int rows, int nameWidth) {
    const int nameLeft = left + PlaceWidth + Gap + CrestWidth + Gap;
    const int firstNumber = nameLeft + nameWidth + Gap;
    caption_ = AddLabel(parent, "labdivisao" + number, {left, top - RowStep, nameLeft + nameWidth - left, CellHeight}, {},
                        {TitleYellow(), 9, true});
    int x = firstNumber;
    for (int c = 0; c < 8; ++c) {
        QLabel *header = Cell(parent, QString("lablegen%1%2").arg(number).arg(c + 1),
                              {x, top - RowStep, NumberWidths[c], CellHeight}, HeaderOrange, Qt::white, Qt::AlignCenter,
                              false);
        header->setText(LanguageString(HeaderTexts[c]));
        header->setToolTip(LanguageString(FirstHeaderHint + c));
        headers_.push_back(header);
        x += NumberWidths[c] + Gap;
    }
    for (int r = 1; r <= rows; ++r) {
        const int y = top + (r - 1) * RowStep;
        places_.push_back(Cell(parent, QString("cla%1%2").arg(number).arg(r), {left, y, PlaceWidth, CellHeight},
                               HeaderOrange, Qt::white, Qt::AlignCenter, true));
        auto *crest = new QLabel(parent);
        crest->setObjectName(QString("esc%1%2").arg(number).arg(r));
        crest->setGeometry(left + PlaceWidth + Gap, y, CrestWidth, CellHeight);
        crest->setScaledContents(true);
        crests_.push_back(crest);
        names_.push_back(Cell(parent, QString("labnome%1%2").arg(number).arg(r), {nameLeft, y, nameWidth, CellHeight},
                              Qt::white, Qt::black, Qt::AlignLeft, true));
        std::array<QLabel *, 8> cells{};
        x = firstNumber;
        for (int c = 0; c < 8; ++c) {
            // Column comes before row in the name: table "2", column 8, row 10 is
            // "labresult28_10".
            cells[static_cast<std::size_t>(c)] =
                Cell(parent, QString("labresult%1%2_%3").arg(number).arg(c + 1).arg(r), {x, y, NumberWidths[c], CellHeight},
                     Qt::white, Qt::black, Qt::AlignCenter, false);
            x += NumberWidths[c] + Gap;
        }
        numbers_.push_back(cells);
        // ClearRow checks the row against Rows(), the size of names_, and writes to the other
        // lists too, so it must come after the row's labels are in all of them.
        ClearRow(r);
    }
}

void StandingsTable::SetCaption(const QString &text) { caption_->setText(text); }

// Row must be 1 to Rows() and column 1 to 8; the indexes are used as given.
QLabel *StandingsTable::Number(int row, int column) const {
    return numbers_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void StandingsTable::SetRow(int row, const StandingsCells &cells) {
    // A row outside the table is ignored, so a longer list of clubs can be passed row by row
    // without a check by the caller.
    if (row < 1 || row > Rows()) return;
    const auto r = static_cast<std::size_t>(row - 1);
    places_[r]->setText(cells.Place);
    crests_[r]->setPixmap(cells.Crest);
    names_[r]->setText(cells.Name);
    names_[r]->setToolTip(cells.Hint);
    // The zone colour goes to the name and the numbers; the place cell keeps its header colour.
    Paint(names_[r], cells.Background);
    for (std::size_t c = 0; c < 8; ++c) {
        numbers_[r][c]->setText(QString::number(cells.Numbers[c]));
        Paint(numbers_[r][c], cells.Background);
    }
}

void StandingsTable::ClearRow(int row) {
    if (row < 1 || row > Rows()) return;
    const auto r = static_cast<std::size_t>(row - 1);
    places_[r]->setText("--");
    crests_[r]->setPixmap({});
    names_[r]->clear();
    names_[r]->setToolTip({});
    Paint(names_[r], Qt::white);
    for (QLabel *cell : numbers_[r]) {
        cell->clear();
        Paint(cell, Qt::white);
    }
}

void StandingsTable::SetVisible(bool visible) {
    caption_->setVisible(visible);
    // The labels belong to the parent widget and have no container of their own, so each one has
    // to be shown or hidden by itself.
    for (auto *list : {&places_, &crests_, &names_, &headers_})
        for (QLabel *label : *list) label->setVisible(visible);
    for (const auto &row : numbers_)
        for (QLabel *cell : row) cell->setVisible(visible);
}
