#include "swf/flash_object.h"

#include "swf/flash_movie.h"

void TFlashObject::SetOwner(TFlashMovie* Movie)
{
    owner_ = Movie;
    OwnerChanged();
}

void TFlashIDObject::Assign(const TBasedSWFObject& Source)
{
    const auto* s = dynamic_cast<const TFlashIDObject*>(&Source);
    if (!s)
        return;
    if (!Owner() && s->Owner())
        SetOwner(s->Owner());
    SetCharacterId(s->GetCharacterId());
}

uint8_t TFlashVisualObject::CoordinateFactor() const
{
    if (IgnoreMovieSettings || !Owner())
        return 1;
    return Owner()->CoordinateFactor();
}

void TFlashVisualObject::Assign(const TBasedSWFObject& Source)
{
    TFlashIDObject::Assign(Source);
    if (const auto* s = dynamic_cast<const TFlashVisualObject*>(&Source))
        IgnoreMovieSettings = s->IgnoreMovieSettings;
}
