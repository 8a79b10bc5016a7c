// The shown sequence as a picture: saved as a bitmap, JPEG or PNG file at normal or double
// size, or put on the clipboard.
#include "editor/main_window.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "data/play_access.h"
#include "data/play_file_names.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "editor/drawing_picture.h"
#include "output/export_pictures.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/filtered_save_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QToolButton>

#include <algorithm>

namespace {

const QString ImageFolderKey = QStringLiteral("Imginit");

QString AskedName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// True when the chosen file can be written (made or replaced) there; the file itself is not
// touched, so that an old picture stays whole until the new one replaces it.
bool CanWritePicture(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath() + '/';
    return FolderWritable(folder) && (!QFileInfo::exists(path) || FileWritable(path));
}

// Asks where to save until the user picks a place that can be written or gives up.
bool ChoosePictureFile(QWidget* owner, FilteredSaveRequest& dialog)
{
    for (;;) {
        if (!ExecuteFilteredSaveDialog(owner, dialog))
            return false;
        if (QFileInfo::exists(dialog.FileName) &&
            MessageDlg("OK to overwrite " + AskedName(dialog.FileName) + "?", MsgDlgType::Confirmation, mbYesNo) !=
                mrYes)
            return false;
        if (CanWritePicture(dialog.FileName))
            return true;
        const QString name = AskedName(dialog.FileName);
        if (!State().folders.documents.isEmpty()) {
            const int answer = MessageDlg(name + "\rYou do not have permission to save in this directory.\r"
                                                 "See the administrator to obtain permission\r\r"
                                                 "Would you like to save in the My Documents folder instead?",
                                          MsgDlgType::Warning, mbYesNo);
            if (answer == mrYes) {
                dialog.InitialDir = State().folders.documents;
                dialog.FileName = name;
            }
        } else {
            MessageDlg(name + "\rYou do not have permission to save in this directory.\r"
                              "Please change to another folder or see the administrator to obtain permission",
                       MsgDlgType::Warning, mbOK);
        }
    }
}

int& FactorOfSize(int n, EditorPreferences& preferences)
{
    return n == DoubleSize ? preferences.doubleSizeAntialias : State().rendering.exportAntialias;
}

} // namespace

void MainWindow::onExportImageClicked()
{
    exportImage(NormalSize, "Export image");
}

void MainWindow::onExportDoubleImageClicked()
{
    exportImage(DoubleSize, "Export image 200%");
}

void MainWindow::exportImage(int n, const QString& title)
{
    if (!requirePlay())
        return;
    updateText();
    if (!pictureExport_)
        pictureExport_ = std::make_unique<FilteredSaveRequest>(
            FilteredSaveRequest{QString(), PictureExportFilter, 1, "bmp", QString(), QString()});
    FilteredSaveRequest& dialog = *pictureExport_;
    if (dialog.InitialDir.isEmpty())
        dialog.InitialDir = ParamText(ImageFolderKey);
    // Without a documents folder the pictures go to the home folder, not the program's.
    if (dialog.InitialDir.isEmpty())
        dialog.InitialDir = State().folders.documents.isEmpty() ? QDir::homePath() : State().folders.documents;
    dialog.Title = title;
    QString proposed = nameBox->currentText() + QString::number(State().selection.shownSequence);
    removeChars(proposed);
    dialog.FileName = proposed;
    dialog.DefaultExt = "bmp";
    if (!ChoosePictureFile(this, dialog))
        return;
    const auto format = static_cast<PictureFormat>(std::clamp(dialog.FilterIndex, 1, 3));
    static const char* const extensions[] = {"bmp", "jpg", "png"};
    dialog.DefaultExt = extensions[int(format) - 1];
    dialog.InitialDir = QFileInfo(dialog.FileName).absolutePath();

    int& factor = FactorOfSize(n, preferences_);
    // The double size is always settled in its setting, the normal size only when it tried.
    const DrawingPicture picture = RenderDrawingPicture(n, categoryBox->currentText(), nameBox->currentText(),
                                                        State().selection.shownSequence, factor, n == DoubleSize || factor > 0);
    try {
        SaveDrawingPicture(picture, format, dialog.FileName, DrawingOfSequence(State().selection.shownSequence));
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    WriteParam(ImageFolderKey, dialog.InitialDir, true, 0);
}

void MainWindow::ClipImage(int n)
{
    if (!requirePlay())
        return;
    int& factor = FactorOfSize(n, preferences_);
    const DrawingPicture picture = RenderDrawingPicture(n, categoryBox->currentText(), nameBox->currentText(),
                                                        State().selection.shownSequence, factor, factor > 0);
    QGuiApplication::clipboard()->setImage(picture.Image.image());
}

void MainWindow::onCopyImageClicked()
{
    // On the Edit Text tab the shortcut means italic.
    if (onEditText()) {
        toggleItalic();
        return;
    }
    ClipImage(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? DoubleSize : NormalSize);
}

void MainWindow::onCopyDoubleImageClicked()
{
    if (onEditText()) {
        toggleItalic();
        return;
    }
    ClipImage(DoubleSize);
}

void MainWindow::toggleItalic()
{
    italicButton->setChecked(!italicButton->isChecked());
    onItalicClicked();
}
