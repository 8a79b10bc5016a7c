#pragma once
// The six page layouts of the classic print: rows (three pictures a page), columns (two) and
// full page (one), each on A4 or Letter paper. A page shows the header's logo and text, each
// sequence's play name and number, its picture and its text (cut at the foot of its box),
// and the page number.
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

class ReportCanvas;

enum class ClassicLayout { Rows, Columns, FullPage };
enum class ClassicPaper { A4, Letter };

// One row of the print basket.
struct ClassicRow {
    QString Playtype;
    QString Category;
    QString Drillname;
    int Sequence = 0; // number of the row within its play
    int Pagenr = 0;
    int Drawingnr = 0;
    QString Text;     // rich text
    QImage Image;
};

struct ClassicHeader {
    QImage Logo;
    QString HeaderText;
};

int ClassicPicturesPerPage(ClassicLayout layout);
// The paper in inches.
QSizeF ClassicPaperSize(ClassicPaper paper);

// Lays the rows out N to a page, the first page numbered FirstPage. An empty list gives one
// page with the header only.
void PrintClassicReport(ReportCanvas& report, ClassicLayout layout, const QList<ClassicRow>& rows,
                        const ClassicHeader& header, int FirstPage);
