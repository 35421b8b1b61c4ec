// The game's message boxes: drawn in the game's green with its yellow text and gradient buttons,
// answered by a click or a key, and opened centred on the window they belong to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/message_boxes.h"
#include "platform/modal_runner.h"

namespace {
// Shows each box as exec() would, lets `act` answer it, and returns what the box returned.
class ShownBoxes {
public:
    // The hook runs in place of the box's own loop. Geometry and picture are taken before `act`,
    // which usually closes the box, and the box's result goes back to the code that opened it. Any
    // dialog that is not a GameMessageBox is rejected without being shown. The lambda holds
    // `this`, so the object has to stay where it was built.
    explicit ShownBoxes(std::function<void(GameMessageBox &)> act)
        : hook_([this, act](QDialog &dialog) {
              auto *box = qobject_cast<GameMessageBox *>(&dialog);
              if (!box) return int(QDialog::Rejected);
              box->show();
              geometry = box->frameGeometry();
              picture = box->grab().toImage();
              act(*box);
              return box->result();
          }) {}

    // Both stay empty until a box has opened, and a later box overwrites them.
    QRect geometry;
    QImage picture;

private:
    // Declared last, so it is destroyed before the geometry and picture that its lambda writes to.
    ScopedModalHook hook_;
};

// Adds half the size, rounded down, to the corner: a rectangle 338 wide at x 20 has its centre at
// 189.
QPoint Centre(const QRect &r) { return {r.x() + r.width() / 2, r.y() + r.height() / 2}; }

// A form standing in for a screen at a fixed place.
struct Owner : GameForm {
    // Size, placement and position are all set before the form is shown, so a box opened
    // afterwards finds its owner already in place.
    Owner(const QRect &at) {
        SetFixedFormSize(at.width(), at.height());
        SetPlacement(Placement::AsPlaced);
        move(at.topLeft());
        show();
    }
};
}  // namespace

