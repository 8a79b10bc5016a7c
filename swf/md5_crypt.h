#pragma once
// The MD5-based password hash ("$1$" form) that the Protect tag carries.
#include <QString>

// "$1$" + salt + "$" + 22 characters. The salt is the first two characters of Salt (a leading
// "$1$" removed); with fewer than two, a new two-character salt is drawn from the system's
// cryptographic random source.
QString MD5Crypt(const QString& Password, const QString& Salt);
