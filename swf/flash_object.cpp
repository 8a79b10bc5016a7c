/*
 * Carries the owner and character id between the movie's objects and gives placeable objects the
 * movie's coordinate factor. Each Assign copies only from a source of its own kind and otherwise
 * leaves the object unchanged.
 */
#include "swf/flash_object.h"

#include "swf/flash_movie.h"

void FlashObject::SetOwner(FlashMovie* Movie)
{
    owner_ = Movie;
    OwnerChanged();
}

void FlashIDObject::Assign(const BasedSWFObject& Source)
{
    const auto* s = dynamic_cast<const FlashIDObject*>(&Source);
    if (!s)
        return;
    if (!Owner() && s->Owner())
        SetOwner(s->Owner());
    SetCharacterId(s->GetCharacterId());
}

uint8_t FlashVisualObject::CoordinateFactor() const
{
    // Without an owner there is no movie setting to follow, so coordinates stay as given.
    if (IgnoreMovieSettings || !Owner())
        return 1;
    return Owner()->CoordinateFactor();
}

void FlashVisualObject::Assign(const BasedSWFObject& Source)
{
    FlashIDObject::Assign(Source);
    if (const auto* s = dynamic_cast<const FlashVisualObject*>(&Source))
        IgnoreMovieSettings = s->IgnoreMovieSettings;
}
