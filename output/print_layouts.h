#pragma once
// The report code of the print windows: the contents page with the start page of every play,
// and the plays laid out in rows (a picture at the left with its text beside and below it),
// columns (a grid of pictures with their texts under them) or newspaper (pictures and texts
// flowing down one column after the other), with page headers and numbers. Each play is
// loaded into the play tables in turn; its shown sequences are printed.
//
// A print with a contents page runs twice: the first pass lays out every page with empty
// picture frames and collects in the page state's PageNumbers the page on which each listed play
// starts; the second pass prints the contents page with those numbers and then the plays.
#include "output/common_print.h"
#include "output/play_loading.h"

#include <QList>
#include <QString>
#include <functional>

class ReportCanvas;
class ReportMemo;

enum class PrintLayout { Rows, Columns, Newspaper };

struct PrintSettings {
    PrintLayout Layout = PrintLayout::Rows;
    int Columns = 2;            // picture columns of the columns and newspaper layouts
    bool ShowHeader = true;
    bool ShowContents = false;
    bool NewPageCategory = true;
    bool NewPagePlay = false;
    bool NoText = false;
    bool HidePlayName = false;
    bool Preview = false;       // rows then render at scale 1
    bool ListOnly = false;
    int ImageQuality = 2;       // scale of the pictures, 1 to 4
    QString HeaderText;         // as typed: the contents page's heading
    QString FirstTitle;         // header title of the first page when there is no contents page
    double ContentsEntryGap = 0.3; // room an entry of the contents page needs above the body's foot
    bool ExportPictures = false; // pictures as document exports make them (antialiased when on)
    bool PlainText = false;      // the texts as plain text in Arial 10
    std::function<void(ReportCanvas&, PageState&)> LastFooter; // in place of the last page's plain footer
};

// The warning shown when the paper is too small for any layout.
extern const QString PaperTooSmallMessage;

class PrintLayouts {
public:
    // The report writes its pages' state into Page, which keeps the start pages of the plays
    // from the first pass of a print with a contents page to the second.
    PrintLayouts(const QList<PrintPlay>& Plays, const PrintSettings& Settings, PageState& Page);

    // The whole report: paper check, contents page or first header, the layout, last footer.
    void PrintReport(ReportCanvas& report);
    // The contents page: the heading, then the plays by category with their start pages when
    // PageNumbers holds them. False when the paper was refused.
    bool PrintContents(ReportCanvas& report, const QString& title, const QString& heading);

    void PrintRows(ReportCanvas& report, bool secondPass);
    void PrintColumns(ReportCanvas& report, bool secondPass);
    void PrintNewspaper(ReportCanvas& report, bool secondPass);

private:
    // The sequences of the loaded play that are shown, in sequence order.
    QList<int> loadPlay(int index);
    // loadPlay, then pending window messages; records the start page of a play that has no
    // shown sequences.
    QList<int> loadPlayInTurn(int index);
    // True when the play starts a new page by the options (each play, or a new category);
    // the previous category then becomes the play's.
    bool startsNewPage(int index, QString& previousCategory) const;
    void printNameHeading(ReportCanvas& report, double x, const QString& name);
    void breakPage(ReportCanvas& report, const QString& category);
    bool fits(double height) const;
    void drawSequence(ReportCanvas& report, int sequence, double x, double width, double height, bool secondPass,
                      double scale);
    void recordStartPage();
    bool paperAccepted();

    QList<PrintPlay> plays_;
    PrintSettings settings_;
    PageState& page_;
    int loaded_ = -1;
};

// "n*" appended to the page-number list.
void RecordPageNumber(QString& PageNumbers, int Page);
// Takes the first number off the list; an empty text when the list holds none.
QString TakePageNumber(QString& PageNumbers);
