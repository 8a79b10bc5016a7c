/*
 * Copies and writes a data tag's block; a set write event takes the place of Data's bytes.
 */
#include "swf/data_object.h"

void SWFDataObject::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    const auto* s = dynamic_cast<const SWFDataObject*>(&Source);
    if (!s)
        return;
    if (s->OnDataWrite) {
        // Only the event is copied; Data keeps its own value.
        OnDataWrite = s->OnDataWrite;
        return;
    }
    Data = s->Data;
}

void SWFDataObject::WriteData(BitsEngine& BE)
{
    if (OnDataWrite) {
        OnDataWrite(*this, BE);
        return;
    }
    BE.WriteBytes(Data);
}
