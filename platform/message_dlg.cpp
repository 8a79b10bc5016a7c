/*
 * Shows a QMessageBox whose icon and caption come from the message type. Its buttons are added in
 * the order of the Buttons table, and the clicked one is mapped back to its ModalResult. One hook
 * per process, swapped by SetMessageDlgHook, takes over MessageDlg while it is non-empty.
 * DefaultAnswer walks the same table for the first positive answer.
 */
#include "platform/message_dlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <utility>
#include <vector>

namespace {

MessageDlgHook& hook()
{
    // Created on first use, this is the one hook that SetMessageDlgHook and MessageDlg share.
    static MessageDlgHook current;
    return current;
}

// One offered button: its mb bit, its caption ("&" marks the shortcut letter), its role in the box
// and the ModalResult it returns. Help returns mrNone.
struct ButtonMap {
    int button;
    const char* caption;
    QMessageBox::ButtonRole role;
    int result;
};

// In the order the buttons stand in the box.
const ButtonMap Buttons[] = {
    {mbYes, "&Yes", QMessageBox::YesRole, mrYes},
    {mbNo, "&No", QMessageBox::NoRole, mrNo},
    {mbOK, "OK", QMessageBox::AcceptRole, mrOk},
    {mbCancel, "Cancel", QMessageBox::RejectRole, mrCancel},
    {mbAbort, "&Abort", QMessageBox::RejectRole, mrAbort},
    {mbRetry, "&Retry", QMessageBox::AcceptRole, mrRetry},
    {mbIgnore, "&Ignore", QMessageBox::AcceptRole, mrIgnore},
    {mbAll, "&All", QMessageBox::YesRole, mrAll},
    {mbNoToAll, "N&o to All", QMessageBox::NoRole, mrNoToAll},
    {mbYesToAll, "Yes to &All", QMessageBox::YesRole, mrYesToAll},
    {mbHelp, "&Help", QMessageBox::HelpRole, mrNone},
};

QMessageBox::Icon iconOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return QMessageBox::Warning;
    case MsgDlgType::Error: return QMessageBox::Critical;
    case MsgDlgType::Information: return QMessageBox::Information;
    case MsgDlgType::Confirmation: return QMessageBox::Question;
    case MsgDlgType::Custom: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

QString captionOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return "Warning";
    case MsgDlgType::Error: return "Error";
    case MsgDlgType::Information: return "Information";
    case MsgDlgType::Confirmation: return "Confirm";
    case MsgDlgType::Custom: return QApplication::applicationDisplayName();
    }
    return {};
}

} // namespace

int DefaultAnswer(int buttons)
{
    // Table order decides: mbYesNoCancel gives mrYes and mbOKCancel gives mrOk. Help only, or no
    // buttons, gives mrNone.
    for (const ButtonMap& b : Buttons)
        if ((buttons & b.button) && b.result != mrNone)
            return b.result;
    return mrNone;
}

MessageDlgHook SetMessageDlgHook(MessageDlgHook next)
{
    return std::exchange(hook(), std::move(next));
}

int MessageDlg(const QString& text, MsgDlgType type, int buttons, int /*helpContext*/)
{
    if (hook())
        return hook()(MessageRecord{text, type, buttons});

    // Line ends become LF so the box breaks lines once.
    QMessageBox box(iconOf(type), captionOf(type), QString(text).replace("\r\n", "\n").replace('\r', '\n'));
    std::vector<std::pair<QAbstractButton*, int>> added;
    for (const ButtonMap& b : Buttons)
        if (buttons & b.button)
            added.emplace_back(box.addButton(b.caption, b.role), b.result);
    // With no known bit set the box still gets an OK button and can be closed.
    if (added.empty())
        added.emplace_back(box.addButton("OK", QMessageBox::AcceptRole), mrOk);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // adjustSize() runs first so that rect() has the final size before centring; with no
        // primary screen the box stays where Qt puts it.
        box.adjustSize();
        box.move(screen->availableGeometry().center() - box.rect().center());
    }
    box.exec();
    for (const auto& [button, result] : added)
        if (box.clickedButton() == button)
            return result;
    // If no added button matches clickedButton(), the answer is cancel when it was offered,
    // otherwise the default answer.
    return (buttons & mbCancel) ? mrCancel : DefaultAnswer(buttons);
}

void ShowMessage(const QString& text)
{
    MessageDlg(text, MsgDlgType::Information, mbOK);
}
