/*
 * Shows report pages one at a time as pictures rendered at 96 dots per inch, with buttons that
 * step through them. The dialog holds its own list of the pages, and each move goes through
 * ShowPage, which renders the chosen page anew rather than keeping pictures. Print accepts the
 * dialog and Close rejects it, so the caller learns the choice from the exec result and can read
 * PageIndex for the page last shown.
 */
#include "platform/report_preview.h"

#include "platform/report_painter.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr double PreviewDotsPerInch = 96; // zoom 100
}

ReportPreviewWindow::ReportPreviewWindow(QWidget* owner, const QString& title, const QList<ReportPage>& pages,
                                         bool printAllowed)
    : QDialog(owner), pages_(pages)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* first = new QPushButton("First", this);
    prior_ = new QPushButton("Prior", this);
    next_ = new QPushButton("Next", this);
    auto* last = new QPushButton("Last", this);
    pageLabel_ = new QLabel(this);
    auto* print = new QPushButton("Print", this);
    auto* close = new QPushButton("Close", this);
    // Print stays on screen, disabled, with a tooltip giving the reason.
    print->setEnabled(printAllowed);
    if (!printAllowed)
        print->setToolTip("Printing from the preview is not available.");
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(prior_), static_cast<QWidget*>(next_),
                       static_cast<QWidget*>(last), static_cast<QWidget*>(pageLabel_)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    auto* scroll = new QScrollArea(this);
    picture_ = new QLabel;
    picture_->setAlignment(Qt::AlignCenter);
    scroll->setWidget(picture_);
    // Resizable, so the label fills the viewport and centres a page smaller than the window.
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(scroll, 1);

    connect(first, &QPushButton::clicked, this, [this] { ShowPage(0); });
    // Prior and Next may ask for an index outside the pages; ShowPage clamps it.
    connect(prior_, &QPushButton::clicked, this, [this] { ShowPage(index_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { ShowPage(index_ + 1); });
    // With no pages this asks for -1, which ShowPage meets in its empty case.
    connect(last, &QPushButton::clicked, this, [this] { ShowPage(int(pages_.size()) - 1); });
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Sized to the screen first: without a window manager the maximized state is never applied.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 9 / 10);
    setWindowState(windowState() | Qt::WindowMaximized);
    ShowPage(0);
}

void ReportPreviewWindow::ShowPage(int index)
{
    // First and Last stay enabled, since they only call back into this case.
    if (pages_.isEmpty()) {
        pageLabel_->setText("No pages");
        prior_->setEnabled(false);
        next_->setEnabled(false);
        return;
    }
    // With 5 pages, index 7 gives index_ 4, the label Page 5 of 5 and Next disabled.
    index_ = qBound(0, index, int(pages_.size()) - 1);
    picture_->setPixmap(QPixmap::fromImage(RenderReportPage(pages_[index_], PreviewDotsPerInch)));
    pageLabel_->setText(QString("Page %1 of %2").arg(index_ + 1).arg(pages_.size()));
    prior_->setEnabled(index_ > 0);
    next_->setEnabled(index_ + 1 < pages_.size());
}
