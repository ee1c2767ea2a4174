#pragma once
// Every message box, question and input box of the program goes through one
// replaceable backend, so that tests (and headless runs) answer without a modal loop.
// The flags and answers keep the Windows message-box values because callers and
// stored settings speak them.
#include <QString>

#include <memory>
#include <vector>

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

struct TInputBoxResult {
    bool Ok = false;
    QString Text;
};

class TMessageBoxBackend {
public:
    virtual ~TMessageBoxBackend() = default;

    // A message box with text, caption and the flags' icon, buttons and default
    // button; returns the answer (IDOK, IDYES, ...). A question is a message box
    // with MB_YESNO and MB_ICONQUESTION.
    virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                           unsigned flags) = 0;

    // A one-line input box. Ok is false when the user cancelled; Text is then empty.
    virtual TInputBoxResult InputBox(QWidget* owner, const QString& prompt,
                                     const QString& caption, const QString& initialText) = 0;
};

// The backend in use: the Qt dialogs unless another one is installed.
TMessageBoxBackend& MessageBoxBackend();
// Installs a backend (nullptr: back to the Qt dialogs) and returns the one it replaces
// (nullptr when that was the built-in one). Main thread only.
std::unique_ptr<TMessageBoxBackend> SetMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend);

// A backend that shows nothing: it records every request and answers at once, from
// the queued answers when there are any, otherwise with the default button (message
// boxes) or a cancel (input boxes).
class TRecordingMessageBoxBackend : public TMessageBoxBackend {
public:
    struct Request {
        enum class Kind { Message, Input } RequestKind = Kind::Message;
        QString Text;     // the message, or the prompt of an input box
        QString Caption;
        unsigned Flags = 0;
        QString InitialText;
        int Answer = 0;   // what the message box answered
    };

    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override;
    TInputBoxResult InputBox(QWidget* owner, const QString& prompt, const QString& caption,
                             const QString& initialText) override;

    void QueueAnswer(int answer) { answers_.push_back(answer); }
    void QueueInput(bool ok, const QString& text) { inputs_.push_back({ok, text}); }

    std::vector<Request> Requests;

private:
    std::vector<int> answers_;
    std::vector<TInputBoxResult> inputs_;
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
    const std::vector<TRecordingMessageBoxBackend::Request>& Requests() const {
        return recorder_->Requests;
    }

private:
    TRecordingMessageBoxBackend* recorder_;  // owned by the backend slot while installed
    std::unique_ptr<TMessageBoxBackend> previous_;
};
