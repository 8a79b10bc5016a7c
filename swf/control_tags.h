/*
 * Each class is one tag body built on SWFObject, with the same three overrides: Assign copies the
 * fields from another object of its own kind, ReadFromStream fills them from a BitsEngine, and
 * WriteTagBody writes them back. Where MinVersion is overridden, it is worked out from the fields,
 * so setting NamedAnchor, Hash or Password can raise the file version a writer must use.
 */
#pragma once
// Tags that speak of the movie as a whole: background colour, frame label, protection against
// import, file attributes and metadata.
#include "swf/swf_object.h"
#include "swf/swf_values.h"

#include <QString>
#include <memory>

class SWFSetBackgroundColor : public SWFObject {
public:
    SWFSetBackgroundColor();
    // Both accessors dereference backgroundColor_ without a check, so it must already be made
    // before either is called.
    SWFRGB& BackgroundColor() { return *backgroundColor_; }
    const SWFRGB& BackgroundColor() const { return *backgroundColor_; }
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;

private:
    std::unique_ptr<SWFRGB> backgroundColor_;
};

class SWFFrameLabel : public SWFObject {
public:
    explicit SWFFrameLabel(const QString& Name = QString());
    bool NamedAnchor = false;
    QString Name;
    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return NamedAnchor ? 6 : 3; }
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFProtect : public SWFObject {
public:
    SWFProtect();
    QString Hash;      // the finished hash text
    QString Password;  // in plain text; hashed anew with a fresh salt at every write
    void Assign(const BasedSWFObject& Source) override;
    // With both strings empty the tag can be written at version 2; text in either one needs
    // version 5.
    uint8_t MinVersion() const override { return Password.isEmpty() && Hash.isEmpty() ? 2 : 5; }
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFFileAttributes : public SWFObject {
public:
    SWFFileAttributes();
    bool HasMetadata = false;
    bool UseNetwork = false;
    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return 8; }
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFMetadata : public SWFObject {
public:
    SWFMetadata();
    QString Metadata;
    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return 8; }
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};
