/*
 * Builds the fixed-size about box: a framed panel with the program's icon beside two bold title
 * labels, and one default OK button below it that accepts the dialog. The labels are created empty
 * and get the name and version text each time the box is shown. Activating the window also raises
 * it.
 */
#include "editor/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int AboutWidth = 298;
constexpr int AboutHeight = 209;
constexpr int IconSize = 48;
constexpr int LabelPixelSize = 13;

// Makes an empty bold label whose font size is set in pixels rather than points, so the title
// height does not change with the screen's DPI setting.
QLabel* makeTitleLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font("Arial");
    font.setPixelSize(LabelPixelSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

AboutBox::AboutBox(QWidget* parent) : Form(parent)
{
    setWindowTitle("About");
    setFixedSize(AboutWidth, AboutHeight);

    auto* layout = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* inside = new QHBoxLayout(panel);
    auto* icon = new QLabel(panel);
    // Falls back to the style's standard desktop icon when the application has no window icon set,
    // so the panel still shows a picture.
    const QIcon programIcon = QApplication::windowIcon().isNull()
        ? style()->standardIcon(QStyle::SP_DesktopIcon)
        : QApplication::windowIcon();
    icon->setPixmap(programIcon.pixmap(IconSize, IconSize));
    auto* texts = new QVBoxLayout;
    productNameLabel = makeTitleLabel(panel);
    versionLabel = makeTitleLabel(panel);
    texts->addWidget(productNameLabel);
    texts->addWidget(versionLabel);
    // The stretch keeps both titles at the top of the panel, level with the top-aligned icon.
    texts->addStretch(1);
    inside->addWidget(icon, 0, Qt::AlignTop);
    inside->addLayout(texts, 1);
    auto* ok = new QPushButton("OK", this);
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    layout->addWidget(panel, 1);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The box only tells; Escape closes it as its one button does.
    setCancelButton(ok);
}

void AboutBox::showEvent(QShowEvent* event)
{
    // The texts are set again on every showing, after the base class has handled the event.
    Form::showEvent(event);
    productNameLabel->setText("Dadariru Marvolen");
    versionLabel->setText("Version 010 ");
}

bool AboutBox::event(QEvent* event)
{
    // Each activation brings the box to the top of its sibling windows before the base class sees
    // the event.
    if (event->type() == QEvent::WindowActivate)
        raise();
    return Form::event(event);
}
