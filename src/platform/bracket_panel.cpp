/*
 * Lays out the whole tree once in the constructor; later calls change only the labels' text,
 * colours, pictures and visibility. Ties are numbered from 1, column after column, and the lists
 * of boxes, feeds, sides and scores share the index tie - 1. The setters go through the lookup
 * methods, whose null answer for a number out of range makes the call do nothing. paintEvent
 * follows feeds_ back to draw the joining lines.
 */
#include "platform/bracket_panel.h"

#include <QLabel>
#include <QPainter>

#include "platform/form_style.h"

namespace {
constexpr int LabelHeight = 14, CrestSize = 14, ScoreWidth = 80;
const QColor EmptySilver(0xC0, 0xC0, 0xC0);

QLabel *TieLabel(QWidget *parent, const QString &name, const QRect &at) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    // Without this the Window colour that Colour sets would not be painted behind the text.
    label->setAutoFillBackground(true);
    label->setFont(GameFont(7, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void Colour(QLabel *label, const QColor &back, const QColor &text) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}
}  // namespace

// Each later column may hold at most half the ties of the one before, as every tie takes two of
// them; otherwise the pairs run on into the wrong column. With 16, 8, 4, 2, 1 the columns start at
// ties 1, 17, 25, 29 and 31.
BracketPanel::BracketPanel(QWidget *parent, const std::vector<int> &tiesPerColumn, const QRect &area)
    : QWidget(parent) {
    setGeometry(area);
    const int columns = static_cast<int>(tiesPerColumn.size());
    const int columnWidth = area.width() / std::max(1, columns);
    const int firstTies = tiesPerColumn.empty() ? 1 : tiesPerColumn.front();
    // The first column alone sets the spacing: 16 ties in a height of 480 get 30 pixels each, with
    // centres at 15, 45 and so on, which puts tie 17 at 30.
    const int slotHeight = area.height() / std::max(1, firstTies);
    std::vector<int> centres;
    int previousFirst = -1;
    for (int c = 0; c < columns; ++c) {
        const int ties = tiesPerColumn[static_cast<std::size_t>(c)];
        // The first column gives up 16 pixels on the left to the crests and its labels are
        // narrower by as much, so in every column the labels end 88 pixels before the next one. At
        // a column width of 200 the first labels run from 16 for 96 pixels, the second from 200
        // for 112.
        const int x = c * columnWidth + (c == 0 ? CrestSize + 2 : 0);
        const int labelWidth = columnWidth - ScoreWidth - 8 - (c == 0 ? CrestSize + 2 : 0);
        const int firstOfColumn = static_cast<int>(boxes_.size());
        for (int t = 0; t < ties; ++t) {
            int centre = 0;
            if (c == 0) {
                centre = t * slotHeight + slotHeight / 2;
                feeds_.push_back(-1);
            } else {
                const int from = previousFirst + 2 * t;
                centre = (centres[static_cast<std::size_t>(from)] + centres[static_cast<std::size_t>(from + 1)]) / 2;
                feeds_.push_back(from);
            }
            centres.push_back(centre);
            // Read before the box is added, so the number is 1-based while the lists count from 0.
            const int tie = static_cast<int>(boxes_.size()) + 1;
            const QRect box(x, centre - LabelHeight, labelWidth, 2 * LabelHeight);
            boxes_.push_back(box);
            firsts_.push_back(TieLabel(this, QString("j%1t1").arg(tie), {box.left(), box.top(), labelWidth, LabelHeight - 1}));
            seconds_.push_back(TieLabel(this, QString("j%1t2").arg(tie), {box.left(), centre, labelWidth, LabelHeight - 1}));
            QLabel *score = AddLabel(this, QString("pl%1").arg(tie), {box.right() + 3, centre - 7, ScoreWidth, 14}, {},
                                     {TitleYellow(), 7, false});
            scores_.push_back(score);
            if (c == 0)
                for (int side = 0; side < 2; ++side) {
                    auto *crest = new QLabel(this);
                    // Tie 3 gets images 5 (upper club) and 6 (lower club).
                    crest->setObjectName(QString("img%1").arg(2 * tie - 1 + side));
                    crest->setGeometry(0, centre - LabelHeight + side * LabelHeight, CrestSize, LabelHeight - 1);
                    crest->setScaledContents(true);
                    crests_.push_back(crest);
                }
        }
        // Moved on only after the column is complete, since its ties still look up their feeders
        // through the old value.
        previousFirst = firstOfColumn;
    }
    Clear();
}

void BracketPanel::Clear() {
    for (auto *list : {&firsts_, &seconds_}) {
        for (QLabel *label : *list) {
            label->clear();
            label->setToolTip({});
            // Undoes an earlier HideSide, so the next draw starts with every label visible.
            label->show();
            Colour(label, EmptySilver, Qt::black);
        }
    }
    for (QLabel *score : scores_) score->clear();
    for (QLabel *crest : crests_) crest->setPixmap({});
}

void BracketPanel::SetSide(int tie, int side, const QString &name, const QColor &back, const QColor &text) {
    QLabel *label = SideLabel(tie, side);
    if (!label) return;
    label->setText(" " + name);
    // The tooltip keeps the full name readable where the narrow label cuts it off.
    label->setToolTip(name);
    label->show();
    Colour(label, back, text);
}

void BracketPanel::HideSide(int tie, int side) {
    if (QLabel *label = SideLabel(tie, side)) label->hide();
}

void BracketPanel::SetScore(int tie, const QString &text) {
    if (QLabel *label = ScoreLabel(tie)) label->setText(text);
}

void BracketPanel::SetCrest(int image, const QPixmap &crest) {
    if (QLabel *label = CrestImage(image)) label->setPixmap(crest);
}

QLabel *BracketPanel::SideLabel(int tie, int side) const {
    if (tie < 1 || tie > TieCount()) return nullptr;
    // Any side other than 1 means the second club.
    return (side == 1 ? firsts_ : seconds_)[static_cast<std::size_t>(tie - 1)];
}

QLabel *BracketPanel::ScoreLabel(int tie) const {
    return tie >= 1 && tie <= TieCount() ? scores_[static_cast<std::size_t>(tie - 1)] : nullptr;
}

QLabel *BracketPanel::CrestImage(int image) const {
    return image >= 1 && image <= static_cast<int>(crests_.size()) ? crests_[static_cast<std::size_t>(image - 1)] : nullptr;
}

void BracketPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    for (std::size_t t = 0; t < boxes_.size(); ++t) {
        if (feeds_[t] < 0) continue;
        const QRect &to = boxes_[t];
        for (int k = 0; k < 2; ++k) {
            const QRect &from = boxes_[static_cast<std::size_t>(feeds_[t] + k)];
            // The line starts just past the score, which begins 3 pixels after the box and is
            // ScoreWidth wide. A box ending at 111 gives a start of 194; towards a box at 200 the
            // vertical piece stands at 197.
            const QPoint start(from.right() + ScoreWidth + 3, from.center().y()), end(to.left(), to.center().y());
            const int midX = (start.x() + end.x()) / 2;
            painter.drawLine(start, {midX, start.y()});
            painter.drawLine(QPoint(midX, start.y()), QPoint(midX, end.y()));
            painter.drawLine(QPoint(midX, end.y()), end);
        }
    }
}
