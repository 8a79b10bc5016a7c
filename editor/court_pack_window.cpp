/*
 * Runs the window that picks the active court pack and previews a field drawn with it. FormShow
 * reads the "Plugin" settings row into the saved fields and lists the installed packs. Each pack
 * chosen is written to the row as active, so the preview drawn afterwards uses it. The navigator
 * buttons move the field-layout list handed in by SetFieldList and redraw. OK writes the chosen
 * pack with the Yes choice, while reject, or a pack whose description cannot be read, writes the
 * saved row back.
 */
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
    packBox = new QComboBox(this);
    packBox->setGeometry(10, 28, 240, 24);
    auto* description = new QGroupBox("Description", this);
    description->setGeometry(10, 60, 240, 160);
    descriptionMemo = new QPlainTextEdit(description);
    descriptionMemo->setReadOnly(true);
    descriptionMemo->setGeometry(6, 20, 228, 134);
    auto* preview = new QGroupBox("Court preview", this);
    preview->setGeometry(262, 10, 198, 250);
    previewImage = new PreviewBox(preview, 8, 20, preview_.width(), preview_.height());
    // how picks the list move in moveFieldList: 0 first, 1 prior, 2 next, 3 last; the four buttons
    // sit under the preview image, 40 pixels apart.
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
    yesButton = new QRadioButton("Yes", active);
    yesButton->setGeometry(70, 16, 60, 18);
    noButton = new QRadioButton("No", active);
    noButton->setGeometry(140, 16, 60, 18);
    okButton = new QPushButton("OK", this);
    okButton->setDefault(true);
    okButton->setGeometry(200, 268, 80, 26);
    cancelButton = new QPushButton("Cancel", this);
    cancelButton->setGeometry(290, 268, 80, 26);
    helpButton = new QPushButton("&Help", this);
    helpButton->setGeometry(380, 268, 80, 26);

    connect(packBox, &QComboBox::activated, this, [this] { onPackChosen(); });
    connect(okButton, &QPushButton::clicked, this, &CourtPackWindow::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &CourtPackWindow::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, [this] { ShowHelp(); });
    AdjustFormFont(this);
}

void CourtPackWindow::SetFieldList(ClientDataSet* Fields)
{
    fields_ = Fields;
}

void CourtPackWindow::FormShow()
{
    // The row as read is kept, so that Cancel, an unreadable pack and OK without a pack can write
    // it back.
    ReadParam(PluginKey, savedPrefix_, savedActive_, savedNumber_);
    // The prefix followed by the number: "Pk" and 12 give "Pk12", which is matched below against
    // merge of each entry.
    const QString savedIdentifier = savedPrefix_ + QString::number(savedNumber_);
    yesButton->setChecked(savedActive_);
    noButton->setChecked(!savedActive_);
    // The saved pack is made active at once, so previews drawn while the window is open use it.
    WriteParam(PluginKey, savedPrefix_, true, savedNumber_);

    packs_ = ListInstalledCourtPacks();
    // Signals stay blocked while the box is refilled; onPackChosen is called directly below
    // instead.
    const QSignalBlocker quiet(packBox);
    packBox->clear();
    for (const InstalledCourtPack& pack : packs_)
        packBox->addItem(pack.Entry);
    int chosen = 0;
    for (int i = 0; i < packs_.size(); ++i) {
        // The last entry that matches the saved identifier wins; with no match, the first entry is
        // chosen.
        if (merge(packs_[i].Entry) == savedIdentifier)
            chosen = i;
    }
    // -1 leaves no entry chosen when no packs are installed.
    packBox->setCurrentIndex(packs_.isEmpty() ? -1 : chosen);
    onPackChosen();
    okButton->setFocus();
}

void CourtPackWindow::onPackChosen()
{
    const int index = packBox->currentIndex();
    descriptionMemo->clear();
    if (index < 0 || index >= packs_.size()) {
        drawPreview();
        return;
    }
    QString number;
    // The chosen prefix and number come from the entry text, not from the descriptor path.
    split(merge(packs_[index].Entry), chosenPrefix_, number);
    bool ok = false;
    chosenNumber_ = number.toInt(&ok);
    // A number that does not fit an int is kept as 0.
    if (!ok)
        chosenNumber_ = 0;
    try {
        descriptionMemo->setPlainText(CourtPackDescription(packs_[index].Descriptor).join('\n'));
    } catch (const ProgramError& error) {
        // The pack cannot be read: the row stays as it was when the window opened.
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        WriteParam(PluginKey, savedPrefix_, savedActive_, savedNumber_);
        drawPreview();
        return;
    }
    // Written as active so that the preview below draws with this pack; the field list restarts at
    // its first layout.
    WriteParam(PluginKey, chosenPrefix_, true, chosenNumber_);
    if (fields_)
        fields_->First();
    drawPreview();
}

void CourtPackWindow::drawPreview()
{
    preview_.fill(0xFFFFFF);
    // Only white is drawn when there is no field list or it has no rows; otherwise the current
    // layout's Graphicnr is drawn.
    if (fields_ && !fields_->IsEmpty()) {
        DrawCourtPreview(preview_, fields_->FieldByName("Graphicnr").AsInteger(), PreviewScale);
    }
    previewImage->show(preview_);
}

void CourtPackWindow::moveFieldList(int how)
{
    if (!fields_)
        return;
    switch (how) {
    case 0: fields_->First(); break;
    case 1: fields_->Prior(); break;
    case 2: fields_->Next(); break;
    // Any other value moves to the last layout.
    default: fields_->Last(); break;
    }
    drawPreview();
}

void CourtPackWindow::onOkClicked()
{
    // With no entry chosen, OK keeps the row as it was read.
    if (packBox->currentIndex() >= 0)
        WriteParam(PluginKey, chosenPrefix_, yesButton->isChecked(), chosenNumber_);
    else
        WriteParam(PluginKey, savedPrefix_, savedActive_, savedNumber_);
    accept();
}

void CourtPackWindow::reject()
{
    // Every reject, whether Cancel or Escape, undoes the row changes made while the window was
    // open.
    WriteParam(PluginKey, savedPrefix_, savedActive_, savedNumber_);
    DialogForm::reject();
}
