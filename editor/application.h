#pragma once
// Starts the program: single-instance check, application title and help file, the windows
// created once in their fixed order, and the message loop.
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

// One window or data module of the program: made with its global pointing at it, and freed
// with that global cleared.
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

// Every window, made once in the program's fixed order (the main window
// first, so that it is the application's main window) and kept until the program ends; the
// dialogs belong to the main window. Freed in the reverse order, the main window last.
struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    Made<MainWindow> form1;
    Made<PlayerSymbolsDialog> form2;
    Made<ClassicPrintForm> form3;
    Made<AboutBox> aboutBox;
    Made<ConflictDialog> form7;
    Made<DefaultColoursDialog> form8;
    Made<PreferencesWindow> form10;
    Made<BackupWindow> backup;
    Made<AnimationWindow> form12;
    Made<ZoneDialog> form25;
    Made<CourtPackWindow> pluginForm;
    Made<LineDialog> form26;
    Made<PlayerDialog> form21;
    Made<MailWizard> form6;
    Made<TextDialog> form14;
    Made<PlayInfoDialog> form19;
    Made<FieldColourDialog> form23;
    Made<InfoNotice> infoform;
    Made<MailServerSettingsDialog> smtpExtraForm;
    Made<PrintNewForm> printNewForm;
    Made<PrintQuickForm> printQuickForm;
    Made<ExportQuickListForm> exportQuickListForm;
    Made<ExportCategoryForm> exportCategoryForm;
    Made<LoadingForm> loadingForm;
};

// Runs the program and returns its exit code when the message loop ends.
int RunApplication(int argc, char** argv);
