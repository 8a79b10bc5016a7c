#include "platform/dialog_form.h"

#include "platform/help.h"

#include <QKeyEvent>

TDialogForm::TDialogForm(QWidget* parent, bool escapeCancels) : TForm(parent), escapeCancels_(escapeCancels)
{
}

void TDialogForm::ShowHelp() const
{
    ShowHelpTopic(HelpTopic());
}

void TDialogForm::showEvent(QShowEvent* event)
{
    FormShow();
    TForm::showEvent(event);
}

void TDialogForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelp();
        return;
    }
    if (event->key() == Qt::Key_Escape && !escapeCancels_) {
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}
