#include "output/export_category_form.h"

#include <QCheckBox>

int ExportWholeCategory = 0;
TExportCategoryForm* ExportCategoryForm = nullptr;

namespace {

const ExportSettingKeys CategoryExportKeys{"Expcahtm", "Htmcaone", "Htmcacon", "Htmcahea", "Htmcapla",
                                           "Htmcabro", "Htmcawid", "Expcapdf", "Pdfcacon", "Pdfcahea",
                                           QString(),  "Pdfcapag", "Pdfcapla", "Pdfcainc", "Pdfcabro",
                                           "Pdfcaimg"};

} // namespace

TExportCategoryForm::TExportCategoryForm(QWidget* parent)
    : TExportForm(parent, "ExportCategoryForm", CategoryExportKeys, false)
{
}

int TExportCategoryForm::Execute(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    SetCurrentPlay(Playtype, Category, Drillname);
    return ShowModal();
}

void TExportCategoryForm::SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    current_ = {Playtype, Category, Drillname};
}

void TExportCategoryForm::showEvent(QShowEvent* event)
{
    TExportForm::showEvent(event);
    FormShow();
}

void TExportCategoryForm::FormShow()
{
    const bool category = wholeCategory();
    setWindowTitle(category ? "Export Category" : "Export Play");
    for (QCheckBox* box : {OnePageCheckBox1, ContentsHTMLCheckBox1, ContentsCheckBox1, NewPageCheckBox1})
        box->setVisible(category);
}

QList<PrintPlay> TExportCategoryForm::Plays() const
{
    return PlaysOfScope(current_, wholeCategory());
}

HtmlScope TExportCategoryForm::Scope() const
{
    return wholeCategory() ? HtmlScope::Category : HtmlScope::Play;
}

QString TExportCategoryForm::DialogTitle() const
{
    return wholeCategory() ? "Export Category" : "Export Play";
}

QString TExportCategoryForm::BaseName() const
{
    return wholeCategory() ? current_.Category : current_.Drillname;
}

QString TExportCategoryForm::HelpTopic(bool htmlTab) const
{
    if (wholeCategory())
        return htmlTab ? "exportcategoryhtml" : "exportcategorypdf";
    return htmlTab ? "exportplayhtml" : "exportplaypdf";
}
