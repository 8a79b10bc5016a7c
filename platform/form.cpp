#include "platform/form.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

std::function<int()>& osVersionProvider()
{
    static std::function<int()> provider;
    return provider;
}

bool isFamily(const QFont& font, const QString& family)
{
    return QFontInfo(font).family().compare(family, Qt::CaseInsensitive) == 0;
}

} // namespace

int OsMajorVersion()
{
    // The desktops this program runs on are all current; only tests pretend otherwise.
    return osVersionProvider() ? osVersionProvider()() : 6;
}

void SetOsMajorVersionForTests(std::function<int()> provider)
{
    osVersionProvider() = std::move(provider);
}

void AdjustFormFont(QWidget* form)
{
    if (!form || OsMajorVersion() <= 5)
        return;
    QFont font = form->font();
    if (font.family().compare("Segoe UI", Qt::CaseInsensitive) == 0)
        return;
    const qreal size = font.pointSizeF();
    font.setFamily("Segoe UI");
    if (isFamily(font, "Segoe UI")) {
        if (size > 0)
            font.setPointSizeF(size + 1);
        form->setFont(font);
        return;
    }
    font.setFamily("Tahoma");
    // Where neither font is installed the desktop's own font reads better than a stand-in.
    if (isFamily(font, "Tahoma"))
        form->setFont(font);
}

Form::Form(QWidget* parent) : QDialog(parent)
{
    AdjustFormFont(this);
}

int Form::ShowModal()
{
    adjustSize();
    const QWidget* owner = parentWidget();
    const QRect area = owner ? owner->frameGeometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                 : QRect());
    if (area.isValid())
        move(area.center() - rect().center());
    return exec();
}

void Form::showEvent(QShowEvent* event)
{
    AdjustFormFont(this);
    QDialog::showEvent(event);
}

void Form::setCancelButton(QAbstractButton* button)
{
    escapeButton_ = button;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // The dialog's own Escape would reject whatever the window's Cancel says.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        escapePressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::escapePressed()
{
    // A click, unlike the button's handler, does nothing on a disabled button.
    if (escapeButton_ && escapeButton_->isVisible())
        escapeButton_->click();
}
