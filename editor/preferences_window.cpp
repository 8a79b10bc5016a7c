/*
 * Builds the four tab pages and wires every control to changed(), which turns on "Apply" only when
 * the showing tab's values differ from the rules' snapshot. FormShow reads the stores through
 * Rules.Load and pushes the values into the controls with setValues; settingControls_ stays raised
 * meanwhile, so those programmatic changes are not taken as edits. Font edits gather in
 * editedFont_ through ChangedFont, and logo picks come back from Rules.ChooseLogo into
 * chosenLogo_. Values() collects everything for the rules, ApplyClick saves the showing tab only,
 * OkClick closes after a successful apply, and reject lets the rules remove an unsaved logo copy.
 */
#include "editor/preferences_window.h"

#include "data/drawing_colors.h"
#include "data/name_helpers.h"
#include "data/folders.h"
#include "data/settings_store.h"
#include "drawing/colour_palette.h"
#include "drawing/colour_widgets.h"
#include "drawing/downsample.h"
#include "editor/file_dialogs.h"
#include "editor/font_boxes.h"
#include "output/mail_server_settings.h"
#include "platform/canvas.h"
#include "platform/colour_dialog.h"
#include "platform/dialog_controls.h"
#include "platform/errors.h"
#include "platform/images.h"
#include "platform/key_filter.h"
#include "platform/message_dlg.h"
#include "platform/up_down_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// One caption per box of flagChecks; index i labels the box whose state becomes Flags[i], so this
// order must stay the order of MiscellaneousKeys.
const char* const FlagCaptions[] = {"Show all sequences including animation only",
                                    "Try moving players to new position when adding a sequence",
                                    "Keep line buttons down",
                                    "Use undo history list",
                                    "Anti-alias rotated player symbols",
                                    "Do not load play list on start up"};
// Used for the sample and editedFont_.Size whenever the size box text is not an integer, e.g. ""
// or "abc" gives 10.
constexpr int DefaultSampleSize = 10;
// The preview is half of the 270 x 180 logo: previewOf shrinks by 2, so 270 / 2 = 135 and 180 / 2
// = 90.
constexpr int PreviewWidth = 135;
constexpr int PreviewHeight = 90;
// Colour of the "No logo selected" text and of the preview's one-pixel border.
constexpr BgrColor Grey = 0x808080;

// Every edit made here is 24 pixels high; maxLength caps what can be typed, not text set later.
QLineEdit* makeEdit(QWidget* parent, int left, int top, int width, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(left, top, width, 24);
    edit->setMaxLength(maxLength);
    return edit;
}

// The picture shrunk to the preview: the box filter, or a plain stretch when that fails.
QImage previewOf(const QImage& logo)
{
    try {
        const Canvas source(logo);
        Canvas halved(PreviewWidth, PreviewHeight);
        // A factor of 2 maps the 270 x 180 picture showLogo loads onto the 135 x 90 canvas; a
        // ProgramError from the canvases or the filter falls to the stretch below.
        DownsampleImage(source, halved, 2);
        return halved.image();
    } catch (const ProgramError&) {
        return logo.scaled(PreviewWidth, PreviewHeight);
    }
}

}  // namespace