// Each case opens its box through the function the game calls, so the default buttons and signs
// are checked along with the look.
TEST(MessageBoxes, EachBoxIsAGameFormWithItsTextSignAndButtons) {
    struct Case {
        const char *what;
        std::function<void()> open;
        QString text;
        MessageIcon icon;
        QStringList buttons;
    } cases[] = {
        {"delete_question", [] { AskYesNo("Delete file?"); }, "Delete file?", MessageIcon::Question, {"Yes", "No"}},
        {"invalid_file", [] { ShowMessageBox("Invalid file", MessageIcon::Error); }, "Invalid file", MessageIcon::Error, {"OK"}},
        {"error", [] { ShowMessageBox("Error", MessageIcon::Error); }, "Error", MessageIcon::Error, {"OK"}},
        {"warning",
         [] { ShowMessageBox("A name may hold letters, digits, blanks and - _ only, and must not begin with a dot.", MessageIcon::Warning); },
         "A name may hold letters, digits, blanks and - _ only, and must not begin with a dot.", MessageIcon::Warning, {"OK"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Copied out while the box is open, because the box can't be relied on once the call that
        // opened it has returned.
        QString text;
        MessageIcon icon = MessageIcon::None;
        QStringList buttons;
        QColor textColour;
        ShownBoxes boxes([&](GameMessageBox &box) {
            text = box.Text();
            icon = box.Icon();
            textColour = box.TextLabel->palette().color(QPalette::WindowText);
            // Children are listed in their order under the box, so the comparison also fixes Yes
            // before No.
            for (auto *button : box.findChildren<GradientButton *>()) buttons << button->text();
            EXPECT_FALSE(box.IconLabel->pixmap().isNull());
            // The whole text fits beside its sign, above the buttons.
            EXPECT_LE(box.TextLabel->geometry().bottom(), box.findChild<GradientButton *>()->geometry().top());
            // Closes the box whichever buttons it has; the answer doesn't matter here.
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        c.open();
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(textColour, TitleYellow());
        // The game's green around the text, not the desktop's grey.
        EXPECT_EQ(boxes.picture.pixelColor(4, boxes.picture.height() / 2), DialogGreen());
        // The grab holds only what the form paints itself, without a window manager's frame, so
        // the corner pixel shows the form's own border.
        EXPECT_EQ(boxes.picture.pixelColor(0, 0), FormFrameColour());
    }
}

// The keys are sent to the box and not to a button: Return means Yes until the focus is moved, and
// Esc means No.
TEST(MessageBoxes, ClicksAndKeysAnswerAsTheButtonsSay) {
    struct Case { const char *how; std::function<void(GameMessageBox &)> answer; bool yes; } cases[] = {
        {"click Yes", [](GameMessageBox &box) { QTest::mouseClick(box.Button(MessageButton::Yes), Qt::LeftButton); }, true},
        {"click No", [](GameMessageBox &box) { QTest::mouseClick(box.Button(MessageButton::No), Qt::LeftButton); }, false},
        {"Enter", [](GameMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"Esc", [](GameMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"Enter on No", [](GameMessageBox &box) {
             // The focus has to move before the key is sent, or Return would answer Yes.
             box.Button(MessageButton::No)->setFocus();
             QTest::keyClick(&box, Qt::Key_Return);
         }, false},
    };
    for (const Case &c : cases) {
        // Made anew in each round, so its hook is gone before the next case sets its own.
        ShownBoxes boxes(c.answer);
        EXPECT_EQ(AskYesNo("Delete file?"), c.yes) << c.how;
    }
    bool closed = false;
    ShownBoxes boxes([&](GameMessageBox &box) {
        QTest::mouseClick(box.Button(MessageButton::Ok), Qt::LeftButton);
        // Read inside the callback, which shows that the click itself hides the box and not the
        // later return of ShowMessageBox.
        closed = !box.isVisible();
    });
    ShowMessageBox("Invalid file", MessageIcon::Error);
    EXPECT_TRUE(closed);
}

TEST(MessageBoxes, ABoxOpensCentredOnItsOwnerAndInsideTheScreen) {
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case { const char *where; QRect owner; } cases[] = {
        {"left", {20, 30, 338, 266}},
        {"right and low", {screen.right() - 420, screen.bottom() - 300, 400, 280}},
    };
    for (const Case &c : cases) {
        Owner owner(c.owner);
        ShownBoxes boxes([](GameMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
        AskYesNo("Delete file?", &owner);
        // Odd sizes round by a pixel, so one pixel off in each direction is allowed. The first
        // owner, 338 by 266 at 20, 30, has its centre at 189, 163.
        QPoint offset = Centre(boxes.geometry) - Centre(owner.frameGeometry());
        EXPECT_LE(offset.manhattanLength(), 2) << c.where;
    }
    // Half off the screen, the owner keeps its box on it.
    Owner offScreen({screen.right() - 60, screen.bottom() - 40, 300, 200});
    ShownBoxes boxes([](GameMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
    ShowMessageBox("Error", MessageIcon::Error, &offScreen);
    // The owner's centre lies 90 pixels beyond the right edge of the screen (150 less 60), so
    // plain centring would put the box outside; it has to be moved back in.
    EXPECT_TRUE(screen.contains(boxes.geometry)) << boxes.geometry.x() << "," << boxes.geometry.y();
}

// The box is given no owner and has to find the form whose exec is running.
TEST(MessageBoxes, WithoutAnOwnerTheRunningModalFormOwnsTheBox) {
    Owner screenForm({30, 40, 338, 266});
    // Owner's constructor shows the form, and Qt applies modality only when a window is shown, so
    // it is hidden first for exec to show it as modal.
    screenForm.hide();
    QRect boxGeometry;
    // Queued before exec and run by exec's own loop, so the form is already modal when the box
    // opens.
    QTimer::singleShot(0, [&] {
        ShownBoxes boxes([](GameMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
        ShowMessageBox("Invalid file", MessageIcon::Error);
        // Kept outside, since `boxes` ends with this lambda.
        boxGeometry = boxes.geometry;
        // Ends the exec below; without it the test would wait for the guard timer.
        screenForm.accept();
    });
    QTimer::singleShot(5000, &screenForm, &QDialog::reject);  // a guard against a hang
    screenForm.exec();
    QPoint offset = Centre(boxGeometry) - Centre(screenForm.frameGeometry());
    EXPECT_LE(offset.manhattanLength(), 2);
}
