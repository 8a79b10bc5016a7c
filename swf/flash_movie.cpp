/*
 * Builds the movie's object list and writes it out as the SWF body. Every add method passes its
 * object through AddObject, which places it by the add mode and insertIndex_. SetAddMode and
 * setInsertFrame move that index to a frame that FrameObjectIndex finds by counting ShowFrame
 * tags. Characters take ids from nextCharacterId_ in call order, so an object inserted early in
 * the list can hold a higher id than the objects after it. ShowFrame always appends, after any
 * pending label and object. MakeStream writes the header tags, then every object in list order,
 * with each frame's video pictures and sound block just before its ShowFrame, then an End tag, and
 * raises the version to the highest any tag needs.
 */
#include "swf/flash_movie.h"

#include "platform/rounding.h"
#include "swf/bitmap_tags.h"
#include "swf/display_list_tags.h"
#include "swf/flash_button.h"
#include "swf/flash_image.h"
#include "swf/flash_placement.h"
#include "swf/flash_shape.h"
#include "swf/flash_sound.h"
#include "swf/flash_video.h"
#include "swf/sound_tags.h"

#include <algorithm>
#include <vector>

namespace {

// From this version on players draw bitmap fills without the offset the correction makes up for.
constexpr uint8_t LastVersionNeedingFillCorrection = 7;
// AddObject treats this mode like AddBeforeFrame: it takes the same ShowFrame scan as any mode
// other than AddAppend and AddInsert.
constexpr uint8_t AddModeAlwaysReset = 3;

bool IsPlacementTag(uint16_t tagID)
{
    return tagID == TagPlaceObject || tagID == TagPlaceObject2 || tagID == TagPlaceObject3;
}

// Objects that are not plain SWFObject tags, such as the Flash objects, never count as frame ends.
bool IsShowFrame(const BasedSWFObject* obj)
{
    const auto* tag = dynamic_cast<const SWFObject*>(obj);
    return tag && tag->TagID == TagShowFrame;
}

// Definitions that MoveResources may move: bitmaps and sounds.
bool IsResource(const BasedSWFObject* obj)
{
    return dynamic_cast<const FlashImage*>(obj) || dynamic_cast<const SWFImageTag*>(obj) ||
           dynamic_cast<const FlashSound*>(obj) || dynamic_cast<const SWFDefineSound*>(obj);
}

}  // namespace

FlashMovie::FlashMovie(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, float FrameRate,
                         bool PixelCoordinates)
    : BasedSWFStream(Left, Top, Right, Bottom, FrameRate, PixelCoordinates) {}

FlashMovie::~FlashMovie() = default;

void FlashMovie::HeaderChanged()
{
    BasedSWFStream::HeaderChanged();
    // This only ever clears the flag. A later drop to version 7 or lower leaves correction off
    // until SetCorrectImageFill turns it on again.
    if (Version() > LastVersionNeedingFillCorrection)
        correctImageFill_ = false;
}

SWFRGB& FlashMovie::BackgroundColor()
{
    if (!backgroundColor_)
        backgroundColor_ = std::make_unique<SWFRGB>();
    hasBackgroundColor_ = true;
    return *backgroundColor_;
}

FlashSound& FlashMovie::BackgroundSound()
{
    if (!backgroundSound_)
        backgroundSound_ = std::make_unique<FlashSound>(this);
    hasSound_ = true;
    return *backgroundSound_;
}

FlashSound* FlashMovie::streamedSound() const
{
    return hasSound_ && backgroundSound_ && !backgroundSound_->IsEmpty() ? backgroundSound_.get() : nullptr;
}

SWFFileAttributes& FlashMovie::FileAttributes()
{
    if (!fileAttributes_)
        fileAttributes_ = std::make_unique<SWFFileAttributes>();
    return *fileAttributes_;
}

void FlashMovie::SetPendingObject(BasedSWFObject* Obj)
{
    // Replaces, and so deletes, any object still pending from an earlier call.
    pendingObject_.reset(Obj);
}

