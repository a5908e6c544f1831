// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An edit box keeps every change in its undo history, character by character, and
// never gives that memory back while the box exists: a pupil who pastes long texts
// again and again would make the program grow for the whole lesson. Once the changes
// since the history was last emptied pass a bound, the history is emptied (text,
// caret and selection stay). Ordinary typing stays well within the bound and can be
// undone; a paste larger than the bound cannot.
class QLineEdit;

inline constexpr int kUndoHistoryBound = 1000;  // characters inserted or removed

void BoundUndoHistory(QLineEdit *edit);
