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

const char* const FlagCaptions[] = {"Show all sequences including animation only",
                                    "Try moving players to new position when adding a sequence",
                                    "Keep line buttons down",
                                    "Use undo history list",
                                    "Anti-alias rotated player symbols",
                                    "Do not load play list on start up"};
constexpr int DefaultSampleSize = 10;
constexpr int PreviewWidth = 135;
constexpr int PreviewHeight = 90;
constexpr BgrColor Grey = 0x808080;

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
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(8, 8, 504, 358);

    // Default Font
    FontSheet = new QWidget;
    PageControl1->addTab(FontSheet, "Default Font");
    MakeLabel(FontSheet, "Font", 8, 8);
    FontBox = new QComboBox(FontSheet);
    FontBox->setGeometry(8, 26, 260, 26);
    MakeLabel(FontSheet, "Size", 280, 8);
    SizeBox = new QComboBox(FontSheet);
    SizeBox->setEditable(true);
    SizeBox->setGeometry(280, 26, 90, 26);
    StyleButtons = MakeStyleButtons(FontSheet, 62);
    MakeLabel(FontSheet, "Color", 8, 100);
    ColourBox = new ColourSwatch(FontSheet, 8, 118);
    ColourButton = MakeButton(FontSheet, "More...", 64, 118, 80, 33);
    SampleGroup = new QGroupBox("Sample", FontSheet);
    SampleGroup->setGeometry(8, 164, 480, 150);
    SampleLabel = new QLabel("AaBbYyZz", SampleGroup);
    SampleLabel->setTextFormat(Qt::PlainText);
    SampleLabel->setAlignment(Qt::AlignCenter);
    SampleLabel->setGeometry(4, 20, 472, 124);

    // Mail Identity
    MailSheet = new QWidget;
    PageControl1->addTab(MailSheet, "Mail Identity");
    auto* explanation = new QLabel(
        "The information below is needed before you can use the smtp send mail function. If you do not know the "
        "information requested, please contact your system administrator or Internet Service Provider (ISP).",
        MailSheet);
    explanation->setWordWrap(true);
    explanation->setGeometry(8, 8, 480, 64);
    InternalMailBox = MakeCheckBox(MailSheet, "Use internal mail client", 8, 80);
    NameLabel = MakeLabel(MailSheet, "Your name:", 8, 112);
    NameEdit = makeEdit(MailSheet, 8, 130, 480, 100);
    AddressLabel = MakeLabel(MailSheet, "Your e-mail address:", 8, 164);
    AddressEdit = makeEdit(MailSheet, 8, 182, 480, 151);
    ServerLabel = MakeLabel(MailSheet, "Outgoing mail (SMTP) server:", 8, 216);
    ServerEdit = makeEdit(MailSheet, 8, 234, 380, 100);
    Button2 = MakeButton(MailSheet, "More ...", 396, 232, 92, 28);

    // Export
    ExportSheet = new QWidget;
    PageControl1->addTab(ExportSheet, "Export");
    auto* format = new QGroupBox("Picture format", ExportSheet);
    format->setGeometry(8, 8, 200, 56);
    PngButton = new QRadioButton("PNG", format);
    PngButton->setGeometry(12, 24, 70, 24);
    JpgButton = new QRadioButton("JPG", format);
    JpgButton->setGeometry(100, 24, 70, 24);
    AntialiasBox = MakeCheckBox(ExportSheet, "Try using anti-alias on exported images", 8, 76);
    OldPrintBox = MakeCheckBox(ExportSheet, "Use old print form", 8, 104);
    auto* logo = new QGroupBox("Logo", ExportSheet);
    logo->setGeometry(8, 136, 480, 150);
    LogoPreview = new QLabel(logo);
    LogoPreview->setGeometry(12, 24, PreviewWidth + 2, PreviewHeight + 2);
    LogoName = new QLabel(logo);
    LogoName->setTextFormat(Qt::PlainText);
    LogoName->setGeometry(12, 120, 300, 22);
    DefaultLogoButton = MakeButton(logo, "Default", 170, 24, 100, 30);
    BrowseButton = MakeButton(logo, "Browse ...", 170, 62, 100, 30);

    // Miscellaneous
    MiscSheet = new QWidget;
    PageControl1->addTab(MiscSheet, "Miscellaneous");
    for (int i = 0; i < 6; ++i)
        FlagBoxes[i] = MakeCheckBox(MiscSheet, FlagCaptions[i], 8, 8 + 26 * i);
    MakeLabel(MiscSheet, "Zoom %", 8, 172);
    ZoomEdit = new UpDownEdit(MiscSheet, 70, 168, 50, 50, 150, 3);
    InstallKeyFilter(ZoomEdit->edit(), [](QChar typed) { return NumericKeyAllowed(typed); });
    DatabaseGroup = new QGroupBox("Change database path", MiscSheet);
    DatabaseGroup->setGeometry(8, 210, 480, 64);
    DatabaseEdit = makeEdit(DatabaseGroup, 12, 28, 410, 32767);
    DatabaseEdit->setReadOnly(true);
    DatabaseButton = MakeButton(DatabaseGroup, "...", 430, 26, 36, 28);
    DatabaseGroup->hide();
    MiscSheet->installEventFilter(this);
    ExportSheet->installEventFilter(this);

    OkButton = MakeFootButton(this, "OK", 196, 378);
    CancelButton = MakeFootButton(this, "Cancel", 275, 378);
    ApplyButton = MakeFootButton(this, "Apply", 354, 378);
    HelpButton = MakeFootButton(this, "&Help", 433, 378);
    OkButton->setDefault(true);

    connect(FontBox, &QComboBox::currentTextChanged, this, [this] {
        if (settingControls_)
            return;
        fillSizes(Rules.Snapshot.Font.Size);
        ChangedFont();
    });
    connect(SizeBox, &QComboBox::currentTextChanged, this, [this] {
        if (!settingControls_)
            ChangedFont();
    });
    for (QPushButton* button : StyleButtons)
        connect(button, &QPushButton::clicked, this, &PreferencesWindow::ChangedFont);
    connect(ColourBox, &ColourSwatch::clicked, this, &PreferencesWindow::chooseColour);
    connect(ColourButton, &QPushButton::clicked, this, &PreferencesWindow::chooseColour);

    connect(InternalMailBox, &QCheckBox::toggled, this, [this] {
        enableMail();
        changed();
    });
    for (QLineEdit* edit : {NameEdit, AddressEdit, ServerEdit})
        connect(edit, &QLineEdit::textChanged, this, &PreferencesWindow::changed);
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (mailServerSettings_)
            mailServerSettings_->ShowModal();
    });

    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{PngButton, JpgButton, AntialiasBox, OldPrintBox})
        connect(box, &QAbstractButton::toggled, this, &PreferencesWindow::changed);
    connect(DefaultLogoButton, &QPushButton::clicked, this, [this] {
        chosenLogo_ = PreferencesRules::DefaultLogo();
        showLogo(chosenLogo_);
        changed();
    });
    connect(BrowseButton, &QPushButton::clicked, this, &PreferencesWindow::BrowseClick);

    for (QCheckBox* box : FlagBoxes)
        connect(box, &QCheckBox::toggled, this, &PreferencesWindow::changed);
    connect(ZoomEdit, &UpDownEdit::textTyped, this, &PreferencesWindow::changed);
    connect(ZoomEdit, &UpDownEdit::stepped, this, &PreferencesWindow::changed);
    connect(ZoomEdit, &UpDownEdit::left, this, [this](const QString& text) {
        ZoomEdit->setPosition(PreferencesRules::LeftZoom(text).toInt());
        changed();
    });
    connect(DatabaseButton, &QPushButton::clicked, this, &PreferencesWindow::ChangeDatabasePathClick);

    connect(PageControl1, &QTabWidget::currentChanged, this, &PreferencesWindow::changed);
    connect(OkButton, &QPushButton::clicked, this, &PreferencesWindow::OkClick);
    connect(ApplyButton, &QPushButton::clicked, this, &PreferencesWindow::ApplyClick);
    connect(CancelButton, &QPushButton::clicked, this, &PreferencesWindow::reject);
    connect(HelpButton, &QPushButton::clicked, this, &PreferencesWindow::ShowHelp);
}

