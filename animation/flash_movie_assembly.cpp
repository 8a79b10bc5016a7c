/*
 * Builds the exported SWF movie in one pass. MovieBuilder sizes the stage and sets the frame rate
 * from the settings, adds the player bar and its buttons when asked, and makes one filled shape
 * per object number from the object list. It then walks the sequences, emitting a still held for
 * its delay and a movement whose frames move each player from x1, y1 towards x2, y2. Every picture
 * is placed at its object number plus PictureDepthBase, so a depth names an object and
 * removeEverything can clear them all. addPictures must run before addSequences, because place
 * looks shapes up by object number.
 */
#include "animation/flash_movie_assembly.h"

#include "animation/player_bar.h"
#include "animation/swf_objects.h"
#include "data/folders.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_space.h"
#include "data/program_state.h"
#include "platform/dataset_condition.h"
#include "platform/rounding.h"
#include "swf/flash_button.h"
#include "swf/flash_image.h"
#include "swf/flash_movie.h"
#include "swf/flash_placement.h"
#include "swf/flash_shape.h"

#include <QCoreApplication>
#include <map>

// Opened by the Info button through GetUrl with an empty target.
const QString ProductWebAddress = QStringLiteral("https://www.kelvoran.com/dadariru/");

namespace {

// Movie bounds are given in twips, twenty to a pixel, so stage sizes in pixels are multiplied by
// this.
constexpr int Twips = 20;
// The bar lies below the buttons at depths 1 upward, and these must stay below PictureDepthBase +
// 1 so that no picture depth replaces a button.
constexpr int BarDepth = 0;
constexpr int ButtonRadius = 13;
// The vertical centre of the buttons is the middle of the bar, which starts right under the play
// area.
constexpr int ButtonCentreY = PlayHeight + PlayerBarHeight / 2;
// Pictures stand at their object number plus this depth; the counter of a still above them.
constexpr int PictureDepthBase = 10;
// still empties this depth itself before placing the counter and after its frames, because
// removeEverything clears only object number plus PictureDepthBase.
constexpr int StillCounterDepthBase = 500;
constexpr int SwfVersion = 7;

// The entry at index b must be the button PlayerButton(b): addPlayerBar takes the images by index
// but the click action and x from the entry.
struct BarButton {
    PlayerButton button;
    int x;
};
constexpr BarButton BarButtons[PlayerButtonCount] = {
    {PlayerButton::Play, 19}, {PlayerButton::Pause, 49}, {PlayerButton::Stop, 79}, {PlayerButton::Info, 350}};

// Holds the movie being built and the shape of each object number; AssembleFlashMovie calls the
// add methods in order and then save.
class MovieBuilder {
public:
    // normalDelay_ is at least 1, so the divisions by it in the frame functions are always
    // defined.
    MovieBuilder(const AnimationSettings& Settings, const AnimPartTable& Table)
        : settings_(Settings), table_(Table), normalDelay_(std::max(1, Settings.NormalDelay))
    {
        // The stage is the play area, plus the bar's height only when buttons are shown; with
        // buttons it is (PlayHeight + PlayerBarHeight) * 20 twips high.
        const int bottom = (PlayHeight + (Settings.PlayerButtons ? PlayerBarHeight : 0)) * Twips;
        movie_ = std::make_unique<FlashMovie>(0, 0, PlayWidth * Twips, bottom, float(FlashFrameRate(normalDelay_)),
                                               false);
        movie_->SetCompressed(true);
        movie_->SetPixelCoordinates(true);
        movie_->SetVersion(SwfVersion);
    }

    void addPlayerBar();
    void addPictures();
    void addSequences();
    // The password is set before the stream is made, and the file is written only once the whole
    // stream exists.
    void save(const QString& Password, const QString& FileName)
    {
        movie_->SetProtectPassword(Password);
        movie_->MakeStream();
        movie_->SaveToFile(FileName);
    }

private:
    void removeEverything();
    void place(int Objectnr, int Depth, int x, int y);
    void still(int s, int n);
    void movement(int s);
    void finalStillOfLast(int n);
    // The frames a still of sequence s lasts.
    int stillFrames(int s, int n) const;

