#include "animation/flash_protection.h"

#include "data/settings_store.h"

QString FlashProtectPassword()
{
    QString password;
    bool filled = false;
    int number = 0;
    ReadParam("Swfpassw", password, filled, number);
    return password;
}
