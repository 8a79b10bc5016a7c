// The player bar pictures: files, sizes, shading and the colour black.
#include "animation/player_bar.h"
#include "data/program_state.h"
#include "test_support.h"

#include "data/folders.h"
#include "platform/bmp_file.h"
#include "platform/hls_color.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

int Lightness(const QImage& picture, int x, int y)
{
    return ColorRGBToHLS(FromRgb(picture.pixel(x, y))).lightness;
}

class PlayerBarTest : public ::testing::Test {
protected:
    void SetUp() override { state_.folders.temp = MakeTestDir("player_bar") + "/"; }
    ProgramState state_;
};

TEST_F(PlayerBarTest, WritesTheThirteenBitmapsAndDeletesThemAgain)
{
    MakeFlashButtons(0x2060C0);
    QStringList expected = PlayerBarFileNames();
    expected.sort();
    EXPECT_EQ(QDir(State().folders.temp).entryList(QDir::Files, QDir::Name), expected);
    const QImage bar = LoadBmp(State().folders.temp + "playbar.bmp");
    EXPECT_EQ(bar.size(), QSize(PlayerBarWidth, PlayerBarHeight));
    for (const QString& name : PlayerBarFileNames().mid(1))
        EXPECT_EQ(LoadBmp(State().folders.temp + name).size(), QSize(PlayerButtonSize, PlayerButtonSize)) << name.toStdString();
    // 24 bits a pixel: the bits-per-pixel field of the header.
    QFile file(State().folders.temp + "infoup.bmp");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(uchar(file.readAll().at(28)), 24);
    // The info button is the cut-out from x 337 of the bar.
    EXPECT_EQ(LoadBmp(State().folders.temp + "infoup.bmp").pixel(13, 13), bar.pixel(337 + 13, 2 + 13));
    DeleteFlashButtons();
    EXPECT_TRUE(QDir(State().folders.temp).entryList(QDir::Files).isEmpty());
    DeleteFlashButtons();  // nothing left to delete is no error
}

TEST_F(PlayerBarTest, ShadesFromWhiteToTheColourAndDarkensOverAndDown)
{
    struct Case { BgrColor colour; };
    for (const Case c : {Case{0x2060C0}, Case{0x000000}, Case{0xF8F8F8}}) {
        SCOPED_TRACE(c.colour);
        const PlayerBarPictures p = PaintPlayerBar(c.colour);
        // The bar between the buttons: light at the top, the colour's lightness at the bottom.
        EXPECT_GT(Lightness(p.bar, 200, 2), 200);
        EXPECT_NEAR(Lightness(p.bar, 200, 29), ColorRGBToHLS(c.colour).lightness, 12);
        // The symbols are black; the lightest corner of a circle darkens by state.
        EXPECT_EQ(p.buttons[0][int(PlayerButton::Stop)].pixel(13, 13), qRgb(0, 0, 0));
        const int up = Lightness(p.buttons[0][int(PlayerButton::Info)], 6, 6);
        const int over = Lightness(p.buttons[1][int(PlayerButton::Info)], 6, 6);
        const int down = Lightness(p.buttons[2][int(PlayerButton::Info)], 6, 6);
        EXPECT_GT(up, over);
        EXPECT_GT(over, down);
        EXPECT_NEAR(up - down, 30, 8);
    }
}

} // namespace
