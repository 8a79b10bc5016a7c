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

    QTabWidget* pages = nullptr;
    QWidget* fontPage = nullptr;
    QWidget* mailPage = nullptr;
    QWidget* exportPage = nullptr;
    QWidget* miscPage = nullptr;

    QComboBox* fontBox = nullptr;
    QComboBox* sizeBox = nullptr;
    std::array<QPushButton*, 4> styleButtons{};  // "Bold", "Italic", "Underline", "Strikethrough"
    ColourSwatch* colourSwatch = nullptr;
    QPushButton* colourButton = nullptr;         // "More..."
    QGroupBox* sampleGroup = nullptr;
    QLabel* sampleLabel = nullptr;

    QCheckBox* internalMailCheck = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* addressLabel = nullptr;
    QLabel* serverLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* addressEdit = nullptr;
    QLineEdit* serverEdit = nullptr;
    QPushButton* mailServerButton = nullptr;              // "More ...": the mail server settings

    QRadioButton* pngButton = nullptr;
    QRadioButton* jpgButton = nullptr;
    QCheckBox* antialiasCheck = nullptr;
    QCheckBox* oldPrintCheck = nullptr;
    QLabel* logoPreview = nullptr;
    QLabel* logoNameLabel = nullptr;
    QPushButton* defaultLogoButton = nullptr;
    QPushButton* browseButton = nullptr;

    std::array<QCheckBox*, 6> flagChecks{};       // in the order of MiscellaneousKeys
    UpDownEdit* zoomBox = nullptr;
    QGroupBox* databaseGroup = nullptr;          // "Change database path", hidden at first
    QLineEdit* databaseEdit = nullptr;
    QPushButton* databaseButton = nullptr;       // "..."

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* helpButton = nullptr;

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

    DefaultTextFont editedFont_;
    QString chosenLogo_;
    bool settingControls_ = false;
    MailServerSettingsDialog* mailServerSettings_ = nullptr;
};
