/*
 * The animation dialog drives an AnimationPlayer with buttons and timers, draws its stills and
 * steps into a PictureBox, and shows each shown sequence's explanation text. Every button click
 * and timer tick passes the player's result to apply, which draws, updates the position label and
 * starts or stops the step and rest timers to match the player's flags. Above a width threshold
 * the window turns into a black full-screen layout with a scaled picture and a floating panel that
 * copies the controls. While nothing plays, the user can draw freehand strokes over the picture;
 * any redraw of the still wipes them. Speed and stroke colour are read on show and written on
 * close.
 */
#include "animation/animation_window.h"

#include "animation/animation_drawing.h"
#include "animation/picture_box.h"
#include "data/play_access.h"
#include "data/play_space.h"
#include "data/settings_store.h"
#include "data/text_routines.h"
#include "platform/message_dlg.h"
#include "platform/rich_text_edit.h"
#include "platform/rounding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include <tuple>

namespace {

// Milliseconds a looping animation rests on a still before the steps resume.
constexpr int RestInterval = 2500;
// Milliseconds after the last resize before the still is redrawn, so a drag redraws once.
constexpr int RedrawInterval = 250;
// Pixel width of a freehand stroke.
constexpr int StrokeWidth = 4;
// Fixed window height, and the widths for the text panel shown and hidden, used when the window is
// not maximized.
constexpr int NormalHeight = 584;
constexpr int TextShownWidth = 770;
constexpr int TextHiddenWidth = 390;
// Window widths (at 96 dots per inch) above which the text is shown, and the full-screen layout used.
constexpr int TextLayoutWidth = 400;
constexpr int FullScreenWidth = 780;

// The colour is stored as the BgrColor that the stroke uses, and is carried as item data in the
// colour box.
struct NamedColour {
    const char* name;
    BgrColor colour;
};
// The sixteen standard colours, in the order of the colour box.
constexpr NamedColour StandardColours[] = {
    {"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},  {"Purple", 0x800080}, {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},   {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
};

// Icon-only button from the style's standard pixmap, with the hint as tooltip.
QPushButton* GlyphButton(QWidget* parent, QStyle::StandardPixmap glyph, const QString& hint)
{
    auto* button = new QPushButton(parent->style()->standardIcon(glyph), QString(), parent);
    button->setToolTip(hint);
    return button;
}

// Play, Pause, Stop, Previous, Next and Cancel.
auto TransportButtons(QWidget* parent)
{
    return std::make_tuple(GlyphButton(parent, QStyle::SP_MediaPlay, "Play"),
                           GlyphButton(parent, QStyle::SP_MediaPause, "Pause"),
                           GlyphButton(parent, QStyle::SP_MediaStop, "Stop"),
                           GlyphButton(parent, QStyle::SP_MediaSkipBackward, "Previous"),
                           GlyphButton(parent, QStyle::SP_MediaSkipForward, "Next"),
                           GlyphButton(parent, QStyle::SP_DialogCancelButton, "Cancel"));
}

// The value is a step timer interval in milliseconds; the 25 is replaced by the stored speed on
// show.
QSpinBox* SpeedBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(1, 10000);
    box->setSingleStep(5);
    box->setValue(25);
    return box;
}

// Converts a width at 96 dpi to the widget's logical dpi: 780 at 144 dpi gives 1170.
int ScaledWidth(const QWidget* widget, int width96)
{
    return Round(widget->logicalDpiX() * width96 / 96.0);
}

} // namespace

// Centres over the parent, then pulls the window back on screen: overflowing right puts it 20 px
// from the right edge, negative left becomes 20, overflowing bottom puts it 20 px above the
// bottom, negative top becomes 0. A parent at left 0, 400 wide, and a window 770 wide give -185,
// so left becomes 20.
QPoint CenteredPosition(const QRect& Parent, QSize Window, QSize Screen)
{
    int left = Parent.left() + (Parent.width() - Window.width()) / 2;
    if (left + Window.width() > Screen.width())
        left = Screen.width() - Window.width() - 20;
    else if (left < 0)
        left = 20;
    int top = Parent.top() + (Parent.height() - Window.height()) / 2;
    if (top + Window.height() > Screen.height())
        top = Screen.height() - Window.height() - 20;
    else if (top < 0)
        top = 0;
    return QPoint(left, top);
}

