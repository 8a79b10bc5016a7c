#pragma once
// The small window ("Export") that makes the document of a mail while the mail wizard waits:
// the HTML page of the current play with its pictures and a plain-text copy, or a PDF, as the
// export request describes them. It works as soon as it is shown, shows each step and its
// progress, and closes itself 750 ms after the work is done.
#include "output/export_request.h"
#include "output/play_loading.h"
#include "platform/form.h"
#include "platform/report_system.h"

#include <QTimer>

class QLabel;
class QProgressBar;

class ExportProgressForm : public Form {
    Q_OBJECT
public:
    explicit ExportProgressForm(QWidget* parent = nullptr);

    QLabel* stepLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QTimer closeTimer;
    ReportSystem reportSystem;
    bool ExportPending = false;

    // The mail wizard's entry point, with the request it filled (Kind, FileName, OutputFolder,
    // FigFolder, ImageBase, ImageFormat, JpegQuality, Mail): makes the document of the play
    // and gives mrOk, or mrCancel after an error was shown (the document is then missing).
    // MessageText is the mail's text that an HTML mail page starts with.
    //   html: FileName (the page), FigFolder + ImageBase + n + ".jpg"/".png", "logo" and
    //         "black" pictures there, and FileName with ".txt" for ".html" (the plain copy);
    //         with ImageFormat "gif" the page shows FigFolder + GifFileNameOf(play name);
    //   pdf:  FileName.
    int Execute(const ExportRequest& Request, const PrintPlay& Play, const QString& MessageText);

    void FormShow();
    void FormActivate();
    void onCloseTimer();
    // The two documents; errors come out of them.
    void CreateHTML();
    void CreatePDF();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ExportRequest request_;
    PrintPlay play_;
    QString messageText_;
};

