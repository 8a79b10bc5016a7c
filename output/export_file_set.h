#pragma once
// The files of one export (pages and their pictures) written beside their final names and put
// in place together at the end: a failed or cancelled export leaves the files of an earlier
// export as they were and no half-written page set behind.
#include <QByteArray>
#include <QList>
#include <QString>

class ExportFileSet {
public:
    ExportFileSet() = default;
    // Removes the files written so far and the folders made for them unless committed.
    ~ExportFileSet();
    ExportFileSet(const ExportFileSet&) = delete;
    ExportFileSet& operator=(const ExportFileSet&) = delete;

    // Makes the folder when missing; false when it cannot be made.
    bool makeFolder(const QString& folder);
    // Writes the bytes whole into a new file beside path; IoError naming path when it cannot.
    // A path written twice keeps the last bytes.
    void add(const QString& path, const QByteArray& bytes);
    // Puts every written file in place of its final name. When one cannot be put in place, the
    // earlier files are put back and IoError names the file that failed.
    void commit();

private:
    struct Staged {
        QString path;
        QString staged;
    };
    void rollback();

    QList<Staged> files_;
    QStringList madeFolders_;
    bool committed_ = false;
};
