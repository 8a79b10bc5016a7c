#pragma once
// The "Information" notice that a mail could not be sent: up to five lines of InfoMessage2,
// kept in front of the other windows while it is shown.
#include "platform/form.h"

#include <QString>

class QLabel;
class QPushButton;
class QTimer;

// Lines separated by LF CR (characters 10 and 13 in this order); consumed by showing.
extern QString InfoMessage2;
// The separator of the notice's lines.
inline const QString InfoLineBreak = QStringLiteral("\n\r");

class MailFailureNotice : public Form {
    Q_OBJECT
public:
    explicit MailFailureNotice(QWidget* parent = nullptr);
    ~MailFailureNotice() override;

    void FormShow();
    void Timer1Timer();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

extern MailFailureNotice* theMailFailureNotice;
