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

constexpr int RestInterval = 2500;
constexpr int RedrawInterval = 250;
constexpr int StrokeWidth = 4;
constexpr int NormalHeight = 584;
constexpr int TextShownWidth = 770;
constexpr int TextHiddenWidth = 390;
// Window widths (at 96 dots per inch) above which the text is shown, and the full-screen layout used.
constexpr int TextLayoutWidth = 400;
constexpr int FullScreenWidth = 780;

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

QSpinBox* SpeedBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(1, 10000);
    box->setSingleStep(5);
    box->setValue(25);
    return box;
}

int ScaledWidth(const QWidget* widget, int width96)
{
    return Round(widget->logicalDpiX() * width96 / 96.0);
}

} // namespace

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
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (Parent == nullptr || screen == nullptr)
        return;
    Window->move(CenteredPosition(Parent->frameGeometry(), Window->frameGeometry().size(), screen->size()));
}

int SpeedIncrement(int Speed)
{
    const int step = Trunc(Speed / 100.0) * 10;
    return step == 0 ? 1 : step;
}

QString AnimationSequenceText(const QString& Rtf)
{
    QString text = Rtf;
    auto rewrite = [&](const QString& find, const QString& replacement) {
        QString result;
        replace_text(text, find, result, replacement);
        replace_text2(result, find, text, replacement);
    };
    for (int n = 0; n <= 20; ++n) {
        const QString P = QStringLiteral("{\\pntext\\f%1").arg(n);
        rewrite(P + "\\'B7\\tab}\\pard\\'b7\\tab", "\\pard");
        rewrite(P + "\\'B7\\tab}\\pard", "\\pard");
        rewrite(P + "\\'B7\\tab}}", "}");
    }
    QString trimmed;
    remove_enter(text, trimmed);
    return trimmed;
}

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

    PaintBox1 = new PictureBox(this);
    connect(PaintBox1, &PictureBox::mousePressed, this, &AnimationWindow::PaintBox1MouseDown);
    connect(PaintBox1, &PictureBox::mouseMoved, this, &AnimationWindow::PaintBox1MouseMove);
    connect(PaintBox1, &PictureBox::mouseReleased, this, &AnimationWindow::PaintBox1MouseUp);
    Label2 = new QLabel("Playname : ", this);
    Label1 = new QLabel(this);
    Label4 = new QLabel(this);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {Label1, Label2, Label4})
        label->setFont(labelFont);

    std::tie(BitBtn1, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn2) = TransportButtons(this);
    BitBtn13 = GlyphButton(this, QStyle::SP_FileDialogDetailedView, "Show text");
    BitBtn14 = GlyphButton(this, QStyle::SP_FileDialogListView, "Hide text");
    CheckBox1 = new QCheckBox("Sketch ", this);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox("Loop", this);
    Label3 = new QLabel("Speed :", this);
    UpDown1 = SpeedBox(this);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, Label3, UpDown1})
        w->setFont(labelFont);
    RichEdit1 = new RichTextEdit(this);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    const int y = 498;
    PaintBox1->setGeometry(8, 26, PlayWidth, PlayHeight);
    Label2->setGeometry(8, 4, 90, 20);
    Label1->setGeometry(98, 4, 200, 20);
    Label4->setGeometry(300, 4, 77, 20);
    int x = 8;
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn2}) {
        b->setGeometry(x, y, 40, 28);
        x += 46;
    }
    BitBtn13->setGeometry(337, y, 40, 28);
    BitBtn14->setGeometry(337, y, 40, 28);
    CheckBox1->setGeometry(8, 530, 80, 22);
    CheckBox2->setGeometry(96, 530, 70, 22);
    Label3->setGeometry(176, 530, 60, 22);
    UpDown1->setGeometry(240, 530, 80, 22);
    RichEdit1->setGeometry(392, 26, 361, PlayHeight);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setAutoFillBackground(true);
    Panel1->resize(129, 305);
    Label6 = new QLabel("X", Panel1);
    Label6->setToolTip("Hide control");
    Label6->setGeometry(112, 2, 14, 16);
    std::tie(BitBtn7, BitBtn8, BitBtn9, BitBtn10, BitBtn11, BitBtn12) = TransportButtons(Panel1);
    int py = 20;
    for (QPushButton* b : {BitBtn7, BitBtn8, BitBtn9, BitBtn10, BitBtn11, BitBtn12}) {
        b->setGeometry(8, py, 113, 26);
        py += 30;
    }
    CheckBox3 = new QCheckBox("Sketch ", Panel1);
    CheckBox3->setChecked(true);
    CheckBox3->setGeometry(8, py, 113, 20);
    CheckBox4 = new QCheckBox("Loop", Panel1);
    CheckBox4->setGeometry(8, py + 20, 113, 20);
    Label5 = new QLabel("Speed", Panel1);
    Label5->setGeometry(8, py + 42, 40, 20);
    UpDown2 = SpeedBox(Panel1);
    UpDown2->setGeometry(50, py + 42, 71, 20);
    ColorBox1 = new QComboBox(Panel1);
    for (const NamedColour& c : StandardColours) {
        QPixmap swatch(12, 12);
        swatch.fill(ToQColor(c.colour));
        ColorBox1->addItem(QIcon(swatch), c.name, c.colour);
    }
    ColorBox1->setGeometry(8, py + 66, 113, 22);
    Panel1->hide();
    Panel1->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer2->setInterval(RestInterval);
    Timer3 = new QTimer(this);
    Timer3->setInterval(RedrawInterval);
    connect(Timer1, &QTimer::timeout, this, &AnimationWindow::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &AnimationWindow::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &AnimationWindow::Timer3Timer);

    for (QPushButton* b : {BitBtn1, BitBtn7})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Play()); });
    for (QPushButton* b : {BitBtn3, BitBtn8})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Pause()); });
    for (QPushButton* b : {BitBtn4, BitBtn9})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Stop()); });
    for (QPushButton* b : {BitBtn5, BitBtn10})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Previous()); });
    for (QPushButton* b : {BitBtn6, BitBtn11})
        connect(b, &QPushButton::clicked, this, [this] { apply(player_.Next()); });
    for (QPushButton* b : {BitBtn2, BitBtn12})
        connect(b, &QPushButton::clicked, this, &AnimationWindow::reject);
    connect(BitBtn13, &QPushButton::clicked, this, [this] { setTextShown(true, TextShownWidth); });
    connect(BitBtn14, &QPushButton::clicked, this, [this] { setTextShown(false, TextHiddenWidth); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        player_.Sketch = on;
        if (!player_.Playing)
            Showcourt();
    });
    connect(CheckBox3, &QCheckBox::toggled, CheckBox1, &QCheckBox::setChecked);
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { player_.Loop = on; });
    connect(CheckBox4, &QCheckBox::toggled, CheckBox2, &QCheckBox::setChecked);
    connect(UpDown1, &QSpinBox::valueChanged, this, &AnimationWindow::setSpeed);
    connect(UpDown2, &QSpinBox::valueChanged, this, &AnimationWindow::setSpeed);
    Label6->installEventFilter(this);
}

