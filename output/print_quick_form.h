#pragma once
// The print window of the play list ("Print Play List"): the listed plays in list order, with
// the list's title as header text.
#include "output/print_form.h"

class QTableWidget;

class PrintQuickForm : public PrintForm {
    Q_OBJECT
public:
    explicit PrintQuickForm(QWidget* parent = nullptr);

    // The main window's entry point: the rows of the play list grid and the list's title;
    // opens the window modally.
    int Execute(const QList<PrintPlay>& Rows, const QString& Title, const QString& LogoFile);
    void SetPlayList(const QList<PrintPlay>& Rows, const QString& Title);

protected:
    QList<PrintPlay> PlaysInScope() const override { return rows_; }
    QString FirstHeaderTitle() const override;
    void ReadHeaderText() override;
    double ContentsEntryGap() const override { return 0.2; }
    QString ReportTitleText() const override { return title_; }

private:
    QList<PrintPlay> rows_;
    QString title_;
};

// The plays of the play list grid (columns 1 to 3 of each row), in grid order.
QList<PrintPlay> PlayListRowsOf(const QTableWidget* Grid);
