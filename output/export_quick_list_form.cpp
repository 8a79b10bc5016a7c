#include "output/export_quick_list_form.h"

TExportQuickListForm* ExportQuickListForm = nullptr;

namespace {

const ExportSettingKeys PlayListExportKeys{"Expquhtm", "Htmquone", "Htmqucon", "Htmquhea", "Htmqupla",
                                           "Htmqubro", "Htmquwid", "Expqupdf", "Pdfqucon", "Pdfquhea",
                                           "Pdfqucap", "Pdfqupag", "Pdfqupla", "Pdfquinc", "Pdfqubro",
                                           "Pdfquimg"};

} // namespace

TExportQuickListForm::TExportQuickListForm(QWidget* parent)
    : TExportForm(parent, "ExportQuickListForm", PlayListExportKeys, true)
{
    setWindowTitle("Export Play List");
}

int TExportQuickListForm::Execute(const QList<PrintPlay>& Rows, const QString& Title)
{
    SetPlayList(Rows, Title);
    return ShowModal();
}

void TExportQuickListForm::SetPlayList(const QList<PrintPlay>& Rows, const QString& Title)
{
    rows_ = Rows;
    title_ = Title;
}
