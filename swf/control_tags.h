#pragma once
// Tags that speak of the movie as a whole: background colour, frame label, protection against
// import, file attributes and metadata.
#include "swf/swf_object.h"
#include "swf/swf_values.h"

#include <QString>
#include <memory>

class TSWFSetBackgroundColor : public TSWFObject {
public:
    TSWFSetBackgroundColor();
    TSWFRGB& BackgroundColor() { return *backgroundColor_; }
    const TSWFRGB& BackgroundColor() const { return *backgroundColor_; }
    void Assign(const TBasedSWFObject& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;

private:
    std::unique_ptr<TSWFRGB> backgroundColor_;
};

class TSWFFrameLabel : public TSWFObject {
public:
    explicit TSWFFrameLabel(const QString& Name = QString());
    bool NamedAnchor = false;
    QString Name;
    void Assign(const TBasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return NamedAnchor ? 6 : 3; }
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;
};

class TSWFProtect : public TSWFObject {
public:
    TSWFProtect();
    QString Hash;      // the finished hash text
    QString Password;  // in plain text; hashed anew with a fresh salt at every write
    void Assign(const TBasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return Password.isEmpty() && Hash.isEmpty() ? 2 : 5; }
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;
};

class TSWFFileAttributes : public TSWFObject {
public:
    TSWFFileAttributes();
    bool HasMetadata = false;
    bool UseNetwork = false;
    void Assign(const TBasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return 8; }
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;
};

class TSWFMetadata : public TSWFObject {
public:
    TSWFMetadata();
    QString Metadata;
    void Assign(const TBasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return 8; }
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;
};