void FlashMovie::AddObject(BasedSWFObject* Obj)
{
    // An unset insert index (-1) starts at the last object. An index at or past the last object
    // appends, because inserting there would put Obj before that last object.
    const int last = objectList_.Count() - 1;
    if (insertIndex_ == -1)
        insertIndex_ = last;
    if (addMode_ == AddAppend || insertIndex_ >= last) {
        objectList_.Add(Obj);
        insertIndex_ = objectList_.Count() - 1;
        return;
    }
    // Obj goes before the object at the index, and the index then moves on, so objects stay in the
    // order they were added. With [A, SF, B, SF] and index 1, X goes to 1 and the index becomes 2,
    // still the ShowFrame, so the next object follows X.
    if (addMode_ == AddInsert) {
        objectList_.Insert(insertIndex_, Obj);
    } else {
        // The scan goes back to the nearest ShowFrame at or before the index and inserts just
        // before it, at the end of the previous frame. When there is no ShowFrame there, the
        // object goes to the very start.
        int at = insertIndex_;
        while (at >= 0 && !IsShowFrame(objectList_[at]))
            --at;
        objectList_.Insert(std::max(at, 0), Obj);
    }
    ++insertIndex_;
}

void FlashMovie::addCharacter(FlashIDObject* Obj)
{
    Obj->SetCharacterId(nextCharacterId_);
    AddObject(Obj);
    ++nextCharacterId_;
}

FlashImage* FlashMovie::AddImage(const QString& FileName)
{
    // Loaded before it is numbered: a picture that cannot be loaded never becomes part of the
    // movie and uses up no character number.
    auto* image = new FlashImage(this, FileName);
    addCharacter(image);
    imageList_.Add(image);
    return image;
}

FlashShape* FlashMovie::AddShape(FlashShape* Shape)
{
    if (!Shape)
        Shape = new FlashShape(this);
    else
        Shape->SetOwner(this);
    addCharacter(Shape);
    shapeList_.Add(Shape);
    return Shape;
}

FlashShape* FlashMovie::addOutline(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                     void (FlashEdges::*Make)(int32_t Width, int32_t Height))
{
    FlashShape* shape = AddShape();
    shape->SetBounds(Left, Top, Right, Bottom);
    // Make draws from the top-left corner using only the width and height, e.g. (10,20)-(50,80)
    // gives 40 by 60.
    shape->Edges().MoveTo(Left, Top);
    (shape->Edges().*Make)(Right - Left, Bottom - Top);
    shape->Edges().EndShape();
    return shape;
}

FlashShape* FlashMovie::AddRectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return addOutline(Left, Top, Right, Bottom, &FlashEdges::MakeRectangle);
}

FlashShape* FlashMovie::AddEllipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return addOutline(Left, Top, Right, Bottom, &FlashEdges::MakeEllipse);
}

FlashShape* FlashMovie::AddCircle(int32_t X, int32_t Y, int32_t Radius)
{
    // E.g. centre (10,20) with radius 5 gives the box (5,15)-(15,25).
    return AddEllipse(X - Radius, Y - Radius, X + Radius, Y + Radius);
}

FlashShape* FlashMovie::AddImageShape(const QString& FileName)
{
    FlashImage* image = AddImage(FileName);
    // The picture is loaded first, so the rectangle takes its loaded size. A picture that fails to
    // load raises its error before any shape is made.
    FlashShape* shape = AddRectangle(0, 0, image->Width(), image->Height());
    shape->SetImageFill(image, ImageFillFitted, 1, 1);
    return shape;
}

FlashButton* FlashMovie::AddButton(bool TrackAsMenu, bool Advanced)
{
    auto* button = new FlashButton(this, TrackAsMenu, Advanced);
    addCharacter(button);
    buttonList_.Add(button);
    return button;
}

FlashSound* FlashMovie::AddSound(const QString& FileName)
{
    // Loaded before it is numbered, as pictures are.
    auto* sound = new FlashSound(this, FileName);
    addCharacter(sound);
    return sound;
}

SWFStartSound* FlashMovie::StartSound(FlashSound* Sound)
{
    auto* tag = new SWFStartSound();
    // Sound must not be null; the tag refers to it only by its character id.
    tag->SoundId = Sound->GetCharacterId();
    AddObject(tag);
    return tag;
}

FlashVideo* FlashMovie::AddVideo(FlashVideo* Video)
{
    Video->SetOwner(this);
    addCharacter(Video);
    videoList_.Add(Video);
    return Video;
}