void PreferencesWindow::FormShow()
{
    setValues(Rules.Load());
    ApplyButton->setEnabled(false);
    OkButton->setFocus();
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
    return "Defaultfont";
}

PreferencesTab PreferencesWindow::CurrentTab() const
{
    return PreferencesTab(PageControl1->currentIndex());
}

void PreferencesWindow::setValues(const PreferenceValues& v)
{
    settingControls_ = true;
    FillFontBox(FontBox, v.Font.Name);
    fillSizes(v.Font.Size);
    const quint8 styles[] = {v.Font.Bold, v.Font.Italic, v.Font.Underline, v.Font.StrikeOut};
    for (int i = 0; i < 4; ++i)
        StyleButtons[i]->setChecked(styles[i] != 0);
    ColourBox->setColour(v.Font.Colour);

    NameEdit->setText(v.Name);
    AddressEdit->setText(v.Address);
    ServerEdit->setText(v.Server);
    InternalMailBox->setChecked(v.InternalMail);
    enableMail();

    PngButton->setChecked(v.Png);
    JpgButton->setChecked(!v.Png);
    AntialiasBox->setChecked(v.Antialias);
    OldPrintBox->setChecked(v.OldPrint);
    chosenLogo_ = v.Logo;
    showLogo(chosenLogo_);

    for (int i = 0; i < 6; ++i)
        FlagBoxes[i]->setChecked(v.Flags[i]);
    ZoomEdit->setPosition(v.Zoom.toInt());
    DatabaseEdit->setText(PreferencesRules::DatabasePath());
    settingControls_ = false;
    // The edited font starts as the saved one, whatever the lists could show of it.
    editedFont_ = v.Font;
    ChangedFont();
    if (FontBox->currentIndex() < 0)
        editedFont_ = v.Font;
}

