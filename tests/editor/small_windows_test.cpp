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

TEST(InfoNotice, ShowsItsTwoLinesAndClosesItselfAfterAMoment)
{
    InfoNotice notice;
    QElapsedTimer shown;
    shown.start();
    QString first;
    QString second;
    QTimer::singleShot(50, [&] {
        first = notice.firstLineLabel->text();
        second = notice.secondLineLabel->text();
    });
    notice.showNotice("Play: Run", "Added to play list");
    EXPECT_GE(shown.elapsed(), InfoformDisplayMs - 50);
    EXPECT_LT(shown.elapsed(), 3 * InfoformDisplayMs);
    EXPECT_EQ(first, "Play: Run");
    EXPECT_EQ(second, "Added to play list");
    EXPECT_EQ(notice.windowTitle(), "Information");
}

TEST(InfoNotice, OkClosesItEarlier)
{
    InfoNotice notice;
    QTimer::singleShot(20, [&] { notice.findChild<QPushButton*>()->click(); });
    QElapsedTimer shown;
    shown.start();
    notice.ShowModal();
    EXPECT_LT(shown.elapsed(), InfoformDisplayMs / 2);
}

TEST(AboutBox, NamesTheProgramAndItsVersion)
{
    AboutBox about;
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
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&image, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&image, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(image.Picture.width(), 40);
}
