/*
 * Builds a message box sized to its text, runs it and turns the button pressed into a result. The
 * constructor measures sign, text and buttons first, derives the form's size from them and then
 * places the children by the same measures. Each button ends the dialog with its MessageButton
 * value, which RunBox passes on: a notice ignores it, a question compares it with Yes. The box
 * lives on RunBox's stack and is gone when the call returns.
 */
#include "platform/message_boxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/modal_runner.h"

namespace {
constexpr int Margin = 18, SignSize = 32, SignGap = 14;
constexpr int MinBoxWidth = 250, MaxTextWidth = 380;
constexpr int ButtonWidth = 90, ButtonHeight = 28, ButtonGap = 12, ButtonsGap = 16;
constexpr int TextPointSize = 10;

// The text is also the end of the button's object name, such as ButtonYes, so a new wording
// renames the button too.
QString ButtonText(MessageButton button) {
    switch (button) {
    case MessageButton::Yes: return "Yes";
    case MessageButton::No: return "No";
    default: return "OK";
    }
}

// The sign beside the text, drawn in the game's colours rather than taken from the desktop's theme.
QPixmap MessageSign(MessageIcon icon) {
    struct Look { QColor fill; QColor glyph; const char *text; };
    Look look;
    switch (icon) {
    case MessageIcon::Information: look = {QColor(50, 120, 200), Qt::white, "i"}; break;
    case MessageIcon::Warning: look = {TitleYellow(), QColor(60, 40, 0), "!"}; break;
    case MessageIcon::Error: look = {QColor(200, 55, 45), Qt::white, "\u00d7"}; break;
    case MessageIcon::Question: look = {QColor(50, 120, 200), Qt::white, "?"}; break;
    // A null pixmap tells the constructor to leave out the sign and the space beside it.
    default: return {};
    }
    QPixmap sign(SignSize, SignSize);
    sign.fill(Qt::transparent);
    QPainter painter(&sign);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF disc(1.5, 1.5, SignSize - 3, SignSize - 3);
    if (icon == MessageIcon::Warning) {
        QPainterPath triangle;
        triangle.moveTo(SignSize / 2.0, 1.5);
        triangle.lineTo(SignSize - 1.5, SignSize - 2.5);
        triangle.lineTo(1.5, SignSize - 2.5);
        triangle.closeSubpath();
        painter.setPen(QPen(QColor(60, 40, 0), 1.5));
        painter.setBrush(look.fill);
        painter.drawPath(triangle);
        // A triangle is widest at its foot, so the glyph's rectangle moves down 3 pixels to look
        // centred in it.
        disc.translate(0, 3);
    } else {
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(look.fill);
        painter.drawEllipse(disc);
    }
    painter.setPen(look.glyph);
    painter.setFont(GameFont(icon == MessageIcon::Error ? 18 : 15, true));
    painter.drawText(disc, Qt::AlignCenter, look.text);
    return sign;
}

// The text's width and height once wrapped: as wide as it needs, within the box's bounds.
QSize TextSize(const QString &text) {
    QFontMetrics metrics(GameFont(TextPointSize, true));
    // The 4 spare pixels keep a text that just fits from wrapping: an advance of 200 gives 204,
    // while 500 is held to 380 and wraps into more height.
    int width = std::min(metrics.horizontalAdvance(text) + 4, MaxTextWidth);
    int height = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
    return {width, height};
}

int RunBox(const QString &text, MessageIcon icon, const std::vector<MessageButton> &buttons, QWidget *owner) {
    GameMessageBox box(text, icon, buttons, owner ? owner : MessageOwner());
    return RunModal(box);
}
}  // namespace

GameMessageBox::GameMessageBox(const QString &text, MessageIcon icon, const std::vector<MessageButton> &buttons,
                               QWidget *owner)
    : GameForm(owner), icon_(icon) {
    QPixmap sign = MessageSign(icon);
    QSize textSize = TextSize(text);
    int bodyHeight = std::max(textSize.height(), sign.isNull() ? 0 : SignSize);
    int signSpace = sign.isNull() ? 0 : SignSize + SignGap;
    int buttonsWidth = int(buttons.size()) * ButtonWidth + (int(buttons.size()) - 1) * ButtonGap;
    // With a sign, a text 300 wide needs 36 + 46 + 300 = 382; one 150 wide needs only 232, so the
    // minimum of 250 applies.
    int width = std::max({MinBoxWidth, 2 * Margin + signSpace + textSize.width(), 2 * Margin + buttonsWidth});
    int height = Margin + bodyHeight + ButtonsGap + ButtonHeight + Margin - 4;
    StyleForm(*this, width, height, DialogGreen());
    SetPlacement(Placement::OwnerCentre);

    // Sign and text are centred as one block: in the 382 wide box the block starts at 18, in the
    // 250 wide one at (250 - 46 - 150) / 2 = 27.
    int bodyLeft = (width - signSpace - textSize.width()) / 2;
    IconLabel = new QLabel(this);
    IconLabel->setObjectName("IconLabel");
    IconLabel->setGeometry(bodyLeft, Margin + (bodyHeight - SignSize) / 2, SignSize, SignSize);
    IconLabel->setPixmap(sign);
    IconLabel->setVisible(!sign.isNull());
    Qt::Alignment alignment = (sign.isNull() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    TextLabel = AddLabel(this, "TextLabel", {bodyLeft + signSpace, Margin, textSize.width(), bodyHeight}, text,
                         {TitleYellow(), TextPointSize, true, alignment, true});

    int left = (width - buttonsWidth) / 2, top = Margin + bodyHeight + ButtonsGap;
    for (MessageButton kind : buttons) {
        GradientButton *button = AddButton(this, "Button" + ButtonText(kind), {left, top, ButtonWidth, ButtonHeight},
                                           ButtonText(kind));
        connect(button, &GradientButton::clicked, this, [this, kind] { done(int(kind)); });
        buttons_.emplace_back(kind, button);
        left += ButtonWidth + ButtonGap;
    }
    // front() and back() need at least one button, so an empty list sets neither key action.
    if (!buttons_.empty()) {
        SetEnterAction([this] {
            // The focused button goes first, so moving to No and pressing Enter answers No, not
            // the leading Yes.
            for (const auto &[kind, button] : buttons_)
                if (focusWidget() == button) return done(int(kind));
            done(int(buttons_.front().first));
        });
        // For a question Esc therefore counts as No, and for a notice as OK.
        SetEscapeAction([this] { done(int(buttons_.back().first)); });
    }
    // A box under its stay-on-top owner would be hidden by the window it asks about.
    if (owner && (owner->window()->windowFlags() & Qt::WindowStaysOnTopHint)) SetStayOnTop(true);
}

QString GameMessageBox::Text() const { return TextLabel->text(); }

GradientButton *GameMessageBox::Button(MessageButton button) const {
    for (const auto &[kind, widget] : buttons_)
        if (kind == button) return widget;
    return nullptr;
}

// The modal widget is asked first, so a box raised from a dialog belongs to that dialog even when
// another window is active.
QWidget *MessageOwner() {
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void ShowMessageBox(const QString &text, MessageIcon icon, QWidget *owner) {
    RunBox(text, icon, {MessageButton::Ok}, owner);
}

// Any result but Yes reads as false, including a box closed without a button.
bool AskYesNo(const QString &text, QWidget *owner) {
    return RunBox(text, MessageIcon::Question, {MessageButton::Yes, MessageButton::No}, owner) ==
           int(MessageButton::Yes);
}
