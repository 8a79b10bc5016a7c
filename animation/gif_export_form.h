#pragma once
// The animated GIF export window: a small modal progress window that renders the loaded play
// as the frames of the GIF its settings ask for, shows each frame while it works, offers
// Cancel, and writes the file when the last frame is done.
#include "animation/animation_settings.h"
#include "platform/form.h"

#include <memory>

class GifExportJob;
class PictureBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class GifExportForm : public Form {
    Q_OBJECT
public:
    explicit GifExportForm(QWidget* parent = nullptr);
    ~GifExportForm() override;

    // Exports the loaded play (PlayName is shown at the top) to Settings.FileName.
    // Gives mrOk when the file was written; otherwise nothing was written (Cancelled() tells a
    // cancel from a refusal or failure, which were reported).
    int Export(const AnimationSettings& Settings, const QString& PlayName);
    // True when the user cancelled the last export; cleared when the window opens.
    bool Cancelled() const { return cancelled_; }

    PictureBox* framePicture;
    QLabel* playNameLabel;
    QLabel* playNameCaption;  // "Playname : "
    QLabel* stepLabel;        // what is being done
    QLabel* sequenceLabel;    // sequence / sequences
    QProgressBar* sequenceProgress;
    QPushButton* cancelButton;
    QTimer* frameTimer;       // one frame a tick
    QTimer* afterStillTimer;  // resumes the frames after a still

    void ShowLabel(const QString& Text);

public slots:
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void onFrameTimer();
    void onAfterStillTimer();
    void onCancelClicked();
    void showFrame();
    void fail(const QString& message);

    AnimationSettings settings_;
    std::unique_ptr<GifExportJob> job_;
    bool cancelled_ = false;
};
