/*
 * Turns markup into runs of text and pictures in a single pass. MarkupReader gathers text until it
 * meets a tag, flushes that text as a run under the state then in force, and lets the tag change
 * the state for what follows. Each run thus carries the style, line, column and alignment that
 * held where it stood. Entities are decoded after the tags have been found, so "&lt;b&gt;" shows
 * as "<b>" and does not turn bold. HtmlPlainText goes through the same parse and keeps the text
 * alone.
 */
#include "platform/html_markup.h"

#include <utility>

#include "platform/colours.h"

namespace {

struct Attribute {
    QString name;   // lower case
    QString value;
};

struct Tag {
    QString name;   // lower case, without the '/'
    bool closing = false;
    std::vector<Attribute> attributes;

    // The first of several attributes with the same name wins; a missing one gives an empty
    // string, which callers take as not set.
    QString Value(const char *attribute) const {
        for (const auto &a : attributes)
            if (a.name == QLatin1String(attribute)) return a.value;
        return {};
    }
};

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '-'; }

// Attributes are read leniently: anything that is not a name is skipped, so that a tag written
// "<p=align="center">" still carries its alignment.
std::vector<Attribute> ReadAttributes(QStringView text) {
    std::vector<Attribute> attributes;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && !text[i].isLetter()) ++i;
        qsizetype start = i;
        while (i < n && IsNameChar(text[i])) ++i;
        // True only when no letter is left, since each letter is also a name character.
        if (start == i) break;
        Attribute attribute{text.mid(start, i - start).toString().toLower(), {}};
        while (i < n && text[i].isSpace()) ++i;
        if (i < n && text[i] == '=') {
            ++i;
            while (i < n && text[i].isSpace()) ++i;
            if (i < n && (text[i] == '"' || text[i] == '\'')) {
                QChar quote = text[i++];
                qsizetype end = text.indexOf(quote, i);
                // A quote left open takes in the rest of the tag; i then ends past n, which the
                // loop conditions allow for.
                if (end < 0) end = n;
                attribute.value = text.mid(i, end - i).toString();
                i = end + 1;
            } else {
                start = i;
                while (i < n && !text[i].isSpace()) ++i;
                attribute.value = text.mid(start, i - start).toString();
            }
        }
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

