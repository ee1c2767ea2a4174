/*
 * Puts together the text, caption and flags of the program's boxes and passes them to
 * MessageBoxBackend(). The preset boxes and the yes/no questions all end in AppMessageBox, which
 * may append a time line before it calls the backend. That time comes from a replaceable clock,
 * the one piece of state kept here.
 */
#include "foundation/messages/AppMessageBox.h"

namespace {

TLocalClock& InstalledClock() {
    static TLocalClock clock;
    return clock;
}

// MB_DEFBUTTON2 makes No the default, so pressing Enter without reading does not confirm.
constexpr unsigned AskConfirmFlags = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TOPMOST;

QString WithCopyHint(const QString& text, bool withCopyHint) {
    if (!withCopyHint) return text;
    return QStringLiteral("Ctrl+C 拷贝以下信息:") + QStringLiteral("\r\n\r\n") + text;
}

}  // namespace

QString MessageBoxTimeText() {
    const TLocalClock& clock = InstalledClock();
    const QDateTime now = clock ? clock() : QDateTime::currentDateTime();
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TLocalClock SetMessageBoxClock(TLocalClock clock) {
    // A moved-from std::function has no specified content, so the slot must be assigned again
    // before anyone reads it.
    TLocalClock previous = std::move(InstalledClock());
    InstalledClock() = std::move(clock);
    return previous;
}

// MB_ICONWARNING (0x30) and MB_ICONERROR (0x10) both leave 0x10 after the mask; the question
// (0x20) and information (0x40) icons leave 0 and get no time line.
int AppMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags, bool appendTime) {
    QString shown = text;
    // The bit of the error icon, which the warning icon shares: only these boxes carry
    // the time line, so that a report sent by a user says when it happened.
    if ((flags & MB_ICONERROR) && appendTime) shown += QStringLiteral("\r\n\r\n本机时间:") + MessageBoxTimeText();
    return MessageBoxBackend().MessageBox(owner, shown, caption, flags);
}

void ShowWarningBox(const QString& text, bool withCopyHint, bool appendTime) {
    AppMessageBox(nullptr, WithCopyHint(text, withCopyHint), QStringLiteral("提示"), MB_ICONWARNING | MB_OK,
                  appendTime);
}

void ShowErrorBox(const QString& text, bool withCopyHint, bool appendTime) {
    AppMessageBox(nullptr, WithCopyHint(text, withCopyHint), QStringLiteral("错误"), MB_ICONERROR | MB_OK, appendTime);
}

void ShowInfoBox(const QString& text, bool withCopyHint, bool appendTime) {
    AppMessageBox(nullptr, WithCopyHint(text, withCopyHint), QStringLiteral("信息"), MB_ICONINFORMATION | MB_OK,
                  appendTime);
}

bool AskYesNo(const QString& text, bool defaultYes) {
    const unsigned flags = MB_YESNO | MB_ICONQUESTION | (defaultYes ? MB_DEFBUTTON1 : MB_DEFBUTTON2);
    // The true for appendTime adds nothing here, because the question icon lacks the tested bit.
    return AppMessageBox(nullptr, text, QStringLiteral("请选择    "), flags, true) == IDYES;
}

bool AskConfirmQuestion(const QString& question) {
    return AppMessageBox(nullptr, question, QStringLiteral("提示:"), AskConfirmFlags) == IDYES;
}

bool AskConfirm(const QString& action) {
    // Trimming serves the blank test alone; any other action enters the question with its own
    // spaces.
    if (action.trimmed().isEmpty()) return AskConfirmQuestion(QStringLiteral("确定要删除?"));
    return AskConfirmQuestion(QStringLiteral("确定要") + action + u'?');
}

bool UiAskConfirm(const QString& action) { return AskConfirm(action); }
