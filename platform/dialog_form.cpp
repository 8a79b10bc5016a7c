#include "platform/dialog_form.h"

#include "platform/help.h"

#include <QKeyEvent>

DialogForm::DialogForm(QWidget* parent, bool escapeCancels) : Form(parent), escapeCancels_(escapeCancels)
{
}

void DialogForm::ShowHelp() const
{
    ShowHelpTopic(HelpTopic());
}

void DialogForm::showEvent(QShowEvent* event)
{
    FormShow();
    Form::showEvent(event);
}

void DialogForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelp();
        return;
    }
    if (event->key() == Qt::Key_Escape && !escapeCancels_) {
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}
