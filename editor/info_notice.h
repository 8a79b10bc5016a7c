#pragma once
// The small notice that confirms an action (such as a play added to the play list) and closes
// itself after a moment.
#include "platform/form.h"

class QLabel;
class QTimer;

// How long the notice stays without a click.
constexpr int InfoformDisplayMs = 1200;

class InfoNotice : public Form {
    Q_OBJECT
public:
    explicit InfoNotice(QWidget* parent = nullptr);

    // Shows the two lines modally until the notice closes itself or is closed.
    int showNotice(const QString& line1, const QString& line2);

    QLabel* firstLineLabel = nullptr; // left part
    QLabel* secondLineLabel = nullptr; // centred
    QTimer* closeTimer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void onCloseTimer();

    QString line1_;
    QString line2_;
};
