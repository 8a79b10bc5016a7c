#pragma once
// The small notice that confirms an action (such as a play added to the play list) and closes
// itself after a moment.
#include "platform/form.h"

class QLabel;
class QTimer;

// The two lines the next showing of the notice displays.
extern QString InfoLine1;
extern QString InfoLine2;

// How long the notice stays without a click.
constexpr int InfoformDisplayMs = 1200;

class InfoNotice : public Form {
    Q_OBJECT
public:
    explicit InfoNotice(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // left part
    QLabel* Label2 = nullptr; // centred
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Timer1Timer();
};
