/*
 * Configures the shared export window for the play list with its own setting keys and title. The
 * rows and title it is handed are returned by the overridden accessors as the plays, base name and
 * titles.
 */
#include "output/export_quick_list_form.h"

namespace {

const ExportSettingKeys PlayListExportKeys{"Expquhtm", "Htmquone", "Htmqucon", "Htmquhea", "Htmqupla",
                                           "Htmqubro", "Htmquwid", "Expqupdf", "Pdfqucon", "Pdfquhea",
                                           "Pdfqucap", "Pdfqupag", "Pdfqupla", "Pdfquinc", "Pdfqubro",
                                           "Pdfquimg"};

} // namespace

ExportQuickListForm::ExportQuickListForm(QWidget* parent)
    : ExportForm(parent, "ExportQuickListForm", PlayListExportKeys, true)
{
    setWindowTitle("Export Play List");
}

// The logo and list are set before the modal run starts.
int ExportQuickListForm::Execute(const QList<PrintPlay>& Rows, const QString& Title, const QString& LogoFile)
{
    SetLogoFile(LogoFile);
    SetPlayList(Rows, Title);
    return ShowModal();
}

void ExportQuickListForm::SetPlayList(const QList<PrintPlay>& Rows, const QString& Title)
{
    rows_ = Rows;
    title_ = Title;
}
