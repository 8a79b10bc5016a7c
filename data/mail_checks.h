#pragma once
// Checks of an e-mail address typed by the user: split at the at sign, then the name and the
// domain part, each giving its first fault as a message.
#include <QString>

// False when the address holds no at sign (Name and Domain unchanged); otherwise Name is the
// text before the first at sign and Domain all text after it.
bool SplitMailAddress(const QString& Address, QString& Name, QString& Domain);
// False with its message ("No name given", "First character is invalid", "Illigal character
// found") when the name part is not acceptable; Message is unchanged when it is.
bool CheckMailName(const QString& Name, QString& Message);
// The same for the domain part ("No name given", "First character is invalid", "No . found",
// "Illigal character after a . ", "Illigal character found").
bool CheckMailDomain(const QString& Domain, QString& Message);
