/*
 * Follows labels through two stages: ParseHtml turns markup into runs, each with a line, a column,
 * an alignment and a style, and LayoutHtml turns the runs into items with pixel positions. The
 * parser is checked by a table of markup and expected runs, compared run by run. The layout tests
 * pass ParseHtml's result straight on to LayoutHtml, so a change in the parser can fail them too.
 * Their expected pixels come from column numbers, the size of a test picture and the metrics of
 * one shared font.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPixmap>
#include <ostream>

#include "platform/html_layout.h"
#include "platform/html_markup.h"
#include "platform/picture_list.h"

namespace {

// A compact expected run: text and position, and the style flags that matter for the case.
struct Expected {
    // For a picture this holds the source, such as idx:97, and not a caption.
    QString text;
    int line = 0;
    // -1 means no IND tag has set a column; an IND whose x is not a number leaves it at -1 too.
    int column = -1;
    HtmlAlign align = HtmlAlign::Left;
    HtmlStyle style{};
    HtmlRun::Kind kind = HtmlRun::Kind::Text;
};

// The style is filled by position: bold, underline, shadow, colour, point size, face. An empty
// colour, a size of 0 and an empty face mean that the markup set none, so a new field in HtmlStyle
// has to be matched in these helpers and in the one style written out in the table.
HtmlStyle Bold() { return {true, false, false, {}, 0, {}}; }
HtmlStyle Underline() { return {false, true, false, {}, 0, {}}; }
HtmlStyle Shadow() { return {false, false, true, {}, 0, {}}; }
HtmlStyle Font(QColor colour, int size = 0, QString face = {}) { return {false, false, false, colour, size, face}; }
const QColor Olive("#C1C100");

Expected Picture(QString source, int column = -1) {
    Expected e{source, 0, column};
    e.kind = HtmlRun::Kind::Picture;
    return e;
}

struct MarkupCase {
    const char *markup;
    std::vector<Expected> runs;
    // Stated apart from the runs because it can't be worked out from them: a break at the end of
    // the text opens a line that holds no run.
    int lineCount = 1;
};

// Leaves out the kind, and an unset colour prints as black, so a failure whose two descriptions
// look alike differs in one of these.
std::string Describe(const HtmlRun &r) {
    return QString("[%1 line %2 col %3 align %4 b%5 u%6 s%7 %8 %9 %10]")
        .arg(r.text).arg(r.line).arg(r.column).arg(int(r.align)).arg(r.style.bold)
        .arg(r.style.underline).arg(r.style.shadow).arg(r.style.colour.name())
        .arg(r.style.pointSize).arg(r.style.face).toStdString();
}

}  // namespace

// A closed paragraph moves only the text after it to a new line: x in a paragraph and then y gives
// 2 lines, while a paragraph that ends the text gives 1. A BR counts at once, so a, BR, b, BR
// gives 3 lines for 2 runs. Neighbours with equal style join into one run, and the misspelt
// alignment "rigth" is read as right.
TEST(HtmlMarkup, EachTagOfTheSubsetGivesItsRuns) {
    const MarkupCase cases[] = {
        {"plain", {{"plain"}}},
        {"<b>x</b>y", {{"x", 0, -1, HtmlAlign::Left, Bold()}, {"y"}}},
        {"<B>x</b>", {{"x", 0, -1, HtmlAlign::Left, Bold()}}},
        {"<u>x</u>", {{"x", 0, -1, HtmlAlign::Left, Underline()}}},
        {"<shad>x </shad>", {{"x ", 0, -1, HtmlAlign::Left, Shadow()}}},
        {"a<br>b<BR>", {{"a"}, {"b", 1}}, 3},
        {"<p align=\"center\">x</p>y", {{"x", 0, -1, HtmlAlign::Centre}, {"y", 1}}, 2},
        {"<p align=\"rigth\"><shad>t</shad></p>", {{"t", 0, -1, HtmlAlign::Right, Shadow()}}},
        {"<P align=right>x</P><P align=\"left\">y</P>", {{"x", 0, -1, HtmlAlign::Right}, {"y", 1}}, 2},
        // The opening tag some of the game's texts write as "<p=align=".
        {"<p=align=\"center\"><shad>t</shad></p>", {{"t", 0, -1, HtmlAlign::Centre, Shadow()}}},
        {"<FONT color=\"#C1C100\">a<font size=\"8\" face=\"Arial\">b</font>c</FONT>d",
         {{"a", 0, -1, HtmlAlign::Left, Font(Olive)},
          {"b", 0, -1, HtmlAlign::Left, Font(Olive, 8, "Arial")},
          {"c", 0, -1, HtmlAlign::Left, Font(Olive)},
          {"d"}}},
        // Closed in the wrong order, as the attendance line is.
        {"<SHAD><FONT color=\"#C1C100\">x</shad></font>y",
         {{"x", 0, -1, HtmlAlign::Left, {false, false, true, Olive, 0, {}}}, {"y"}}},
        // Both are red, so they join into one run.
        {"<font color=\"clRed\">r</font><font color=\"$0000FF\">s</font>",
         {{"rs", 0, -1, HtmlAlign::Left, Font(Qt::red)}}},
        {"<IND x=\"5\">1<IND x=\"40\"> Club<IND x=\"173\">3",
         {{"1", 0, 5}, {" Club", 0, 40}, {"3", 0, 173}}},
        {"<img src=\"idx:97\"> English", {Picture("idx:97"), {" English"}}},
        {"<IND x=\"207\"><IMG src=\"idx:15\"><IND x=\"235\"><IMG src=\"i_gol\">",
         {Picture("idx:15", 207), Picture("i_gol", 235)}},
        {"<IMG src=\"\">x", {{"x"}}},
        {"a &lt;b&gt; &amp; &quot;q&quot; &copy;", {{"a <b> & \"q\" &copy;"}}},
        // Broken and unknown markup never breaks a label.
        {"a < b <b", {{"a < b <b"}}},
        {"x<zz q=1>y</zz>", {{"xy"}}},
        {"</font></b>x", {{"x"}}},
        {"<b>open", {{"open", 0, -1, HtmlAlign::Left, Bold()}}},
        {"<font color=\"#zz\" size=\"big\">x</font>", {{"x"}}},
        {"<IND x=\"left\">x", {{"x"}}},
        {"a\r\nb", {{"a  b"}}},
        {"", {}},
    };
    for (const MarkupCase &c : cases) {
        SCOPED_TRACE(c.markup);
        HtmlText text = ParseHtml(QString::fromUtf8(c.markup));
        EXPECT_EQ(text.lineCount, c.lineCount);
        // Stops the test here on a wrong count, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(text.runs.size(), c.runs.size());
        for (size_t i = 0; i < c.runs.size(); ++i) {
            const Expected &e = c.runs[i];
            // HtmlRun's fields come in another order than those of Expected, so they are passed
            // one by one.
            HtmlRun expected{e.kind, e.text, e.style, e.line, e.column, e.align};
            EXPECT_TRUE(text.runs[i] == expected)
                << "run " << i << " is " << Describe(text.runs[i]) << ", expected " << Describe(expected);
        }
    }
}

// The paragraph break gives one newline between the two texts and none after the last. A picture
// adds nothing, but the blank after it stays.
TEST(HtmlMarkup, PlainTextDropsTheTagsAndKeepsTheLines) {
    EXPECT_EQ(HtmlPlainText(u"<p align=\"center\"><b>New</b> game</p><p>Load</p>"), "New game\nLoad");
    EXPECT_EQ(HtmlPlainText(u"<img src=\"idx:3\"> Deutsch"), " Deutsch");
}

namespace {
// The centred and wrapped cases measure with the font used for the layout, so they hold whatever
// face the platform puts in its place.
QFont TestFont() { return QFont("DejaVu Sans", 10); }

// The order of the Add calls gives the index: 0 is the empty picture, 1 is the 20 by 14 flag,
// which can also be found by its name.
PictureList TwoFlags() {
    PictureList list;
    QPixmap flag(20, 14);
    flag.fill(Qt::red);
    list.Add(QPixmap());
    list.Add(flag, "flag");
    return list;
}
}  // namespace

TEST(HtmlLayout, ColumnsAlignmentAndPicturesPlaceTheRuns) {
    PictureList pictures = TwoFlags();
    QFontMetrics metrics(TestFont());

    // The last two arguments are the width to align or wrap in and whether to wrap. Left-aligned
    // text without wrapping gets by with a width of 0.
    HtmlLayout columns = LayoutHtml(ParseHtml(u"a<IND x=\"100\">b"), TestFont(), nullptr, 0, false);
    ASSERT_EQ(columns.items.size(), 2u);
    EXPECT_EQ(columns.items[1].position.x(), 100);
    // A column the line has already passed (a picture wider than the gap to the next column) does
    // not move the pen back over it.
    HtmlLayout passed =
        LayoutHtml(ParseHtml(u"<IND x=\"38\"><img src=\"idx:1\"><IND x=\"45\">name"), TestFont(), &pictures, 0, false);
    ASSERT_EQ(passed.items.size(), 2u);
    // The picture starts at 38 and is 20 wide, so the pen is at 58, already past column 45, and
    // the name starts at 58.
    EXPECT_EQ(passed.items[1].position.x(), 38 + 20);

    HtmlLayout right = LayoutHtml(ParseHtml(u"<p align=\"rigth\">end</p>"), TestFont(), nullptr, 300, false);
    ASSERT_EQ(right.items.size(), 1u);
    EXPECT_EQ(right.items[0].position.x() + right.items[0].size.width(), 300);

    HtmlLayout centre = LayoutHtml(ParseHtml(u"<p align=\"center\">mid</p>"), TestFont(), nullptr, 300, false);
    // Half of the room left over, rounded down: a text 25 pixels wide would start at 137.
    EXPECT_EQ(centre.items[0].position.x(), (300 - metrics.horizontalAdvance("mid")) / 2);

    // Picture 1 is a flag; picture 0 is empty and picture 9 does not exist: both take no room.
    HtmlLayout flags = LayoutHtml(ParseHtml(u"<img src=\"idx:1\"><img src=\"idx:0\"><img src=\"idx:9\">x"),
                                  TestFont(), &pictures, 0, false);
    ASSERT_EQ(flags.items.size(), 2u);
    EXPECT_EQ(flags.items[0].size, QSize(20, 14));
    EXPECT_EQ(flags.items[1].position.x(), 20);
    // The line is at least as high as its picture; a taller font may make it higher.
    EXPECT_GE(flags.size.height(), 14);

    HtmlLayout named = LayoutHtml(ParseHtml(u"<img src=\"flag\">"), TestFont(), &pictures, 0, false);
    EXPECT_EQ(named.items.size(), 1u);
}

TEST(HtmlLayout, WordWrapBreaksAtBlanksWithinTheWidth) {
    HtmlText text = ParseHtml(u"one two three four five six seven eight nine ten");
    HtmlLayout layout = LayoutHtml(text, TestFont(), nullptr, 90, true);
    ASSERT_GT(layout.items.size(), 2u);
    int lines = 0, lastY = -1;
    for (const HtmlPlacedItem &item : layout.items) {
        // Trimmed, because the blank at which a line breaks may stay at its end and reach past the
        // width.
        EXPECT_LE(item.position.x() + QFontMetrics(item.font).horizontalAdvance(item.text.trimmed()), 90)
            << item.text.toStdString();
        // Items can share a line, so lines are counted by changes of y; starting lastY at -1 makes
        // the first item count.
        if (item.position.y() != lastY) ++lines, lastY = item.position.y();
    }
    EXPECT_GE(lines, 3);
    // With wrapping off, the same width of 90 no longer splits the text.
    HtmlLayout single = LayoutHtml(text, TestFont(), nullptr, 90, false);
    EXPECT_EQ(single.items.size(), 1u);
}
