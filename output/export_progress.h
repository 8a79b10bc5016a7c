#pragma once
// How a long export shows where it is and lets the user stop it: the windows hand the writers
// one of these; between plays and pictures the writers report and let window messages through.
#include "platform/errors.h"

#include <QString>

// Raised out of a writer when the user cancelled; the export's files are then taken back.
class ExportCancelled : public ProgramError {
public:
    ExportCancelled();
};

class ExportProgress {
public:
    virtual ~ExportProgress() = default;
    virtual void SetMaximum(int) {}
    virtual void SetPosition(int) {}
    virtual void SetStep(const QString&) {}
    // Lets pending window messages through; raises ExportCancelled when the user cancelled.
    virtual void LetThrough();
};