PreferenceValues PreferencesWindow::Values() const
{
    PreferenceValues v;
    v.Font = editedFont_;
    v.Name = NameEdit->text();
    v.Address = AddressEdit->text();
    v.Server = ServerEdit->text();
    v.InternalMail = InternalMailBox->isChecked();
    v.Png = PngButton->isChecked();
    v.Antialias = AntialiasBox->isChecked();
    v.OldPrint = OldPrintBox->isChecked();
    v.Logo = chosenLogo_;
    for (int i = 0; i < 6; ++i)
        v.Flags[i] = FlagBoxes[i]->isChecked();
    v.Zoom = ZoomEdit->text();
    return v;
}

void PreferencesWindow::fillSizes(int savedSize)
{
    const bool setting = settingControls_;
    settingControls_ = true;
    FillSizeBox(FontBox, SizeBox, savedSize);
    settingControls_ = setting;
}

void PreferencesWindow::ChangedFont()
{
    if (settingControls_)
        return;
    bool number = false;
    int size = SizeBox->currentText().trimmed().toInt(&number);
    if (!number)
        size = DefaultSampleSize;
    if (FontBox->currentIndex() >= 0)
        editedFont_.Name = FontBox->currentText();
    editedFont_.Size = size;
    editedFont_.Bold = StyleButtons[0]->isChecked();
    editedFont_.Italic = StyleButtons[1]->isChecked();
    editedFont_.Underline = StyleButtons[2]->isChecked();
    editedFont_.StrikeOut = StyleButtons[3]->isChecked();
    editedFont_.Colour = ColourBox->colour();
    SampleLabel->setFont(SampleFont(editedFont_.Name, size, editedFont_.Bold, editedFont_.Italic,
                                    editedFont_.Underline, editedFont_.StrikeOut));
    SampleLabel->setStyleSheet(QString("color: %1;").arg(ToQColor(editedFont_.Colour).name()));
    changed();
}

