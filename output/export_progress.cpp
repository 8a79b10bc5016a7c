/*
 * Gives the cancel error its message; progress by default only processes pending events.
 */
#include "output/export_progress.h"

#include <QApplication>

ExportCancelled::ExportCancelled() : ProgramError("The export was cancelled.") {}

void ExportProgress::LetThrough()
{
    QApplication::processEvents();
}
