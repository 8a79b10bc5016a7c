// The FLASH tab of the export window: settings into the controls and back, the enabling rules
// and the player bar preview, the colour dialog, and the export with and without a page.
#include "data/program_state.h"
#include "output/flash_export_tab.h"
#include "animation/animation_settings.h"
#include "animation/player_bar.h"
#include "animation/sample_play.h"
#include "data/data1_fixture.h"
#include "test_support.h"

#include "data/folders.h"
#include "data/settings_store.h"
#include "platform/colour_dialog.h"
#include "platform/up_down_edit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test gets its own temp and output folders, and TearDown puts back the earlier temp folder
// and the colour dialog hook, so state set here does not reach other tests.
class FlashExportTabTest : public Data1Fixture {
protected:
    void SetUp() override
    {
        Data1Fixture::SetUp();
        savedTemp_ = State().folders.temp;
        // A fresh, empty temp folder lets the export test check that the movie leaves no scratch
        // file behind.
        State().folders.temp = MakeTestDir("flash_tab_temp") + "/";
        out_ = MakeTestDir("flash_tab_out");
    }
    void TearDown() override
    {
        State().folders.temp = savedTemp_;
        // The hook set in the colour test captures a local counter by reference, so it must not
        // outlive that test.
        SetColorDialogHook({});
        Data1Fixture::TearDown();
    }
    // Both images are turned into one pixel format, so comparing them compares only their pixels.
    static QImage Preview(const FlashExportTab& tab) { return tab.playBarImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    static QImage Bar(BgrColor colour) { return PaintPlayerBar(colour).bar.convertToFormat(QImage::Format_RGB32); }

    QString savedTemp_;
    QString out_;
};

TEST_F(FlashExportTabTest, SettingsFillTheControlsAndTheEnablingRulesFollow)
{
    // The colour is kept in the number even though the box is unfilled, so it is ready when the
    // bar is switched on.
    WriteParam("Swfbutto", "", false, 0x123456);
    WriteParam("Swfhtml", "", false, 0);
    WriteParam("Swffirst", "", false, 0);  // no value: the default shows
    // Unlike Swffirst's 0, which gives the default 500, a number of 20 is taken as it stands.
    WriteParam("Swfnorma", "", false, 20);
    FlashExportTab tab(nullptr, {});
    tab.ReadSettings();
    EXPECT_EQ(tab.MovieSettings().ButtonColor, BgrColor(0x123456));
    EXPECT_FALSE(tab.colourButton->isEnabled());
    EXPECT_EQ(Preview(tab), Bar(12632256));  // silver while the movie has no bar
    EXPECT_FALSE(tab.pageWidthEdit->isEnabled());
    EXPECT_EQ(tab.firstDelayEdit->text(), "500");
    EXPECT_EQ(tab.normalDelayEdit->text(), "20");
    EXPECT_EQ(tab.pageWidthEdit->text(), "776");
    EXPECT_EQ(tab.DefaultExtension(), "swf");
    EXPECT_EQ(tab.SaveFilter(), "Macromedia flash (*.swf)|*.swf");

    // Clicking the box, as the user would, runs the tab's enabling rules and repaints the preview
    // in the stored colour.
    tab.buttonsCheck->click();
    EXPECT_TRUE(tab.colourButton->isEnabled());
    EXPECT_EQ(Preview(tab), Bar(0x123456));
    tab.withinPageCheck->click();
    EXPECT_TRUE(tab.pageWidthEdit->isEnabled());
    EXPECT_TRUE(tab.browserCheck->isEnabled());
    EXPECT_EQ(tab.SaveFilter(), "HTML files|*.html");
}

TEST_F(FlashExportTabTest, TheColourDialogOpensOnlyWithTheBar)
{
    WriteParam("Swfbutto", "", false, 0x123456);
    FlashExportTab tab(nullptr, {});
    tab.ReadSettings();
    int asked = 0;
    SetColorDialogHook([&](BgrColor start, const QList<BgrColor>&) -> std::optional<BgrColor> {
        ++asked;
        EXPECT_EQ(start, BgrColor(0x123456));
        return BgrColor(0x00FF00);
    });
    // With the bar off, the preview's click handler must not open the colour dialog; only the
    // colour button opens it once the bar is on.
    tab.onPlayBarClicked();
    EXPECT_EQ(asked, 0);
    tab.buttonsCheck->click();
    tab.colourButton->click();
    EXPECT_EQ(asked, 1);
    // The colour the dialog returns becomes the movie's button colour, and the preview is
    // repainted with it.
    EXPECT_EQ(tab.MovieSettings().ButtonColor, BgrColor(0x00FF00));
    EXPECT_EQ(Preview(tab), Bar(0x00FF00));
}

TEST_F(FlashExportTabTest, ExportFillsTheSettingsWritesTheMovieAndStoresTheOptions)
{
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 100, "1");
    FlashExportTab tab(nullptr, {});
    tab.ReadSettings();
    tab.buttonsCheck->setChecked(true);
    tab.antialiasCheck->setChecked(true);
    // The position set here comes back as NormalDelay 20, and it is stored under Swfnorma further
    // down.
    tab.normalDelayEdit->setPosition(20);
    tab.sketchDelayEdit->edit()->setText("abc");  // no number: the default
    const QString file = out_ + "/play.swf";
    ASSERT_TRUE(tab.CatExportSWF(file));
    const AnimationSettings& s = tab.MovieSettings();
    EXPECT_EQ(s.FileName, file);
    EXPECT_TRUE(s.AsFlash);
    EXPECT_FALSE(s.Transparent);
    EXPECT_TRUE(s.LoopForever);
    EXPECT_EQ(s.Loops, 0);
    EXPECT_TRUE(s.PlayerButtons);
    EXPECT_TRUE(s.Antialias);
    EXPECT_EQ(s.FirstDelay, 500);
    EXPECT_EQ(s.NormalDelay, 20);
    EXPECT_EQ(s.SketchDelay, 300);
    EXPECT_EQ(s.LastDelay, 500);
    EXPECT_TRUE(QFile(file).size() > 0);
    // The movie is built through the temp folder, and after the export nothing of it may stay
    // there.
    EXPECT_TRUE(QDir(State().folders.temp).entryList(QDir::Files).isEmpty());