PreferencesWindow::PreferencesWindow(QWidget* parent) : DialogForm(parent)
{
    setWindowTitle("Preferences");
    setFixedSize(520, 420);
    pages = new QTabWidget(this);
    pages->setGeometry(8, 8, 504, 358);

    // Default Font
    fontPage = new QWidget;
    pages->addTab(fontPage, "Default Font");
    MakeLabel(fontPage, "Font", 8, 8);
    fontBox = new QComboBox(fontPage);
    fontBox->setGeometry(8, 26, 260, 26);
    MakeLabel(fontPage, "Size", 280, 8);
    sizeBox = new QComboBox(fontPage);
    sizeBox->setEditable(true);
    sizeBox->setGeometry(280, 26, 90, 26);
    // The four buttons are read by index everywhere: 0 bold, 1 italic, 2 underline, 3 strike-out.
    styleButtons = MakeStyleButtons(fontPage, 62);
    MakeLabel(fontPage, "Color", 8, 100);
    colourSwatch = new ColourSwatch(fontPage, 8, 118);
    colourButton = MakeButton(fontPage, "More...", 64, 118, 80, 33);
    sampleGroup = new QGroupBox("Sample", fontPage);
    sampleGroup->setGeometry(8, 164, 480, 150);
    sampleLabel = new QLabel("AaBbYyZz", sampleGroup);
    sampleLabel->setTextFormat(Qt::PlainText);
    sampleLabel->setAlignment(Qt::AlignCenter);
    sampleLabel->setGeometry(4, 20, 472, 124);

    // Mail Identity
    mailPage = new QWidget;
    pages->addTab(mailPage, "Mail Identity");
    auto* explanation = new QLabel(
        "The information below is needed before you can use the smtp send mail function. If you do not know the "
        "information requested, please contact your system administrator or Internet Service Provider (ISP).",
        mailPage);
    explanation->setWordWrap(true);
    explanation->setGeometry(8, 8, 480, 64);
    internalMailCheck = MakeCheckBox(mailPage, "Use internal mail client", 8, 80);
    nameLabel = MakeLabel(mailPage, "Your name:", 8, 112);
    nameEdit = makeEdit(mailPage, 8, 130, 480, 100);
    addressLabel = MakeLabel(mailPage, "Your e-mail address:", 8, 164);
    addressEdit = makeEdit(mailPage, 8, 182, 480, 151);
    serverLabel = MakeLabel(mailPage, "Outgoing mail (SMTP) server:", 8, 216);
    serverEdit = makeEdit(mailPage, 8, 234, 380, 100);
    mailServerButton = MakeButton(mailPage, "More ...", 396, 232, 92, 28);

    // Export
    exportPage = new QWidget;
    pages->addTab(exportPage, "Export");
    auto* format = new QGroupBox("Picture format", exportPage);
    format->setGeometry(8, 8, 200, 56);
    pngButton = new QRadioButton("PNG", format);
    pngButton->setGeometry(12, 24, 70, 24);
    jpgButton = new QRadioButton("JPG", format);
    jpgButton->setGeometry(100, 24, 70, 24);
    antialiasCheck = MakeCheckBox(exportPage, "Try using anti-alias on exported images", 8, 76);
    oldPrintCheck = MakeCheckBox(exportPage, "Use old print form", 8, 104);
    auto* logo = new QGroupBox("Logo", exportPage);
    logo->setGeometry(8, 136, 480, 150);
    logoPreview = new QLabel(logo);
    logoPreview->setGeometry(12, 24, PreviewWidth + 2, PreviewHeight + 2);
    logoNameLabel = new QLabel(logo);
    logoNameLabel->setTextFormat(Qt::PlainText);
    logoNameLabel->setGeometry(12, 120, 300, 22);
    defaultLogoButton = MakeButton(logo, "Default", 170, 24, 100, 30);
    browseButton = MakeButton(logo, "Browse ...", 170, 62, 100, 30);

    // Miscellaneous
    miscPage = new QWidget;
    pages->addTab(miscPage, "Miscellaneous");
    // Rows 26 pixels apart from y 8, so the sixth box sits at y 138, above the zoom label at 172.
    for (int i = 0; i < 6; ++i)
        flagChecks[i] = MakeCheckBox(miscPage, FlagCaptions[i], 8, 8 + 26 * i);
    MakeLabel(miscPage, "Zoom %", 8, 172);
    zoomBox = new UpDownEdit(miscPage, 70, 168, 50, 50, 150, 3);
    // Only keys NumericKeyAllowed accepts reach the zoom edit; the range is enforced later by
    // LeftZoom, not here.
    InstallKeyFilter(zoomBox->edit(), [](QChar typed) { return NumericKeyAllowed(typed); });
    databaseGroup = new QGroupBox("Change database path", miscPage);
    databaseGroup->setGeometry(8, 210, 480, 64);
    databaseEdit = makeEdit(databaseGroup, 12, 28, 410, 32767);
    // Read-only, so the path changes only through databaseButton's folder chooser.
    databaseEdit->setReadOnly(true);
    databaseButton = MakeButton(databaseGroup, "...", 430, 26, 36, 28);
    // Stays hidden until eventFilter sees a Ctrl+click on the Miscellaneous or Export page;
    // nothing hides it again.
    databaseGroup->hide();
    miscPage->installEventFilter(this);
    exportPage->installEventFilter(this);

    okButton = MakeFootButton(this, "OK", 196, 378);
    cancelButton = MakeFootButton(this, "Cancel", 275, 378);
    applyButton = MakeFootButton(this, "Apply", 354, 378);
    helpButton = MakeFootButton(this, "&Help", 433, 378);
    okButton->setDefault(true);

    connect(fontBox, &QComboBox::currentTextChanged, this, [this] {
        if (settingControls_)
            return;
        // A new font name refills the size list with the snapshot's saved size as the one to keep,
        // not the size typed so far.
        fillSizes(Rules.Snapshot.Font.Size);
        ChangedFont();
    });
    connect(sizeBox, &QComboBox::currentTextChanged, this, [this] {
        if (!settingControls_)
            ChangedFont();
    });
    for (QPushButton* button : styleButtons)
        connect(button, &QPushButton::clicked, this, &PreferencesWindow::ChangedFont);
    connect(colourSwatch, &ColourSwatch::clicked, this, &PreferencesWindow::chooseColour);
    connect(colourButton, &QPushButton::clicked, this, &PreferencesWindow::chooseColour);

    connect(internalMailCheck, &QCheckBox::toggled, this, [this] {
        enableMail();
        changed();
    });
    for (QLineEdit* edit : {nameEdit, addressEdit, serverEdit})
        connect(edit, &QLineEdit::textChanged, this, &PreferencesWindow::changed);
    // Without a dialog given through setMailServerSettings the button does nothing.
    connect(mailServerButton, &QPushButton::clicked, this, [this] {
        if (mailServerSettings_)
            mailServerSettings_->ShowModal();
    });

    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{pngButton, jpgButton, antialiasCheck, oldPrintCheck})
        connect(box, &QAbstractButton::toggled, this, &PreferencesWindow::changed);
    connect(defaultLogoButton, &QPushButton::clicked, this, [this] {
        // Only the path of the program's own logo is taken, nothing is copied; CancelLogo never
        // deletes this file.
        chosenLogo_ = PreferencesRules::DefaultLogo();
        showLogo(chosenLogo_);
        changed();
    });
    connect(browseButton, &QPushButton::clicked, this, &PreferencesWindow::BrowseClick);

    for (QCheckBox* box : flagChecks)
        connect(box, &QCheckBox::toggled, this, &PreferencesWindow::changed);
    connect(zoomBox, &UpDownEdit::textTyped, this, &PreferencesWindow::changed);
    connect(zoomBox, &UpDownEdit::stepped, this, &PreferencesWindow::changed);
    // Leaving the edit normalises its text: per LeftZoom, "abc" becomes 100 and "200" becomes 150,
    // and typing or stepping alone only re-checks "Apply".
    connect(zoomBox, &UpDownEdit::left, this, [this](const QString& text) {
        zoomBox->setPosition(PreferencesRules::LeftZoom(text).toInt());
        changed();
    });
    connect(databaseButton, &QPushButton::clicked, this, &PreferencesWindow::ChangeDatabasePathClick);

    // "Apply" compares the showing tab only, so each tab switch re-checks it.
    connect(pages, &QTabWidget::currentChanged, this, &PreferencesWindow::changed);
    connect(okButton, &QPushButton::clicked, this, &PreferencesWindow::OkClick);
    connect(applyButton, &QPushButton::clicked, this, &PreferencesWindow::ApplyClick);
    // Cancel goes through reject so the logo clean-up runs.
    connect(cancelButton, &QPushButton::clicked, this, &PreferencesWindow::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &PreferencesWindow::ShowHelp);
}

