#pragma once
// Starts the program: single-instance check, application title and help file, the windows
// created once in their fixed order, and the message loop.
#include "editor/opened_windows.h"
#include "platform/instance_guard.h"

#include <QString>
#include <memory>
#include <utility>

class QWidget;
class AboutBox;
class BackupWindow;
class ExportCategoryForm;
class ExportQuickListForm;
class ExportProgressForm;
class CourtPackWindow;
class SWFExportForm;
class ConflictDialog;
class MailWizard;
class AddressBook;
class MailServerSettingsDialog;
class PasswordDialog;
class MailFailureNotice;
class LoadingForm;
class MainWindow;
class PreferencesWindow;
class AnimationWindow;
class TextDialog;
class OffscreenRenderer;
class PlayInfoDialog;
class PlayerSymbolsDialog;
class PrintModeDialog;
class PlayerDialog;
class FieldColourDialog;
class ZoneDialog;
class LineDialog;
class ClassicPrintForm;
class DefaultColoursDialog;
class GifExportForm;
class InfoNotice;
class PrintNewForm;
class PrintQuickForm;

// The name of the single-instance guard and of the application's title.
inline const QString ProgramMutexName = "Dadariru Marvolen 010";
inline const QString ProgramTitle = "Dadariru Marvolen 010";
inline const QString HelpFileName = "dadariru.chm";

// Shows "... is already running." and answers false when another instance holds the guard.
bool AdmitSingleInstance(const InstanceGuard& guard);

// A window or data module that the rest of the program still reaches through a global: made
// with its global pointing at it, and freed with that global cleared.
template <typename T>
class Made {
public:
    template <typename... Args>
    explicit Made(T*& global, Args&&... args) : global_(global), owned_(std::make_unique<T>(std::forward<Args>(args)...))
    {
        global_ = owned_.get();
    }
    ~Made()
    {
        owned_.reset();
        global_ = nullptr;
    }
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;
    T* get() const { return owned_.get(); }

private:
    T*& global_;
    std::unique_ptr<T> owned_;
};

// Every window, made once in the program's fixed order (the main window first, so that it is
// the application's main window) and kept until the program ends; the dialogs belong to the
// main window, which is handed the ones it opens. Freed in the reverse order, the main window
// last.
struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<PlayerSymbolsDialog> playerSymbolsDialog;
    std::unique_ptr<ClassicPrintForm> classicPrintForm;
    std::unique_ptr<AboutBox> aboutBox;
    Made<ConflictDialog> conflictDialog;
    std::unique_ptr<DefaultColoursDialog> defaultColoursDialog;
    std::unique_ptr<PreferencesWindow> preferencesWindow;
    std::unique_ptr<BackupWindow> backupWindow;
    std::unique_ptr<AnimationWindow> animationWindow;
    Made<OffscreenRenderer> offscreenRenderer;
    Made<ExportProgressForm> exportProgressForm;
    Made<PrintModeDialog> printModeDialog;
    std::unique_ptr<ZoneDialog> zoneDialog;
    std::unique_ptr<CourtPackWindow> courtPackWindow;
    std::unique_ptr<LineDialog> lineDialog;
    std::unique_ptr<PlayerDialog> playerDialog;
    std::unique_ptr<MailWizard> mailWizard;
    Made<AddressBook> addressBook;
    std::unique_ptr<TextDialog> textDialog;
    std::unique_ptr<PlayInfoDialog> playInfoDialog;
    std::unique_ptr<FieldColourDialog> fieldColourDialog;
    std::unique_ptr<InfoNotice> infoNotice;
    std::unique_ptr<MailServerSettingsDialog> mailServerSettingsDialog;
    std::unique_ptr<PrintNewForm> printNewForm;
    std::unique_ptr<PrintQuickForm> printQuickForm;
    std::unique_ptr<ExportQuickListForm> exportQuickListForm;
    std::unique_ptr<ExportCategoryForm> exportCategoryForm;
    Made<PasswordDialog> passwordDialog;
    Made<MailFailureNotice> mailFailureNotice;
    Made<GifExportForm> gifExportForm;
    std::unique_ptr<LoadingForm> loadingForm;
    Made<SWFExportForm> swfExportForm;

private:
    // The windows the main window opens.
    OpenedWindows opened() const;
};

// Runs the program and returns its exit code when the message loop ends.
int RunApplication(int argc, char** argv);
