/*
 * Layout takes two passes. Layouter first walks the runs, moving a pen x_ to the right and
 * breaking lines, which fixes each item's horizontal place; Finish then knows each line's height
 * and can set vertical places and alignment. The result is a flat list of items that refer back to
 * their runs by index. PaintHtml looks up colour and shadow through that index, so it must be
 * given the same HtmlText the layout was made from.
 */
#include "platform/html_layout.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/picture_list.h"

// A style only adds to the base font: where the base is bold, a run without the bold flag stays
// bold.
QFont HtmlRunFont(const QFont &base, const HtmlStyle &style) {
    QFont font(base);
    if (!style.face.isEmpty()) font.setFamily(style.face);
    if (style.pointSize > 0) font.setPointSize(style.pointSize);
    if (style.bold) font.setBold(true);
    if (style.underline) font.setUnderline(true);
    return font;
}

QPixmap ResolveHtmlPicture(const PictureList *pictures, const QString &source) {
    if (source.startsWith("idx:", Qt::CaseInsensitive)) {
        bool ok = false;
        // "idx:97" gives 97. Text that is no number, or a missing list, gives a null pixmap, which
        // the layout skips.
        int index = source.mid(4).trimmed().toInt(&ok);
        return ok && pictures ? pictures->Picture(index) : QPixmap();
    }
    if (pictures) {
        QPixmap named = pictures->Named(source);
        if (!named.isNull()) return named;
    }
    return ResourcePicture(source);
}

namespace {

// One displayed line while it fills up. Text and picture heights are kept apart because text
// stands on a shared baseline while pictures are centred in the line.
struct Line {
    std::vector<HtmlPlacedItem> items;
    int ascent = 0;
    int descent = 0;
    int pictureHeight = 0;
    int right = 0;
    bool hasColumn = false;
    HtmlAlign align = HtmlAlign::Left;
};

class Layouter {
public:
    Layouter(const HtmlText &text, const QFont &base, const PictureList *pictures, int width,
             bool wrap)
        : text_(text), base_(base), pictures_(pictures), width_(width), wrap_(wrap && width > 0) {}

    HtmlLayout Run() {
        size_t next = 0;
        // Goes by lineCount and not by the runs, so that an empty line gets its place too. The
        // runs must be in line order, since next moves forward only.
        for (int logical = 0; logical < text_.lineCount; ++logical) {
            lines_.emplace_back();
            x_ = 0;
            for (; next < text_.runs.size() && text_.runs[next].line == logical; ++next)
                Place(static_cast<int>(next));
        }
        return Finish();
    }

private:
    Line &Current() { return lines_.back(); }

    void BreakLine() {
        // Carried over because Place takes the alignment from a run only when that run starts on
        // an empty line. The column flag is not carried over, so the continuation starts at 0 and
        // can be aligned.
        HtmlAlign align = Current().align;
        lines_.emplace_back();
        Current().align = align;
        x_ = 0;
    }

    void Place(int index) {
        const HtmlRun &run = text_.runs[index];
        if (Current().items.empty()) Current().align = run.align;
        if (run.column >= 0) {
            // A column is a tab stop: it never moves back over what the line already holds (a
            // crest drawn at one column and its name at the next, a long name before a column).
            x_ = std::max(x_, run.column);
            Current().hasColumn = true;
        }
        if (run.kind == HtmlRun::Kind::Picture) PlacePicture(index);
        else PlaceText(index);
    }

    void PlacePicture(int index) {
        QPixmap picture = ResolveHtmlPicture(pictures_, text_.runs[index].text);
        if (picture.isNull()) return;
        QSize size = picture.deviceIndependentSize().toSize();
        // A picture wider than the box stays on a line that is still empty, as a break would just
        // leave a blank line above it.
        if (wrap_ && x_ + size.width() > width_ && !Current().items.empty()) BreakLine();
        HtmlPlacedItem item{index, {}, picture, base_, QPoint(x_, 0), size};
        Current().pictureHeight = std::max(Current().pictureHeight, size.height());
        Add(std::move(item));
    }

    void PlaceText(int index) {
        const HtmlRun &run = text_.runs[index];
        QFont font = HtmlRunFont(base_, run.style);
        QFontMetrics metrics(font);
        if (!wrap_) {
            AddText(index, run.text, font, metrics);
            return;
        }
        // Words keep their trailing blanks; a word that does not fit starts the next line.
        QString piece;
        // piece gathers the words of this run that fit on the current line, so that they become
        // one item; x_ stays at pieceStart until the piece is added.
        int pieceStart = x_;
        for (const QString &word : SplitWords(run.text)) {
            // Trailing blanks do not count against the width: in a box of 100, a piece 60 wide
            // takes a word of 38 even if its blank passes the edge.
            int wordWidth = metrics.horizontalAdvance(word.trimmed());
            int pieceWidth = metrics.horizontalAdvance(piece);
            // A word too wide for the box is placed on an empty line and runs over, instead of
            // causing one more break.
            bool lineUsed = !Current().items.empty() || !piece.isEmpty();
            if (lineUsed && pieceStart + pieceWidth + wordWidth > width_) {
                if (!piece.isEmpty()) AddText(index, piece, font, metrics);
                BreakLine();
                piece.clear();
                pieceStart = x_;
                // Blanks alone are dropped at a break, so the new line does not start indented.
                piece += word.trimmed().isEmpty() ? QString() : word;
                continue;
            }
            piece += word;
        }
        if (!piece.isEmpty()) AddText(index, piece, font, metrics);
    }

