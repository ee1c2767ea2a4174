#pragma once
// The message boxes and questions every form uses. All of them go through the
// message-box backend and hold no state between calls.
#include "foundation/messages/MessageBoxBackend.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

// Shows the message box with text, caption and the Windows message-box flags (icon,
// buttons, default button) and returns the answer (IDOK, IDYES, IDNO ...). The owner
// only places the box. With appendTime, a box whose icon has the bit 0x10 (error and
// warning) gets CR LF CR LF + "本机时间:" + the local date and time appended.
int AppMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags, bool appendTime = false);

// The local date and time as the boxes write it ("yyyy-MM-dd HH:mm:ss").
QString MessageBoxTimeText();

// The clock that the time line reads; nullptr puts back the system clock. Returns the
// clock it replaces (nullptr for the system clock). Main thread only.
using TLocalClock = std::function<QDateTime()>;
TLocalClock SetMessageBoxClock(TLocalClock clock);

// The three preset boxes with an OK button: "提示" with the warning icon, "错误" with the
// error icon, "信息" with the information icon. withCopyHint leads the text with
// "Ctrl+C 拷贝以下信息:" and a blank line; appendTime as for AppMessageBox (the
// information box never shows the time).
void ShowWarningBox(const QString& text, bool withCopyHint = false, bool appendTime = false);
void ShowErrorBox(const QString& text, bool withCopyHint = false, bool appendTime = false);
void ShowInfoBox(const QString& text, bool withCopyHint = false, bool appendTime = false);

// A Yes/No question captioned "请选择    "; "No" is the default button unless
// defaultYes. True only when Yes was pressed (closing the box is a No).
bool AskYesNo(const QString& text, bool defaultYes = true);

// The confirmation before a destructive step: a topmost Yes/No question captioned
// "提示:" with "No" as the default, asking "确定要" + action + "?" ("确定要删除?" for a
// blank action). True only when Yes was pressed.
bool AskConfirm(const QString& action = QString());
// The same box showing exactly the given question.
bool AskConfirmQuestion(const QString& question);
// The same box as AskConfirm, under the name the data forms use.
bool UiAskConfirm(const QString& action = QString());