// The tag between '<' and '>' (exclusive), or false when the text there opens no tag.
bool ReadTag(QStringView inside, Tag &tag) {
    qsizetype i = 0;
    if (i < inside.size() && inside[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // This keeps the '<' of "a < b" as text. The caller drops the tag on false, so a closing flag
    // already set does no harm.
    if (i >= inside.size() || !inside[i].isLetter()) return false;
    qsizetype start = i;
    while (i < inside.size() && inside[i].isLetterOrNumber()) ++i;
    tag.name = inside.mid(start, i - start).toString().toLower();
    tag.attributes = ReadAttributes(inside.mid(i));
    return true;
}

HtmlAlign ReadAlign(const QString &value) {
    QString v = value.trimmed().toLower();
    if (v == "center" || v == "centre") return HtmlAlign::Centre;
    // "rigth" is how some of the game's own texts spell it.
    if (v == "right" || v == "rigth") return HtmlAlign::Right;
    return HtmlAlign::Left;
}

// The settings a FONT tag can change, saved and restored together. An invalid colour, size 0 and
// an empty face mean not set, leaving the label's own.
struct FontState {
    QColor colour;
    int pointSize = 0;
    QString face;
};

// Good for one Read: the result is moved out and the state is not reset, so each parse needs a new
// reader.
class MarkupReader {
public:
    HtmlText Read(QStringView markup) {
        qsizetype i = 0;
        while (i < markup.size()) {
            qsizetype open = markup.indexOf('<', i);
            if (open < 0) open = markup.size();
            pendingText_ += markup.mid(i, open - i);
            if (open >= markup.size()) break;
            qsizetype close = markup.indexOf('>', open + 1);
            Tag tag;
            if (close < 0 || !ReadTag(markup.mid(open + 1, close - open - 1), tag)) {
                // Just the '<' is taken as text and reading goes on right after it, so in "a <
                // <b>c" the real tag is still found.
                pendingText_ += QChar('<');
                i = open + 1;
                continue;
            }
            // Must come before Apply, or the text in front of the tag would get the state that the
            // tag sets.
            FlushText();
            Apply(tag);
            i = close + 1;
        }
        FlushText();
        // line_ counts from 0, and a line break at the very end counts as one more, empty line.
        out_.lineCount = line_ + 1;
        return std::move(out_);
    }

private:
    HtmlStyle CurrentStyle() const {
        return HtmlStyle{bold_ > 0, underline_ > 0, shadow_ > 0, font_.colour, font_.pointSize,
                         font_.face};
    }

    // A closing P breaks the line here, when more content comes, and not at once. Markup ending in
    // "</p>" thus gets no empty last line, and "</p><p>" breaks once.
    void StartContent() {
        if (paragraphEnded_ && lineHasContent_) {
            ++line_;
            lineHasContent_ = false;
        }
        paragraphEnded_ = false;
        lineHasContent_ = true;
    }

    void FlushText() {
        if (pendingText_.isEmpty()) return;
        QString text = DecodeHtmlEntities(pendingText_);
        pendingText_.clear();
        // Replaced one for one; several blanks in a row are kept, unlike in a browser.
        for (QChar &c : text)
            if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        if (text.isEmpty()) return;
        StartContent();
        HtmlRun run{HtmlRun::Kind::Text, text, CurrentStyle(), line_, pendingColumn_, align_};
        // A column holds for the next run alone.
        pendingColumn_ = -1;
        if (!out_.runs.empty()) {
            HtmlRun &last = out_.runs.back();
            // Joins neighbours that differ in nothing, as when an unknown tag stands between them:
            // "a<x>b" gives one run "ab", which word wrap then cannot split. A run with a column
            // stays apart, as it needs its own start.
            if (last.kind == HtmlRun::Kind::Text && run.column < 0 && last.line == run.line &&
                last.style == run.style && last.align == run.align) {
                last.text += run.text;
                return;
            }
        }
        out_.runs.push_back(std::move(run));
    }

    void AddPicture(const QString &source) {
        if (source.isEmpty()) return;  // an empty source shows no picture
        StartContent();
        out_.runs.push_back(
            {HtmlRun::Kind::Picture, source, CurrentStyle(), line_, pendingColumn_, align_});
        pendingColumn_ = -1;
    }

    // Stops at 0, so that a stray closing tag does not cancel the next opening one.
    static void Count(int &depth, bool closing) { depth = closing ? std::max(0, depth - 1) : depth + 1; }

    // Unknown tags match no branch and vanish, while the text between them stays.
    void Apply(const Tag &tag) {
        const QString &n = tag.name;
        if (n == "b") Count(bold_, tag.closing);
        else if (n == "u") Count(underline_, tag.closing);
        else if (n == "shad") Count(shadow_, tag.closing);
        else if (n == "br") NewLine();
        else if (n == "p") Paragraph(tag);
        else if (n == "font") Font(tag);
        else if (n == "ind" && !tag.closing) Indent(tag);
        else if (n == "img" && !tag.closing) AddPicture(tag.Value("src").trimmed());
    }

    void NewLine() {
        ++line_;
        lineHasContent_ = false;
        // The break asked for by a closing P is now done; left set, it could break a second time.
        paragraphEnded_ = false;
    }

    void Paragraph(const Tag &tag) {
        if (tag.closing) {
            paragraphEnded_ = true;
            align_ = HtmlAlign::Left;
            return;
        }
        // A P at the start or right after BR finds the line empty and adds no break.
        if (lineHasContent_) NewLine();
        paragraphEnded_ = false;
        align_ = ReadAlign(tag.Value("align"));
    }

    void Font(const Tag &tag) {
        if (tag.closing) {
            if (!fontStack_.empty()) {
                font_ = fontStack_.back();
                fontStack_.pop_back();
            }
            return;
        }
        // Saved even if the tag changes nothing, so that each closing tag undoes its own opening
        // one: after size 12 and an inner size 9, the first "</font>" brings back 12.
        fontStack_.push_back(font_);
        QColor colour = ParseMarkupColour(tag.Value("color"));
        if (colour.isValid()) font_.colour = colour;
        bool ok = false;
        int size = tag.Value("size").trimmed().toInt(&ok);
        // Sizes outside 1 to 199, or not numeric, leave the surrounding size in force.
        if (ok && size > 0 && size < 200) font_.pointSize = size;
        QString face = tag.Value("face").trimmed();
        if (!face.isEmpty()) font_.face = face;
    }

    void Indent(const Tag &tag) {
        bool ok = false;
        int x = tag.Value("x").trimmed().toInt(&ok);
        // Column 0 is a real column, which is why -1 stands for none. Of two tags before the same
        // content, the later valid one counts.
        if (ok && x >= 0) pendingColumn_ = x;
    }

    HtmlText out_;
    QString pendingText_;
    int line_ = 0;
    bool lineHasContent_ = false;
    bool paragraphEnded_ = false;
    int pendingColumn_ = -1;
    HtmlAlign align_ = HtmlAlign::Left;
    int bold_ = 0, underline_ = 0, shadow_ = 0;
    FontState font_;
    std::vector<FontState> fontStack_;
};

}  // namespace

HtmlText ParseHtml(QStringView markup) { return MarkupReader().Read(markup); }

QString HtmlPlainText(QStringView markup) {
    HtmlText text = ParseHtml(markup);
    QString plain;
    int line = 0;
    for (const HtmlRun &run : text.runs) {
        if (run.kind != HtmlRun::Kind::Text) continue;
        // Adds a line break for each line passed, so "a<br><br>b" keeps its empty line; empty
        // lines after the last text add none.
        for (; line < run.line; ++line) plain += '\n';
        plain += run.text;
    }
    return plain;
}

QString DecodeHtmlEntities(QStringView text) {
    static const std::pair<const char *, QChar> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&nbsp;", QChar(0xA0)}};
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            // Matched without regard to case and with the semicolon required; other uses of '&'
            // stay as they are. The output is not scanned again, so "&amp;lt;" becomes "&lt;" and
            // not "<".
            for (const auto &[name, c] : entities) {
                if (text.mid(i).startsWith(QLatin1String(name), Qt::CaseInsensitive)) {
                    out += c;
                    i += qsizetype(qstrlen(name));
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}
