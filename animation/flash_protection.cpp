/*
 * Reads the Flash protection password from the Swfpassw setting.
 */
#include "animation/flash_protection.h"

#include "data/settings_store.h"

QString FlashProtectPassword()
{
    return ParamText("Swfpassw");
}
