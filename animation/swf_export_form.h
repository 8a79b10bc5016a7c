#pragma once
// The Flash export window: a small modal window without a close box that, when it first
// appears, exports the loaded play as the Flash movie its settings ask for, ticks off
// each step as it is done and closes itself a quarter of a second after the last.
#include "animation/animation_settings.h"
#include "platform/form.h"

#include <array>

class QLabel;
class QTimer;

class SWFExportForm : public Form {
    Q_OBJECT
public:
    explicit SWFExportForm(QWidget* parent = nullptr);

    QLabel* initializingLabel;
    QLabel* fieldsLabel;
    QLabel* playersLabel;
    QLabel* streamLabel;
    std::array<QLabel*, 4> ticks;  // the tick of each row
    QTimer* closeTimer;            // closes the window after the export

    // Shows the window, which exports the loaded play as Settings ask; gives Result().
    int Export(const AnimationSettings& Settings);
    // mrOk when the movie was written; otherwise nothing was written and the reason was shown.
    int Result() const { return result_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormActivate();
    void onCloseTimer();
    // Shows the tick of a row and the label of the row after it.
    void showStep(int Row);

    AnimationSettings settings_;
    bool firstActivation_ = false;
    bool exporting_ = false;
    int result_ = 0;
};

