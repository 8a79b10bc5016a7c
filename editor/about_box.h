#pragma once
// The about box: the program's name and version.
#include "platform/form.h"

class QLabel;

class AboutBox : public Form {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* productNameLabel = nullptr;
    QLabel* versionLabel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
};
