/*
 * Shows message, input, file and printer boxes through one backend object that can be swapped at
 * run time. MessageBoxBackend() hands out the installed backend, or the built-in Qt one while the
 * slot is empty. The Qt backend turns Windows-style flags into buttons, and the recording backend
 * uses the same default-button rule, so both agree on the default answer. The recorder takes its
 * answers from queues, first in first out, and notes what it was asked. The scoped object installs
 * a recorder and puts the former backend back when it ends.
 */
#include "foundation/MessageBoxBackend.h"

#include "foundation/InputStrFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace {

// The ampersand marks the shortcut letter. An answer without a case gives an empty text.
QString ButtonText(int answer) {
    switch (answer) {
    case IDOK: return QStringLiteral("确定");
    case IDCANCEL: return QStringLiteral("取消");
    case IDABORT: return QStringLiteral("中止(&A)");
    case IDRETRY: return QStringLiteral("重试(&R)");
    case IDIGNORE: return QStringLiteral("忽略(&I)");
    case IDYES: return QStringLiteral("是(&Y)");
    case IDNO: return QStringLiteral("否(&N)");
    }
    return {};
}

// Qt places buttons by role, so their order on screen can differ from the order of
// MessageBoxButtons. IDIGNORE takes the default, ActionRole.
QMessageBox::ButtonRole ButtonRole(int answer) {
    switch (answer) {
    case IDOK: case IDYES: case IDRETRY: return QMessageBox::AcceptRole;
    case IDNO: return QMessageBox::NoRole;
    case IDCANCEL: case IDABORT: return QMessageBox::RejectRole;
    default: return QMessageBox::ActionRole;
    }
}

