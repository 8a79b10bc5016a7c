#pragma once
// The window that exports the plays of the play list ("Export Play List") as HTML pages or a
// PDF document, in list order.
#include "output/export_form.h"

class ExportQuickListForm : public ExportForm {
    Q_OBJECT
public:
    explicit ExportQuickListForm(QWidget* parent = nullptr);

    // The main window's entry point for "&Export..." on the Play List tab: the rows of the play
    // list grid and the list's title; opens the window modally.
    int Execute(const QList<PrintPlay>& Rows, const QString& Title, const QString& LogoFile);
    void SetPlayList(const QList<PrintPlay>& Rows, const QString& Title);

protected:
    QList<PrintPlay> Plays() const override { return rows_; }
    HtmlScope Scope() const override { return HtmlScope::PlayList; }
    QString DialogTitle() const override { return "Export Play List"; }
    QString BaseName() const override { return title_; }
    QString ListTitle() const override { return title_; }
    // The list's title, as the document's title.
    QString PdfDocumentTitle() const override { return title_; }
    QString HelpTopic(const QWidget* tab) const override { return tab == htmlPage ? "exportlisthtml" : "exportplaylistpdf"; }

private:
    QList<PrintPlay> rows_;
    QString title_;
};