void CenterOverParent(QWidget* Parent, QWidget* Window)
{
    // Does nothing without a parent or a primary screen; the primary screen's size is the bound
    // used.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (Parent == nullptr || screen == nullptr)
        return;
    Window->move(CenteredPosition(Parent->frameGeometry(), Window->frameGeometry().size(), screen->size()));
}

// Ten per full hundred milliseconds: 250 gives 20, 1000 gives 100, and anything under 100 gives 1.
int SpeedIncrement(int Speed)
{
    const int step = Trunc(Speed / 100.0) * 10;
    return step == 0 ? 1 : step;
}

// Drops list-marker groups of the form {\pntext\fN...} for font numbers 0 to 20, keeping the \pard
// or closing brace that follows, then removes line breaks with remove_enter.
QString AnimationSequenceText(const QString& Rtf)
{
    QString text = Rtf;
    // Each rewrite passes the text through replace_text and then replace_text2, leaving the result
    // back in text.
    auto rewrite = [&](const QString& find, const QString& replacement) {
        QString result;
        replace_text(text, find, result, replacement);
        replace_text2(result, find, text, replacement);
    };
    for (int n = 0; n <= 20; ++n) {
        const QString P = QStringLiteral("{\\pntext\\f%1").arg(n);
        // The longest pattern goes first: the second is a prefix of it, and run first it would
        // consume that prefix and leave the trailing list marker behind.
        rewrite(P + "\\'B7\\tab}\\pard\\'b7\\tab", "\\pard");
        rewrite(P + "\\'B7\\tab}\\pard", "\\pard");
        rewrite(P + "\\'B7\\tab}}", "}");
    }
    QString trimmed;
    remove_enter(text, trimmed);
    return trimmed;
}