bool AnimationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label6 && event->type() == QEvent::MouseButtonPress) {
        Label6Click();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void AnimationWindow::Label6Click()
{
    Panel1->setEnabled(false);
    Panel1->hide();
    if (!player_.Playing)
        Showcourt();
}

int AnimationWindow::Animate(const QString& PlayName)
{
    playName_ = PlayName;
    return ShowModal();
}

void AnimationWindow::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &AnimationWindow::FormShow);
}

void AnimationWindow::FormShow()
{
    drawingStroke_ = false;
    BitBtn13->hide();
    BitBtn14->hide();
    RichEdit1->hide();
    RichEdit1->clear();
    if (!isMaximized()) {
        resize(width(), NormalHeight);
        showTextPanel(width() > TextLayoutWidth);
        CenterOverParent(parentWidget(), this);
    }
    Timer1->stop();
    UpDown1->setValue(ReadParamNumber("Speed"));
    UpDown2->setValue(UpDown1->value());
    ColorBox1->setCurrentIndex(std::clamp(ReadParamNumber("Abrush"), 0, ColorBox1->count() - 1));
    Label1->setText(playName_);
    Label4->clear();
    if (!player_.Open()) {
        MessageDlg(TooManySequencesText, MsgDlgType::Error, mbOK);
        done(mrCancel);
        return;
    }
    player_.Sketch = CheckBox1->isChecked();
    player_.Loop = CheckBox2->isChecked();
    setSpeed(UpDown1->value());
    FormResize();
}

bool AnimationWindow::fullScreenLayout() const
{
    return width() > ScaledWidth(this, FullScreenWidth);
}

void AnimationWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    if (isVisible())
        FormResize();
}

void AnimationWindow::FormResize()
{
    Timer3->stop();
    const QList<QWidget*> normalOnly{Label1, Label2, Label3, Label4, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5,
                                     BitBtn6, CheckBox1, CheckBox2, UpDown1};
    if (fullScreenLayout()) {
        setStyleSheet("AnimationWindow { background: black; }");
        animScale_ = (height() - 32) / double(PlayHeight);
        const int w = Round(PlayWidth * animScale_), h = Round(PlayHeight * animScale_);
        PaintBox1->setGeometry(Round((width() - w) / 2.0), 0, w, h);
        for (QWidget* widget : normalOnly)
            widget->hide();
        BitBtn13->hide();
        BitBtn14->hide();
        RichEdit1->hide();
        CheckBox3->setChecked(CheckBox1->isChecked());
        CheckBox4->setChecked(CheckBox2->isChecked());
        Panel1->move(PaintBox1->geometry().right() + 6, 5);
        Panel1->setEnabled(true);
        Panel1->show();
        Panel1->raise();
        UpDown2->setValue(UpDown1->value());
        setSpeed(UpDown2->value());
        BitBtn7->setFocus();
    } else {
        setStyleSheet(QString());
        animScale_ = 1.0;
        Panel1->setEnabled(false);
        Panel1->hide();
        PaintBox1->setGeometry(8, 26, PlayWidth, PlayHeight);
        for (QWidget* widget : normalOnly)
            widget->show();
        showTextPanel(width() > ScaledWidth(this, TextLayoutWidth));
        UpDown1->setValue(UpDown2->value());
        setSpeed(UpDown1->value());
        setWindowTitle("Animation");
        BitBtn1->setFocus();
    }
    Timer3->start();
}

