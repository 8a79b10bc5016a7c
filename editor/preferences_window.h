#pragma once
// The "Preferences" window: the default text font, the mail identity, the export settings and
// the miscellaneous settings on four tabs. "OK" and "Apply" save the tab that is showing; the
// rules (editor/preferences_rules.h) hold what each control reads and writes.
#include "editor/preferences_rules.h"
#include "platform/dialog_form.h"

#include <array>

class ColourSwatch;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class UpDownEdit;
class MailServerSettingsDialog;

class PreferencesWindow : public DialogForm {
    Q_OBJECT
public:
    explicit PreferencesWindow(QWidget* parent = nullptr);
    // The window of the mail server's further settings its button opens, when there is one.
    void setMailServerSettings(MailServerSettingsDialog* dialog) { mailServerSettings_ = dialog; }

    PreferencesRules Rules;

    QTabWidget* PageControl1 = nullptr;
    QWidget* FontSheet = nullptr;
    QWidget* MailSheet = nullptr;
    QWidget* ExportSheet = nullptr;
    QWidget* MiscSheet = nullptr;

    QComboBox* FontBox = nullptr;
    QComboBox* SizeBox = nullptr;
    std::array<QPushButton*, 4> StyleButtons{};  // "Bold", "Italic", "Underline", "Strikethrough"
    ColourSwatch* ColourBox = nullptr;
    QPushButton* ColourButton = nullptr;         // "More..."
    QGroupBox* SampleGroup = nullptr;
    QLabel* SampleLabel = nullptr;

    QCheckBox* InternalMailBox = nullptr;
    QLabel* NameLabel = nullptr;
    QLabel* AddressLabel = nullptr;
    QLabel* ServerLabel = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLineEdit* AddressEdit = nullptr;
    QLineEdit* ServerEdit = nullptr;
    QPushButton* Button2 = nullptr;              // "More ...": the mail server settings

    QRadioButton* PngButton = nullptr;
    QRadioButton* JpgButton = nullptr;
    QCheckBox* AntialiasBox = nullptr;
    QCheckBox* OldPrintBox = nullptr;
    QLabel* LogoPreview = nullptr;
    QLabel* LogoName = nullptr;
    QPushButton* DefaultLogoButton = nullptr;
    QPushButton* BrowseButton = nullptr;

    std::array<QCheckBox*, 6> FlagBoxes{};       // in the order of MiscellaneousKeys
    UpDownEdit* ZoomEdit = nullptr;
    QGroupBox* DatabaseGroup = nullptr;          // "Change database path", hidden at first
    QLineEdit* DatabaseEdit = nullptr;
    QPushButton* DatabaseButton = nullptr;       // "..."

    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* HelpButton = nullptr;

    void FormShow() override;
    QString HelpTopic() const override;
    // The values the controls show now.
    PreferenceValues Values() const;
    PreferencesTab CurrentTab() const;
    // Saves the tab showing; false when the mail identity was refused.
    bool ApplyClick();
    void OkClick();
    void reject() override;
    void BrowseClick();
    void ChangeDatabasePathClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setValues(const PreferenceValues& v);
    void fillSizes(int savedSize);
    void ChangedFont();
    void chooseColour();
    void showLogo(const QString& path);
    void enableMail();
    void changed();

    FontType2 editedFont_;
    QString chosenLogo_;
    bool settingControls_ = false;
    MailServerSettingsDialog* mailServerSettings_ = nullptr;
};
