/*
 * Before each show, FormShow fills the controls from the subclass's data. F1 opens HelpTopic and
 * never reaches the base form.
 */
#include "platform/dialog_form.h"

#include "platform/help.h"

#include <QKeyEvent>

DialogForm::DialogForm(QWidget* parent) : Form(parent)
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
    Form::keyPressEvent(event);
}
