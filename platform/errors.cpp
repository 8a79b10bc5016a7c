/*
 * Each message is kept as a QString for display and also passed on for what(); IoError's message
 * reads "what failed: file name".
 */
#include "platform/errors.h"

ProgramError::ProgramError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

IoError::IoError(const QString& fileName, const QString& whatFailed)
    : ProgramError(whatFailed + ": " + fileName), fileName_(fileName), whatFailed_(whatFailed) {}
