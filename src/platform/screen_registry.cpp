/*
 * Maps screen ids to form builders and opens screens from requests. OpenScreen looks up the entry,
 * has CreateScreen build the form, then either shows it and returns or runs it modally and
 * collects its answer. The entry's mode decides who frees the form: a modeless one frees itself on
 * closing, a modal one is freed here. Forms must be registered before they are requested, as an
 * unknown id gives a null form or a default outcome.
 */
#include "platform/screen_registry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <map>
#include <memory>

#include "platform/game_form.h"
#include "platform/modal_runner.h"
#include "platform/screen_metrics.h"

namespace {
std::map<ScreenId, ScreenEntry> &Entries() {
    static std::map<ScreenId, ScreenEntry> entries;
    return entries;
}

// Shows the hourglass for as long as it lives.
class HourglassCursor {
public:
    // Qt stacks override cursors, so each one set needs exactly one restore. That is why the class
    // cannot be copied, and why nested hourglasses do no harm.
    explicit HourglassCursor(bool on) : on_(on) {
        if (on_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~HourglassCursor() {
        if (on_) QApplication::restoreOverrideCursor();
    }
    HourglassCursor(const HourglassCursor &) = delete;
    HourglassCursor &operator=(const HourglassCursor &) = delete;

private:
    bool on_;
};

// The small screens (640 x 480, 800 x 600) give the whole window to the screens that ask for it.
void FillOwnerOnSmallScreen(GameForm &form, QWidget *parent) {
    if (GetScreenSizeClass() >= 2) return;
    QRect area;
    if (parent && parent->window()) area = parent->window()->geometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    // With neither a parent window nor a screen to measure, the form keeps its own size and
    // placement.
    if (area.isEmpty()) return;
    form.SetPlacement(GameForm::Placement::AsPlaced);
    form.setFixedSize(area.size());
    form.move(area.topLeft());
}
}  // namespace

void RegisterScreen(ScreenEntry entry) { Entries()[entry.Screen] = std::move(entry); }

void UnregisterScreen(ScreenId screen) { Entries().erase(screen); }

const ScreenEntry *FindScreenEntry(ScreenId screen) {
    auto entry = Entries().find(screen);
    // The pointer leads into the map. It survives other registrations, but not UnregisterScreen
    // for the same id.
    return entry == Entries().end() ? nullptr : &entry->second;
}

std::vector<const ScreenEntry *> RegisteredScreens() {
    std::vector<const ScreenEntry *> screens;
    for (const auto &[id, entry] : Entries()) screens.push_back(&entry);
    return screens;
}

GameForm *CreateScreen(const ScreenRequest &request, QWidget *parent) {
    const ScreenEntry *entry = FindScreenEntry(request.Screen);
    // An entry may have no Create, and calling an empty std::function would throw.
    if (!entry || !entry->Create) return nullptr;
    HourglassCursor hourglass(request.Cursor == ScreenCursor::HourglassWhileCreated);
    GameForm *form = entry->Create(request, parent);
    if (form && request.FullScreenOnSmallScreens) FillOwnerOnSmallScreen(*form, parent);
    return form;
}

ScreenOutcome OpenScreen(const ScreenRequest &request, QWidget *parent) {
    const ScreenEntry *entry = FindScreenEntry(request.Screen);
    if (!entry) return {};
    // For a modal screen this lasts through RunModal. A modeless screen returns right after show,
    // so its hourglass ends there and not at closing.
    HourglassCursor hourglass(request.Cursor == ScreenCursor::HourglassUntilClosed);
    GameForm *form = CreateScreen(request, parent);
    if (!form) return {};
    if (entry->Mode == ScreenMode::Modeless) {
        form->SetFreeOnClose(true);
        form->show();
        return {0, {}};
    }
    // The registry owns a modal screen until it is done with its answer.
    form->SetFreeOnClose(false);
    std::unique_ptr<GameForm> owned(form);
    ScreenOutcome outcome;
    outcome.Result = RunModal(*owned);
    // Read while the form still exists; owned deletes it on return.
    outcome.Text = owned->OutcomeText();
    return outcome;
}

void HandOverScreen(GameForm &from, const ScreenRequest &next) {
    QWidget *owner = from.parentWidget();
    // If the next screen is modal, OpenScreen returns only once it has closed, so `from` stays
    // open behind it until then.
    if (FindScreenEntry(next.Screen)) OpenScreen(next, owner);
    else if (owner) owner->window()->show();
    from.close();
}