    // Both references must outlive the builder.
    const AnimationSettings& settings_;
    const AnimPartTable& table_;
    int normalDelay_;
    std::unique_ptr<FlashMovie> movie_;
    // Filled by addPictures; place uses at, which throws std::out_of_range for an object number
    // that was never added.
    std::map<int, FlashShape*> shapes_;  // by object number
    // Zero until addPictures sets it, so removeEverything removes nothing before then.
    int lastObjectnr_ = 0;
};

// Makes the button pictures, adds the bar image and one image per button and state, fits the bar
// into a rectangle under the play area, and builds each button from three circles clipped to its
// state images.
void MovieBuilder::addPlayerBar()
{
    MakeFlashButtons(settings_.ButtonColor);
    // Lets the window keep responding after the button pictures are drawn.
    QCoreApplication::processEvents();
    FlashImage* bar = movie_->AddImage(State().folders.temp + PlayerBarFileNames().front());
    FlashImage* images[PlayerButtonCount][PlayerButtonStateCount];
    for (int b = 0; b < PlayerButtonCount; ++b)
        for (int s = 0; s < PlayerButtonStateCount; ++s)
            images[b][s] = movie_->AddImage(PlayerButtonFile(PlayerButton(b), PlayerButtonState(s)));

    FlashShape* barShape = movie_->AddRectangle(0, 0, PlayerBarWidth, PlayerBarHeight);
    barShape->SetImageFill(bar, ImageFillFitted, 1.0, 1.0);
    movie_->PlaceObject(barShape, BarDepth)->SetTranslate(0, PlayHeight);

    for (int b = 0; b < PlayerButtonCount; ++b) {
        FlashShape* circles[PlayerButtonStateCount];
        for (int s = 0; s < PlayerButtonStateCount; ++s) {
            circles[s] = movie_->AddCircle(0, 0, ButtonRadius);
            circles[s]->SetImageFill(images[b][s], ImageFillClipped, 1.0, 1.0);
        }
        FlashButton* button = movie_->AddButton(false, true);
        // circles[0] is both the up state and the hit area, so the clickable region is the circle
        // of radius 13 around each button centre; state indices must run up, over, down to match
        // these records.
        button->AddRecord(circles[0], ButtonStateUp | ButtonStateHitTest, 1);
        button->AddRecord(circles[1], ButtonStateOver, 1)->GetMatrix().SetScale(1.0f, 1.0f);
        button->AddRecord(circles[2], ButtonStateDown, 1)->GetMatrix().SetScale(1.0f, 1.0f);
        FlashActionScript& click = button->OnClickActions();
        switch (BarButtons[b].button) {
        case PlayerButton::Play:
            click.Play();
            break;
        case PlayerButton::Pause:
            click.Stop();
            break;
        case PlayerButton::Stop:
            // Goes back to the last frame of the first still and stops there: FirstDelay 300 at
            // normal delay 10 gives 30 frames, so frame 29.
            click.GotoAndStop(uint16_t(FlashStopFrame(settings_.FirstDelay, normalDelay_)));
            break;
        case PlayerButton::Info:
            click.GetUrl(ProductWebAddress, QString());
            break;
        }
        // Button b stands at depth b + 1, above the bar at depth 0.
        movie_->PlaceObject(button, uint16_t(b + 1))->SetTranslate(BarButtons[b].x, ButtonCentreY);
    }
}

// A row is skipped when its object number equals that of the row before, so repeated numbers merge
// only when they are adjacent. Players and counters are cut pictures with an alpha plane loaded
// from the matching .bmp, sized Owidth by Oheight. Any other row fills the whole play area, and
// its file name already carries its extension.
void MovieBuilder::addPictures()
{
    int taken = 0;
    for (const SwfObject& o : AllSwfObjects()) {
        if (o.Objectnr == taken)
            continue;
        taken = o.Objectnr;
        FlashImage* image = nullptr;
        FlashShape* shape = nullptr;
        if (o.Objecttype == u"player" || o.Objecttype == u"number") {
            image = movie_->AddImage(State().folders.temp + o.Objectname + ".jpg");
            image->LoadAlphaFromFile(State().folders.temp + o.Objectname + ".bmp");
            shape = movie_->AddRectangle(0, 0, o.Owidth, o.Oheight);
        } else {
            image = movie_->AddImage(State().folders.temp + o.Objectname);
            shape = movie_->AddRectangle(0, 0, PlayWidth, PlayHeight);
        }
        shape->SetImageFill(image, ImageFillFitted, 1.0, 1.0);
        shapes_[o.Objectnr] = shape;
    }
    lastObjectnr_ = LastSwfObjectNr();
}

// With three objects this removes depths 11 to 13, whether or not anything was placed there.
void MovieBuilder::removeEverything()
{
    for (int k = 1; k <= lastObjectnr_; ++k)
        movie_->RemoveObject(uint16_t(k + PictureDepthBase));
}

void MovieBuilder::place(int Objectnr, int Depth, int x, int y)
{
    movie_->PlaceObject(shapes_.at(Objectnr), uint16_t(Depth))->SetTranslate(x, y);
}

// With a single sequence, s is both 1 and n; the first test wins, so the still lasts LastDelay.
int MovieBuilder::stillFrames(int s, int n) const
{
    if (s == n)
        return FlashFramesOf(settings_.LastDelay, normalDelay_);
    if (s == 1)
        return FlashFramesOf(settings_.FirstDelay, normalDelay_);
    return FlashFramesOf(settings_.SketchDelay, normalDelay_);
}

// A symbol hidden in its still because a new picture takes over, unless the sequence after
// holds no row that continues it.
bool HiddenInStill(const SwfObject& o, int s, int n)
{
    // Only rows with Owidth 0 can be hidden, and in the last sequence every such row is hidden.
    if (o.Owidth != 0)
        return false;
    if (s == n)
        return true;
    // A continuing row has the same graphic, the same type ignoring case, and starts at this row's
    // target x2, y2.
    return !SwfObjectsWhere(Condition::Equal("Objecttype", "player") && Condition::Equal("Sequence", s + 1)
                            && Condition::Equal("Graphicnr", o.Graphicnr)
                            && Condition::Custom([&](const Record& r) {
                                   return r.AsString("Type").compare(o.Type, Qt::CaseInsensitive) == 0;
                               })
                            && Condition::Equal("x1", o.x2) && Condition::Equal("y1", o.y2))
                .empty();
}

// Shows sequence s: the sketch at its depth, the counter at its own high depth, and each player at
// its start point plus its offset. That picture is held for stillFrames; then the sketch and
// counter are taken away, while the players stay for the movement that follows. Without a sketch
// nothing is shown for s.
void MovieBuilder::still(int s, int n)
{
    const std::optional<SwfObject> sketch = FirstSwfObjectOf("sketch", s);
    if (!sketch)
        return;
    removeEverything();
    place(sketch->Objectnr, sketch->Objectnr + PictureDepthBase, 0, 0);
    int counterDepth = -1;
    if (const std::optional<SwfObject> number = FirstSwfObjectOf("number", s)) {
        counterDepth = number->Objectnr + StillCounterDepthBase;
        movie_->RemoveObject(uint16_t(counterDepth));
        // Counter offsets are subtracted, while player offsets are added.
        place(number->Objectnr, counterDepth, number->x1 - number->x_off, number->y1 - number->y_off);
    }
    for (const SwfObject& o : SwfObjectsOf("player", s)) {
        // The depth is emptied first, so that a hidden row leaves nothing from the frame before.
        movie_->RemoveObject(uint16_t(o.Objectnr + PictureDepthBase));
        if (!HiddenInStill(o, s, n))
            place(o.Objectnr, o.Objectnr + PictureDepthBase, o.x1 + o.x_off, o.y1 + o.y_off);
    }
    movie_->ShowFrame(stillFrames(s, n));
    movie_->RemoveObject(uint16_t(sketch->Objectnr + PictureDepthBase));
    if (counterDepth >= 0)
        movie_->RemoveObject(uint16_t(counterDepth));
}

// Step k places each player at x1 + k * f * (x2 - x1), rounded, plus its offset, one frame per
// step. The last step uses x2, y2 exactly, so rounding cannot leave a player short. With x1 100,
// x2 200, f 0.25 and 4 steps, the positions are 125, 150, 175 and then 200.
void MovieBuilder::movement(int s)
{
    const std::optional<SwfObject> court = FirstSwfObjectOf("court", s);
    if (!court)
        return;
    removeEverything();
    place(court->Objectnr, court->Objectnr + PictureDepthBase, 0, 0);
    if (const std::optional<SwfObject> number = FirstSwfObjectOf("number", s))
        place(number->Objectnr, number->Objectnr + PictureDepthBase, number->x1 - number->x_off,
              number->y1 - number->y_off);
    const std::vector<SwfObject> players = SwfObjectsOf("player", s);
    const double f = table_.Fraction(s);
    const int steps = table_.StepsOfSequence(s);
    for (int step = 1; step <= steps; ++step) {
        for (const SwfObject& o : players) {
            const bool last = step == steps;
            const int x = (last ? o.x2 : Round(o.x1 + step * f * (double(o.x2) - o.x1))) + o.x_off;
            const int y = (last ? o.y2 : Round(o.y1 + step * f * (double(o.y2) - o.y1))) + o.y_off;
            movie_->RemoveObject(uint16_t(o.Objectnr + PictureDepthBase));
            // Rows without a target or with zero width are removed and not placed again, so they
            // vanish during the movement.
            if (o.x2 != NoTarget && o.y2 != NoTarget && o.Owidth != 0)
                place(o.Objectnr, o.Objectnr + PictureDepthBase, x, y);
        }
        movie_->ShowFrame(1);
    }
}

// The last sequence is an in-between step and has no still: the symbols rest there on its field.
void MovieBuilder::finalStillOfLast(int n)
{
    const std::optional<SwfObject> court = FirstSwfObjectOf("court", n);
    if (!court)
        return;
    removeEverything();
    place(court->Objectnr, court->Objectnr + PictureDepthBase, 0, 0);
    if (const std::optional<SwfObject> number = FirstSwfObjectOf("number", n))
        place(number->Objectnr, number->Objectnr + PictureDepthBase, number->x1 - number->x_off,
              number->y1 - number->y_off);
    // Players stand at their start point x1, y1; zero-width rows are left out without asking
    // HiddenInStill.
    for (const SwfObject& o : SwfObjectsOf("player", n)) {
        movie_->RemoveObject(uint16_t(o.Objectnr + PictureDepthBase));
        if (o.Owidth != 0)
            place(o.Objectnr, o.Objectnr + PictureDepthBase, o.x1 + o.x_off, o.y1 + o.y_off);
    }
    movie_->ShowFrame(FlashFramesOf(settings_.LastDelay, normalDelay_));
}

// Each sequence gets its still, and every sequence but the last also gets a movement to the next.
// A sequence without a court gets no movement.
void MovieBuilder::addSequences()
{
    const int n = table_.SequenceCount();
    for (int s = 1; s <= n; ++s) {
        still(s, n);
        if (s == n)
            continue;
        const std::optional<SwfObject> court = FirstSwfObjectOf("court", s);
        if (!court)
            continue;
        movement(s);
        int shownLast = court->Objectnr;
        // When the next sequence is the last and is animation only, its resting picture follows
        // this movement directly, and its court becomes the one to remove.
        if (s == n - 1 && SequenceAnimationOnly(n)) {
            finalStillOfLast(n);
            if (const std::optional<SwfObject> lastCourt = FirstSwfObjectOf("court", n))
                shownLast = lastCourt->Objectnr;
        }
        // Takes away the court placed last, so that the next still starts without it.
        movie_->RemoveObject(uint16_t(shownLast + PictureDepthBase));
    }
}

} // namespace

