#pragma once
// The windows the main window opens. ProgramWindows makes and owns them and hands the main
// window this set; a test hands the few it needs. A window left null is not in the program:
// its command does nothing.
class AboutBox;
class AnimationWindow;
class BackupWindow;
class ClassicPrintForm;
class CourtPackWindow;
class DefaultColoursDialog;
class ExportCategoryForm;
class ExportQuickListForm;
class FieldColourDialog;
class InfoNotice;
class LineDialog;
class LoadingForm;
class MailWizard;
class PlayInfoDialog;
class PlayerDialog;
class PlayerSymbolsDialog;
class PreferencesWindow;
class PrintNewForm;
class PrintQuickForm;
class TextDialog;
class ZoneDialog;

struct OpenedWindows {
    AboutBox* aboutBox = nullptr;
    AnimationWindow* animationWindow = nullptr;
    BackupWindow* backupWindow = nullptr;
    ClassicPrintForm* classicPrintForm = nullptr;
    CourtPackWindow* courtPackWindow = nullptr;
    DefaultColoursDialog* defaultColoursDialog = nullptr;
    ExportCategoryForm* exportCategoryForm = nullptr;
    ExportQuickListForm* exportQuickListForm = nullptr;
    FieldColourDialog* fieldColourDialog = nullptr;
    InfoNotice* infoNotice = nullptr;
    LineDialog* lineDialog = nullptr;
    // The import window of Open and of the sample plays; the Open command makes one of its own
    // when none was handed.
    LoadingForm* loadingForm = nullptr;
    MailWizard* mailWizard = nullptr;
    PlayInfoDialog* playInfoDialog = nullptr;
    PlayerDialog* playerDialog = nullptr;
    PlayerSymbolsDialog* playerSymbolsDialog = nullptr;
    PreferencesWindow* preferencesWindow = nullptr;
    PrintNewForm* printNewForm = nullptr;
    PrintQuickForm* printQuickForm = nullptr;
    TextDialog* textDialog = nullptr;
    ZoneDialog* zoneDialog = nullptr;
};
