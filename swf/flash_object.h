#pragma once
// The roots of the movie's object layer: an object that belongs to a movie and writes its own
// tags, one with a character id, one that can be placed, and the typed reference lists.
#include "swf/swf_list.h"
#include "swf/swf_object.h"

class FlashMovie;

class FlashObject : public BasedSWFObject {
public:
    explicit FlashObject(FlashMovie* Owner = nullptr) : owner_(Owner) {}
    FlashObject(const FlashObject&) = delete;
    FlashObject& operator=(const FlashObject&) = delete;

    FlashMovie* Owner() const { return owner_; }
    void SetOwner(FlashMovie* Movie);

    void Assign(const BasedSWFObject& Source) override {}
    uint8_t LibraryLevel() const override { return 1; }

protected:
    // Called after the owner changed.
    virtual void OwnerChanged() {}

private:
    FlashMovie* owner_;
};

class FlashIDObject : public FlashObject {
public:
    using FlashObject::FlashObject;
    virtual uint16_t GetCharacterId() const { return characterId_; }
    virtual void SetCharacterId(uint16_t Value) { characterId_ = Value; }
    // Takes the source's owner when it has none, then its character id.
    void Assign(const BasedSWFObject& Source) override;

private:
    uint16_t characterId_ = 0;
};

// A character that can be placed on the display list: shapes and buttons.
class FlashVisualObject : public FlashIDObject {
public:
    using FlashIDObject::FlashIDObject;
    // Coordinates are taken as they are, whatever the movie's pixel setting.
    bool IgnoreMovieSettings = false;
    // 1 when IgnoreMovieSettings is set or there is no owner, else the owner's factor.
    uint8_t CoordinateFactor() const;
    void Assign(const BasedSWFObject& Source) override;
};

class FlashButton;
class FlashImage;
class FlashShape;
class FlashVideo;

// Lists that point into the movie's object list and own nothing.
template <class T>
class FlashObjectList : public SwfList<T> {
public:
    FlashObjectList() : SwfList<T>(false) {}
};
using FlashButtonList = FlashObjectList<FlashButton>;
using FlashImageList = FlashObjectList<FlashImage>;
using FlashShapeList = FlashObjectList<FlashShape>;
using FlashVideoList = FlashObjectList<FlashVideo>;
