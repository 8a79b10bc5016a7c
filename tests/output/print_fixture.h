#pragma once
// A play store of fixture plays for the print tests: each play has shown sequences with a
// drawing (field, players, a pass) and a text, and may have an animation-only one. The
// report is printed to PDF and read back with the PDF tools.
#include "data/play_store.h"
#include "data/main_window_double.h"
#include "data/data1_fixture.h"
#include "output/print_layouts.h"
#include "test_support.h"

#include <QStringList>

struct FixturePlay {
    QString Category;
    QString Drillname;
    QStringList Texts;          // one per shown sequence; an empty text prints none
    bool AnimationOnlyStep = false; // adds an animation-only sequence after the first
};

class PrintFixture : public Data1Fixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the play under the play type "Offense" and adds it to the play table.
    void AddPlay(const FixturePlay& play);
    QList<PrintPlay> PlaysOf(const QStringList& names) const;
    // A text of the given number of one-line paragraphs ("Line 1", "Line 2", ...).
    static QString Lines(int count, const QString& prefix = "Line");
    // A rich text of a few sentences.
    static QString RichText(const QString& words);

    // Prints through the report system to a PDF file.
    QString PrintToPdf(const QList<PrintPlay>& plays, const PrintSettings& settings, const QString& name);
    // Copies the file as name.pdf into the folder PRINT_TEST_PDFS names, if it is set.
    static void KeepToLookAt(const QString& pdf, const QString& name);

    // The contents page's entries: play name -> page number printed behind it.
    static QMap<QString, int> ContentsNumbers(const QString& pdf, const QStringList& names);
    // The first page after the contents whose text holds the play's name heading.
    static int FirstPageWith(const QString& pdf, const QString& name, int pages, int from = 2);

    QString dir_;
    PlayStore store_;
    MainWindowDouble window_{store_};
    ScriptedMessages messages_;
    QList<PrintPlay> added_;
    PageState page_; // the pages of the last PrintToPdf
};
