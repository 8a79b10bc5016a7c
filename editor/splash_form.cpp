/*
 * Paints the start-up picture once into a fixed-size image and shows it in a frameless,
 * always-on-top splash window. The window is centred on the primary screen. Each repaint only
 * copies that image, so nothing is redrawn after construction.
 */
#include "editor/splash_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int SplashWidth = 450;
constexpr int SplashHeight = 300;

// The program's name on a field-green ground with the lines of a pitch.
QImage splashPicture()
{
    QImage picture(SplashWidth, SplashHeight, QImage::Format_RGB32);
    picture.fill(QColor(0x13, 0x8B, 0x43));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xF8, 0xFF, 0xD0), 3));
    // The frame is inset 20 pixels on every side. The halfway line and the circle of radius 45
    // meet at the centre, (225, 150).
    painter.drawRect(20, 20, SplashWidth - 40, SplashHeight - 40);
    painter.drawLine(SplashWidth / 2, 20, SplashWidth / 2, SplashHeight - 20);
    painter.drawEllipse(QPoint(SplashWidth / 2, SplashHeight / 2), 45, 45);
    QFont title("Arial");
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The name is centred across the full width in the band from y 70 to 130. The version sits
    // below the circle, in the band from y 190 to 220.
    painter.drawText(QRect(0, 70, SplashWidth, 60), Qt::AlignCenter, "Dadariru Marvolen");
    QFont version("Arial");
    version.setPixelSize(16);
    painter.setFont(version);
    painter.drawText(QRect(0, 190, SplashWidth, 30), Qt::AlignCenter, "Version 010");
    return picture;
}
} // namespace

SplashForm::SplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(splashPicture())
{
    setWindowTitle("Splash Form");
    setFixedSize(SplashWidth, SplashHeight);
    // The window's centre goes to the centre of the screen's available area, which leaves out task
    // bars. With no primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