// Builds two control sets, the normal widgets at fixed positions and their copies on the floating
// panel; both sets' buttons call the same player methods, so either layout drives one state.
AnimationWindow::AnimationWindow(QWidget* parent) : Form(parent)
{
    setWindowTitle("Animation ");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setMinimumSize(312, 480);
    resize(TextShownWidth, NormalHeight);
    QFont labelFont("Arial");
    labelFont.setPixelSize(13);
    labelFont.setBold(true);

    playPicture = new PictureBox(this);
    connect(playPicture, &PictureBox::mousePressed, this, &AnimationWindow::onPictureMousePressed);
    connect(playPicture, &PictureBox::mouseMoved, this, &AnimationWindow::onPictureMouseMoved);
    connect(playPicture, &PictureBox::mouseReleased, this, &AnimationWindow::onPictureMouseReleased);
    playNameCaption = new QLabel("Playname : ", this);
    playNameLabel = new QLabel(this);
    sequenceLabel = new QLabel(this);
    sequenceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {playNameLabel, playNameCaption, sequenceLabel})
        label->setFont(labelFont);

    // Assigned in the order TransportButtons returns.
    std::tie(playButton, pauseButton, stopButton, previousButton, nextButton, cancelButton) = TransportButtons(this);
    showTextButton = GlyphButton(this, QStyle::SP_FileDialogDetailedView, "Show text");
    hideTextButton = GlyphButton(this, QStyle::SP_FileDialogListView, "Hide text");
    sketchCheck = new QCheckBox("Sketch ", this);
    sketchCheck->setChecked(true);
    loopCheck = new QCheckBox("Loop", this);
    speedCaption = new QLabel("Speed :", this);
    speedSpin = SpeedBox(this);
    for (QWidget* w : std::initializer_list<QWidget*>{sketchCheck, loopCheck, speedCaption, speedSpin})
        w->setFont(labelFont);
    sequenceText = new RichTextEdit(this);
    sequenceText->setReadOnly(true);
    sequenceText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    const int y = 498;
    playPicture->setGeometry(8, 26, PlayWidth, PlayHeight);
    playNameCaption->setGeometry(8, 4, 90, 20);
    playNameLabel->setGeometry(98, 4, 200, 20);
    sequenceLabel->setGeometry(300, 4, 77, 20);
    int x = 8;
    for (QPushButton* b : {playButton, pauseButton, stopButton, previousButton, nextButton, cancelButton}) {
        b->setGeometry(x, y, 40, 28);
        x += 46;
    }
    // The show and hide buttons share one place; showTextPanel keeps exactly one of them visible.
    showTextButton->setGeometry(337, y, 40, 28);
    hideTextButton->setGeometry(337, y, 40, 28);
    sketchCheck->setGeometry(8, 530, 80, 22);
    loopCheck->setGeometry(96, 530, 70, 22);
    speedCaption->setGeometry(176, 530, 60, 22);
    speedSpin->setGeometry(240, 530, 80, 22);
    sequenceText->setGeometry(392, 26, 361, PlayHeight);

    floatingPanel = new QFrame(this);
    floatingPanel->setFrameShape(QFrame::Panel);
    floatingPanel->setAutoFillBackground(true);
    floatingPanel->resize(129, 305);
    hidePanelLabel = new QLabel("X", floatingPanel);
    hidePanelLabel->setToolTip("Hide control");
    hidePanelLabel->setGeometry(112, 2, 14, 16);
    std::tie(panelPlayButton, panelPauseButton, panelStopButton, panelPreviousButton, panelNextButton, panelCancelButton) = TransportButtons(floatingPanel);
    int py = 20;
    for (QPushButton* b : {panelPlayButton, panelPauseButton, panelStopButton, panelPreviousButton, panelNextButton, panelCancelButton}) {
        b->setGeometry(8, py, 113, 26);
        py += 30;
    }
    panelSketchCheck = new QCheckBox("Sketch ", floatingPanel);
    panelSketchCheck->setChecked(true);
    panelSketchCheck->setGeometry(8, py, 113, 20);
    panelLoopCheck = new QCheckBox("Loop", floatingPanel);
    panelLoopCheck->setGeometry(8, py + 20, 113, 20);
    panelSpeedCaption = new QLabel("Speed", floatingPanel);
    panelSpeedCaption->setGeometry(8, py + 42, 40, 20);
    panelSpeedSpin = SpeedBox(floatingPanel);
    panelSpeedSpin->setGeometry(50, py + 42, 71, 20);
    strokeColourBox = new QComboBox(floatingPanel);
    for (const NamedColour& c : StandardColours) {
        QPixmap swatch(12, 12);
        swatch.fill(ToQColor(c.colour));
        strokeColourBox->addItem(QIcon(swatch), c.name, c.colour);
    }
    strokeColourBox->setGeometry(8, py + 66, 113, 22);
    // The panel stays hidden and disabled until the full-screen layout or a right-click shows it.
    floatingPanel->hide();
    floatingPanel->setEnabled(false);

    // The step timer's interval is set by setSpeed.
    stepTimer = new QTimer(this);
    restTimer = new QTimer(this);
    restTimer->setInterval(RestInterval);
    redrawTimer = new QTimer(this);
    redrawTimer->setInterval(RedrawInterval);
    connect(stepTimer, &QTimer::timeout, this, &AnimationWindow::onStepTimer);
    connect(restTimer, &QTimer::timeout, this, &AnimationWindow::onRestTimer);
    connect(redrawTimer, &QTimer::timeout, this, &AnimationWindow::onRedrawTimer);

    for (QPushButton* b : {playButton, panelPlayButton})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Play()); });
    for (QPushButton* b : {pauseButton, panelPauseButton})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Pause()); });
    for (QPushButton* b : {stopButton, panelStopButton})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Stop()); });
    for (QPushButton* b : {previousButton, panelPreviousButton})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Previous()); });
    for (QPushButton* b : {nextButton, panelNextButton})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Next()); });
    for (QPushButton* b : {cancelButton, panelCancelButton})
        connect(b, &QPushButton::clicked, this, &AnimationWindow::reject);
    connect(showTextButton, &QPushButton::clicked, this, [this] { setTextShown(true, TextShownWidth); });
    connect(hideTextButton, &QPushButton::clicked, this, [this] { setTextShown(false, TextHiddenWidth); });
    // Toggling Sketch redraws the still when not playing, so its lines appear or vanish at once.
    connect(sketchCheck, &QCheckBox::toggled, this, [this](bool on) {
        player_.Sketch = on;
        if (!player_.Playing)
            showCourt();
    });
    // The panel's checks forward to the main ones, so the player flags follow only the main
    // checks.
    connect(panelSketchCheck, &QCheckBox::toggled, sketchCheck, &QCheckBox::setChecked);
    connect(loopCheck, &QCheckBox::toggled, this, [this](bool on) { player_.Loop = on; });
    connect(panelLoopCheck, &QCheckBox::toggled, loopCheck, &QCheckBox::setChecked);
    connect(speedSpin, &QSpinBox::valueChanged, this, &AnimationWindow::setSpeed);
    connect(panelSpeedSpin, &QSpinBox::valueChanged, this, &AnimationWindow::setSpeed);
    // The filter turns a press on the "X" label into hiding the panel.
    hidePanelLabel->installEventFilter(this);
}

