/*
 * Decides which backend answers the modal asks, and implements one that answers without showing
 * anything. MessageBoxBackend() tries the installed slot, then the built-in one, then a static
 * fallback that prints message boxes to stderr. The recording backend takes the oldest queued
 * answer of the matching kind, or a default, and adds a Request to its list.
 * TScopedRecordingMessageBoxes puts such a recorder into the installed slot and later restores
 * what was there.
 */
#include "foundation/messages/MessageBoxBackend.h"

#include <QDialog>

#include <algorithm>
#include <cstdio>

namespace {

std::unique_ptr<TMessageBoxBackend>& InstalledBackend() {
    static std::unique_ptr<TMessageBoxBackend> backend;
    return backend;
}

std::unique_ptr<TMessageBoxBackend>& BuiltInBackend() {
    static std::unique_ptr<TMessageBoxBackend> backend;
    return backend;
}

// Before start-up has put the windowed backend in place nothing can be shown: the box
// goes to stderr and is answered as a recording backend would, never left unsaid.
class TUnshownMessageBoxBackend final : public TRecordingMessageBoxBackend {
public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) override {
        std::fprintf(stderr, "[%s] %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
        // This backend is a static that lives until exit, so earlier records are dropped to keep
        // the list from growing with every box.
        Requests.clear();
        return TRecordingMessageBoxBackend::MessageBox(owner, text, caption, flags);
    }
};

}  // namespace

// "Excel文件|*.xls;*.xlsx|所有文件|*.*" gives "Excel文件 (*.xls *.xlsx)" and "所有文件 (*.*)". The loop needs
// both halves of a pair, so a last description without a mask part is ignored, and an empty
// filter, which splits into one empty part, yields nothing.
QStringList FileDialogNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks;
        for (const QString& mask : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            if (!mask.trimmed().isEmpty()) masks << mask.trimmed();
        if (masks.isEmpty()) continue;
        // Without a description the masks stand in for it: "|*.txt" becomes "*.txt (*.txt)".
        const QString description = parts[i].trimmed().isEmpty() ? masks.join(u' ') : parts[i].trimmed();
        result << description + QStringLiteral(" (") + masks.join(u' ') + u')';
    }
    return result;
}

// Leaves IntegerOnly and the option handler at their defaults, so this form asks for free text and
// has no option button.
TInputBoxResult TMessageBoxBackend::InputBox(QWidget* owner, const QString& prompt, const QString& caption,
                                             const QString& initialText) {
    TInputBoxRequest request;
    request.Prompt = prompt;
    request.Caption = caption;
    request.InitialText = initialText;
    return InputBox(owner, request);
}

int ExecModalDialog(QDialog& dialog) { return MessageBoxBackend().ExecDialog(dialog); }

std::vector<int> MessageBoxButtons(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    // MB_OK and type values not listed above both get the single OK button.
    default: return {IDOK};
    }
}

int MessageBoxDefaultAnswer(unsigned flags) {
    const std::vector<int> buttons = MessageBoxButtons(flags);
    // MB_DEFBUTTON2 (0x100) shifts down to index 1, so MB_YESNO answers IDNO. MB_DEFBUTTON3 gives
    // index 2, which is past the end for two buttons, and the first button is taken.
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

// Fetch the backend anew for each use: replacing a slot can destroy the object behind an earlier
// reference.
TMessageBoxBackend& MessageBoxBackend() {
    if (auto& installed = InstalledBackend()) return *installed;
    if (auto& builtIn = BuiltInBackend()) return *builtIn;
    static TUnshownMessageBoxBackend unshown;
    return unshown;
}

void SetBuiltInMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend) { BuiltInBackend() = std::move(backend); }

std::unique_ptr<TMessageBoxBackend> SetMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend) {
    // The old backend passes to the caller, who keeps it alive if it is to be put back later.
    std::unique_ptr<TMessageBoxBackend> previous = std::move(InstalledBackend());
    InstalledBackend() = std::move(backend);
    return previous;
}

int TRecordingMessageBoxBackend::MessageBox(QWidget*, const QString& text, const QString& caption, unsigned flags) {
    int answer = MessageBoxDefaultAnswer(flags);
    // A queued answer replaces the default as it is, without a check that the flags offer that
    // button.
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.erase(answers_.begin());
    }
    Request request;
    request.RequestKind = Request::Kind::Message;
    request.Text = text;
    request.Caption = caption;
    request.Flags = flags;
    request.Answer = answer;
    Requests.push_back(request);
    return answer;
}

