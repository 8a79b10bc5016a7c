#include "swf/flash_movie.h"

#include "platform/rounding.h"
#include "swf/bitmap_tags.h"
#include "swf/display_list_tags.h"
#include "swf/flash_button.h"
#include "swf/flash_image.h"
#include "swf/flash_placement.h"
#include "swf/flash_shape.h"
#include "swf/sound_tags.h"

#include <algorithm>
#include <vector>

namespace {

// From this version on players draw bitmap fills without the offset the correction makes up for.
constexpr uint8_t LastVersionNeedingFillCorrection = 7;
constexpr uint8_t AddModeAlwaysReset = 3;

bool IsPlacementTag(uint16_t tagID)
{
    return tagID == TagPlaceObject || tagID == TagPlaceObject2 || tagID == TagPlaceObject3;
}

bool IsShowFrame(const TBasedSWFObject* obj)
{
    const auto* tag = dynamic_cast<const TSWFObject*>(obj);
    return tag && tag->TagID == TagShowFrame;
}

// Definitions that MoveResources may move: bitmaps and sounds.
bool IsResource(const TBasedSWFObject* obj)
{
    return dynamic_cast<const TFlashImage*>(obj) || dynamic_cast<const TSWFImageTag*>(obj) ||
           dynamic_cast<const TSWFDefineSound*>(obj);
}

}  // namespace

TFlashMovie::TFlashMovie(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, float FrameRate,
                         bool PixelCoordinates)
    : TBasedSWFStream(Left, Top, Right, Bottom, FrameRate, PixelCoordinates) {}

TFlashMovie::~TFlashMovie() = default;

void TFlashMovie::HeaderChanged()
{
    TBasedSWFStream::HeaderChanged();
    if (Version() > LastVersionNeedingFillCorrection)
        correctImageFill_ = false;
}

TSWFRGB& TFlashMovie::BackgroundColor()
{
    if (!backgroundColor_)
        backgroundColor_ = std::make_unique<TSWFRGB>();
    hasBackgroundColor_ = true;
    return *backgroundColor_;
}

TSWFFileAttributes& TFlashMovie::FileAttributes()
{
    if (!fileAttributes_)
        fileAttributes_ = std::make_unique<TSWFFileAttributes>();
    return *fileAttributes_;
}

void TFlashMovie::SetPendingObject(TBasedSWFObject* Obj)
{
    pendingObject_.reset(Obj);
}

void TFlashMovie::AddObject(TBasedSWFObject* Obj)
{
    const int last = objectList_.Count() - 1;
    if (insertIndex_ == -1)
        insertIndex_ = last;
    if (addMode_ == AddAppend || insertIndex_ >= last) {
        objectList_.Add(Obj);
        insertIndex_ = objectList_.Count() - 1;
        return;
    }
    if (addMode_ == AddInsert) {
        objectList_.Insert(insertIndex_, Obj);
    } else {
        int at = insertIndex_;
        while (at >= 0 && !IsShowFrame(objectList_[at]))
            --at;
        objectList_.Insert(std::max(at, 0), Obj);
    }
    ++insertIndex_;
}

void TFlashMovie::addCharacter(TFlashIDObject* Obj)
{
    Obj->SetCharacterId(nextCharacterId_);
    AddObject(Obj);
    ++nextCharacterId_;
}

TFlashImage* TFlashMovie::AddImage(const QString& FileName)
{
    // Loaded before it is numbered: a picture that cannot be loaded never becomes part of the
    // movie and uses up no character number.
    auto* image = new TFlashImage(this, FileName);
    addCharacter(image);
    imageList_.Add(image);
    return image;
}

TFlashShape* TFlashMovie::AddShape(TFlashShape* Shape)
{
    if (!Shape)
        Shape = new TFlashShape(this);
    else
        Shape->SetOwner(this);
    addCharacter(Shape);
    shapeList_.Add(Shape);
    return Shape;
}

TFlashShape* TFlashMovie::addOutline(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                     void (TFlashEdges::*Make)(int32_t Width, int32_t Height))
{
    TFlashShape* shape = AddShape();
    shape->SetBounds(Left, Top, Right, Bottom);
    shape->Edges().MoveTo(Left, Top);
    (shape->Edges().*Make)(Right - Left, Bottom - Top);
    shape->Edges().EndShape();
    return shape;
}

TFlashShape* TFlashMovie::AddRectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return addOutline(Left, Top, Right, Bottom, &TFlashEdges::MakeRectangle);
}

TFlashShape* TFlashMovie::AddEllipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return addOutline(Left, Top, Right, Bottom, &TFlashEdges::MakeEllipse);
}

TFlashShape* TFlashMovie::AddCircle(int32_t X, int32_t Y, int32_t Radius)
{
    return AddEllipse(X - Radius, Y - Radius, X + Radius, Y + Radius);
}

TFlashShape* TFlashMovie::AddImageShape(const QString& FileName)
{
    TFlashImage* image = AddImage(FileName);
    TFlashShape* shape = AddRectangle(0, 0, image->Width(), image->Height());
    shape->SetImageFill(image, ImageFillFitted, 1, 1);
    return shape;
}

TFlashButton* TFlashMovie::AddButton(bool TrackAsMenu, bool Advanced)
{
    auto* button = new TFlashButton(this, TrackAsMenu, Advanced);
    addCharacter(button);
    buttonList_.Add(button);
    return button;
}

