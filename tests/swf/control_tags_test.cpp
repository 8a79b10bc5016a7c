// Control tags and the protect hash.
#include "swf/control_tags.h"
#include "swf/md5_crypt.h"
#include "swf_test_util.h"

#include <QRegularExpression>

namespace {

// Matches "$1$", a 2-letter salt, "$" and 22 letters from the crypt alphabet.
const QRegularExpression HashForm(QStringLiteral("^\\$1\\$[./0-9A-Za-z]{2}\\$[./0-9A-Za-z]{22}$"));

}  // namespace

TEST(MD5Crypt, MatchesTheStandardHash)
{
    // Expected values made with: openssl passwd -1 -salt SALT PASSWORD
    EXPECT_EQ(MD5Crypt("Dadariru", "ab"), "$1$ab$xEx657EhOs.9k9LKGxuaM1");
    EXPECT_EQ(MD5Crypt("password", "xY"), "$1$xY$BeKkEQsEBENO4hcSJIRpM.");
    // A salt given with the magic and more letters keeps its first two letters.
    EXPECT_EQ(MD5Crypt("Dadariru", "$1$abcdefgh$"), "$1$ab$xEx657EhOs.9k9LKGxuaM1");
}

TEST(MD5Crypt, ShortSaltIsMadeAtRandom)
{
    // Both an empty salt and a one-letter salt are replaced by a random two-letter salt.
    for (const QString& salt : {QString(), QStringLiteral("q")}) {
        const QString hash = MD5Crypt("secret", salt);
        EXPECT_TRUE(HashForm.match(hash).hasMatch()) << hash.toStdString();
        // The hash verifies with its own salt.
        EXPECT_EQ(MD5Crypt("secret", hash.mid(3, 2)), hash);
    }
}

TEST(ProtectTag, EmptyAndWithPassword)
{
    SWFProtect empty;
    // The short tag header is the tag code times 64 plus the length: 24 * 64 + 0 = 0x0600, written
    // little-endian.
    EXPECT_EQ(Hex(WriteTag(empty)), "00 06");
    EXPECT_TRUE(ReadBack<SWFProtect>(WriteTag(empty))->Hash.isEmpty());
    EXPECT_EQ(empty.MinVersion(), 2);

    SWFProtect tag;
    tag.Password = "Dadariru";
    // A password raises the needed version from 2 to 5.
    EXPECT_EQ(tag.MinVersion(), 5);
    const QByteArray bytes = WriteTag(tag);
    // 24 * 64 + 31 = 0x061F: the body is 2 zero bytes, the 28-letter hash and a terminating zero.
    EXPECT_EQ(Hex(bytes.left(2)), "1F 06");
    const QByteArray body = TagBody(bytes);
    ASSERT_EQ(body.size(), 31);
    EXPECT_EQ(Hex(body.left(2)), "00 00");
    EXPECT_EQ(body.at(30), '\0');
    const QString hash = QString::fromLatin1(body.mid(2, 28));
    EXPECT_TRUE(HashForm.match(hash).hasMatch());
    EXPECT_EQ(MD5Crypt("Dadariru", hash.mid(3, 2)), hash);
    // Writing the tag stores the hash it wrote in Hash.
    EXPECT_EQ(tag.Hash, hash);

    const auto back = ReadBack<SWFProtect>(bytes);
    EXPECT_EQ(back->Hash, hash);

    // Every write draws a new salt; all hashes verify.
    QSet<QString> hashes;
    for (int i = 0; i < 5; ++i) {
        WriteTag(tag);
        hashes.insert(tag.Hash);
        EXPECT_EQ(MD5Crypt("Dadariru", tag.Hash.mid(3, 2)), tag.Hash);
    }
    // Five salts drawn at random are expected to give at least two different hashes.
    EXPECT_GT(hashes.size(), 1);
}

