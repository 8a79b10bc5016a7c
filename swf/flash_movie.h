#pragma once
// The Flash movie being built: every object and tag in writing order, character numbers from
// 1, frames, removals, protection, a background sound and videos streamed with the frames, and
// the body written with the version its tags need.
#include "swf/control_tags.h"
#include "swf/flash_object.h"
#include "swf/swf_stream.h"
#include "swf/swf_values.h"

#include <QString>
#include <functional>
#include <memory>

class FlashButton;
class FlashEdges;
class FlashImage;
class FlashPlaceObject;
class FlashShape;
class FlashSound;
class FlashVideo;
class FlashVisualObject;
class SWFStartSound;

class FlashMovie : public BasedSWFStream {
public:
    // Asked before an image loads a file; setting Load to false leaves the image empty.
    using LoadImageEvent = std::function<void(FlashImage& Image, const QString& FileName, bool& Load)>;

    // Where AddObject puts new objects.
    enum : uint8_t {
        AddAppend = 0,
        AddInsert = 1,
        AddBeforeFrame = 2,
    };

    FlashMovie(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, float FrameRate, bool PixelCoordinates);
    ~FlashMovie() override;

    void HeaderChanged() override;
    int FrameObjectIndex(int Frame) override;
    void MakeStream() override;
    // Moves the bitmap definitions of frames From to To (counted from 0) to the start of the
    // earlier frame Before, keeping their order.
    void MoveResources(int From, int To, int Before) override;

    // Takes ownership and puts Obj into the object list by the add mode.
    void AddObject(BasedSWFObject* Obj);
    FlashImage* AddImage(const QString& FileName);
    // A new empty shape when Shape is nullptr; takes ownership otherwise.
    FlashShape* AddShape(FlashShape* Shape = nullptr);
    FlashShape* AddRectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    FlashShape* AddEllipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    FlashShape* AddCircle(int32_t X, int32_t Y, int32_t Radius);
    // A rectangle of the picture's size filled with the picture.
    FlashShape* AddImageShape(const QString& FileName);
    FlashButton* AddButton(bool TrackAsMenu, bool Advanced);
    FlashPlaceObject* PlaceObject(FlashVisualObject* Obj, uint16_t Depth);
    // A RemoveObject of Obj at Depth, or a RemoveObject2 of Depth when Obj is nullptr.
    void RemoveObject(uint16_t Depth, FlashIDObject* Obj = nullptr);
    // An event sound read from FileName (WAV or MP3), defined whole where it stands in the
    // object list; a file that cannot be read raises its error and uses up no character number.
    FlashSound* AddSound(const QString& FileName);
    // A StartSound tag that plays Sound; its sound info can be set on the tag returned.
    SWFStartSound* StartSound(FlashSound* Sound);
    // Takes ownership of Video, numbers it and adds it to the object list, where it writes its
    // definition; from then on each frame gets the video's picture for it.
    FlashVideo* AddVideo(FlashVideo* Video);
    // Closes Count frames (0 counts as 1).
    void ShowFrame(int Count = 1);
    void SetProtectPassword(const QString& Password);
    void SetAddMode(uint8_t Mode);
    uint8_t AddMode() const { return addMode_; }
    void SetCorrectImageFill(bool Value) { correctImageFill_ = Value; }
    bool CorrectImageFill() const { return correctImageFill_; }

    // The background colour, made on first use; any use writes a SetBackgroundColor tag.
    SWFRGB& BackgroundColor();
    bool HasBackgroundColor() const { return hasBackgroundColor_; }
    // The sound streamed with the frames, made empty on first use; any use marks the movie as
    // having one, and a sound loaded into it is written.
    FlashSound& BackgroundSound();
    bool HasSound() const { return hasSound_; }
    SwfList<BasedSWFObject>& ObjectList() { return objectList_; }
    FlashImageList& ImageList() { return imageList_; }
    FlashShapeList& ShapeList() { return shapeList_; }
    FlashButtonList& ButtonList() { return buttonList_; }
    FlashVideoList& VideoList() { return videoList_; }
    int VideoCount() const { return videoList_.Count(); }
    SWFFileAttributes& FileAttributes();
    bool HasMetadata() const { return fileAttributes_ && fileAttributes_->HasMetadata; }

    // An object (owned) and a frame label that the next ShowFrame adds before its tags.
    void SetPendingObject(BasedSWFObject* Obj);
    void SetPendingFrameLabel(const QString& Label) { pendingFrameLabel_ = Label; }

    uint16_t NextCharacterId() const { return nextCharacterId_; }
    int CurrentFrame() const { return currentFrame_; }
    uint16_t MaxDepth() const { return maxDepth_; }
    bool Protect() const { return protect_; }
    QString ProtectPassword() const { return protectPassword_; }

    LoadImageEvent OnLoadImage;
    // Fills an image from a file of a kind the image does not read itself (JPEG and BMP);
    // unset, such a file raises FormatError. Unset in this program.
    std::function<void(FlashImage& Image, const QString& FileName)> OnLoadOtherImage;
    // Honour the alpha bytes of 32-bit BMP pictures.
    bool UseBitmapAlpha = false;
    // Write FileAttributes (and Metadata with MetadataText) at the start of the body.
    bool UseFileAttributes = false;
    QString MetadataText;

private:
    // Numbers a new character and adds it to the object list.
    void addCharacter(FlashIDObject* Obj);
    // A new shape with these bounds, drawn from its top-left corner by Make.
    FlashShape* addOutline(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                            void (FlashEdges::*Make)(int32_t Width, int32_t Height));
    void setInsertFrame(int Frame);
    void appendShowFrame();
    // The background sound when one with samples is to be streamed, else nullptr.
    FlashSound* streamedSound() const;
    // What goes before the ShowFrame of frame Frame: each video's picture, then the sound's block.
    void writeFrameMedia(BitsEngine& BE, int Frame, FlashSound* Streamed);

    uint8_t addMode_ = AddAppend;
    int insertIndex_ = -1;
    std::unique_ptr<SWFRGB> backgroundColor_;
    bool hasBackgroundColor_ = false;
    std::unique_ptr<FlashSound> backgroundSound_;
    bool hasSound_ = false;
    FlashButtonList buttonList_;
    FlashImageList imageList_;
    FlashShapeList shapeList_;
    FlashVideoList videoList_;
    uint16_t nextCharacterId_ = 1;
    int currentFrame_ = 0;
    std::unique_ptr<BasedSWFObject> pendingObject_;
    QString pendingFrameLabel_;
    uint16_t maxDepth_ = 0;
    SwfList<BasedSWFObject> objectList_;
    QString protectPassword_;
    bool protect_ = false;
    std::unique_ptr<SWFFileAttributes> fileAttributes_;
    bool correctImageFill_ = true;
};
