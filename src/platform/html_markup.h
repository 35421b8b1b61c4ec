#pragma once
// The small HTML subset of the game's formatted labels, read into a list of runs that a painter
// lays out: B, U, BR, SHAD (shadowed text), P align, FONT color/size/face, IND x (continue at a
// pixel column) and IMG src ("idx:N" or a picture name). Unknown tags are ignored and a '<' that
// opens no tag is text, so no language text can break a label.
#include <QColor>
#include <QString>
#include <QStringView>
#include <vector>

enum class HtmlAlign { Left, Centre, Right };

struct HtmlStyle {
    bool bold = false;
    bool underline = false;
    bool shadow = false;
    QColor colour;       // invalid: the widget's text colour
    int pointSize = 0;   // 0: the widget's font size
    QString face;        // empty: the widget's font family
    bool operator==(const HtmlStyle &) const = default;
};

struct HtmlRun {
    enum class Kind { Text, Picture };
    Kind kind = Kind::Text;
    QString text;        // the text, or the picture's source for a picture
    HtmlStyle style;
    int line = 0;        // logical line from 0 (BR and paragraphs start lines)
    int column = -1;     // pixel column set by IND for this run; -1 follows the run before
    HtmlAlign align = HtmlAlign::Left;
    bool operator==(const HtmlRun &) const = default;
};

struct HtmlText {
    std::vector<HtmlRun> runs;
    int lineCount = 1;   // lines including empty ones left by BR
};

// Reads markup into runs; neighbouring text of one style on one line is one run.
HtmlText ParseHtml(QStringView markup);
// The text of the markup without its tags (for accessibility, combo search and tests).
QString HtmlPlainText(QStringView markup);
// Replaces &lt; &gt; &amp; &quot; (and &nbsp;); any other '&' stays as it is.
QString DecodeHtmlEntities(QStringView text);