void AnimationWindow::setTextShown(bool shown, int width)
{
    resize(width, height());
    CenterOverParent(parentWidget(), this);
    showTextPanel(shown);
    if (isVisible())
        Showcourt();
}

void AnimationWindow::showTextPanel(bool shown)
{
    RichEdit1->setVisible(shown);
    BitBtn14->setVisible(shown);
    BitBtn13->setVisible(!shown);
}

void AnimationWindow::setSpeed(int speed)
{
    Timer1->setInterval(speed);
    UpDown1->setSingleStep(SpeedIncrement(speed));
    UpDown2->setSingleStep(SpeedIncrement(speed));
}

bool AnimationWindow::idle() const
{
    return !player_.Playing && !Timer1->isActive() && !Timer2->isActive();
}

void AnimationWindow::updateSequenceLabel()
{
    const QString position = QStringLiteral("%1/%2").arg(player_.CurrentSeq).arg(player_.SequenceCount());
    Label4->setText(position);
    if (isMaximized())
        setWindowTitle("Animation : " + playName_ + "  -  " + position);
}

void AnimationWindow::Showcourt()
{
    if (player_.SequenceCount() == 0)
        return;
    const int k = player_.CurrentSeq;
    Canvas image = NewAnimationPicture(animScale_);
    DrawAnimationStill(image, player_.Table(), k, CheckBox1->isChecked(), animScale_);
    // An in-between step keeps the explanation of the shown sequence before it.
    if (player_.Table().Court(k).Shown)
        RichEdit1->loadRtf(AnimationSequenceText(SequenceText(k)));
    updateSequenceLabel();
    PaintBox1->setPicture(image.image());
}

void AnimationWindow::drawStep()
{
    Canvas image = NewAnimationPicture(animScale_);
    DrawAnimationStep(image, player_.Table(), player_.CurrentSeq, player_.StepNr, animScale_);
    PaintBox1->setPicture(image.image());
}

void AnimationWindow::syncTimers()
{
    if (player_.StepTimerOn != Timer1->isActive())
        player_.StepTimerOn ? Timer1->start() : Timer1->stop();
    if (player_.RestTimerOn != Timer2->isActive())
        player_.RestTimerOn ? Timer2->start() : Timer2->stop();
}

void AnimationWindow::apply(AnimationPlayer::Show show)
{
    switch (show) {
    case AnimationPlayer::Show::Still:
        Showcourt();
        break;
    case AnimationPlayer::Show::Step:
        drawStep();
        break;
    case AnimationPlayer::Show::Nothing:
        break;
    }
    updateSequenceLabel();
    syncTimers();
}

void AnimationWindow::Timer1Timer()
{
    apply(player_.StepTimerTick());
}

void AnimationWindow::Timer2Timer()
{
    apply(player_.RestTimerTick());
}

void AnimationWindow::Timer3Timer()
{
    Timer3->stop();
    if (!player_.Playing && !Timer2->isActive())
        Showcourt();
}

void AnimationWindow::PaintBox1MouseDown(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && fullScreenLayout()) {
        movePanel(event->position().toPoint() + PaintBox1->pos());
        if (!player_.Playing)
            Showcourt();
        return;
    }
    if (event->button() != Qt::LeftButton || !idle())
        return;
    drawingStroke_ = true;
    strokeEnd_ = event->position().toPoint();
}

void AnimationWindow::PaintBox1MouseMove(QMouseEvent* event)
{
    if (!drawingStroke_)
        return;
    const QPoint to = event->position().toPoint();
    PaintBox1->drawLine(strokeEnd_, to, ColorBox1->currentData().toInt(), StrokeWidth);
    strokeEnd_ = to;
}

void AnimationWindow::PaintBox1MouseUp(QMouseEvent*)
{
    drawingStroke_ = false;
}

void AnimationWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && fullScreenLayout()) {
        movePanel(event->position().toPoint());
        if (!player_.Playing || Timer2->isActive())
            Showcourt();
        return;
    }
    // A click beside the picture wipes the strokes.
    if (event->button() == Qt::LeftButton && idle())
        Showcourt();
}

void AnimationWindow::movePanel(QPoint at)
{
    Panel1->move(at);
    Panel1->setEnabled(true);
    Panel1->show();
    Panel1->raise();
}

void AnimationWindow::done(int result)
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    player_.Halt();
    WriteParam("Speed", "", false, UpDown1->value());
    if (fullScreenLayout())
        WriteParam("Speed", "", false, UpDown2->value());
    WriteParam("Abrush", "", false, ColorBox1->currentIndex());
    Form::done(result);
}
