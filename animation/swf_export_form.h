#pragma once
// The Flash export window: a small modal window without a close box that, when it first
// appears, exports the loaded play as the Flash movie AnimationSettings asks for, ticks off
// each step as it is done and closes itself a quarter of a second after the last.
#include "platform/form.h"

#include <array>

class QLabel;
class QTimer;

class SWFExportForm : public Form {
    Q_OBJECT
public:
    explicit SWFExportForm(QWidget* parent = nullptr);

    QLabel* Label1;  // "Initializing"
    QLabel* Label2;  // "Creating fields"
    QLabel* Label3;  // "Creating players"
    QLabel* Label4;  // "Creating stream"
    std::array<QLabel*, 4> Images;  // Image1..Image4: the tick of each row
    QTimer* Timer1;  // closes the window after the export

    // mrOk when the movie was written; otherwise nothing was written and the reason was shown.
    int Result() const { return result_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void FormActivate();
    void Timer1Timer();
    // Shows the tick of a row and the label of the row after it.
    void showStep(int Row);

    bool FirstActivation = false;
    bool exporting_ = false;
    int result_ = 0;
};

// Made once at start-up.
extern SWFExportForm* theSWFExportForm;
