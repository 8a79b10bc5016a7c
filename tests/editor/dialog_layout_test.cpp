// Every dialog shown with typical data: no control lies outside its window or group, no caption
// is cut. With DIALOG_PICTURES naming a folder, each dialog is also saved there as a picture.
#include "data/play_access.h"
#include "data/program_state.h"
#include "drawing/colour_dialog_fixture.h"
#include "drawing/default_colours_dialog.h"
#include "drawing/field_colour_dialog.h"
#include "editor/line_dialog.h"
#include "editor/play_info_dialog.h"
#include "editor/player_dialog.h"
#include "editor/player_symbols_dialog.h"
#include "editor/preferences_window.h"
#include "editor/text_dialog.h"
#include "editor/zone_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Room a push button needs around its caption.
constexpr int ButtonPadding = 8;

void expectNothingClipped(QWidget* form)
{
    // findChildren searches recursively, so controls inside groups and tab pages are checked
    // against their direct parent.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || !w->parentWidget())
            continue;
        // A readable name for failure messages: the class name followed by the caption of a button
        // or label, otherwise the object name.
        const QString name = w->metaObject()->className() + QString(" ") +
                             (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                              : qobject_cast<QLabel*>(w)      ? qobject_cast<QLabel*>(w)->text()
                                                              : w->objectName());
        // Only buttons, labels and group boxes are checked; other controls are skipped.
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w))
            continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name.toStdString() << " outside its parent";
        if (auto* push = qobject_cast<QPushButton*>(w)) {
            // The width of a push button's caption, with its mnemonic ampersands removed, plus the
            // padding must fit the button.
            EXPECT_LE(push->fontMetrics().horizontalAdvance(push->text().remove('&')) + ButtonPadding, push->width())
                << name.toStdString();
        } else if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << name.toStdString();
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << name.toStdString();
            // Two pixels of slack are allowed in the height of check boxes and radio buttons.
            EXPECT_LE(w->sizeHint().height(), w->height() + 2) << name.toStdString();
        }
    }
}

void keepPicture(QWidget* form, const QString& name)
{
    const QString folder = qEnvironmentVariable("DIALOG_PICTURES");
    // Pictures are saved only when the variable names a folder; otherwise nothing is written.
    if (!folder.isEmpty())
        form->grab().save(QDir(folder).filePath(name + ".png"));
}

class DialogLayout : public ColourDialogFixture {
protected:
    template <class Window>
    void check(const QString& name, const std::function<void(Window&)>& prepare = {})
    {
        // A fresh window for each call, destroyed when check returns.
        Window form;
        if (prepare)
            prepare(form);
        // The window is shown before checking, so the geometry being checked is the laid-out one.
        form.show();
        expectNothingClipped(&form);
        keepPicture(&form, name);
    }
};

playertype part(const QString& type)
{
    playertype p;
    p.Type = type;
    p.Graphicnr = 6;
    p.color2 = -1;
    p.y2 = 100;
    // An ellipse becomes a zone with no outline that is marked transparent; any other type gets
    // thickness 2 and stays opaque.
    p.thickness = type == u"ellipse" ? 0 : 2;  // a zone's red channel flag
    p.transparent = type == u"ellipse" ? 1 : 0;
    p.extra3 = "2";
    return p;
}

}  // namespace

TEST_F(DialogLayout, EveryDialogShowsItsControlsUncut)
{
    // The field colour dialogs show the default field colour as both the chosen colour and the
    // colour at opening.
    State().fieldColours.chosen = State().colours.defaultField;
    State().fieldColours.atShow = State().colours.defaultField;
    check<DefaultColoursDialog>("default_colours");
    // Page 1 of the default colours dialog is checked as well as the first page.
    check<DefaultColoursDialog>("default_colours_players", [](DefaultColoursDialog& f) { f.pages->setCurrentIndex(1); });
    check<FieldColourDialog>("field_colour");
    check<PlayerDialog>("player", [](PlayerDialog& f) { f.SetPart(part("Circle")); });
    check<LineDialog>("line", [](LineDialog& f) { f.SetPart(part("ppass")); });
    check<ZoneDialog>("zone_tinted", [](ZoneDialog& f) { f.SetPart(part("ellipse")); });
    // The zone is also checked opaque, with a second colour, beside the transparent one.
    playertype solid = part("ellipse");
    solid.transparent = 0;
    solid.color2 = 255;
    check<ZoneDialog>("zone_solid", [&solid](ZoneDialog& f) { f.SetPart(solid); });
    TextEditRequest text;
    // A text with a CRLF line break, so the dialog shows two lines.
    text.Text = "Pass to the\r\nshort stop";
    text.BorderColor = 255;
    check<TextDialog>("text", [&text](TextDialog& f) { f.SetRequest(text); });
    PlayInfo_type info;
    info.Subcat1 = "Attack";
    // The play info is stored first, since the dialog reads it for the play it is given.
    WritePlayInfo("Drill", "Attack", "Run one", info);
    check<PlayInfoDialog>("play_info", [](PlayInfoDialog& f) { f.SetPlay("Drill", "Attack", "Run one"); });
    check<PlayerSymbolsDialog>("player_symbols");
    const char* const preferenceTabs[] = {"preferences_font", "preferences_mail", "preferences_export",
                                          "preferences_misc"};
    // Each of the four preference pages is checked in turn; the database group is forced visible
    // so that its controls are checked too.
    for (int i = 0; i < 4; ++i) {
        check<PreferencesWindow>(preferenceTabs[i], [i](PreferencesWindow& f) {
            f.pages->setCurrentIndex(i);
            f.databaseGroup->show();
        });
    }
}
