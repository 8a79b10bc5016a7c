#pragma once
// The roots of the movie's object layer: an object that belongs to a movie and writes its own
// tags, one with a character id, one that can be placed, and the typed reference lists.
#include "swf/swf_list.h"
#include "swf/swf_object.h"

class TFlashMovie;

class TFlashObject : public TBasedSWFObject {
public:
    explicit TFlashObject(TFlashMovie* Owner = nullptr) : owner_(Owner) {}
    TFlashObject(const TFlashObject&) = delete;
    TFlashObject& operator=(const TFlashObject&) = delete;

    TFlashMovie* Owner() const { return owner_; }
    void SetOwner(TFlashMovie* Movie);

    void Assign(const TBasedSWFObject& Source) override {}
    uint8_t LibraryLevel() const override { return 1; }

protected:
    // Called after the owner changed.
    virtual void OwnerChanged() {}

private:
    TFlashMovie* owner_;
};

class TFlashIDObject : public TFlashObject {
public:
    using TFlashObject::TFlashObject;
    virtual uint16_t GetCharacterId() const { return characterId_; }
    virtual void SetCharacterId(uint16_t Value) { characterId_ = Value; }
    // Takes the source's owner when it has none, then its character id.
    void Assign(const TBasedSWFObject& Source) override;

private:
    uint16_t characterId_ = 0;
};

// A character that can be placed on the display list: shapes and buttons.
class TFlashVisualObject : public TFlashIDObject {
public:
    using TFlashIDObject::TFlashIDObject;
    // Coordinates are taken as they are, whatever the movie's pixel setting.
    bool IgnoreMovieSettings = false;
    // 1 when IgnoreMovieSettings is set or there is no owner, else the owner's factor.
    uint8_t CoordinateFactor() const;
    void Assign(const TBasedSWFObject& Source) override;
};

class TFlashButton;
class TFlashImage;
class TFlashShape;

// Lists that point into the movie's object list and own nothing.
template <class T>
class TFlashObjectList : public SwfList<T> {
public:
    TFlashObjectList() : SwfList<T>(false) {}
};
using TFlashButtonList = TFlashObjectList<TFlashButton>;
using TFlashImageList = TFlashObjectList<TFlashImage>;
using TFlashShapeList = TFlashObjectList<TFlashShape>;