void PreferencesWindow::FormShow()
{
    // Reloaded at every showing, so edits dropped at an earlier showing are replaced; "Apply"
    // starts off because the controls equal the new snapshot.
    setValues(Rules.Load());
    applyButton->setEnabled(false);
    okButton->setFocus();
}

QString PreferencesWindow::HelpTopic() const
{
    switch (CurrentTab()) {
    case PreferencesTab::MailIdentity:
        return "Mailidentity";
    case PreferencesTab::Export:
        return "Exportsettings";
    case PreferencesTab::Miscellaneous:
        return "Miscellaneoussettings";
    case PreferencesTab::DefaultFont:
        break;
    }
    // Also the topic for any tab index outside the enum.
    return "Defaultfont";
}

PreferencesTab PreferencesWindow::CurrentTab() const
{
    // Holds only while the tabs are added in the enum's order: DefaultFont 0, MailIdentity 1,
    // Export 2, Miscellaneous 3.
    return PreferencesTab(pages->currentIndex());
}

void PreferencesWindow::setValues(const PreferenceValues& v)
{
    // Raised so the signals each setter fires stop in ChangedFont and changed() instead of
    // recording edits.
    settingControls_ = true;
    FillFontBox(fontBox, v.Font.Name);
    fillSizes(v.Font.Size);
    const quint8 styles[] = {v.Font.Bold, v.Font.Italic, v.Font.Underline, v.Font.StrikeOut};
    for (int i = 0; i < 4; ++i)
        styleButtons[i]->setChecked(styles[i] != 0);
    colourSwatch->setColour(v.Font.Colour);

    nameEdit->setText(v.Name);
    addressEdit->setText(v.Address);
    serverEdit->setText(v.Server);
    internalMailCheck->setChecked(v.InternalMail);
    enableMail();

    pngButton->setChecked(v.Png);
    jpgButton->setChecked(!v.Png);
    antialiasCheck->setChecked(v.Antialias);
    oldPrintCheck->setChecked(v.OldPrint);
    chosenLogo_ = v.Logo;
    showLogo(chosenLogo_);

    for (int i = 0; i < 6; ++i)
        flagChecks[i]->setChecked(v.Flags[i]);
    zoomBox->setPosition(v.Zoom.toInt());
    databaseEdit->setText(PreferencesRules::DatabasePath());
    settingControls_ = false;
    // The edited font starts as the saved one, whatever the lists could show of it.
    editedFont_ = v.Font;
    // Runs with the flag down so the sample shows the loaded font and "Apply" is re-checked; it
    // rebuilds size, styles and colour from the controls, and the name only when the font box has
    // a selection.
    ChangedFont();
    // With no selection the saved name is not in the list, so the whole saved font is put back
    // rather than the values ChangedFont read from the controls.
    if (fontBox->currentIndex() < 0)
        editedFont_ = v.Font;
}