    // The sketch delay is stored as the default 300, not as the text typed into its box.
    tab.WriteSettings();
    QString text;
    bool filled = false;
    int colour = 0;
    ReadParam("Swfbutto", text, filled, colour);
    EXPECT_TRUE(filled);
    EXPECT_EQ(colour, int(tab.MovieSettings().ButtonColor));
    EXPECT_EQ(ReadParamNumber("Swfnorma"), 20);
    EXPECT_EQ(ReadParamNumber("Swfsketc"), 300);
}

TEST_F(FlashExportTabTest, WithinAPageTheMovieGoesWhereThePageShowsIt)
{
    AddPlainSequence(1);
    QString pageWritten;
    const QString movie = out_ + "/page/page.swf";
    QDir().mkpath(out_ + "/page");
    // The page writer gets the page's path and a maker for the movie; the test puts the movie
    // under out_/page, and the tab must take that path as the movie's FileName.
    FlashExportTab tab(nullptr, [&](const QString& page, const FlashMovieMaker& makeMovie) {
        pageWritten = page;
        makeMovie(movie);
    });
    tab.withinPageCheck->setChecked(true);
    const QString page = out_ + "/page.html";
    ASSERT_TRUE(tab.CatExportSWF(page));
    EXPECT_EQ(pageWritten, page);
    EXPECT_EQ(tab.MovieSettings().FileName, movie);
    EXPECT_TRUE(QFile::exists(movie));
    // A movie within a page opens the result only when the browser box is checked.
    EXPECT_FALSE(tab.OpensResult());
    tab.browserCheck->setChecked(true);
    EXPECT_TRUE(tab.OpensResult());
}

} // namespace

// The controls sit at fixed places: the tab must ask for room for all of them, or the export
// window shows the tab too narrow and cuts off the bar and the page settings.
TEST_F(FlashExportTabTest, TheTabAsksForRoomForEveryControl)
{
    FlashExportTab tab(nullptr, {});
    // The room runs from the origin to the tab's minimum size, and each direct child's geometry
    // must lie wholly inside it.
    const QRect room(QPoint(0, 0), tab.minimumSize());
    for (const QWidget* child : tab.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(room.contains(child->geometry())) << child->metaObject()->className();
}
