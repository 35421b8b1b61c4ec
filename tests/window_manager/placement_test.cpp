// Popups and boxes under a real window manager (openbox on the X platform): where the X server puts
// them, not where Qt believes they are, since a window manager is what made the two differ.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "flow/screens/load_screen.h"
#include "platform/screen_test_support.h"
#include "flow/screens/start_menu.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/dpi_warning.h"
#include "platform/message_boxes.h"
#include "platform/nx_grid.h"
#include "support/saved_games.h"
#include "x_windows.h"

namespace {
constexpr int WaitMs = 5000;  // bounds every wait; a healthy run takes a fraction of it

// Waits until the window manager has taken the window in and the X server shows it where it
// stays, so that what the test reads is where the player sees it.
bool WaitUntilSettled(const QWidget &window) {
    if (!QTest::qWaitForWindowExposed(window.window()->windowHandle(), WaitMs)) return false;
    QRect last;
    return QTest::qWaitFor([&] {
        QRect now = RealGeometry(window);
        bool settled = now == last && now.isValid();
        last = now;
        return settled;
    }, WaitMs);
}

QPoint Centre(const QRect &r) { return {r.x() + r.width() / 2, r.y() + r.height() / 2}; }

// Runs a step inside the modal loop that the next action opens; the step's failures are the test's.
void Inside(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

class UnderAWindowManager : public ScreenTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on the X platform (run_under_openbox.sh)";
        ASSERT_TRUE(WindowManagerRunning()) << "no window manager on the display";
        ScreenTest::SetUp();
        DpiWarningShown = true;  // its own window would take the focus from the start menu
    }
};
}  // namespace

TEST_F(UnderAWindowManager, TheLanguageListDropsDownRightUnderItsCombo) {
    TForm1 menu;
    menu.show();
    ASSERT_TRUE(WaitUntilSettled(menu));
    EXPECT_TRUE(ManagedByWindowManager(menu));

    QTest::mouseClick(menu.comboi2, Qt::LeftButton);
    QWidget *list = menu.comboi2->view()->window();
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(WaitUntilSettled(*list));
    QRect combo(RealGeometry(menu).topLeft() + menu.comboi2->mapTo(&menu, QPoint(0, 0)), menu.comboi2->size());
    QRect dropped = RealGeometry(*list);
    EXPECT_EQ(dropped.topLeft(), combo.bottomLeft() + QPoint(0, 1))
        << "combo at " << combo.x() << "," << combo.y() << ", list at " << dropped.x() << "," << dropped.y();
    EXPECT_GE(dropped.width(), combo.width());

    QTest::keyClick(menu.comboi2->view(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(UnderAWindowManager, TheDeleteQuestionOpensCentredOnTheLoadScreen) {
    WriteLeagueAndCupSaves("Liga.s10", "copa.s10");
    TForm1 menu;
    menu.show();
    ASSERT_TRUE(WaitUntilSettled(menu));

    QRect loadScreen, box;
    bool boxAboveLoadScreen = false, loadScreenSeen = false;
    Inside([&] {
        auto *load = qobject_cast<TForm21 *>(QApplication::activeModalWidget());
        if (!load) return;
        loadScreenSeen = true;
        if (!WaitUntilSettled(*load)) return load->reject();
        loadScreen = RealGeometry(*load);
        QRect row = load->grid1->visualRect(load->grid1->model()->index(0, 0));
        QTest::mouseClick(load->grid1->viewport(), Qt::LeftButton, {}, row.center());
        Inside([&, load] {
            auto *question = qobject_cast<GameMessageBox *>(QApplication::activeModalWidget());
            if (!question) return;
            if (WaitUntilSettled(*question)) {
                box = RealGeometry(*question);
                std::vector<unsigned> order = StackingOrder();
                auto at = [&](const QWidget &w) {
                    // The window manager lists the windows it manages, ours or its frames around them.
                    return std::find(order.begin(), order.end(), unsigned(w.winId())) - order.begin();
                };
                boxAboveLoadScreen = at(*question) > at(*load);
            }
            QTest::mouseClick(question->Button(MessageButton::No), Qt::LeftButton);
        });
        QTest::mouseClick(load->BitBtn3, Qt::LeftButton);
        QTest::mouseClick(load->BitBtn2, Qt::LeftButton);
    });
    // Bounds the whole test should a window never show: every loop it opened ends.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        while (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
    guard.start(4 * WaitMs);

    QTest::mouseClick(menu.labinii[1], Qt::LeftButton, {}, QPoint(menu.labinii[1]->width() / 2, 8));
    ASSERT_TRUE(loadScreenSeen) << "the load entry opened no load screen";
    ASSERT_TRUE(box.isValid()) << "no question was asked";
    QPoint offset = Centre(box) - Centre(loadScreen);
    EXPECT_LE(offset.manhattanLength(), 2) << "box at " << box.x() << "," << box.y() << ", load screen at "
                                           << loadScreen.x() << "," << loadScreen.y();
    EXPECT_TRUE(boxAboveLoadScreen);
    EXPECT_TRUE(std::filesystem::exists(root.Path() / "sav" / "copa.s10"));  // No keeps the file
}
