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
class CourtPackWindow;
class ConflictDialog;
class MailWizard;
class MailServerSettingsDialog;
class LoadingForm;
class MainWindow;
class PreferencesWindow;
class AnimationWindow;
class TextDialog;
class PlayInfoDialog;
class PlayerSymbolsDialog;
class PlayerDialog;
class FieldColourDialog;
class ZoneDialog;
class LineDialog;
class ClassicPrintForm;
class DefaultColoursDialog;
class InfoNotice;
class PrintNewForm;
class PrintQuickForm;

// The name of the single-instance guard and of the application's title.
inline const QString ProgramMutexName = "Dadariru Marvolen 010";
inline const QString ProgramTitle = "Dadariru Marvolen 010";
inline const QString HelpFileName = "dadariru.chm";

// Shows "... is already running." and answers false when another instance holds the guard.
bool AdmitSingleInstance(const InstanceGuard& guard);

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
    std::unique_ptr<DefaultColoursDialog> defaultColoursDialog;
    std::unique_ptr<PreferencesWindow> preferencesWindow;
    std::unique_ptr<BackupWindow> backupWindow;
    std::unique_ptr<AnimationWindow> animationWindow;
    std::unique_ptr<ZoneDialog> zoneDialog;
    std::unique_ptr<CourtPackWindow> courtPackWindow;
    std::unique_ptr<LineDialog> lineDialog;
    std::unique_ptr<PlayerDialog> playerDialog;
    std::unique_ptr<MailWizard> mailWizard;
    std::unique_ptr<TextDialog> textDialog;
    std::unique_ptr<PlayInfoDialog> playInfoDialog;
    std::unique_ptr<FieldColourDialog> fieldColourDialog;
    std::unique_ptr<InfoNotice> infoNotice;
    std::unique_ptr<MailServerSettingsDialog> mailServerSettingsDialog;
    std::unique_ptr<PrintNewForm> printNewForm;
    std::unique_ptr<PrintQuickForm> printQuickForm;
    std::unique_ptr<ExportQuickListForm> exportQuickListForm;
    std::unique_ptr<ExportCategoryForm> exportCategoryForm;
    std::unique_ptr<LoadingForm> loadingForm;

private:
    // The windows the main window opens.
    OpenedWindows opened() const;
};

// Runs the program and returns its exit code when the message loop ends.
int RunApplication(int argc, char** argv);