void PreferencesWindow::chooseColour()
{
    BgrColor colour = ColourBox->colour();
    QStringList custom;
    FillCustomColorList(custom, 2);
    if (!ExecuteColorDialog(this, colour, CustomColours(custom)))
        return;
    ColourBox->setColour(colour);
    ChangedFont();
}

void PreferencesWindow::enableMail()
{
    const bool on = InternalMailBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{NameLabel, AddressLabel, ServerLabel, NameEdit, AddressEdit,
                                                      ServerEdit, Button2})
        w->setEnabled(on);
}

void PreferencesWindow::showLogo(const QString& path)
{
    QImage frame(PreviewWidth + 2, PreviewHeight + 2, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    QImage picture;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        try {
            picture = LoadPicture(path).convertToFormat(QImage::Format_RGB32).scaled(270, 180);
        } catch (const ProgramError&) {
            picture = QImage();
        }
    }
    if (!picture.isNull()) {
        painter.drawImage(1, 1, previewOf(picture));
        QString name = QFileInfo(path).completeBaseName().toLower();
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        LogoName->setText(name);
    } else {
        painter.setPen(ToQColor(Grey));
        QFont font = painter.font();
        font.setPointSize(10);
        painter.setFont(font);
        const int ascent = painter.fontMetrics().ascent();
        painter.drawText(40, 20 + ascent, "No logo");
        painter.drawText(38, 40 + ascent, "selected");
        LogoName->clear();
    }
    painter.setPen(ToQColor(Grey));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, PreviewWidth + 1, PreviewHeight + 1);
    painter.end();
    LogoPreview->setPixmap(QPixmap::fromImage(frame));
}

void PreferencesWindow::BrowseClick()
{
    FileDialogRequest request;
    request.caption = "Open";
    request.folder = ExistingFolderOr(ParamText("Openlogo"), DocumentsFolder(this));
    request.filter = "Pictures (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png";
    const QString picture = ChooseOpenFiles(this, request).value(0);
    if (picture.isEmpty())
        return;
    WriteParam("Openlogo", FolderOfFile(picture), true, 0);
    try {
        chosenLogo_ = Rules.ChooseLogo(picture);
    } catch (const ProgramError& error) {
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
    request.folder = DatabaseEdit->text().trimmed();
    QString folder = ChooseFolder(this, request);
    if (folder.isEmpty() || !PreferencesRules::ChangeDatabasePath(folder))
        return;
    DatabaseEdit->setText(folder);
    MessageDlg("Restart the program to make change effective", MsgDlgType::Information, mbOK);
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == MiscSheet || watched == ExportSheet) && event->type() == QEvent::MouseButtonPress &&
        (static_cast<QMouseEvent*>(event)->modifiers() & Qt::ControlModifier))
        DatabaseGroup->show();
    return DialogForm::eventFilter(watched, event);
}

void PreferencesWindow::changed()
{
    if (!settingControls_)
        ApplyButton->setEnabled(Rules.TabDiffers(CurrentTab(), Values()));
}

bool PreferencesWindow::ApplyClick()
{
    if (CurrentTab() == PreferencesTab::Miscellaneous)
        ZoomEdit->setPosition(PreferencesRules::LeftZoom(ZoomEdit->text()).toInt());
    QString message;
    MailField focus = MailField::None;
    if (!Rules.Save(CurrentTab(), Values(), message, focus)) {
        MessageDlg(message, MsgDlgType::Information, mbOK);
        (focus == MailField::Server ? ServerEdit : AddressEdit)->setFocus();
        return false;
    }
    ApplyButton->setEnabled(false);
    return true;
}

void PreferencesWindow::OkClick()
{
    if (ApplyClick())
        accept();
}

void PreferencesWindow::reject()
{
    Rules.CancelLogo(chosenLogo_);
    DialogForm::reject();
}
