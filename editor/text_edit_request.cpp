#include "editor/text_edit_request.h"

FontType3 TextEditRequest;
