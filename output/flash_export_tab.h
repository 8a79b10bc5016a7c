#pragma once
// The FLASH tab of the export window of one play: the movie's options (player bar and its
// colour with a preview, anti-aliasing, the four frame delays, the page around the movie),
// kept as settings; on OK it hands the loaded play to the Flash export window.
#include "animation/animation_settings.h"
#include "platform/color.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class UpDownEdit;

// Makes the movie of the loaded play into the path; false when it was not made (the failure
// was reported).
using FlashMovieMaker = std::function<bool(const QString& MoviePath)>;
// Writes the page that shows the movie into PageFile and has MakeMovie make the movie in the
// page's picture folder; the page is put in place only when the movie was made.
using FlashPageWriter = std::function<void(const QString& PageFile, const FlashMovieMaker& MakeMovie)>;

class FlashExportTab : public QWidget {
    Q_OBJECT
public:
    FlashExportTab(QWidget* parent, FlashPageWriter PageWriter);

    QCheckBox* buttonsCheck; // "Show buttons"
    QPushButton* colourButton; // "Color..."
    QLabel* playBarImage; // the player bar preview
    QCheckBox* antialiasCheck; // "Try using anti-alias"
    QCheckBox* withinPageCheck; // "Within html page"
    // The four delays in hundredths of a second: first, normal, sketch, last frame.
    UpDownEdit* firstDelayEdit;
    UpDownEdit* normalDelayEdit;
    UpDownEdit* sketchDelayEdit;
    UpDownEdit* lastDelayEdit;
    QCheckBox* pageHeaderCheck; // "Show header"
    QCheckBox* pagePlainTextCheck; // "Use plain text"
    UpDownEdit* pageWidthEdit;
    QCheckBox* browserCheck; // "Open in default browser"

    // The tab's share of showing the window: settings into the controls, enabling, preview.
    void ReadSettings();
    // The tab's settings after a Flash export.
    void WriteSettings();

    void SwfHtmlCheckboxClick();
    void SwfButtonsCheckboxClick();
    // Shows the player bar in the colour.
    void GetPlayBar(BgrColor Colour);
    // The colour dialog for the player bar, while "Show buttons" is checked.
    void onPlayBarClicked();

    // The save dialog of the tab: filter and default extension follow "Within html page".
    QString SaveFilter() const;
    QString DefaultExtension() const;
    // The help topic of the tab.
    static QString HelpTopic() { return QStringLiteral("exportplayflash"); }
    // The setting of the dialog's last folder.
    static QString FolderSettingKey() { return QStringLiteral("Expcaswf"); }

    // Exports the loaded play into ChosenFile (the page, with the movie beside it, when
    // "Within html page" is checked). True when the movie was written.
    bool CatExportSWF(const QString& ChosenFile);
    // True when the page is to be opened in the browser after the export: "Within html page"
    // and "Open in default browser" are both checked.
    bool OpensResult() const;

    // The four delays and the page width as the boxes give them (defaults for no number).
    int Delay(int Index) const;
    int PageWidth() const;

    // The settings of the last movie, with the player bar's colour as last chosen.
    const AnimationSettings& MovieSettings() const { return movieSettings_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::array<UpDownEdit*, 4> delayBoxes() const { return {firstDelayEdit, normalDelayEdit, sketchDelayEdit, lastDelayEdit}; }

    FlashPageWriter pageWriter_;
    AnimationSettings movieSettings_;
    QList<QWidget*> pageControls_;
};
