#pragma once
// The placement of a character on the display list at a depth, optionally moved.
#include "swf/display_list_tags.h"
#include "swf/flash_object.h"

class FlashVisualObject;

class FlashPlaceObject : public FlashObject {
public:
    FlashPlaceObject(FlashMovie* Movie, FlashVisualObject* Obj, uint16_t Depth);

    FlashVisualObject* PlacedObject() const { return placedObject_; }
    SWFPlaceObject3& PlaceTag() { return placeTag_; }
    const SWFPlaceObject3& PlaceTag() const { return placeTag_; }
    uint16_t Depth() const { return placeTag_.Depth; }
    uint16_t GetCharacterId() const { return placeTag_.CharacterId; }

    // Moves the character by (X, Y) in the movie's coordinates; (0, 0) on a placement without
    // a matrix adds none.
    void SetTranslate(int32_t X, int32_t Y);
    void SetMove(bool Value) { placeTag_.Move = Value; }
    void SetRatio(uint16_t Value) { placeTag_.SetRatio(Value); }

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override;
    void WriteToStream(BitsEngine& BE) override;

private:
    // A blend mode, a filter list or bitmap caching needs PlaceObject3.
    bool needsPlaceObject3() const;

    FlashVisualObject* placedObject_;
    SWFPlaceObject3 placeTag_;
};
