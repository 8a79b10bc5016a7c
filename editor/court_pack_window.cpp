#include "editor/court_pack_window.h"

#include "data/colour_slots.h"
#include "data/play_space.h"
#include "data/settings_store.h"
#include "drawing/colour_widgets.h"
#include "drawing/court.h"
#include "drawing/render_state.h"
#include "platform/dataset.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/rounding.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

CourtPackWindow* theCourtPackWindow = nullptr;

namespace {

const QString PluginKey = QStringLiteral("Plugin");
constexpr double PreviewScale = 0.437;

} // namespace

CourtPackWindow::CourtPackWindow(QWidget* parent)
    : DialogForm(parent), preview_(Round(PlayWidth * PreviewScale), Round(PlayHeight * PreviewScale))
{
    setWindowTitle("Activate plugin");
    setFixedSize(470, 300);
    auto* label = new QLabel("Select Plugin", this);
    label->setGeometry(10, 10, 200, 16);
    Combobox1 = new QComboBox(this);
    Combobox1->setGeometry(10, 28, 240, 24);
    auto* description = new QGroupBox("Description", this);
    description->setGeometry(10, 60, 240, 160);
    RichEdit1 = new QPlainTextEdit(description);
    RichEdit1->setReadOnly(true);
    RichEdit1->setGeometry(6, 20, 228, 134);
    auto* preview = new QGroupBox("Court preview", this);
    preview->setGeometry(262, 10, 198, 250);
    Image1 = new PreviewBox(preview, 8, 20, preview_.width(), preview_.height());
    const struct { const char* hint; Qt::ArrowType arrow; int how; } moves[] = {
        {"First record", Qt::UpArrow, 0}, {"Prior record", Qt::LeftArrow, 1},
        {"Next record", Qt::RightArrow, 2}, {"Last record", Qt::DownArrow, 3}};
    int left = 20;
    for (const auto& move : moves) {
        auto* button = new QToolButton(preview);
        button->setArrowType(move.arrow);
        button->setToolTip(move.hint);
        button->setGeometry(left, 20 + preview_.height() + 4, 30, 22);
        left += 40;
        const int how = move.how;
        connect(button, &QToolButton::clicked, this, [this, how] { moveFieldList(how); });
    }
    auto* active = new QGroupBox("Active :", this);
    active->setGeometry(10, 222, 240, 40);
    RadioButton1 = new QRadioButton("Yes", active);
    RadioButton1->setGeometry(70, 16, 60, 18);
    RadioButton2 = new QRadioButton("No", active);
    RadioButton2->setGeometry(140, 16, 60, 18);
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(200, 268, 80, 26);
    BitBtn2 = new QPushButton("Cancel", this);
    BitBtn2->setGeometry(290, 268, 80, 26);
    BitBtn3 = new QPushButton("&Help", this);
    BitBtn3->setGeometry(380, 268, 80, 26);

    connect(Combobox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, &CourtPackWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &CourtPackWindow::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { ShowHelp(); });
    AdjustFormFont(this);
}

void CourtPackWindow::SetFieldList(ClientDataSet* Fields)
{
    fields_ = Fields;
}

void CourtPackWindow::FormShow()
{
    ReadParam(PluginKey, savedPrefix_, savedActive_, savedNumber_);
    const QString savedIdentifier = savedPrefix_ + QString::number(savedNumber_);
    RadioButton1->setChecked(savedActive_);
    RadioButton2->setChecked(!savedActive_);
    WriteParam(PluginKey, savedPrefix_, true, savedNumber_);

    packs_ = ListInstalledCourtPacks();
    const QSignalBlocker quiet(Combobox1);
    Combobox1->clear();
    for (const InstalledCourtPack& pack : packs_)
        Combobox1->addItem(pack.Entry);
    int chosen = 0;
    for (int i = 0; i < packs_.size(); ++i) {
        if (merge(packs_[i].Entry) == savedIdentifier)
            chosen = i;
    }
    Combobox1->setCurrentIndex(packs_.isEmpty() ? -1 : chosen);
    ComboBox1Change();
    BitBtn1->setFocus();
}

void CourtPackWindow::ComboBox1Change()
{
    const int index = Combobox1->currentIndex();
    RichEdit1->clear();
    if (index < 0 || index >= packs_.size()) {
        drawPreview();
        return;
    }
    QString number;
    split(merge(packs_[index].Entry), chosenPrefix_, number);
    bool ok = false;
    chosenNumber_ = number.toInt(&ok);
    if (!ok)
        chosenNumber_ = 0;
    try {
        RichEdit1->setPlainText(CourtPackDescription(packs_[index].Descriptor).join('\n'));
    } catch (const ProgramError& error) {
        // The pack cannot be read: the row stays as it was when the window opened.
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        WriteParam(PluginKey, savedPrefix_, savedActive_, savedNumber_);
        drawPreview();
        return;
    }
    WriteParam(PluginKey, chosenPrefix_, true, chosenNumber_);
    if (fields_)
        fields_->First();
    drawPreview();
}

void CourtPackWindow::drawPreview()
{
    preview_.fill(0xFFFFFF);
    if (fields_ && !fields_->IsEmpty()) {
        DrawCourtPreview(preview_, fields_->FieldByName("Graphicnr").AsInteger(), PreviewScale);
    }
    Image1->show(preview_);
}

void CourtPackWindow::moveFieldList(int how)
{
    if (!fields_)
        return;
    switch (how) {
    case 0: fields_->First(); break;
    case 1: fields_->Prior(); break;
    case 2: fields_->Next(); break;
    default: fields_->Last(); break;
    }
    drawPreview();
}

void CourtPackWindow::BitBtn1Click()
{
    if (Combobox1->currentIndex() >= 0)
        WriteParam(PluginKey, chosenPrefix_, RadioButton1->isChecked(), chosenNumber_);
    else
        WriteParam(PluginKey, savedPrefix_, savedActive_, savedNumber_);
    accept();
}

void CourtPackWindow::reject()
{
    WriteParam(PluginKey, savedPrefix_, savedActive_, savedNumber_);
    DialogForm::reject();
}