PreferenceValues PreferencesWindow::Values() const
{
    PreferenceValues v;
    // The font comes from editedFont_, not straight from the controls.
    v.Font = editedFont_;
    v.Name = nameEdit->text();
    v.Address = addressEdit->text();
    v.Server = serverEdit->text();
    v.InternalMail = internalMailCheck->isChecked();
    v.Png = pngButton->isChecked();
    v.Antialias = antialiasCheck->isChecked();
    v.OldPrint = oldPrintCheck->isChecked();
    v.Logo = chosenLogo_;
    for (int i = 0; i < 6; ++i)
        v.Flags[i] = flagChecks[i]->isChecked();
    // Raw text: it can be out of range until the edit is left or ApplyClick normalises it.
    v.Zoom = zoomBox->text();
    return v;
}

void PreferencesWindow::fillSizes(int savedSize)
{
    // The flag is saved and restored so this works both inside setValues, where it is already up,
    // and from the font box handler, where FillSizeBox's text changes would otherwise call
    // ChangedFont halfway through the refill.
    const bool setting = settingControls_;
    settingControls_ = true;
    FillSizeBox(fontBox, sizeBox, savedSize);
    settingControls_ = setting;
}

void PreferencesWindow::ChangedFont()
{
    if (settingControls_)
        return;
    bool number = false;
    // Surrounding spaces are dropped first: " 12 " gives 12, "12pt" is not a number and gives 10.
    int size = sizeBox->currentText().trimmed().toInt(&number);
    if (!number)
        size = DefaultSampleSize;
    // Without a selection the name kept is the earlier one, e.g. the saved name setValues put
    // back.
    if (fontBox->currentIndex() >= 0)
        editedFont_.Name = fontBox->currentText();
    editedFont_.Size = size;
    editedFont_.Bold = styleButtons[0]->isChecked();
    editedFont_.Italic = styleButtons[1]->isChecked();
    editedFont_.Underline = styleButtons[2]->isChecked();
    editedFont_.StrikeOut = styleButtons[3]->isChecked();
    editedFont_.Colour = colourSwatch->colour();
    sampleLabel->setFont(SampleFont(editedFont_.Name, size, editedFont_.Bold, editedFont_.Italic,
                                    editedFont_.Underline, editedFont_.StrikeOut));
    // The colour reaches the sample as a style sheet colour name such as "#rrggbb".
    sampleLabel->setStyleSheet(QString("color: %1;").arg(ToQColor(editedFont_.Colour).name()));
    changed();
}

void PreferencesWindow::chooseColour()
{
    BgrColor colour = colourSwatch->colour();
    QStringList custom;
    FillCustomColorList(custom, 2);
    // The dialog starts at the swatch's colour; on cancel the swatch and the font stay as they
    // were.
    if (!ExecuteColorDialog(this, colour, CustomColours(custom)))
        return;
    colourSwatch->setColour(colour);
    ChangedFont();
}

void PreferencesWindow::enableMail()
{
    // The check box itself stays enabled; disabled edits keep their text, and Values() still reads
    // it.
    const bool on = internalMailCheck->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{nameLabel, addressLabel, serverLabel, nameEdit, addressEdit,
                                                      serverEdit, mailServerButton})
        w->setEnabled(on);
}