void AnimationWindow::escapePressed()
{
    // Goes through reject, so done still stops the timers and writes the settings.
    reject();
}

bool AnimationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hidePanelLabel && event->type() == QEvent::MouseButtonPress) {
        onHidePanelClicked();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void AnimationWindow::onHidePanelClicked()
{
    floatingPanel->setEnabled(false);
    floatingPanel->hide();
    if (!player_.Playing)
        showCourt();
}

int AnimationWindow::Animate(const QString& PlayName)
{
    playName_ = PlayName;
    return ShowModal();
}

void AnimationWindow::showEvent(QShowEvent* event)
{
    // Only shows the program asked for run FormShow; it is queued with zero delay so it runs after
    // this event returns.
    Form::showEvent(event);
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &AnimationWindow::FormShow);
}

// Runs on every requested show: resets strokes, text and label, loads the stored speed and stroke
// colour, and opens the player.
void AnimationWindow::FormShow()
{
    drawingStroke_ = false;
    showTextButton->hide();
    hideTextButton->hide();
    sequenceText->hide();
    sequenceText->clear();
    // A maximized window keeps its size and position.
    if (!isMaximized()) {
        resize(width(), NormalHeight);
        showTextPanel(width() > TextLayoutWidth);
        CenterOverParent(parentWidget(), this);
    }
    stepTimer->stop();
    speedSpin->setValue(ReadParamNumber("Speed"));
    panelSpeedSpin->setValue(speedSpin->value());
    // The stored index is clamped into the box's range.
    strokeColourBox->setCurrentIndex(std::clamp(ReadParamNumber("Abrush"), 0, strokeColourBox->count() - 1));
    playNameLabel->setText(playName_);
    sequenceLabel->clear();
    // A play too long for the table shows the message and closes with mrCancel.
    if (!player_.Open()) {
        MessageDlg(TooManySequencesText, MsgDlgType::Error, mbOK);
        done(mrCancel);
        return;
    }
    player_.Sketch = sketchCheck->isChecked();
    player_.Loop = loopCheck->isChecked();
    setSpeed(speedSpin->value());
    // Lays out and starts the redraw timer, which draws the first still 250 ms later.
    FormResize();
}

bool AnimationWindow::fullScreenLayout() const
{
    // Wider than 780 at 96 dpi, scaled to the screen's dpi.
    return width() > ScaledWidth(this, FullScreenWidth);
}

void AnimationWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // Resizes before the window is visible do not lay it out.
    if (isVisible())
        FormResize();
}

