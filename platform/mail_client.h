#pragma once
// Hands a message to the desktop's mail client through xdg-email, started with an argument
// list (never a command line), so that the user writes and sends it there.
#include <QString>

// Opens the client's compose window with the subject and the file attached. True when the
// client took the message; it cannot tell whether the user then sends it. False with Error
// set when xdg-email is missing, refuses or fails.
bool OpenInMailClient(const QString& Subject, const QString& Attachment, QString& Error);