TFlashPlaceObject* TFlashMovie::PlaceObject(TFlashVisualObject* Obj, uint16_t Depth)
{
    auto* placement = new TFlashPlaceObject(this, Obj, Depth);
    AddObject(placement);
    maxDepth_ = std::max(maxDepth_, Depth);
    return placement;
}

void TFlashMovie::RemoveObject(uint16_t Depth, TFlashIDObject* Obj)
{
    if (!Obj) {
        auto* tag = new TSWFRemoveObject2();
        tag->Depth = Depth;
        AddObject(tag);
        return;
    }
    auto* tag = new TSWFRemoveObject();
    tag->CharacterId = Obj->GetCharacterId();
    tag->Depth = Depth;
    AddObject(tag);
}

void TFlashMovie::appendShowFrame()
{
    SetFrameCount(uint16_t(FrameCount() + 1));
    objectList_.Add(new TSWFShowFrame());
}

void TFlashMovie::ShowFrame(int Count)
{
    Count = std::max(Count, 1);
    if (!pendingFrameLabel_.isEmpty()) {
        objectList_.Add(new TSWFFrameLabel(pendingFrameLabel_));
        pendingFrameLabel_.clear();
    }
    if (pendingObject_)
        objectList_.Add(pendingObject_.release());
    for (int i = 0; i < Count; ++i)
        appendShowFrame();
    currentFrame_ = FrameCount() - 1;
}

void TFlashMovie::SetProtectPassword(const QString& Password)
{
    protect_ = true;
    protectPassword_ = Password;
}

int TFlashMovie::FrameObjectIndex(int Frame)
{
    if (Frame == 0 || objectList_.IsEmpty())
        return 0;
    int seen = 0;
    for (int i = 0; i < objectList_.Count(); ++i)
        if (IsShowFrame(objectList_[i]) && ++seen == Frame)
            return i;
    return objectList_.Count() - 1;
}

void TFlashMovie::setInsertFrame(int Frame)
{
    if (objectList_.IsEmpty())
        return;
    if (Frame > FrameCount() || (addMode_ == AddInsert && Frame == FrameCount()))
        insertIndex_ = objectList_.Count() - 1;
    else if (addMode_ == AddInsert)
        insertIndex_ = FrameObjectIndex(Frame);
    else if (Frame == 0)
        insertIndex_ = 0;
    else
        insertIndex_ = FrameObjectIndex(Frame) + 1;
}

void TFlashMovie::SetAddMode(uint8_t Mode)
{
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

void TFlashMovie::MoveResources(int From, int To, int Before)
{
    if (Before > From || From > To || objectList_.IsEmpty())
        return;
    const int first = From == 0 ? 0 : FrameObjectIndex(From) + 1;
    const int last = FrameObjectIndex(To + 1);
    std::vector<TBasedSWFObject*> moved;
    for (int i = last; i >= first && i < objectList_.Count(); --i)
        if (IsResource(objectList_[i]))
            moved.insert(moved.begin(), objectList_.Extract(i));
    int at = Before == 0 ? 0 : FrameObjectIndex(Before) + 1;
    for (TBasedSWFObject* obj : moved)
        objectList_.Insert(at++, obj);
}

void TFlashMovie::MakeStream()
{
    MemoryStream& body = BodyStream();
    body.Clear();
    uint8_t maxVersion = Version();
    int frames = 0;
    bool placed = false;
    TBitsEngine BE(&body);

    if (UseFileAttributes) {
        TSWFFileAttributes& attributes = FileAttributes();
        maxVersion = std::max(maxVersion, attributes.MinVersion());
        attributes.WriteToStream(BE);
        if (attributes.HasMetadata) {
            TSWFMetadata metadata;
            metadata.Metadata = MetadataText;
            metadata.WriteToStream(BE);
        }
    }
    if (hasBackgroundColor_) {
        TSWFSetBackgroundColor tag;
        tag.BackgroundColor().Assign(*backgroundColor_);
        tag.WriteToStream(BE);
    }
    if (protect_) {
        TSWFProtect tag;
        tag.Password = protectPassword_;
        maxVersion = std::max(maxVersion, tag.MinVersion());
        tag.WriteToStream(BE);
    }

    const int count = objectList_.Count();
    for (int i = 0; i < count; ++i) {
        TBasedSWFObject* obj = objectList_[i];
        if (OnProgress)
            OnProgress(this, Round(double(i + 1) / count * 100.0), ProgressBuildingBody);
        maxVersion = std::max(maxVersion, obj->MinVersion());
        if (obj->LibraryLevel() == 0) {
            const uint16_t tagID = static_cast<TSWFObject*>(obj)->TagID;
            if (tagID == TagShowFrame)
                ++frames;
            if (IsPlacementTag(tagID))
                placed = true;
        } else if (auto* placement = dynamic_cast<TFlashPlaceObject*>(obj)) {
            placement->PlaceTag().SWFVersion = maxVersion;
            placed = true;
        }
        obj->WriteToStream(BE);
    }
    if (frames == 0 && placed) {
        TSWFShowFrame().WriteToStream(BE);
        frames = 1;
    }
    TSWFObject(TagEnd).WriteToStream(BE);
    SetFrameCount(uint16_t(frames));
    if (Version() < maxVersion)
        SetVersion(maxVersion);
}
