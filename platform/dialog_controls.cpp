/*
 * Creates dialog controls as children of the parent at fixed positions. Labels and check boxes
 * size themselves to their text, plain buttons take a given size, and foot buttons are bold black
 * Arial at the fixed foot size, with OK as the default in the row of five. AddButtonRow works
 * differently: it places its buttons in a new horizontal layout added to a given box layout, not
 * at coordinates, and makes the first button the default.
 */
#include "platform/dialog_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QHBoxLayout>
#include <QPushButton>

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so a caption that looks like markup is shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    // Sizing comes after the text is set, so the label is exactly as large as its text.
    label->adjustSize();
    return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, int left, int top)
{
    auto* box = new QCheckBox(text, parent);
    box->move(left, top);
    box->adjustSize();
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(left, top, width, height);
    return button;
}

QPushButton* MakeFootButton(QWidget* parent, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    QFont font("Arial");
    font.setPixelSize(13);
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    button->setAutoDefault(false);
    button->setGeometry(left, top, FootButtonWidth, FootButtonHeight);
    return button;
}

FootButtons MakeFootButtons(QWidget* parent, int left, int top, int pitch)
{
    FootButtons b;
    b.ok = MakeFootButton(parent, "OK", left, top);
    b.cancel = MakeFootButton(parent, "Cancel", left + pitch, top);
    b.byDefault = MakeFootButton(parent, "Default", left + 2 * pitch, top);
    b.reset = MakeFootButton(parent, "Reset", left + 3 * pitch, top);
    b.help = MakeFootButton(parent, "&Help", left + 4 * pitch, top);
    b.ok->setDefault(true);
    return b;
}

QList<QPushButton*> AddButtonRow(QWidget* parent, QBoxLayout* Layout, const QStringList& Captions)
{
    auto* row = new QHBoxLayout;
    QList<QPushButton*> buttons;
    for (const QString& caption : Captions) {
        buttons.append(new QPushButton(caption, parent));
        row->addWidget(buttons.last());
    }
    // An empty caption list still adds an empty row, but no button becomes the default.
    if (!buttons.isEmpty())
        buttons.first()->setDefault(true);
    Layout->addLayout(row);
    return buttons;
}
