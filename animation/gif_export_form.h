#pragma once
// The animated GIF export window: a small modal progress window that renders the loaded play
// as the frames of AnimationSettings' GIF, shows each frame while it works, offers Cancel, and
// writes the file when the last frame is done.
#include "platform/form.h"

#include <memory>

class GifExportJob;
class PictureBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// Set when the user cancelled the last export; cleared when the window opens.
extern bool AnimationCancelled;

class GifExportForm : public Form {
    Q_OBJECT
public:
    explicit GifExportForm(QWidget* parent = nullptr);
    ~GifExportForm() override;

    // Exports the loaded play (PlayName is shown at the top) to AnimationSettings.FileName.
    // Gives mrOk when the file was written; otherwise nothing was written (AnimationCancelled
    // tells a cancel from a refusal or failure, which were reported).
    int Export(const QString& PlayName);

    PictureBox* PaintBox1;
    QLabel* Label1;  // the play name
    QLabel* Label2;  // "Playname : "
    QLabel* Label3;  // what is being done
    QLabel* Label4;  // sequence / sequences
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn2;  // Cancel
    QTimer* Timer1;  // one frame a tick
    QTimer* Timer2;  // resumes the frames after a still

    void ShowLabel(const QString& Text);

public slots:
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    void BitBtn2Click();
    void showFrame();
    void fail(const QString& message);

    std::unique_ptr<GifExportJob> job_;
};

// Made once at start-up.
extern GifExportForm* theGifExportForm;
