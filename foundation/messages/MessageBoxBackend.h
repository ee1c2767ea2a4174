#pragma once
// Every modal ask of the program (message boxes, questions, input boxes, file and
// printer choosers, and the small modal forms) goes through one replaceable backend,
// so that tests (and headless runs) answer without a modal loop. The flags and answers
// keep the Windows message-box values because callers and stored settings speak them.
#include "foundation/base/NotifyEvent.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

// Buttons (low nibble).
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_TYPEMASK = 0xF;
// Icons.
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;
// Default button.
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_DEFMASK = 0xF00;
// The box stays above every other window.
constexpr unsigned MB_TOPMOST = 0x40000;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The answers of the buttons that the flags ask for, in their order on the box.
std::vector<int> MessageBoxButtons(unsigned flags);
// The answer of the default button (the first button when the default bits name none).
int MessageBoxDefaultAnswer(unsigned flags);

// What an input box asks.
struct TInputBoxRequest {
    // The prompt; it may carry simple markup (<b>, <font color=...>, <br>). Text of
    // users placed into a prompt must be escaped by the caller (QString::toHtmlEscaped).
    QString Prompt;
    QString Caption;
    QString InitialText;
    // Digits only; the answer's text is then a decimal number in the int range.
    bool IntegerOnly = false;
    // When a handler is given, an extra button captioned OptionCaption + "..." closes
    // the box (an answer like a cancel) and then calls the handler.
    QString OptionCaption;
    TNotifyEvent OptionHandler;
};

struct TInputBoxResult {
    bool Ok = false;
    QString Text;
};

// What a file chooser asks. Filter is written the way the forms write it: pairs of
// description and masks separated by "|", masks separated by ";"
// ("Excel文件|*.xls;*.xlsx|所有文件|*.*").
struct TFileDialogOptions {
    QString Caption;
    QString Filter;
    int FilterIndex = 1;  // 1 is the first pair
    QString InitialDir;
    QString FileName;
    QString DefaultExt;            // without the dot; added to a typed name without one
    bool MultiSelect = false;      // open only
    bool ConfirmOverwrite = true;  // save only: an existing file must be confirmed
};

struct TFileDialogResult {
    bool Ok = false;
    QStringList Files;    // one name unless MultiSelect
    int FilterIndex = 1;  // the pair chosen at the end
    QString FileName() const { return Files.isEmpty() ? QString() : Files.front(); }
};

// What a printer chooser asks, and its answer.
struct TPrinterDialogOptions {
    QString Caption;
    QString PrinterName;  // preselected; empty for the system default
    int Copies = 1;
};

struct TPrinterDialogResult {
    bool Ok = false;
    QString PrinterName;
    int Copies = 1;
};

// The name filters of a file chooser for a filter written as above: "desc (*.a *.b)"
// per pair; a pair without masks is dropped, an empty filter gives no filter.
QStringList FileDialogNameFilters(const QString& filter);

class TMessageBoxBackend {
public:
    virtual ~TMessageBoxBackend() = default;

    // A message box with text, caption and the flags' icon, buttons and default
    // button; returns the answer (IDOK, IDYES, ...). A question is a message box
    // with MB_YESNO and MB_ICONQUESTION.
    virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) = 0;

    // A one-line input box. Ok is false when the user cancelled, closed the box or
    // pressed the option button; Text is then empty.
    virtual TInputBoxResult InputBox(QWidget* owner, const TInputBoxRequest& request) = 0;
    TInputBoxResult InputBox(QWidget* owner, const QString& prompt, const QString& caption, const QString& initialText);

    // File choosers. Ok is false when the chooser was cancelled or closed.
    virtual TFileDialogResult OpenFile(QWidget* owner, const TFileDialogOptions& options) = 0;
    virtual TFileDialogResult SaveFile(QWidget* owner, const TFileDialogOptions& options) = 0;

    // The printer chooser. Ok is false when it was cancelled or closed.
    virtual TPrinterDialogResult ChoosePrinter(QWidget* owner, const TPrinterDialogOptions& options) = 0;

    // Runs a prepared modal form and returns its result (QDialog::Accepted or
    // Rejected). Closing the form by its window button or Escape gives Rejected.
    virtual int ExecDialog(QDialog& dialog) = 0;
};

// Shows a prepared modal form through the backend (see ExecDialog).
int ExecModalDialog(QDialog& dialog);