FlashPlaceObject* FlashMovie::PlaceObject(FlashVisualObject* Obj, uint16_t Depth)
{
    auto* placement = new FlashPlaceObject(this, Obj, Depth);
    AddObject(placement);
    // MaxDepth reports the highest depth placed so far; removals do not lower it.
    maxDepth_ = std::max(maxDepth_, Depth);
    return placement;
}

void FlashMovie::RemoveObject(uint16_t Depth, FlashIDObject* Obj)
{
    if (!Obj) {
        auto* tag = new SWFRemoveObject2();
        tag->Depth = Depth;
        AddObject(tag);
        return;
    }
    auto* tag = new SWFRemoveObject();
    tag->CharacterId = Obj->GetCharacterId();
    tag->Depth = Depth;
    AddObject(tag);
}

void FlashMovie::appendShowFrame()
{
    // The count grows here with each ShowFrame, but MakeStream later replaces it with the number
    // of ShowFrame tags it actually writes.
    SetFrameCount(uint16_t(FrameCount() + 1));
    objectList_.Add(new SWFShowFrame());
}

void FlashMovie::ShowFrame(int Count)
{
    Count = std::max(Count, 1);
    // The label and pending object go straight to the end of the list, whatever the add mode, so
    // they belong to the frame being closed now.
    if (!pendingFrameLabel_.isEmpty()) {
        objectList_.Add(new SWFFrameLabel(pendingFrameLabel_));
        pendingFrameLabel_.clear();
    }
    if (pendingObject_)
        objectList_.Add(pendingObject_.release());
    for (int i = 0; i < Count; ++i)
        appendShowFrame();
    // The current frame becomes the last one closed, one less than the frame count.
    currentFrame_ = FrameCount() - 1;
}

void FlashMovie::SetProtectPassword(const QString& Password)
{
    protect_ = true;
    protectPassword_ = Password;
}

int FlashMovie::FrameObjectIndex(int Frame)
{
    // Frame counts ShowFrame tags from 1. With [A, SF, B, SF], frame 0 gives 0, frame 1 gives 1,
    // frame 2 gives 3, and a frame past the last ShowFrame gives the last index.
    if (Frame == 0 || objectList_.IsEmpty())
        return 0;
    int seen = 0;
    for (int i = 0; i < objectList_.Count(); ++i)
        if (IsShowFrame(objectList_[i]) && ++seen == Frame)
            return i;
    return objectList_.Count() - 1;
}

void FlashMovie::setInsertFrame(int Frame)
{
    if (objectList_.IsEmpty())
        return;
    // AddInsert aims at the ShowFrame that ends frame Frame-1; other modes aim at the object just
    // after it. A frame beyond the movie, or the last frame when inserting, goes to the last
    // object, where AddObject appends. E.g. with [A, SF, B, SF] and frame 1, AddInsert gives 1 and
    // AddBeforeFrame gives 2.
    if (Frame > FrameCount() || (addMode_ == AddInsert && Frame == FrameCount()))
        insertIndex_ = objectList_.Count() - 1;
    else if (addMode_ == AddInsert)
        insertIndex_ = FrameObjectIndex(Frame);
    else if (Frame == 0)
        insertIndex_ = 0;
    else
        insertIndex_ = FrameObjectIndex(Frame) + 1;
}

void FlashMovie::SetAddMode(uint8_t Mode)
{
    // Repeating the current mode keeps the insert position, unless the mode is AddModeAlwaysReset.
    if (Mode == addMode_ && addMode_ != AddModeAlwaysReset)
        return;
    addMode_ = Mode;
    if (Mode == AddAppend) {
        currentFrame_ = FrameCount() - 1;
        insertIndex_ = objectList_.Count() - 1;
        return;
    }
    setInsertFrame(currentFrame_);
}