TInputBoxResult TRecordingMessageBoxBackend::InputBox(QWidget*, const TInputBoxRequest& asked) {
    // With nothing queued this stands for a cancel, since Ok is false.
    InputAnswer answer{InputAnswer::Kind::Confirm, false, {}};
    if (!inputs_.empty()) {
        answer = inputs_.front();
        inputs_.erase(inputs_.begin());
    }
    // Without a handler the option button is not there: the box is cancelled instead.
    const bool option = answer.AnswerKind == InputAnswer::Kind::Option && asked.OptionHandler;
    TInputBoxResult result;
    // A cancel or an option answer leaves result at its defaults, so Ok is false and Text is
    // empty.
    if (answer.AnswerKind == InputAnswer::Kind::Confirm && answer.Ok) result = {true, answer.Text};

    Request request;
    request.RequestKind = Request::Kind::Input;
    request.Text = asked.Prompt;
    request.Caption = asked.Caption;
    request.InitialText = asked.InitialText;
    request.Answer = result.Ok ? IDOK : IDCANCEL;
    request.IntegerOnly = asked.IntegerOnly;
    if (asked.OptionHandler) request.OptionCaption = asked.OptionCaption;
    request.OptionPressed = option;
    // Recorded before the handler runs, so that requests the handler causes come after this one.
    Requests.push_back(request);
    // Like the real box: it is closed first, then the handler runs.
    if (option) asked.OptionHandler(nullptr);
    return result;
}

// Open and save choosers draw on the same queue, so answers must be queued in the order the
// choosers will appear, whatever their kind.
TFileDialogResult TRecordingMessageBoxBackend::FileAnswer(Request::Kind kind, const TFileDialogOptions& options) {
    TFileDialogResult result;
    if (!files_.empty()) {
        result = files_.front();
        files_.erase(files_.begin());
    }
    // A cancelled answer is reset completely, so file names queued along with it do not reach the
    // caller.
    if (!result.Ok) result = {};
    Request request;
    request.RequestKind = kind;
    request.Caption = options.Caption;
    request.Answer = result.Ok ? IDOK : IDCANCEL;
    request.FileOptions = options;
    Requests.push_back(request);
    return result;
}

TFileDialogResult TRecordingMessageBoxBackend::OpenFile(QWidget*, const TFileDialogOptions& options) {
    return FileAnswer(Request::Kind::OpenFile, options);
}

TFileDialogResult TRecordingMessageBoxBackend::SaveFile(QWidget*, const TFileDialogOptions& options) {
    return FileAnswer(Request::Kind::SaveFile, options);
}

TPrinterDialogResult TRecordingMessageBoxBackend::ChoosePrinter(QWidget*, const TPrinterDialogOptions& options) {
    TPrinterDialogResult result;
    if (!printers_.empty()) {
        result = printers_.front();
        printers_.erase(printers_.begin());
    }
    // As with files, a cancel drops any printer name and sets the copies back to 1.
    if (!result.Ok) result = {};
    Request request;
    request.RequestKind = Request::Kind::Printer;
    request.Caption = options.Caption;
    request.Answer = result.Ok ? IDOK : IDCANCEL;
    request.PrinterOptions = options;
    Requests.push_back(request);
    return result;
}

int TRecordingMessageBoxBackend::ExecDialog(QDialog& dialog) {
    DialogScript script;
    if (!dialogs_.empty()) {
        // Taken off the queue before it runs, so a form opened from within this script gets the
        // next script.
        script = std::move(dialogs_.front());
        dialogs_.erase(dialogs_.begin());
    }
    // Nothing answered: the form is closed as it stands, by its window button.
    dialog.setResult(QDialog::Rejected);
    // Recorded before the script runs, so that boxes the script causes come after it.
    const std::size_t index = Requests.size();
    Request request;
    request.RequestKind = Request::Kind::Dialog;
    request.Caption = dialog.windowTitle();
    request.ObjectName = dialog.objectName();
    Requests.push_back(request);
    if (script) script(dialog);
    // Found again by index, because requests added by the script may have made the vector move its
    // elements.
    Requests[index].Answer = dialog.result();
    return dialog.result();
}

TScopedRecordingMessageBoxes::TScopedRecordingMessageBoxes() {
    auto recorder = std::make_unique<TRecordingMessageBoxBackend>();
    // The raw pointer is taken before the move, after which the slot owns the recorder.
    recorder_ = recorder.get();
    previous_ = SetMessageBoxBackend(std::move(recorder));
}

// The returned recorder is discarded and destroyed here, and references to its requests end with
// it. Nested scopes must end in reverse order, or the wrong backend is put back.
TScopedRecordingMessageBoxes::~TScopedRecordingMessageBoxes() { SetMessageBoxBackend(std::move(previous_)); }
