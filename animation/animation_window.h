#pragma once
// The animation window: plays the loaded play on screen, moving the players, balls and
// equipment from each sequence to the next, resting on the stills of the shown sequences with
// their explanation beside the picture; with Play, Pause, Stop, Previous, Next, Loop, speed,
// a full-screen layout with a floating panel, and free-hand strokes over a still.
#include "animation/animation_player.h"
#include "platform/form.h"

#include <QPoint>

class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class RichTextEdit;

// Where a window of the size stands centred over Parent, kept on a screen of the size.
QPoint CenteredPosition(const QRect& Parent, QSize Window, QSize Screen);
// Moves Window centred over Parent.
void CenterOverParent(QWidget* Parent, QWidget* Window);
// The arrow step of the speed boxes at a speed: 1 below 100, then 10 per hundred.
int SpeedIncrement(int Speed);
// The sequence text as the window shows it: the bullet groups the editor writes removed and
// the end trimmed.
QString AnimationSequenceText(const QString& Rtf);

class AnimationWindow : public Form {
    Q_OBJECT
public:
    explicit AnimationWindow(QWidget* parent = nullptr);

    // Plays the loaded play; PlayName is shown at the top. Modal; gives the closing result.
    int Animate(const QString& PlayName);

    AnimationPlayer& Player() { return player_; }
    double AnimScale() const { return animScale_; }

    PictureBox* playPicture;
    QLabel* playNameLabel;
    QLabel* playNameCaption;  // "Playname : "
    QLabel* speedCaption;     // "Speed :"
    QLabel* sequenceLabel;    // sequence / sequences
    QPushButton* playButton;
    QPushButton* cancelButton;
    QPushButton* pauseButton;
    QPushButton* stopButton;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QPushButton* showTextButton;
    QPushButton* hideTextButton;
    QCheckBox* sketchCheck;  // "Sketch "
    QCheckBox* loopCheck;    // "Loop"
    QSpinBox* speedSpin;     // the step timer's interval in milliseconds
    RichTextEdit* sequenceText;  // the explanation of the shown sequence
    // The floating panel of the full-screen layout, with its own copies of the controls.
    QFrame* floatingPanel;
    QLabel* hidePanelLabel;  // "X"
    QPushButton* panelPlayButton;
    QPushButton* panelPauseButton;
    QPushButton* panelStopButton;
    QPushButton* panelPreviousButton;
    QPushButton* panelNextButton;
    QPushButton* panelCancelButton;
    QCheckBox* panelSketchCheck;
    QCheckBox* panelLoopCheck;
    QLabel* panelSpeedCaption;
    QSpinBox* panelSpeedSpin;
    QComboBox* strokeColourBox;  // colour of free-hand strokes
    QTimer* stepTimer;
    QTimer* restTimer;    // rests on a still while looping
    QTimer* redrawTimer;  // redraws the still after a resize

    // Shows the still of the current sequence with its explanation.
    void showCourt();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape ends the show in either layout, as both Cancel buttons do, also where the
    // full-screen layout has hidden them.
    void escapePressed() override;

private:
    void FormShow();
    void FormResize();
    void onStepTimer();
    void onRestTimer();
    void onRedrawTimer();
    void onHidePanelClicked();
    void apply(AnimationPlayer::Show show);
    void drawStep();
    void syncTimers();
    void updateSequenceLabel();
    void setSpeed(int speed);
    void setTextShown(bool shown, int width);
    void showTextPanel(bool shown);
    void onPictureMousePressed(QMouseEvent* event);
    void onPictureMouseMoved(QMouseEvent* event);
    void onPictureMouseReleased(QMouseEvent* event);
    void movePanel(QPoint at);
    bool fullScreenLayout() const;
    bool idle() const;

    AnimationPlayer player_;
    QString playName_;
    double animScale_ = 1.0;
    bool drawingStroke_ = false;
    QPoint strokeEnd_;
};
