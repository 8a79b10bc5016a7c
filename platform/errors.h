#pragma once
// The program's exceptions: raised where work cannot go on, caught where a Part says so.
#include <QString>
#include <stdexcept>

// Base of every error the program raises itself; carries a message fit to show the user.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// A file could not be read, written, created, renamed or removed.
class IoError : public ProgramError {
public:
    IoError(const QString& fileName, const QString& whatFailed);
    QString fileName() const { return fileName_; }
    QString whatFailed() const { return whatFailed_; }

private:
    QString fileName_;
    QString whatFailed_;
};

// Data that does not follow its format (a damaged file, a value out of range).
class FormatError : public ProgramError {
public:
    using ProgramError::ProgramError;
};
