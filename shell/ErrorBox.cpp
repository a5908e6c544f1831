#include "shell/ErrorBox.h"

#include <QMessageBox>

#include "shell/ProgramTitle.h"

namespace {
ErrorBoxPresenter &Presenter() {
    static ErrorBoxPresenter presenter;
    return presenter;
}
}  // namespace

QString ErrorBoxText(const QString &message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void SetErrorBoxPresenter(ErrorBoxPresenter presenter) { Presenter() = std::move(presenter); }

void ErrorBox(const QString &message) {
    const QString caption = ProgramTitle();
    const QString text = ErrorBoxText(message);
    if (Presenter()) {
        Presenter()(caption, text);
        return;
    }
    // Owned by no window: application-modal, so every window of the program waits.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
