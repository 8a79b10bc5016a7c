/*
 * Builds the "Print Play List" window, which prints the rows of the play list grid in grid order
 * under their own stored setting keys. Execute stores the rows and title before the modal window
 * opens; the title then serves as header text and report title.
 */
#include "output/print_quick_form.h"

#include "output/common_print.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

const PrintSettingKeys PlayListPrintKeys{"Pqprevie", "Pqlstonl", "Pqshwhea", "Pqconten", "Pqcatnep", "Pqplanep",
                                         "Pqnewspa", "Pqcolpri", "Pqnotext", "pqhidepl", "pqimgqua"};
constexpr QSize ClientSize(400, 397);

QString cellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

PrintQuickForm::PrintQuickForm(QWidget* parent)
    : PrintForm(parent, "Print Play List", PlayListPrintKeys, "printlist")
{
    setObjectName("PrintQuickForm");
    resize(ClientSize);
}

void PrintQuickForm::SetPlayList(const QList<PrintPlay>& Rows, const QString& Title)
{
    rows_ = Rows;
    title_ = Title;
}

int PrintQuickForm::Execute(const QList<PrintPlay>& Rows, const QString& Title, const QString& LogoFile)
{
    SetLogoFile(LogoFile);
    SetPlayList(Rows, Title);
    return ShowModal();
}

QString PrintQuickForm::FirstHeaderTitle() const
{
    // With no rows the first page's header title is empty.
    return rows_.isEmpty() ? QString() : rows_.first().Category;
}

void PrintQuickForm::ReadHeaderText()
{
    // Uses the list's title rather than a stored header text.
    headerEdit->setText(title_);
}

QList<PrintPlay> PlayListRowsOf(const QTableWidget* Grid)
{
    QList<PrintPlay> rows;
    for (int row = 0; row < Grid->rowCount(); ++row) {
        // A row without a cell in a column gives an empty text there; a row with an empty play
        // type is skipped.
        const PrintPlay play{cellText(Grid, row, 1), cellText(Grid, row, 2), cellText(Grid, row, 3)};
        if (!play.Playtype.isEmpty())
            rows.append(play);
    }
    return rows;
}