// The backend in use: the built-in one (the Qt dialogs, put in place at start-up)
// unless another one is installed.
TMessageBoxBackend& MessageBoxBackend();
// Installs a backend (nullptr: back to the built-in one) and returns the one it replaces
// (nullptr when that was the built-in one). Main thread only.
std::unique_ptr<TMessageBoxBackend> SetMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend);
// The built-in backend; the windowed one lives with the dialogs, which this seam may
// not include. Until one is set, boxes go to stderr and get their default answer.
void SetBuiltInMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend);

// A backend that shows nothing: it records every request and answers at once, from
// the queued answers of the request's kind when there are any, otherwise with the
// default button (message boxes), a cancel (input boxes and choosers) or the form as
// it stands, closed by its window button (forms).
class TRecordingMessageBoxBackend : public TMessageBoxBackend {
public:
    struct Request {
        enum class Kind { Message, Input, OpenFile, SaveFile, Printer, Dialog };
        Kind RequestKind = Kind::Message;
        QString Text;     // the message, or the prompt of an input box
        QString Caption;  // also the window title of a form
        unsigned Flags = 0;
        QString InitialText;
        // Message: the answer (IDOK, IDYES ...). Input, choosers: IDOK or IDCANCEL.
        // Form: its result.
        int Answer = 0;
        bool IntegerOnly = false;
        QString OptionCaption;  // empty when the input box had no option handler
        bool OptionPressed = false;
        TFileDialogOptions FileOptions;
        TPrinterDialogOptions PrinterOptions;
        QString ObjectName;  // of a form
    };
    // What a queued form answer does with the form before the backend reads its
    // result: set controls, click a button (accept() or reject()).
    using DialogScript = std::function<void(QDialog& dialog)>;

    int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) override;
    using TMessageBoxBackend::InputBox;
    TInputBoxResult InputBox(QWidget* owner, const TInputBoxRequest& request) override;
    TFileDialogResult OpenFile(QWidget* owner, const TFileDialogOptions& options) override;
    TFileDialogResult SaveFile(QWidget* owner, const TFileDialogOptions& options) override;
    TPrinterDialogResult ChoosePrinter(QWidget* owner, const TPrinterDialogOptions& options) override;
    int ExecDialog(QDialog& dialog) override;

    void QueueAnswer(int answer) { answers_.push_back(answer); }
    void QueueInput(bool ok, const QString& text) { inputs_.push_back({InputAnswer::Kind::Confirm, ok, text}); }
    // The next input box is left by its option button: the handler runs once.
    void QueueInputOption() { inputs_.push_back({InputAnswer::Kind::Option, false, {}}); }
    // The next file chooser (open or save) answers this; Ok false is a cancel.
    void QueueFile(const TFileDialogResult& result) { files_.push_back(result); }
    void QueuePrinter(const TPrinterDialogResult& result) { printers_.push_back(result); }
    void QueueDialog(DialogScript script) { dialogs_.push_back(std::move(script)); }

    std::vector<Request> Requests;

private:
    struct InputAnswer {
        enum class Kind { Confirm, Option } AnswerKind;
        bool Ok;
        QString Text;
    };
    TFileDialogResult FileAnswer(Request::Kind kind, const TFileDialogOptions& options);

    std::vector<int> answers_;
    std::vector<InputAnswer> inputs_;
    std::vector<TFileDialogResult> files_;
    std::vector<TPrinterDialogResult> printers_;
    std::vector<DialogScript> dialogs_;
};

// Installs a recording backend for the life of the object and puts the previous
// backend back afterwards.
class TScopedRecordingMessageBoxes {
public:
    TScopedRecordingMessageBoxes();
    ~TScopedRecordingMessageBoxes();
    TScopedRecordingMessageBoxes(const TScopedRecordingMessageBoxes&) = delete;
    TScopedRecordingMessageBoxes& operator=(const TScopedRecordingMessageBoxes&) = delete;

    TRecordingMessageBoxBackend& Recorder() { return *recorder_; }
    const std::vector<TRecordingMessageBoxBackend::Request>& Requests() const { return recorder_->Requests; }

private:
    TRecordingMessageBoxBackend* recorder_;  // owned by the backend slot while installed
    std::unique_ptr<TMessageBoxBackend> previous_;
};