void PreferencesWindow::showLogo(const QString& path)
{
    QImage frame(PreviewWidth + 2, PreviewHeight + 2, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    QImage picture;
    // An empty path, a missing file or a load error all end in the "No logo selected" frame.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        try {
            // Scaled to 270 x 180 first so previewOf's halving fills exactly the 135 x 90 area
            // inside the border.
            picture = LoadPicture(path).convertToFormat(QImage::Format_RGB32).scaled(270, 180);
        } catch (const ProgramError&) {
            picture = QImage();
        }
    }
    if (!picture.isNull()) {
        painter.drawImage(1, 1, previewOf(picture));
        // completeBaseName drops only the last suffix and the first letter is raised:
        // "Club.LOGO.png" shows as "Club.logo".
        QString name = QFileInfo(path).completeBaseName().toLower();
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        logoNameLabel->setText(name);
    } else {
        painter.setPen(ToQColor(Grey));
        QFont font = painter.font();
        font.setPointSize(10);
        painter.setFont(font);
        const int ascent = painter.fontMetrics().ascent();
        painter.drawText(40, 20 + ascent, "No logo");
        painter.drawText(38, 40 + ascent, "selected");
        logoNameLabel->clear();
    }
    painter.setPen(ToQColor(Grey));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, PreviewWidth + 1, PreviewHeight + 1);
    painter.end();
    logoPreview->setPixmap(QPixmap::fromImage(frame));
}

void PreferencesWindow::BrowseClick()
{
    FileDialogRequest request;
    request.caption = "Open";
    request.folder = ExistingFolderOr(ParamText("Openlogo"), DocumentsFolder(this));
    request.filter = "Pictures (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png";
    // Only the first file chosen is used; an empty value means the dialog was cancelled.
    const QString picture = ChooseOpenFiles(this, request).value(0);
    if (picture.isEmpty())
        return;
    // The folder is remembered before the copy is tried, so it is kept even when ChooseLogo fails.
    WriteParam("Openlogo", FolderOfFile(picture), true, 0);
    try {
        chosenLogo_ = Rules.ChooseLogo(picture);
    } catch (const ProgramError& error) {
        // On an error chosenLogo_ and the preview keep the previous logo.
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    showLogo(chosenLogo_);
    changed();
}

void PreferencesWindow::ChangeDatabasePathClick()
{
    FileDialogRequest request;
    request.caption = "Change database path";
    request.folder = databaseEdit->text().trimmed();
    QString folder = ChooseFolder(this, request);
    // An empty folder means the chooser was cancelled; a folder ChangeDatabasePath refuses leaves
    // the shown path as it was, with no message.
    if (folder.isEmpty() || !PreferencesRules::ChangeDatabasePath(folder))
        return;
    databaseEdit->setText(folder);
    MessageDlg("Restart the program to make change effective", MsgDlgType::Information, mbOK);
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a Ctrl+press on the page itself reaches this filter; the event then goes on to the base
    // class as usual.
    if ((watched == miscPage || watched == exportPage) && event->type() == QEvent::MouseButtonPress &&
        (static_cast<QMouseEvent*>(event)->modifiers() & Qt::ControlModifier))
        databaseGroup->show();
    return DialogForm::eventFilter(watched, event);
}

void PreferencesWindow::changed()
{
    // Ignored while setValues fills the controls; otherwise "Apply" follows whether the showing
    // tab differs from the snapshot.
    if (!settingControls_)
        applyButton->setEnabled(Rules.TabDiffers(CurrentTab(), Values()));
}

bool PreferencesWindow::ApplyClick()
{
    // Normalised first because Values() returns the raw zoom text, e.g. "20" is saved as 50.
    if (CurrentTab() == PreferencesTab::Miscellaneous)
        zoomBox->setPosition(PreferencesRules::LeftZoom(zoomBox->text()).toInt());
    QString message;
    MailField focus = MailField::None;
    if (!Rules.Save(CurrentTab(), Values(), message, focus)) {
        MessageDlg(message, MsgDlgType::Information, mbOK);
        (focus == MailField::Server ? serverEdit : addressEdit)->setFocus();
        return false;
    }
    applyButton->setEnabled(false);
    return true;
}

void PreferencesWindow::OkClick()
{
    // Only the showing tab is saved; edits left on other tabs are dropped when the window closes.
    if (ApplyClick())
        accept();
}

void PreferencesWindow::reject()
{
    // Runs before the window closes so an unsaved logo copy goes; the saved logo and the default
    // one are kept.
    Rules.CancelLogo(chosenLogo_);
    DialogForm::reject();
}
