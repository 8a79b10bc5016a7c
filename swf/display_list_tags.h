#pragma once
// The tags that change the display list: PlaceObject2 (26) and PlaceObject3 (70) with their
// clip actions and surface filters, RemoveObject (5), RemoveObject2 (28) and ShowFrame (1).
#include "swf/action_base.h"
#include "swf/surface_filters.h"
#include "swf/swf_object.h"
#include "swf/swf_values.h"

#include <QString>
#include <memory>

constexpr uint16_t TagRemoveObject = 5;
constexpr uint16_t TagPlaceObject2 = 26;
constexpr uint16_t TagRemoveObject2 = 28;
constexpr uint16_t TagPlaceObject3 = 70;
constexpr uint16_t TagPlaceObject = 4;

// Clip events: bit k of an event set is event k, also the order in which they are written.
enum : uint32_t {
    ClipEventKeyUp = 1u << 0,
    ClipEventKeyDown = 1u << 1,
    ClipEventMouseUp = 1u << 2,
    ClipEventMouseDown = 1u << 3,
    ClipEventMouseMove = 1u << 4,
    ClipEventUnload = 1u << 5,
    ClipEventEnterFrame = 1u << 6,
    ClipEventLoad = 1u << 7,
    ClipEventDragOver = 1u << 8,
    ClipEventRollOut = 1u << 9,
    ClipEventRollOver = 1u << 10,
    ClipEventReleaseOutside = 1u << 11,
    ClipEventRelease = 1u << 12,
    ClipEventPress = 1u << 13,
    ClipEventInitialize = 1u << 14,
    ClipEventData = 1u << 15,
    ClipEventConstruct = 1u << 16,
    ClipEventKeyPress = 1u << 17,
    ClipEventDragOut = 1u << 18,
};

// One clip-action record: the events it answers and the list of its actions.
class SWFClipActionRecord : public SWFActionList {
public:
    uint32_t EventFlags = 0;
    uint8_t KeyCode = 0;
    // A key code other than 0 adds ClipEventKeyPress to the events, 0 takes it away.
    void SetKeyCode(uint8_t Code);
};

class SWFClipActions {
public:
    SwfList<SWFClipActionRecord> Records;
    uint32_t AllEventFlags = 0;

    SWFClipActionRecord* AddRecord(uint32_t Events, uint8_t KeyCode);
    void Assign(const SWFClipActions& Source);
};

class SWFBasedPlaceObject : public SWFObject {
public:
    using SWFObject::SWFObject;
    uint16_t CharacterId = 0;
    uint16_t Depth = 0;
    virtual void SetCharacterId(uint16_t Id) { CharacterId = Id; }
    void Assign(const BasedSWFObject& Source) override;
};

class SWFPlaceObject2 : public SWFBasedPlaceObject {
public:
    explicit SWFPlaceObject2(uint16_t TagID = TagPlaceObject2) : SWFBasedPlaceObject(TagID) {}

    uint16_t ClipDepth = 0;
    QString Name;
    // When reading: clip actions become action objects, otherwise raw byte blocks.
    bool ParseActions = true;
    bool HasCharacter = false;
    bool HasClipActions = false;
    bool HasClipDepth = false;
    bool HasColorTransform = false;
    bool HasMatrix = false;
    bool HasName = false;
    bool HasRatio = false;
    bool Move = false;
    uint16_t Ratio = 0;
    // The file version; decides the width of the clip event flags (16 bits below 6, else 32).
    uint8_t SWFVersion = 0;

    // Made on first use; the first two set their flag on every call.
    SWFMatrix& Matrix();
    SWFColorTransform& ColorTransform();
    SWFClipActions& ClipActions();
    bool HasMatrixObject() const { return bool(matrix_); }

    void SetCharacterId(uint16_t Id) override;
    void SetRatio(uint16_t Value);
    void SetClipDepth(uint16_t Value);
    // An empty name clears HasName.
    void SetName(const QString& Text);

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
    // The clip actions are on and hold at least one record.
    bool ClipActionsWritten() const;

protected:
    virtual void ReadExtraFlags(BitsEngine& BE) {}
    virtual void ReadExtraData(BitsEngine& BE) {}
    virtual void WriteExtraFlags(BitsEngine& BE) {}
    virtual void WriteExtraData(BitsEngine& BE) {}

private:
    void writeEventFlags(BitsEngine& BE, uint32_t events) const;
    uint32_t readEventFlags(BitsEngine& BE) const;
    void writeClipActions(BitsEngine& BE);
    void readClipActions(BitsEngine& BE);

    std::unique_ptr<SWFClipActions> clipActions_;
    std::unique_ptr<SWFColorTransform> colorTransform_;
    std::unique_ptr<SWFMatrix> matrix_;
};

class SWFPlaceObject3 : public SWFPlaceObject2 {
public:
    SWFPlaceObject3();

    uint8_t BlendMode = 0;
    bool HasCacheAsBitmap = false;
    bool HasBlendMode = false;
    bool HasFilterList = false;
    // Written as PlaceObject2: no second flag byte, no filters, no blend mode.
    bool WriteAsPlaceObject2 = false;

    // Made on first use with HasFilterList set.
    SWFFilterList& SurfaceFilters();

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return 8; }

protected:
    void ReadExtraFlags(BitsEngine& BE) override;
    void ReadExtraData(BitsEngine& BE) override;
    void WriteExtraFlags(BitsEngine& BE) override;
    void WriteExtraData(BitsEngine& BE) override;

private:
    bool filtersWritten() const;
    std::unique_ptr<SWFFilterList> surfaceFilters_;
};

class SWFRemoveObject : public SWFObject {
public:
    SWFRemoveObject() : SWFObject(TagRemoveObject) {}
    uint16_t CharacterId = 0;
    uint16_t Depth = 0;
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFRemoveObject2 : public SWFObject {
public:
    SWFRemoveObject2() : SWFObject(TagRemoveObject2) {}
    uint16_t Depth = 0;
    uint8_t MinVersion() const override { return 3; }
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFShowFrame : public SWFObject {
public:
    SWFShowFrame() : SWFObject(TagShowFrame) {}
};
