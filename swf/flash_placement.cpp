/*
 * Wraps one placement tag for a placed character and writes it as PlaceObject2, or as PlaceObject3
 * when blend, filter or bitmap-caching settings need it. MinVersion follows the same test, so the
 * version MakeStream picks matches the tag written.
 */
#include "swf/flash_placement.h"

#include "swf/flash_movie.h"

namespace {

constexpr uint8_t PlaceObject2Version = 3;
constexpr uint8_t ClipActionsVersion = 5;
constexpr uint8_t PlaceObject3Version = 8;
// Blend modes 0 and 1 both mean normal.
constexpr uint8_t NormalBlendMode = 1;

}  // namespace

FlashPlaceObject::FlashPlaceObject(FlashMovie* Movie, FlashVisualObject* Obj, uint16_t Depth)
    : FlashObject(Movie), placedObject_(Obj)
{
    placeTag_.Depth = Depth;
    if (Obj)
        placeTag_.SetCharacterId(Obj->GetCharacterId());
}

void FlashPlaceObject::SetTranslate(int32_t X, int32_t Y)
{
    // A zero move adds no matrix unless one already exists or the placement moves a character.
    // Otherwise coordinates are scaled, e.g. factor 2 turns (3,4) into (6,8).
    if (X == 0 && Y == 0 && !placeTag_.HasMatrixObject() && !placeTag_.Move)
        return;
    const int32_t factor = Owner() ? Owner()->CoordinateFactor() : 1;
    placeTag_.Matrix().SetTranslate(X * factor, Y * factor);
}

void FlashPlaceObject::Assign(const BasedSWFObject& Source)
{
    const auto* s = dynamic_cast<const FlashPlaceObject*>(&Source);
    if (!s)
        return;
    placedObject_ = s->placedObject_;
    placeTag_.Assign(s->placeTag_);
}

bool FlashPlaceObject::needsPlaceObject3() const
{
    // A blend mode of 0 or 1 stays normal and allows PlaceObject2.
    return placeTag_.BlendMode > NormalBlendMode || placeTag_.HasFilterList || placeTag_.HasCacheAsBitmap;
}

uint8_t FlashPlaceObject::MinVersion() const
{
    if (needsPlaceObject3())
        return PlaceObject3Version;
    return placeTag_.ClipActionsWritten() ? ClipActionsVersion : PlaceObject2Version;
}

void FlashPlaceObject::WriteToStream(BitsEngine& BE)
{
    const bool asPlaceObject2 = !needsPlaceObject3();
    placeTag_.WriteAsPlaceObject2 = asPlaceObject2;
    placeTag_.TagID = asPlaceObject2 ? TagPlaceObject2 : TagPlaceObject3;
    placeTag_.WriteToStream(BE);
}
