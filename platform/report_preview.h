#pragma once
// The preview of a report: one page at a time at its real size (zoom 100), with page
// buttons and, when printing from the preview is allowed, a Print button that closes the
// window with an accepted result.
#include "platform/report_page.h"

#include <QDialog>

class QLabel;
class QPushButton;

class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    ReportPreviewWindow(QWidget* owner, const QString& title, const QList<ReportPage>& pages, bool printAllowed);

    int PageIndex() const { return index_; }
    void ShowPage(int index);

private:
    QList<ReportPage> pages_;
    int index_ = 0;
    QLabel* picture_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* prior_ = nullptr;
    QPushButton* next_ = nullptr;
};