// 100 divided by the normal delay, rounded and at least 1: delay 7 gives 14, and delay 0 counts as
// 1, giving 100.
int FlashFrameRate(int NormalDelay)
{
    return std::max(1, Round(100.0 / std::max(1, NormalDelay)));
}

// A delay of 250 at normal delay 10 gives 25 frames; a delay under half the normal delay rounds to
// 0.
int FlashFramesOf(int Delay, int NormalDelay)
{
    return Round(double(Delay) / std::max(1, NormalDelay));
}

// Never below frame 1, even when the first still lasts one frame or none.
int FlashStopFrame(int FirstDelay, int NormalDelay)
{
    return std::max(1, FlashFramesOf(FirstDelay, NormalDelay) - 1);
}

// Progress receives Stream before anything is built and StreamWritten once every frame is added,
// before the file is saved.
void AssembleFlashMovie(const AnimationSettings& Settings, const AnimPartTable& Table, const QString& Password,
                        const std::function<void(FlashExportStep)>& Progress)
{
    Progress(FlashExportStep::Stream);
    MovieBuilder builder(Settings, Table);
    if (Settings.PlayerButtons)
        builder.addPlayerBar();
    builder.addPictures();
    builder.addSequences();
    Progress(FlashExportStep::StreamWritten);
    builder.save(Password, Settings.FileName);
    QCoreApplication::processEvents();
}
