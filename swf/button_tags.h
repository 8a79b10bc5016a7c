#pragma once
// The button tags: the button state record, DefineButton (7) with one action list,
// DefineButton2 (34) with condition action lists, and DefineButtonSound (17).
#include "swf/action_base.h"
#include "swf/sound_tags.h"
#include "swf/surface_filters.h"
#include "swf/swf_list.h"
#include "swf/swf_object.h"
#include "swf/swf_values.h"

#include <memory>

constexpr uint16_t TagDefineButton = 7;
constexpr uint16_t TagDefineButton2 = 34;
constexpr uint16_t TagDefineButtonSound = 17;

// Button states of a record.
enum : uint8_t {
    ButtonStateUp = 1,
    ButtonStateDown = 2,
    ButtonStateOver = 4,
    ButtonStateHitTest = 8,
};

// Button conditions: bit k of a condition set is condition k.
enum : uint16_t {
    CondIdleToOverUp = 1u << 0,
    CondOverUpToIdle = 1u << 1,
    CondOverUpToOverDown = 1u << 2,
    CondOverDownToOverUp = 1u << 3,
    CondOutDownToOverDown = 1u << 4,
    CondOverDownToOutDown = 1u << 5,
    CondOutDownToIdle = 1u << 6,
    CondIdleToOverDown = 1u << 7,
    CondOverDownToIdle = 1u << 8,
};

class SWFButtonRecord {
public:
    explicit SWFButtonRecord(uint16_t CharacterId = 0) : CharacterId(CharacterId) {}
    SWFButtonRecord(const SWFButtonRecord&) = delete;
    SWFButtonRecord& operator=(const SWFButtonRecord&) = delete;

    uint8_t BlendMode = 0;
    bool HasBlendMode = false;
    bool HasFilterList = false;
    uint8_t States = 0;  // ButtonStateUp | ...
    uint16_t CharacterId = 0;
    uint16_t Depth = 0;
    bool HasColorTransform = false;

    // The matrix, the identity until changed; made on first use.
    SWFMatrix& GetMatrix();
    // The colour transform with alpha, made on first use; every call sets HasColorTransform.
    SWFColorTransform& GetColorTransform();
    // The filter list, made on first use; sets HasFilterList.
    SWFFilterList& Filters();

    void Assign(const SWFButtonRecord& Source);
    void WriteToStream(BitsEngine& BE);
    // Reads a record whose flag byte is given; the colour transform only in DefineButton2.
    void ReadFromStream(BitsEngine& BE, uint8_t Flags, bool WithColorTransform);

private:
    std::unique_ptr<SWFColorTransform> colorTransform_;
    std::unique_ptr<SWFMatrix> matrix_;
    std::unique_ptr<SWFFilterList> filters_;
};

// A list of actions run on a set of button state changes (or a key press).
class SWFButtonCondAction : public SWFActionList {
public:
    uint16_t Conditions = 0;  // CondIdleToOverUp | ...
    uint8_t KeyPress = 0;     // 7-bit key code, 0 for none
};

class SWFBasedButton : public SWFObject {
public:
    SWFBasedButton() : SWFObject(TagDefineButton) {}
    uint16_t ButtonId = 0;
    SwfList<SWFButtonRecord> ButtonRecords;
    // When reading: actions become objects, otherwise one raw byte block per list.
    bool ParseActions = true;

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return 3; }

protected:
    explicit SWFBasedButton(uint16_t TagID) : SWFObject(TagID) {}
    // Every record, then the CharacterEndFlag.
    void writeRecords(BitsEngine& BE, bool WithColorTransform);
    void readRecords(BitsEngine& BE, bool WithColorTransform);
};

class SWFDefineButton : public SWFBasedButton {
public:
    SWFDefineButton() : SWFBasedButton(TagDefineButton) {}
    SWFActionList Actions;

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFDefineButton2 : public SWFBasedButton {
public:
    SWFDefineButton2() : SWFBasedButton(TagDefineButton2) {}
    bool TrackAsMenu = false;
    SwfList<SWFButtonCondAction> Actions;

    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

// The sounds a button plays on four of its state changes.
class SWFDefineButtonSound : public SWFObject {
public:
    SWFDefineButtonSound() : SWFObject(TagDefineButtonSound) {}
    uint16_t ButtonId = 0;
    bool HasIdleToOverUp = false;
    bool HasOverDownToOverUp = false;
    bool HasOverUpToIdle = false;
    bool HasOverUpToOverDown = false;

    // Each sound is made on first use and sets its flag.
    SWFStartSound& SoundIdleToOverUp();
    SWFStartSound& SoundOverDownToOverUp();
    SWFStartSound& SoundOverUpToIdle();
    SWFStartSound& SoundOverUpToOverDown();
    bool HasAnySound() const { return HasIdleToOverUp || HasOverDownToOverUp || HasOverUpToIdle || HasOverUpToOverDown; }

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return 2; }
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;

private:
    struct Slot {
        bool SWFDefineButtonSound::*Flag;
        std::unique_ptr<SWFStartSound> SWFDefineButtonSound::*Sound;
    };
    static const Slot WriteOrder[4];
    SWFStartSound& sound(const Slot& slot);

    std::unique_ptr<SWFStartSound> idleToOverUp_;
    std::unique_ptr<SWFStartSound> overDownToOverUp_;
    std::unique_ptr<SWFStartSound> overUpToIdle_;
    std::unique_ptr<SWFStartSound> overUpToOverDown_;
};
