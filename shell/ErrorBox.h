// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where a failure reaches the user: a modal box with the stop icon and
// one OK button, captioned with the program title. While it is open the program's
// other windows take no input. When the box is closed, the window the pupil was using
// becomes active again (ModalBox.h: the call returns then, or at once in a browser).
#include <QString>
#include <functional>

// The text the box shows for a message: a full stop is added when the message's last
// character comes after "." in character order.
QString ErrorBoxText(const QString &message);

void ErrorBox(const QString &message);

// Tests put a recorder in place of the real box, so that nothing blocks; pass an
// empty function to restore the real box. The recorder gets caption and text.
using ErrorBoxPresenter = std::function<void(const QString &caption, const QString &text)>;
void SetErrorBoxPresenter(ErrorBoxPresenter presenter);