    // Joined together, the words give the text back unchanged: "one  two" becomes "one  " and
    // "two", while leading blanks form a word of their own. Only the plain blank splits, so a
    // no-break space holds its neighbours together.
    static std::vector<QString> SplitWords(const QString &text) {
        std::vector<QString> words;
        QString word;
        for (qsizetype i = 0; i < text.size(); ++i) {
            word += text[i];
            bool endOfWord = text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ');
            if (endOfWord) {
                words.push_back(word);
                word.clear();
            }
        }
        if (!word.isEmpty()) words.push_back(word);
        return words;
    }

    void AddText(int index, const QString &text, const QFont &font, const QFontMetrics &metrics) {
        HtmlPlacedItem item{index, text, {}, font, QPoint(x_, 0),
                            QSize(metrics.horizontalAdvance(text), metrics.height())};
        Current().ascent = std::max(Current().ascent, metrics.ascent());
        Current().descent = std::max(Current().descent, metrics.descent());
        Add(std::move(item));
    }

    // Both kinds of item pass through here, which keeps the pen and the line's right edge in step.
    void Add(HtmlPlacedItem item) {
        x_ += item.size.width();
        Current().right = std::max(Current().right, x_);
        Current().items.push_back(std::move(item));
    }

    HtmlLayout Finish() {
        HtmlLayout layout;
        int widest = 0;
        for (const Line &line : lines_) widest = std::max(widest, line.right);
        // Without a given width, shorter lines are aligned against the longest one.
        int boxWidth = width_ > 0 ? width_ : widest;
        QFontMetrics baseMetrics(base_);
        int y = 0;
        for (Line &line : lines_) {
            // A line with nothing on it takes the height of the base font, so a double line break
            // leaves a visible gap.
            if (line.ascent == 0 && line.descent == 0 && line.pictureHeight == 0) {
                line.ascent = baseMetrics.ascent();
                line.descent = baseMetrics.descent();
            }
            int textHeight = line.ascent + line.descent;
            int height = std::max(textHeight, line.pictureHeight);
            // Centres the text in a line made taller by a picture: ascent 12, descent 4 and a
            // picture of 40 give a baseline 12 + 12 = 24 below y.
            int baseline = y + (height - textHeight) / 2 + line.ascent;
            int shift = AlignShift(line, boxWidth);
            for (HtmlPlacedItem &item : line.items) {
                item.position.rx() += shift;
                // PlacePicture drops null pictures, so a null picture here means text.
                item.position.ry() = item.picture.isNull() ? baseline
                                                           : y + (height - item.size.height()) / 2;
                layout.items.push_back(std::move(item));
            }
            y += height;
        }
        // The width is that of the widest line before shifting, which may be less than the box it
        // was aligned in.
        layout.size = QSize(widest, y);
        return layout;
    }

    static int AlignShift(const Line &line, int boxWidth) {
        // A line placed by IND columns keeps its columns.
        if (line.hasColumn || line.align == HtmlAlign::Left) return 0;
        // A line ending at 140 in a box of 200 moves 30 when centred and 60 when right-aligned.
        // One that is too long has no free room and stays at the left edge.
        int free = std::max(0, boxWidth - line.right);
        return line.align == HtmlAlign::Centre ? free / 2 : free;
    }

    const HtmlText &text_;
    QFont base_;
    const PictureList *pictures_;
    int width_;
    bool wrap_;
    int x_ = 0;
    std::vector<Line> lines_;
};

}  // namespace

HtmlLayout LayoutHtml(const HtmlText &text, const QFont &base, const PictureList *pictures,
                      int width, bool wordWrap) {
    // The Layouter keeps a reference to text, so it lives just for this call.
    return Layouter(text, base, pictures, width, wordWrap).Run();
}

void PaintHtml(QPainter &painter, const HtmlText &text, const HtmlLayout &layout, QPoint origin,
               const HtmlPaintStyle &style) {
    for (const HtmlPlacedItem &item : layout.items) {
        QPoint at = origin + item.position;
        if (!item.picture.isNull()) {
            painter.drawPixmap(at, item.picture);
            continue;
        }
        const HtmlStyle &runStyle = text.runs[item.run].style;
        painter.setFont(item.font);
        // Drawn before the text itself, which has to cover it.
        if (runStyle.shadow && style.shadowOffset != 0) {
            painter.setPen(style.shadowColour);
            painter.drawText(at + QPoint(style.shadowOffset, style.shadowOffset), item.text);
        }
        painter.setPen(runStyle.colour.isValid() ? runStyle.colour : style.textColour);
        painter.drawText(at, item.text);
    }
}