void AnimationWindow::FormResize()
{
    // Restarting the single redraw timer means a run of resizes redraws only once.
    redrawTimer->stop();
    const QList<QWidget*> normalOnly{playNameLabel, playNameCaption, speedCaption, sequenceLabel, playButton, cancelButton, pauseButton, stopButton, previousButton,
                                     nextButton, sketchCheck, loopCheck, speedSpin};
    if (fullScreenLayout()) {
        setStyleSheet("AnimationWindow { background: black; }");
        // The picture fills the height less 32 px: a window 32 px taller than twice PlayHeight
        // gives scale 2.
        animScale_ = (height() - 32) / double(PlayHeight);
        const int w = Round(PlayWidth * animScale_), h = Round(PlayHeight * animScale_);
        playPicture->setGeometry(Round((width() - w) / 2.0), 0, w, h);
        for (QWidget* widget : normalOnly)
            widget->hide();
        showTextButton->hide();
        hideTextButton->hide();
        sequenceText->hide();
        // The panel copies take the main checks' state, since panel toggles only forward to the
        // main checks.
        panelSketchCheck->setChecked(sketchCheck->isChecked());
        panelLoopCheck->setChecked(loopCheck->isChecked());
        floatingPanel->move(playPicture->geometry().right() + 6, 5);
        floatingPanel->setEnabled(true);
        floatingPanel->show();
        floatingPanel->raise();
        // The speed moves to whichever spin is visible, so the active control always holds the
        // current speed.
        panelSpeedSpin->setValue(speedSpin->value());
        setSpeed(panelSpeedSpin->value());
        panelPlayButton->setFocus();
    } else {
        setStyleSheet(QString());
        animScale_ = 1.0;
        floatingPanel->setEnabled(false);
        floatingPanel->hide();
        playPicture->setGeometry(8, 26, PlayWidth, PlayHeight);
        for (QWidget* widget : normalOnly)
            widget->show();
        showTextPanel(width() > ScaledWidth(this, TextLayoutWidth));
        speedSpin->setValue(panelSpeedSpin->value());
        setSpeed(speedSpin->value());
        // The maximized title with the position is set by updateSequenceLabel.
        setWindowTitle("Animation");
        playButton->setFocus();
    }
    redrawTimer->start();
}

void AnimationWindow::setTextShown(bool shown, int width)
{
    // Resizes to the given width, recentres, and redraws the still when visible.
    resize(width, height());
    CenterOverParent(parentWidget(), this);
    showTextPanel(shown);
    if (isVisible())
        showCourt();
}

void AnimationWindow::showTextPanel(bool shown)
{
    sequenceText->setVisible(shown);
    hideTextButton->setVisible(shown);
    showTextButton->setVisible(!shown);
}

void AnimationWindow::setSpeed(int speed)
{
    // The speed is the step interval in milliseconds; both spins get the step SpeedIncrement gives
    // for it.
    stepTimer->setInterval(speed);
    speedSpin->setSingleStep(SpeedIncrement(speed));
    panelSpeedSpin->setSingleStep(SpeedIncrement(speed));
}

bool AnimationWindow::idle() const
{
    // Strokes and wiping clicks are allowed only in this state.
    return !player_.Playing && !stepTimer->isActive() && !restTimer->isActive();
}

void AnimationWindow::updateSequenceLabel()
{
    const QString position = QStringLiteral("%1/%2").arg(player_.CurrentSeq).arg(player_.SequenceCount());
    sequenceLabel->setText(position);
    if (isMaximized())
        setWindowTitle("Animation : " + playName_ + "  -  " + position);
}

void AnimationWindow::showCourt()
{
    // An empty table draws nothing.
    if (player_.SequenceCount() == 0)
        return;
    const int k = player_.CurrentSeq;
    Canvas image = NewAnimationPicture(animScale_);
    DrawAnimationStill(image, player_.Table(), k, sketchCheck->isChecked(), animScale_);
    // An in-between step keeps the explanation of the shown sequence before it.
    if (player_.Table().Court(k).Shown)
        sequenceText->loadRtf(AnimationSequenceText(SequenceText(k)));
    updateSequenceLabel();
    // Setting a fresh picture wipes any strokes drawn over the old one.
    playPicture->setPicture(image.image());
}