TEST(ProtectTag, StoredHashIsWrittenAsItIs)
{
    SWFProtect tag;
    // A Hash set with no Password goes into the body unchanged between the two zero bytes and the
    // terminating zero.
    tag.Hash = "$1$ab$xEx657EhOs.9k9LKGxuaM1";
    const QByteArray bytes = WriteTag(tag);
    EXPECT_EQ(TagBody(bytes), QByteArray("\0\0$1$ab$xEx657EhOs.9k9LKGxuaM1\0", 31));
    EXPECT_EQ(ReadBack<SWFProtect>(bytes)->Hash, tag.Hash);
}

TEST(ControlTags, FrameLabelWithAndWithoutAnchor)
{
    SWFFrameLabel label("start");
    // 43 * 64 + 6 = 0x0AC6: the name "start" is 5 bytes plus a terminating zero.
    EXPECT_EQ(Hex(WriteTag(label)), "C6 0A 73 74 61 72 74 00");
    EXPECT_EQ(label.MinVersion(), 3);
    label.NamedAnchor = true;
    const QByteArray bytes = WriteTag(label);
    // The anchor adds a flag byte 01, so the length becomes 7 and the needed version 6.
    EXPECT_EQ(Hex(bytes), "C7 0A 73 74 61 72 74 00 01");
    EXPECT_EQ(label.MinVersion(), 6);
    const auto back = ReadBack<SWFFrameLabel>(bytes);
    EXPECT_EQ(back->Name, "start");
    EXPECT_TRUE(back->NamedAnchor);
    EXPECT_FALSE(ReadBack<SWFFrameLabel>(WriteTag(*std::make_unique<SWFFrameLabel>("x")))->NamedAnchor);
}

TEST(ControlTags, BackgroundFileAttributesAndMetadata)
{
    SWFSetBackgroundColor background;
    // 9 * 64 + 3 = 0x0243, followed by the three colour bytes.
    EXPECT_EQ(Hex(WriteTag(background)), "43 02 00 00 00");  // black until set
    background.BackgroundColor().SetRGB(0x00336699);
    const QByteArray bg = WriteTag(background);
    // The low byte of the SetRGB value is written first as red, so 0x00336699 gives R 0x99, G
    // 0x66, B 0x33.
    EXPECT_EQ(Hex(bg), "43 02 99 66 33");
    EXPECT_EQ(ReadBack<SWFSetBackgroundColor>(bg)->BackgroundColor().R, 0x99);

    // The flags at their published places: 0x10 metadata, 0x01 network; never 0x08, which
    // marks ActionScript 3 and makes players skip the frame actions.
    const struct { bool metadata; bool network; const char* hex; } flags[] = {
        {false, false, "44 11 00 00 00 00"}, {true, false, "44 11 10 00 00 00"},
        {false, true, "44 11 01 00 00 00"}, {true, true, "44 11 11 00 00 00"},
    };
    for (const auto& f : flags) {
        SWFFileAttributes attributes;
        attributes.HasMetadata = f.metadata;
        attributes.UseNetwork = f.network;
        const QByteArray fa = WriteTag(attributes);
        EXPECT_EQ(Hex(fa), f.hex);
        EXPECT_EQ(attributes.MinVersion(), 8);
        const auto faBack = ReadBack<SWFFileAttributes>(fa);
        EXPECT_EQ(faBack->HasMetadata, f.metadata) << f.hex;
        EXPECT_EQ(faBack->UseNetwork, f.network) << f.hex;
    }
    // A flags byte of 08 alone reads back with no metadata flag.
    EXPECT_FALSE(ReadBack<SWFFileAttributes>(QByteArray::fromHex("4411 08000000"))->HasMetadata);

    SWFMetadata metadata;
    metadata.Metadata = QString::fromUtf8("<a>é</a>");
    const QByteArray md = WriteTag(metadata);
    // é is written as the UTF-8 bytes C3 A9, so the body is 3 + 2 + 4 bytes of text plus a
    // terminating zero, 10 in all.
    EXPECT_EQ(TagBody(md), QByteArray("<a>\xC3\xA9</a>\0", 10));
    EXPECT_EQ(ReadBack<SWFMetadata>(md)->Metadata, metadata.Metadata);

    SWFMetadata copy;
    copy.Assign(metadata);
    EXPECT_EQ(copy.Metadata, metadata.Metadata);
}
