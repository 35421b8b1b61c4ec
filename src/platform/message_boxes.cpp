#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/modal_runner.h"

namespace {
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

int RunBox(const QString &text, MessageIcon icon, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton preferred) {
    QMessageBox box(ToQtIcon(icon), "Quorvanel 2010", text, buttons, QApplication::activeWindow());
    box.setDefaultButton(preferred);
    return RunModal(box);
}
}  // namespace

void ShowMessageBox(const QString &text, MessageIcon icon) {
    RunBox(text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(const QString &text) {
    return RunBox(text, MessageIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}
