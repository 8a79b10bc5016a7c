#pragma once
// The Open command of the File menu: picks play files and backups (on the Play List tab one
// play list, on the Edit Text tab also a text or rich text file), imports each through the
// loading window, and shows the last imported play.
#include "data/exchange_writer.h"

#include <QString>

class QWidget;
class RichTextEdit;
class PlayListTab;
class LoadingForm;

// The tab the command runs on.
enum class OpenTab { Overview, EditDrawing, EditText, PlayList };

// What the command asks of the main window.
class OpenCommandHost {
public:
    virtual ~OpenCommandHost() = default;
    virtual OpenTab ActiveTab() = 0;
    // Stores the text being edited into the current sequence.
    virtual void StoreEditedText() = 0;
    // Ends any line being drawn and releases the tool buttons.
    virtual void ReleaseTools() = 0;
    // The play shown in the type, category and name boxes.
    virtual PlayKey ShownPlay() = 0;
    // The sequence text editor of the Edit Text tab.
    virtual RichTextEdit* SequenceTextEditor() = 0;
    virtual PlayListTab* playListTab() = 0;
    // The window that imports each chosen file.
    virtual LoadingForm& loadingForm() = 0;
    // Refills the type, category and name boxes, which opens the wanted play.
    virtual void OpenWantedPlay() = 0;
};

// The command.
void RunOpenCommand(QWidget* owner, OpenCommandHost& host);

// Adds the lines of a text file as paragraphs after the editor's text, up to a line that
// begins "{\rtf"; a rich text file replaces the editor's content instead when replaceRich is
// set. Raises IoError when the file cannot be read.
void loadTextFile(const QString& FileName, RichTextEdit& editor, bool replaceRich);
