#pragma once
// Every message box of the program goes through MessageDlg: a modal box centred on the
// screen with a fixed text. Tests replace the box by a hook that records and answers.
#include <QString>
#include <functional>

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Buttons, combined with |.
enum MsgDlgButton : int {
    mbYes = 0x001, mbNo = 0x002, mbOK = 0x004, mbCancel = 0x008, mbAbort = 0x010,
    mbRetry = 0x020, mbIgnore = 0x040, mbAll = 0x080, mbNoToAll = 0x100, mbYesToAll = 0x200,
    mbHelp = 0x400,
};
constexpr int mbYesNo = mbYes | mbNo;
constexpr int mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr int mbOKCancel = mbOK | mbCancel;

// Answers a modal window or message box gives back.
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10,
};

struct MessageRecord {
    QString text;
    MsgDlgType type;
    int buttons;
};

// Shows the message and returns the button pressed (a ModalResult).
int MessageDlg(const QString& text, MsgDlgType type, int buttons, int helpContext = 0);
// An information message with an OK button.
void ShowMessage(const QString& text);

// The answer a box gives when nobody is there to press a button: its first positive button.
int DefaultAnswer(int buttons);

// Test seam: while a hook is set, MessageDlg shows nothing and returns what the hook says.
using MessageDlgHook = std::function<int(const MessageRecord&)>;
// Sets the hook (an empty one restores the real boxes) and returns the previous one.
MessageDlgHook SetMessageDlgHook(MessageDlgHook hook);