// The icon bits are one number, not separate flags, so they are masked and compared whole:
// MB_YESNO | MB_ICONWARNING is 0x34, the mask leaves 0x30, and that gives Warning.
QMessageBox::Icon BoxIcon(unsigned flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The callers write Windows line breaks; the label wants plain "\n".
QString DisplayText(const QString& text) {
    QString shown = text;
    // The pairs go first: if lone carriage returns were replaced before them, a pair would end up
    // as two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

// A message box whose Ctrl+C puts its text on the clipboard on every platform (the
// error boxes tell the user to copy their details this way).
class TCopyableMessageBox final : public QMessageBox {
public:
    TCopyableMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton, owner) {
        // Shown as written: a message that happens to look like markup (a file name,
        // a database error) must not be rendered as rich text.
        setTextFormat(Qt::PlainText);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            // text() is the text as shown, with its line breaks already converted; the caption and
            // button labels are left out.
            if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

// Shared by OpenFile and SaveFile. An empty option leaves the dialog's own setting alone.
void PrepareFileDialog(QFileDialog& dialog, const TFileDialogOptions& options) {
    if (!options.Caption.isEmpty()) dialog.setWindowTitle(options.Caption);
    const QStringList filters = FileDialogNameFilters(options.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1, so 2 picks filters[1]. An index of 0 or past the end selects
        // nothing here.
        const int index = options.FilterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!options.InitialDir.isEmpty()) dialog.setDirectory(options.InitialDir);
    if (!options.FileName.isEmpty()) dialog.selectFile(options.FileName);
    if (!options.DefaultExt.isEmpty()) dialog.setDefaultSuffix(options.DefaultExt);
}

// A cancelled dialog gives a default-constructed result; an accepted one is Ok when at least one
// file is selected.
TFileDialogResult RunFileDialog(QFileDialog& dialog) {
    TFileDialogResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    result.Files = dialog.selectedFiles();
    result.Ok = !result.Files.isEmpty();
    const QStringList filters = dialog.nameFilters();
    const int index = filters.indexOf(dialog.selectedNameFilter());
    // Back to counting from 1: the third filter, index 2, is reported as 3. When no filter
    // matches, the result is 1.
    result.FilterIndex = index >= 0 ? index + 1 : 1;
    return result;
}

class TQtMessageBoxBackend final : public TMessageBoxBackend {
public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override {
        TCopyableMessageBox box(BoxIcon(flags), caption, DisplayText(text), owner);
        if (flags & MB_TOPMOST) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        const std::vector<int> answers = MessageBoxButtons(flags);
        const int defaultAnswer = MessageBoxDefaultAnswer(flags);
        // The box owns the buttons; these pairs turn the clicked one back into its answer after
        // exec().
        std::vector<std::pair<QAbstractButton*, int>> buttons;
        for (int answer : answers) {
            QPushButton* button = box.addButton(ButtonText(answer), ButtonRole(answer));
            buttons.emplace_back(button, answer);
            if (answer == defaultAnswer) box.setDefaultButton(button);
            // Like the Windows box: Escape and the close button mean Cancel, or OK
            // when OK is the only button.
            if (answer == IDCANCEL || (answers.size() == 1 && answer == IDOK))
                box.setEscapeButton(button);
        }
        box.exec();
        for (const auto& [button, answer] : buttons)
            if (box.clickedButton() == button) return answer;
        // Closed without a button (a Yes/No box has no escape button): a cancel.
        return IDCANCEL;
    }

    TInputBoxResult InputBox(QWidget* owner, const TInputBoxRequest& request) override {
        return TFrmInputStr::Run(owner, request);
    }

    TFileDialogResult OpenFile(QWidget* owner, const TFileDialogOptions& options) override {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(options.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        PrepareFileDialog(dialog, options);
        return RunFileDialog(dialog);
    }

    TFileDialogResult SaveFile(QWidget* owner, const TFileDialogOptions& options) override {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt's option has the opposite sense, hence the negation.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.ConfirmOverwrite);
        PrepareFileDialog(dialog, options);
        return RunFileDialog(dialog);
    }

    // An accepted dialog writes the choice into printer, which is why name and copies are read
    // from there and not from the options. A copy count below 1 is raised to 1 beforehand.
    TPrinterDialogResult ChoosePrinter(QWidget* owner, const TPrinterDialogOptions& options) override {
        QPrinter printer;
        if (!options.PrinterName.isEmpty()) printer.setPrinterName(options.PrinterName);
        printer.setCopyCount(std::max(1, options.Copies));
        QPrintDialog dialog(&printer, owner);
        if (!options.Caption.isEmpty()) dialog.setWindowTitle(options.Caption);
        if (dialog.exec() != QDialog::Accepted) return {};
        return {true, printer.printerName(), printer.copyCount()};
    }

    int ExecDialog(QDialog& dialog) override { return dialog.exec(); }
};

// The slot that SetMessageBoxBackend fills; empty means the built-in backend. As a function-local
// static it is built at first use, so it does not depend on the order of static initialisation.
std::unique_ptr<TMessageBoxBackend>& InstalledBackend() {
    static std::unique_ptr<TMessageBoxBackend> backend;
    return backend;
}

}  // namespace

// Takes descriptions and masks in turn, separated by "|": "Text|*.txt;*.log|All|*.*" gives "Text
// (*.txt *.log)" and "All (*.*)". A last part without a partner is ignored.
QStringList FileDialogNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks;
        for (const QString& mask : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            if (!mask.trimmed().isEmpty()) masks << mask.trimmed();
        // A pair without a usable mask is dropped. If just the description is blank, the masks
        // stand in for it: "|*.csv" becomes "*.csv (*.csv)".
        if (masks.isEmpty()) continue;
        const QString description = parts[i].trimmed().isEmpty() ? masks.join(u' ') : parts[i].trimmed();
        result << description + QStringLiteral(" (") + masks.join(u' ') + u')';
    }
    return result;
}

// Packs the plain arguments into a request for the virtual overload, so a backend implements one
// InputBox and serves both forms.
TInputBoxResult TMessageBoxBackend::InputBox(QWidget* owner, const QString& prompt,
                                             const QString& caption, const QString& initialText) {
    TInputBoxRequest request;
    request.Prompt = prompt;
    request.Caption = caption;
    request.InitialText = initialText;
    return InputBox(owner, request);
}

// Forms go through the backend too, so a recorder can answer them without a modal loop.
int ExecModalDialog(QDialog& dialog) { return MessageBoxBackend().ExecDialog(dialog); }

// The mask lets icon and default bits share the number: MB_YESNO | MB_ICONQUESTION is 0x24 and
// still gives Yes and No. An unlisted type gets OK, so the list is never empty, and
// MessageBoxDefaultAnswer relies on that for front().
std::vector<int> MessageBoxButtons(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int MessageBoxDefaultAnswer(unsigned flags) {
    const std::vector<int> buttons = MessageBoxButtons(flags);
    // Shifted down, the default bits are a zero-based button index. MB_YESNO | MB_DEFBUTTON2 is
    // 0x104, index 1, so IDNO; MB_OKCANCEL | MB_DEFBUTTON3 gives index 2 of two buttons and falls
    // back to IDOK.
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

// Ask again for each box instead of keeping the reference: SetMessageBoxBackend hands the
// installed object to its caller, who may destroy it.
TMessageBoxBackend& MessageBoxBackend() {
    static TQtMessageBoxBackend qtBackend;
    if (auto& installed = InstalledBackend()) return *installed;
    return qtBackend;
}

// Dropping the return value destroys the former backend. An empty result can be passed back later
// to return to the built-in one.
std::unique_ptr<TMessageBoxBackend> SetMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend) {
    std::unique_ptr<TMessageBoxBackend> previous = std::move(InstalledBackend());
    InstalledBackend() = std::move(backend);
    return previous;
}

// A queued answer is returned as it is, without a check that the flags offer such a button.
int TRecordingMessageBoxBackend::MessageBox(QWidget*, const QString& text, const QString& caption,
                                            unsigned flags) {
    int answer = MessageBoxDefaultAnswer(flags);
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
    // Confirm with Ok false is a cancel, so an empty queue leaves result at its default.
    InputAnswer answer{InputAnswer::Kind::Confirm, false, {}};
    if (!inputs_.empty()) {
        answer = inputs_.front();
        inputs_.erase(inputs_.begin());
    }
    // Without a handler the option button is not there: the box is cancelled instead.
    const bool option = answer.AnswerKind == InputAnswer::Kind::Option && asked.OptionHandler;
    TInputBoxResult result;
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
    // Stored before the handler runs, so boxes that the handler opens are listed after this one.
    Requests.push_back(request);
    // Like the real box: it is closed first, then the handler runs.
    if (option) asked.OptionHandler(nullptr);
    return result;
}

TFileDialogResult TRecordingMessageBoxBackend::FileAnswer(Request::Kind kind,
                                                         const TFileDialogOptions& options) {
    TFileDialogResult result;
    if (!files_.empty()) {
        result = files_.front();
        files_.erase(files_.begin());
    }
    // A queued refusal is reset, so file names left in it do not reach the caller.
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

TPrinterDialogResult TRecordingMessageBoxBackend::ChoosePrinter(QWidget*,
                                                               const TPrinterDialogOptions& options) {
    TPrinterDialogResult result;
    if (!printers_.empty()) {
        result = printers_.front();
        printers_.erase(printers_.begin());
    }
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
        // Taken off the queue before it runs, so a nested dialog opened by the script finds the
        // next script and not this one again.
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
    // Looked up by index because boxes opened by the script append to Requests and may move its
    // elements, which would break a reference taken earlier.
    Requests[index].Answer = dialog.result();
    return dialog.result();
}

// The raw pointer is taken before the move empties the unique_ptr; it stays good while the
// recorder sits in the slot.
TScopedRecordingMessageBoxes::TScopedRecordingMessageBoxes() {
    auto recorder = std::make_unique<TRecordingMessageBoxBackend>();
    recorder_ = recorder.get();
    previous_ = SetMessageBoxBackend(std::move(recorder));
}

// The recorder comes back as a temporary and is destroyed here. Nested objects must end in reverse
// order of creation, or the wrong backend is put back.
TScopedRecordingMessageBoxes::~TScopedRecordingMessageBoxes() {
    SetMessageBoxBackend(std::move(previous_));
}
