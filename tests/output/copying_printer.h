#pragma once
// A printer that makes the copies itself, as a CUPS printer does, without a print server: it
// says it supports multiple copies, keeps the copies and collation it is asked for, and
// instead of printing records the texts of each page it is sent. While it lives it is the
// program's printer.
#include <QList>
#include <QPrinter>
#include <QStringList>
#include <memory>

class CopyingPrinter : public QPrinter {
public:
    CopyingPrinter();
    ~CopyingPrinter() override;
    CopyingPrinter(const CopyingPrinter&) = delete;
    CopyingPrinter& operator=(const CopyingPrinter&) = delete;

    // The texts drawn on each page sent to the printer, page by page in the order sent.
    QList<QStringList> pages() const;
    // The copies and collation the printer held when the print job began.
    int jobCopies() const;
    bool jobCollated() const;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
    QPrinter* previous_ = nullptr;
};
