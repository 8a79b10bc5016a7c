#pragma once
// The "Information" notice that a mail could not be sent: up to five lines of its message,
// kept in front of the other windows while it is shown.
#include "platform/form.h"

#include <QString>

class QLabel;
class QPushButton;
class QTimer;

// The separator of the notice's lines.
inline const QString InfoLineBreak = QStringLiteral("\n\r");

class MailFailureNotice : public Form {
    Q_OBJECT
public:
    explicit MailFailureNotice(QWidget* parent = nullptr);

    // Lines separated by LF CR (characters 10 and 13 in this order); consumed by showing.
    void setMessage(const QString& message) { message_ = message; }

    void FormShow();
    void onFrontTimer();

    QLabel* iconImage = nullptr;
    QLabel* lineLabels[5] = {};
    QPushButton* okButton = nullptr;
    QTimer* frontTimer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString message_;
};