void AnimationWindow::drawStep()
{
    Canvas image = NewAnimationPicture(animScale_);
    DrawAnimationStep(image, player_.Table(), player_.CurrentSeq, player_.StepNr, animScale_);
    playPicture->setPicture(image.image());
}

void AnimationWindow::syncTimers()
{
    // Only a timer whose state differs is touched, so a running timer is not restarted on every
    // tick.
    if (player_.StepTimerOn != stepTimer->isActive())
        player_.StepTimerOn ? stepTimer->start() : stepTimer->stop();
    if (player_.RestTimerOn != restTimer->isActive())
        player_.RestTimerOn ? restTimer->start() : restTimer->stop();
}

void AnimationWindow::apply(AnimationPlayer::Show show)
{
    switch (show) {
    case AnimationPlayer::Show::Still:
        showCourt();
        break;
    case AnimationPlayer::Show::Step:
        drawStep();
        break;
    case AnimationPlayer::Show::Nothing:
        break;
    }
    // The label follows every call, including calls that draw nothing.
    updateSequenceLabel();
    syncTimers();
}

void AnimationWindow::onStepTimer()
{
    apply(player_.StepTimerTick());
}

void AnimationWindow::onRestTimer()
{
    apply(player_.RestTimerTick());
}

void AnimationWindow::onRedrawTimer()
{
    // Stopping itself makes the timer fire once per start; nothing is drawn while playing or
    // resting.
    redrawTimer->stop();
    if (!player_.Playing && !restTimer->isActive())
        showCourt();
}

void AnimationWindow::onPictureMousePressed(QMouseEvent* event)
{
    // In the full-screen layout a right-click moves the panel there; the click point is made
    // window-relative by adding the picture's position.
    if (event->button() == Qt::RightButton && fullScreenLayout()) {
        movePanel(event->position().toPoint() + playPicture->pos());
        if (!player_.Playing)
            showCourt();
        return;
    }
    if (event->button() != Qt::LeftButton || !idle())
        return;
    // A left press while idle begins a stroke from that point.
    drawingStroke_ = true;
    strokeEnd_ = event->position().toPoint();
}

void AnimationWindow::onPictureMouseMoved(QMouseEvent* event)
{
    if (!drawingStroke_)
        return;
    const QPoint to = event->position().toPoint();
    // Each move draws a segment onto the shown picture in the chosen colour, then becomes the next
    // segment's start.
    playPicture->drawLine(strokeEnd_, to, strokeColourBox->currentData().toInt(), StrokeWidth);
    strokeEnd_ = to;
}

void AnimationWindow::onPictureMouseReleased(QMouseEvent*)
{
    drawingStroke_ = false;
}

void AnimationWindow::mousePressEvent(QMouseEvent* event)
{
    // The position is already in window coordinates here, so no offset is added.
    if (event->button() == Qt::RightButton && fullScreenLayout()) {
        movePanel(event->position().toPoint());
        if (!player_.Playing || restTimer->isActive())
            showCourt();
        return;
    }
    // A click beside the picture wipes the strokes.
    if (event->button() == Qt::LeftButton && idle())
        showCourt();
}

void AnimationWindow::movePanel(QPoint at)
{
    floatingPanel->move(at);
    floatingPanel->setEnabled(true);
    floatingPanel->show();
    floatingPanel->raise();
}

// Stops everything before closing. In the full-screen layout the panel's speed overwrites the main
// one, since that is the spin the user saw.
void AnimationWindow::done(int result)
{
    stepTimer->stop();
    restTimer->stop();
    redrawTimer->stop();
    player_.Halt();
    WriteParam("Speed", "", false, speedSpin->value());
    if (fullScreenLayout())
        WriteParam("Speed", "", false, panelSpeedSpin->value());
    WriteParam("Abrush", "", false, strokeColourBox->currentIndex());
    Form::done(result);
}
