// The print mode window ("Choose printmode") and the colour conversion each mode asks for.
#include "output/classic_print_form.h"

#include "output/help_topics.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Maps a print mode and the bits per pixel read from the rendered bitmap to a conversion. Mode 1,
// an unknown mode, or a depth that a mode does not list all give Copy. For example, mode 3 with a
// 24-bit bitmap gives To8. Mode 2 with a 24-bit bitmap gives Copy, because the bitmap already has
// the asked depth. Mode 4 with a 4-bit bitmap also gives Copy.
PrintConversion ConversionFor(int Mode, int BitsPerPixel)
{
    switch (Mode) {
    case 2:
        return BitsPerPixel == 16 || BitsPerPixel == 32 ? PrintConversion::To24 : PrintConversion::Copy;
    case 3:
        return BitsPerPixel == 8 || BitsPerPixel == 24 || BitsPerPixel == 32 ? PrintConversion::To8
                                                                             : PrintConversion::Copy;
    case 4:
        return BitsPerPixel == 16 || BitsPerPixel == 24 || BitsPerPixel == 32 ? PrintConversion::To4
                                                                              : PrintConversion::Copy;
    default:
        return PrintConversion::Copy;
    }
}

PrintModeDialog::PrintModeDialog(QWidget* parent) : Form(parent)
{
    setObjectName("PrintModeDialog");
    setWindowTitle("Choose printmode");
    auto* layout = new QVBoxLayout(this);
    const char* hints[] = {"Images will be printed in default color depth", "Images will be printed in 24bit color depth",
                           "Images will be printed in 8bit color depth", "Images will be printed in 4bit color depth"};
    for (int i = 0; i < 4; ++i) {
        modeButtons[i] = new QRadioButton(QString("Printmode %1").arg(i + 1), this);
        modeButtons[i]->setToolTip(hints[i]);
        layout->addWidget(modeButtons[i]);
        // The choice holds at once, however the window is closed.
        connect(modeButtons[i], &QRadioButton::clicked, this, [this, i] { mode_ = i + 1; });
    }
    okButton = new QPushButton("OK", this);
    layout->addWidget(okButton);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void PrintModeDialog::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void PrintModeDialog::FormShow()
{
    // A mode outside 1 to 4 checks no button, so the window shows no choice while mode_ keeps its
    // value.
    if (mode_ >= 1 && mode_ <= 4)
        modeButtons[mode_ - 1]->setChecked(true);
    okButton->setFocus();
}

void PrintModeDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 opens this window's help topic and is consumed here, so the form never sees that key.
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic("printmode");
        return;
    }
    Form::keyPressEvent(event);
}
