/*
 * Tests of the small windows: the information notice that closes itself after InfoformDisplayMs or
 * on OK, the about box's labels, and the picture widget's enter and leave signals. Zero-delay
 * single-shot timers run inside the modal loop, so they can read or press the window while it is
 * open.
 */
#include "editor/about_box.h"
#include "editor/picture_widget.h"
#include "editor/info_notice.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A clock that starts when the watched window first shows, as the window's own timers do.
class ShowClock : public QObject {
public:
    // The filter is installed by the constructor, so a ShowClock must be created before the window
    // is shown.
    explicit ShowClock(QWidget& window) { window.installEventFilter(this); }
    // It returns −1 if the window was never shown, which makes the lower bound checked after
    // showNotice fail.
    qint64 elapsed() const { return clock_.isValid() ? clock_.elapsed() : -1; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !clock_.isValid())
            clock_.start();
        // Returning false lets every event reach the window as usual.
        return false;
    }

private:
    QElapsedTimer clock_;
};

} // namespace

TEST(InfoNotice, ShowsItsTwoLinesAndClosesItselfAfterAMoment)
{
    InfoNotice notice;
    const ShowClock shown(notice);
    QString first;
    QString second;
    // The lambda runs while showNotice is running, so the labels are read while the notice is
    // shown; the elapsed checks right after the call rely on showNotice returning only once the
    // notice has closed.
    QTimer::singleShot(0, &notice, [&] {
        first = notice.firstLineLabel->text();
        second = notice.secondLineLabel->text();
    });
    notice.showNotice("Play: Run", "Added to play list");
    // Not before its moment is over, and not another moment later.
    EXPECT_GE(shown.elapsed(), InfoformDisplayMs);
    // The upper bound of twice the display time catches a notice that waited through a second
    // moment.
    EXPECT_LT(shown.elapsed(), 2 * InfoformDisplayMs);
    EXPECT_EQ(first, "Play: Run");
    EXPECT_EQ(second, "Added to play list");
    EXPECT_EQ(notice.windowTitle(), "Information");
}

TEST(InfoNotice, OkClosesItEarlier)
{
    InfoNotice notice;
    bool momentRunning = false;
    bool closedByOk = false;
    // Inside ShowModal's loop, the lambda records whether the close timer is still running and
    // then presses the first push button found.
    QTimer::singleShot(0, &notice, [&] {
        momentRunning = notice.closeTimer->isActive();
        notice.findChild<QPushButton*>()->click();
        closedByOk = !notice.isVisible();
    });
    EXPECT_EQ(notice.ShowModal(), QDialog::Accepted);
    EXPECT_TRUE(momentRunning) << "the notice had closed itself before OK was pressed";
    EXPECT_TRUE(closedByOk);
}

TEST(AboutBox, NamesTheProgramAndItsVersion)
{
    AboutBox about;
    // Accepting after 20 ms ends ShowModal, so the labels are read after the dialog has run.
    QTimer::singleShot(20, [&] { about.accept(); });
    about.ShowModal();
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.productNameLabel->text(), "Dadariru Marvolen");
    EXPECT_EQ(about.versionLabel->text(), "Version 010 ");
}

TEST(ImageExtra, TellsWhenThePointerEntersAndLeaves)
{
    PictureWidget image(40, 30);
    QSignalSpy entered(&image, &PictureWidget::OnMouseEnter);
    QSignalSpy left(&image, &PictureWidget::OnMouseLeave);
    // The local, window and screen positions are all (5,5); sending the event directly needs no
    // real pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&image, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&image, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(image.Picture.width(), 40);
}
