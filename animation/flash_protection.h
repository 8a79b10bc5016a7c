#pragma once
// The password of the protection that keeps exported Flash movies from being imported into an
// editor: a setting ("Swfpassw"), so that no password is built into the program.
#include <QString>

// The setting's text; empty when the setting is missing (the movie is then marked protected
// without a password).
QString FlashProtectPassword();
