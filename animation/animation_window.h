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

    PictureBox* PaintBox1;
    QLabel* Label1;  // the play name
    QLabel* Label2;  // "Playname : "
    QLabel* Label3;  // "Speed :"
    QLabel* Label4;  // sequence / sequences
    QPushButton* BitBtn1;  // Play
    QPushButton* BitBtn2;  // Cancel
    QPushButton* BitBtn3;  // Pause
    QPushButton* BitBtn4;  // Stop
    QPushButton* BitBtn5;  // Previous
    QPushButton* BitBtn6;  // Next
    QPushButton* BitBtn13; // Show text
    QPushButton* BitBtn14; // Hide text
    QCheckBox* CheckBox1;  // "Sketch "
    QCheckBox* CheckBox2;  // "Loop"
    QSpinBox* UpDown1;     // the speed: the step timer's interval in milliseconds
    RichTextEdit* RichEdit1;
    QFrame* Panel1;        // the floating panel of the full-screen layout
    QLabel* Label6;        // "X"
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    QPushButton* BitBtn9;
    QPushButton* BitBtn10;
    QPushButton* BitBtn11;
    QPushButton* BitBtn12;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QLabel* Label5;
    QSpinBox* UpDown2;
    QComboBox* ColorBox1;  // colour of free-hand strokes
    QTimer* Timer1;        // steps
    QTimer* Timer2;        // rests on a still while looping
    QTimer* Timer3;        // redraws the still after a resize

    void Showcourt();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormResize();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Label6Click();
    void apply(AnimationPlayer::Show show);
    void drawStep();
    void syncTimers();
    void updateSequenceLabel();
    void setSpeed(int speed);
    void setTextShown(bool shown, int width);
    void showTextPanel(bool shown);
    void PaintBox1MouseDown(QMouseEvent* event);
    void PaintBox1MouseMove(QMouseEvent* event);
    void PaintBox1MouseUp(QMouseEvent* event);
    void movePanel(QPoint at);
    bool fullScreenLayout() const;
    bool idle() const;

    AnimationPlayer player_;
    QString playName_;
    double animScale_ = 1.0;
    bool drawingStroke_ = false;
    QPoint strokeEnd_;
};
