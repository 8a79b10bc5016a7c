#pragma once
// The print window of the current play or its whole category ("Prepare Print").
#include "output/print_form.h"

class PrintNewForm : public PrintForm {
    Q_OBJECT
public:
    explicit PrintNewForm(QWidget* parent = nullptr);

    QRadioButton* playButton = nullptr;
    QRadioButton* categoryButton = nullptr;

    // The main window's entry point: the play its play type, category and play name boxes
    // show; opens the window modally.
    int Execute(const QString& Playtype, const QString& Category, const QString& Drillname, const QString& LogoFile);
    // The play the boxes show (Execute sets it; tests may set it themselves).
    void SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname);

    // Scope rule: "Start each play on a new page" only for a category.
    void onScopeClicked();

protected:
    QList<PrintPlay> PlaysInScope() const override;
    QString FirstHeaderTitle() const override { return current_.Category; }
    bool SeveralPlays() const override;
    void ReadHeaderText() override;
    void WriteHeaderText() override;
    QList<QWidget*> ExtraControls() const override;

private:
    PrintPlay current_;
};