void FlashMovie::MoveResources(int From, int To, int Before)
{
    // Resources only move back to an earlier or the same frame, with From no later than To; any
    // other range does nothing. The range runs from the first object of frame From to the
    // ShowFrame ending frame To.
    if (Before > From || From > To || objectList_.IsEmpty())
        return;
    const int first = From == 0 ? 0 : FrameObjectIndex(From) + 1;
    const int last = FrameObjectIndex(To + 1);
    std::vector<BasedSWFObject*> moved;
    // Going backwards keeps the lower indices still to be visited valid as objects are taken out.
    // Inserting each one at the front of moved restores list order.
    for (int i = last; i >= first && i < objectList_.Count(); --i)
        if (IsResource(objectList_[i]))
            moved.insert(moved.begin(), objectList_.Extract(i));
    // The target is found after extraction, which is sound because ShowFrame tags never move. E.g.
    // [A, SF, img, SF, snd, SF] with From 1, To 2 and Before 0 gives [img, snd, A, SF, SF, SF].
    int at = Before == 0 ? 0 : FrameObjectIndex(Before) + 1;
    for (BasedSWFObject* obj : moved)
        objectList_.Insert(at++, obj);
}

void FlashMovie::writeFrameMedia(BitsEngine& BE, int Frame, FlashSound* Streamed)
{
    for (FlashVideo* video : videoList_)
        video->WriteFrame(BE, Frame);
    if (Streamed)
        Streamed->WriteNextStreamBlock(BE);
}

void FlashMovie::MakeStream()
{
    // Any earlier body is discarded. maxVersion starts at the movie's version and only rises with
    // each tag's need.
    MemoryStream& body = BodyStream();
    body.Clear();
    uint8_t maxVersion = Version();
    int frames = 0;
    bool placed = false;
    BitsEngine BE(&body);

    if (UseFileAttributes) {
        SWFFileAttributes& attributes = FileAttributes();
        maxVersion = std::max(maxVersion, attributes.MinVersion());
        attributes.WriteToStream(BE);
        if (attributes.HasMetadata) {
            SWFMetadata metadata;
            metadata.Metadata = MetadataText;
            metadata.WriteToStream(BE);
        }
    }
    if (hasBackgroundColor_) {
        SWFSetBackgroundColor tag;
        tag.BackgroundColor().Assign(*backgroundColor_);
        tag.WriteToStream(BE);
    }
    FlashSound* streamed = streamedSound();
    if (streamed) {
        const std::unique_ptr<SWFSoundStreamHead2> head = streamed->StartStream(FrameRateWord());
        maxVersion = std::max(maxVersion, head->MinVersion());
        head->WriteToStream(BE);
    }
    if (protect_) {
        SWFProtect tag;
        tag.Password = protectPassword_;
        maxVersion = std::max(maxVersion, tag.MinVersion());
        tag.WriteToStream(BE);
    }

    const int count = objectList_.Count();
    for (int i = 0; i < count; ++i) {
        BasedSWFObject* obj = objectList_[i];
        if (OnProgress)
            OnProgress(this, Round(double(i + 1) / count * 100.0), ProgressBuildingBody);
        maxVersion = std::max(maxVersion, obj->MinVersion());
        // Objects at library level 0 are taken to be plain SWFObject tags. Each ShowFrame gets its
        // frame's video pictures and sound block written just before it, with frames counted from
        // 0.
        if (obj->LibraryLevel() == 0) {
            const uint16_t tagID = static_cast<SWFObject*>(obj)->TagID;
            if (tagID == TagShowFrame)
                writeFrameMedia(BE, frames++, streamed);
            if (IsPlacementTag(tagID))
                placed = true;
        } else if (auto* placement = dynamic_cast<FlashPlaceObject*>(obj)) {
            // A placement is written with the highest version needed by it and everything before
            // it, not the movie's final version.
            placement->PlaceTag().SWFVersion = maxVersion;
            placed = true;
        }
        obj->WriteToStream(BE);
    }
    // A movie that places something but never closed a frame still gets one frame, with its media,
    // so the placement is shown.
    if (frames == 0 && placed) {
        writeFrameMedia(BE, 0, streamed);
        SWFShowFrame().WriteToStream(BE);
        frames = 1;
    }
    SWFObject(TagEnd).WriteToStream(BE);
    // The frame count comes from the ShowFrame tags actually written, and the version is only
    // raised, never lowered.
    SetFrameCount(uint16_t(frames));
    if (Version() < maxVersion)
        SetVersion(maxVersion);
}
